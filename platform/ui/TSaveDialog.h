#pragma once
// The save-file dialog: as the open dialog, for a file to write; it adds DefaultExt to a name
// typed without one and asks before replacing a file when ofOverwritePrompt is set.
#include "ui/TOpenDialog.h"

namespace ui {

class TSaveDialog : public TOpenDialog {
public:
    explicit TSaveDialog(QObject* owner) : TOpenDialog(owner) {}

protected:
    bool Saves() const override { return true; }
};

} // namespace ui
