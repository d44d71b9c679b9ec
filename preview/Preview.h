#pragma once
// The report preview: a header of centred lines over a grid of report rows, with the buttons to
// hide the header, filter the rows by group, choose fonts, print and exit. A report command
// fills it and shows it modally; nothing in it is reset between reports.
#include "ui/TForm.h"
#include "ui/TStringGrid.h"

#include <QString>

#include <array>
#include <vector>

namespace ui {
class TObject;
struct TRect;
class TBitBtn;
class TButton;
class TFontDialog;
class TMemo;
class TPanel;
class TPrintDialog;
class TPrinter;
class TStringGrid;
} // namespace ui

class TFPreview : public ui::TForm {
public:
    static constexpr int GroupCount = 10;
    // Group numbers for this many rows at first; RowGroup grows with a longer report.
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
    // The group of each report row, by the row's number as the report wrote it.
    std::vector<qint16> RowGroup = std::vector<qint16>(MaxRows, 0);
    // Sets a row's group, growing RowGroup for a report longer than it.
    void SetRowGroup(int row, int group);

    // Showing: the hold copy, the captions, the filler, the group filter. Once per showing.
    void FormActivate(ui::TObject* sender);
    // Rebuilds the grid's texts from the hold copy with the rows of the included groups.
    void ApplyGroupFilter();
    void BHeaderClick(ui::TObject* sender);
    void BFilterClick(ui::TObject* sender);
    void BFormatClick(ui::TObject* sender);
    void BPrintClick(ui::TObject* sender);
    void StringGridDrawCell(ui::TObject* sender, int col, int row, const ui::TRect& rect,
                            ui::TGridDrawState state);
    void StringGridDblClick(ui::TObject* sender);
    void BExpandClick(ui::TObject* sender);
    // Prints the report as the preview holds it now, each copy its own job.
    void PrintReport();

private:
    void TakeHoldCopy();
    void ShowHeaderCaption();
    int GroupOfRow(int row) const;
    void PrintCopy(ui::TPrinter& printer);
    bool RowPrintsOnlyBlanks(int row) const;
    int PrintedRowExtent(int row, long double scale) const;
};

// The report preview, made at start-up.
extern TFPreview* FPreview;
