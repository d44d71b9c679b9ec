/*
 * Packs the dialog's settings into a request for the application's dialog service and stores the
 * name that comes back.
 */
#include "ui/TOpenDialog.h"

#include "ui/TApplication.h"

namespace ui {

TOpenDialog::TOpenDialog(QObject* owner) : TComponent(owner) {}

bool TOpenDialog::Execute()
{
    FileDialogRequest request;
    request.Save = Saves();
    request.Title = m_title;
    request.Filter = m_filter;
    request.InitialDir = m_initialDir;
    request.FileName = m_fileName;
    request.DefaultExt = m_defaultExt;
    request.Options = m_options;
    const std::optional<QString> chosen = Application().Dialogs().ChooseFile(request);
    // Without a choice, m_fileName keeps its earlier value.
    if (!chosen)
        return false;
    m_fileName = *chosen;
    return true;
}

} // namespace ui
