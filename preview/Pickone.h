#pragma once
// A general dialog that offers a list and gives the chosen entry's index in its Tag (-1 when
// none is selected). The preview's Format command sets its caption, prompt and list.
#include "ui/TForm.h"

namespace ui {
class TObject;
class TBevel;
class TButton;
class TLabel;
class TListBox;
} // namespace ui

class TFPickOne : public ui::TForm {
public:
    TFPickOne();
    ~TFPickOne() override;

    ui::TBevel* Bevel1 = nullptr;
    ui::TLabel* Prompt = nullptr;
    ui::TButton* OKBtn = nullptr;
    ui::TButton* CancelBtn = nullptr;
    ui::TListBox* ListBox = nullptr;

    // Both keep the selected index (-1 for none) in Tag; a double-click also closes with OK.
    void OKBtnClick(ui::TObject* sender);
    void ListBoxDblClick(ui::TObject* sender);
};

// The pick-one dialog, made at start-up.
extern TFPickOne* FPickOne;
