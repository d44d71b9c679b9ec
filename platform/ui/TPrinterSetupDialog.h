#pragma once
// The printer set-up dialog: on OK the chosen printer and its settings become the printer's.
#include "ui/TComponent.h"

namespace ui {

class TPrinterSetupDialog : public TComponent {
public:
    explicit TPrinterSetupDialog(QObject* owner) : TComponent(owner) {}
    bool Execute();
};

} // namespace ui
