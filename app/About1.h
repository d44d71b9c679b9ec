#pragma once
// The about box: the program's picture, name, version and the maker's contact lines, closed
// by its OK button.
#include "ui/TForm.h"

namespace ui {
class TButton;
class TImage;
class TLabel;
class TMemo;
class TPanel;
class TSpeedButton;
} // namespace ui

class TAboutBox : public ui::TForm {
public:
    TAboutBox();
    ~TAboutBox() override;

    ui::TPanel* Panel1 = nullptr;
    ui::TImage* ProgramIcon = nullptr;
    ui::TLabel* ProductName = nullptr;
    ui::TLabel* Version = nullptr;
    ui::TMemo* Memo1 = nullptr;
    ui::TMemo* Memo2 = nullptr;
    ui::TSpeedButton* SpeedButton1 = nullptr;
    ui::TButton* OKButton = nullptr;
};

// The about box, made at start-up.
extern TAboutBox* AboutBox;
