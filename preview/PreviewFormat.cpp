// The Format command: the header's or the report's font, chosen in the pick-one dialog (only
// while the header shows) and then the font dialog.
#include "Pickone.h"
#include "Preview.h"

#include "rtl/TStrings.h"
#include "ui/TFontDialog.h"
#include "ui/TLabel.h"
#include "ui/TListBox.h"
#include "ui/TMemo.h"
#include "ui/TPanel.h"
#include "ui/TStringGrid.h"

void TFPreview::BFormatClick(ui::TObject* sender)
{
    Q_UNUSED(sender);
    enum { Heading = 0, Report = 1 };
    FPickOne->SetTag(Report);
    if (HeaderPanel->Visible()) {
        FPickOne->SetCaption(QStringLiteral("Format Options"));
        FPickOne->Prompt->SetCaption(QStringLiteral("Change font for..."));
        rtl::TStrings& items = FPickOne->ListBox->Items();
        items.RemoveAll();
        items.AppendString(QStringLiteral("Heading"));
        items.AppendString(QStringLiteral("Report"));
        if (FPickOne->RunModal() != ui::mrOk)
            return;
    }
    const int choice = FPickOne->Tag();
    if (choice == Heading)
        FontDialog->SetFont(Header->Font());
    else if (choice == Report)
        FontDialog->SetFont(StringGrid->Font());
    if (!FontDialog->Execute())
        return;
    // With no entry picked, the chosen font goes nowhere.
    if (choice == Heading)
        Header->SetFont(FontDialog->Font());
    else if (choice == Report)
        StringGrid->SetFont(FontDialog->Font());
}
