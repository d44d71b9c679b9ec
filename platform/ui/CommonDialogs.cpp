// Execute of the printer set-up, print and font dialogs: each a question to the dialog service.
#include "rtl/Exceptions.h"
#include "ui/TApplication.h"
#include "ui/TDialogService.h"
#include "ui/TFontDialog.h"
#include "ui/TPrintDialog.h"
#include "ui/TPrinterSetupDialog.h"

namespace ui {

bool TPrinterSetupDialog::Execute()
{
    return Application().Dialogs().PrinterSetup();
}

bool TPrintDialog::Execute()
{
    PrintDialogRequest request;
    request.Copies = m_copies;
    if (!Application().Dialogs().PrintDialog(request))
        return false;
    // The printer cannot change while one of its jobs goes on.
    if (Application().Printer().JobInProgress())
        throw rtl::EPrinterError(QStringLiteral("Printing in progress"));
    m_copies = request.Copies;
    return true;
}

bool TFontDialog::Execute()
{
    FontDialogRequest request;
    request.Effects = m_effects;
    if (m_limitSize) {
        request.MinSize = m_minSize;
        request.MaxSize = m_maxSize;
    }
    TFont chosen = m_font;
    if (!Application().Dialogs().ChooseFont(chosen, request))
        return false;
    m_font = chosen;
    return true;
}

} // namespace ui
