#pragma once
// The real dialogs: Qt message boxes, file, font and print dialogs, and real modal loops.
#include "ui/TDialogService.h"

namespace ui {

class TQtDialogService : public TDialogService {
public:
    void PlainMessage(const PlainMessageRequest& request) override;
    int MessageDialog(const MessageDialogRequest& request) override;
    void ErrorBox(const QString& caption, const QString& text) override;
    void ApplicationErrorBox(const QString& text) override;
    std::optional<QString> ChooseFile(const FileDialogRequest& request) override;
    int RunModalForm(TForm& form) override;
    bool PrinterSetup() override;
    bool PrintDialog(PrintDialogRequest& request) override;
    bool ChooseFont(TFont& font, const FontDialogRequest& request) override;
};

} // namespace ui
