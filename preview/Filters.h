#pragma once
// The group filter dialog of the preview: the report's groups with a mark for each one that is
// included.
#include "ui/TForm.h"

namespace ui {
class TObject;
class TBevel;
class TButton;
class TLabel;
class TStringGrid;
} // namespace ui

class TFFilters : public ui::TForm {
public:
    TFFilters();
    ~TFFilters() override;

    ui::TBevel* Bevel1 = nullptr;
    ui::TLabel* Label1 = nullptr;
    ui::TStringGrid* SGInclude = nullptr;
    ui::TButton* OKBtn = nullptr;
    ui::TButton* CancelBtn = nullptr;
    ui::TButton* HelpBtn = nullptr;

    // A click or key that reaches a mark toggles it between "X" and " ".
    void SGIncludeClick(ui::TObject* sender);
};

// The filters dialog, made at start-up.
extern TFFilters* FFilters;
