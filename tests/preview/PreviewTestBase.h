#pragma once
// The fixture of the preview's tests: the preview and its dialogs made as at start-up, and a
// small report put into the Report grid the way a report command does.
#include "preview/Filters.h"
#include "preview/Pickone.h"
#include "preview/Preview.h"
#include "preview/Printing.h"
#include "rtl/TStrings.h"
#include "support/QtPrinters.h"
#include "support/UiTest.h"
#include "ui/TBitBtn.h"
#include "ui/TButton.h"
#include "ui/TMemo.h"
#include "ui/TPanel.h"
#include "ui/TStringGrid.h"

#include <QStringList>

#include <utility>
#include <vector>

namespace previewtest {

class PreviewTest : public testsupport::UiTest {
protected:
    PreviewTest()
    {
        App.InstantiateForm(FPickOne);
        App.InstantiateForm(FPreview);
        App.InstantiateForm(FPrinting);
        App.InstantiateForm(FFilters);
        App.Screen().SetPixelsPerInch(96);
    }

    // A one-column report of (text, group) rows under two header lines, filterable by the
    // three groups, as the phone list builds it.
    void FillGroupedReport(const std::vector<std::pair<QString, int>>& rows)
    {
        TFPreview& p = *FPreview;
        p.SetCaption(QStringLiteral("Phone List"));
        p.HeaderPanel->SetVisible(true);
        p.Header->Lines().RemoveAll();
        p.Header->Lines().AppendString(QStringLiteral("First Church"));
        p.Header->Lines().AppendString(QStringLiteral("Phone List"));
        p.BHeader->SetVisible(true);
        p.BFilter->SetVisible(true);
        p.BExpand->SetVisible(false);
        p.GroupNames[0] = QStringLiteral("Members");
        p.GroupNames[1] = QStringLiteral("Prospects");
        p.GroupNames[2] = QStringLiteral("Other");
        p.GroupInclude[0] = p.GroupInclude[1] = p.GroupInclude[2] = true;
        ui::TStringGrid& grid = *p.StringGrid;
        grid.SetRowCount(1);
        grid.SetFixedRows(0);
        grid.RowStrings(0).RemoveAll();
        grid.SetColCount(1);
        grid.SetDefaultColWidth(672);
        grid.SetDefaultRowHeight(24);
        for (std::size_t r = 0; r < rows.size(); ++r) {
            grid.SetRowCount(int(r) + 1);
            grid.RowStrings(int(r)).RemoveAll();
            grid.SetCellText(0, int(r), rows[r].first);
            p.SetRowGroup(int(r), rows[r].second);
        }
    }

    static QStringList GridColumn(const ui::TStringGrid& grid, int col = 0)
    {
        QStringList texts;
        for (int r = 0; r < grid.RowCount(); ++r)
            texts << grid.CellText(col, r);
        return texts;
    }

    // The filter dialog's rows as "name mark".
    static QStringList FilterRows()
    {
        QStringList rows;
        const ui::TStringGrid& grid = *FFilters->SGInclude;
        for (int r = 0; r < grid.RowCount(); ++r)
            rows << grid.CellText(0, r) + QStringLiteral("|") + grid.CellText(1, r);
        return rows;
    }

    // Shows the preview modally as the dialog service does, with `user` acting on it while it
    // shows; the dialogs it opens are answered by the script. Returns the modal result.
    int ShowPreview(const std::function<void(TFPreview&)>& user)
    {
        TFPreview& p = *FPreview;
        p.BeginModalShowing();
        ProcessEvents();
        user(p);
        ProcessEvents();
        if (p.ModalResult() == ui::mrNone)
            p.SetModalResult(ui::mrCancel);
        return p.EndModalShowing();
    }
};

} // namespace previewtest
