// The shell's own commands: Exit, Print Setup, About and the help contents.
#include "About1.h"
#include "Menu.h"

#include "ui/TApplication.h"
#include "ui/TPrinterSetupDialog.h"

void TFVestrio::MExitClick(ui::TObject* sender)
{
    Q_UNUSED(sender);
    // Ends the program; a new church that was never saved is left as it is.
    CloseForm();
}

void TFVestrio::MPrintSetupClick(ui::TObject* sender)
{
    Q_UNUSED(sender);
    PrinterSetupDialog1->Execute();
}

void TFVestrio::MAboutClick(ui::TObject* sender)
{
    Q_UNUSED(sender);
    AboutBox->SetCaption(QStringLiteral("About Vestrio"));
    AboutBox->RunModal();
}

void TFVestrio::MContentsClick(ui::TObject* sender)
{
    Q_UNUSED(sender);
    ui::Application().ShowHelpTopic(0);
}
