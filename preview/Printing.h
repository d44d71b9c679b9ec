#pragma once
// The printing progress window: which copy is being printed, and Cancel. It stays on top of the
// program's other windows while a report prints.
#include "ui/TForm.h"

namespace ui {
class TObject;
class TBitBtn;
class TLabel;
class TPanel;
} // namespace ui

class TFPrinting : public ui::TForm {
public:
    TFPrinting();
    ~TFPrinting() override;

    ui::TPanel* Panel1 = nullptr;
    ui::TLabel* LPage = nullptr;
    ui::TBitBtn* BitBtn1 = nullptr;

    // Cancel: the job in progress is thrown away and the window hides, so no further copy starts.
    void BitBtn1Click(ui::TObject* sender);
};

// The printing window, made at start-up.
extern TFPrinting* FPrinting;
