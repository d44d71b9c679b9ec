#pragma once
// The report preview: a header of centred lines over a grid of report rows, with the buttons to
// hide the header, filter the rows by group, choose fonts, print and exit. A report command
// fills it and shows it modally; nothing in it is reset between reports.
#include "ui/TForm.h"

#include <QString>

#include <array>

namespace ui {
class TBitBtn;
class TButton;
class TFontDialog;
class TMemo;
class TPanel;
class TPrintDialog;
class TStringGrid;
} // namespace ui

class TFPreview : public ui::TForm {
public:
    static constexpr int GroupCount = 10;
    static constexpr int MaxRows = 1000;

    TFPreview();
    ~TFPreview() override;

    ui::TPanel* PanelGrid = nullptr;
    ui::TPanel* SpeedPanel = nullptr;
    ui::TButton* BExpand = nullptr;
    ui::TButton* BHeader = nullptr;
    ui::TButton* BFilter = nullptr;
    ui::TBitBtn* BFormat = nullptr;
    ui::TBitBtn* BPrint = nullptr;
    ui::TBitBtn* BExit = nullptr;
    ui::TPanel* HeaderPanel = nullptr;
    ui::TMemo* Header = nullptr;
    ui::TPanel* PanelFill = nullptr;
    ui::TStringGrid* StringGrid = nullptr;
    // The rows as the report built them, from which the group filter rebuilds the grid.
    ui::TStringGrid* HoldGrid = nullptr;
    ui::TPrintDialog* PrintDialog1 = nullptr;
    ui::TFontDialog* FontDialog = nullptr;

    bool Expanded = false;
    std::array<QString, GroupCount> GroupNames{};
    std::array<bool, GroupCount> GroupInclude{};
    std::array<qint16, MaxRows> RowGroup{};
};

// The report preview, made at start-up.
extern TFPreview* FPreview;
