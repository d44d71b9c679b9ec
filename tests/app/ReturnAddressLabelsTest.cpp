// The return-address labels: the sheet of 30 labels in the preview, its cells, its sizes at five
// screen resolutions, what earlier reports leave of theirs, and the sheet on paper.
#include "MainWindowTestBase.h"

#include "preview/Preview.h"
#include "rtl/TStrings.h"
#include "support/RecordingPrinter.h"
#include "support/UiDriver.h"
#include "ui/TBitBtn.h"
#include "ui/TButton.h"
#include "ui/TImage.h"
#include "ui/TMemo.h"
#include "ui/TPanel.h"
#include "ui/TPrinter.h"
#include "ui/TSpeedButton.h"
#include "ui/TStringGrid.h"

#include <QColor>
#include <QImage>

#include <algorithm>
#include <functional>

namespace {

using apptest::Dir;
using apptest::File;

// Caption serves twice: as the title of the form the tests wait for and as the text checked in the
// preview. The order of Church matters, because the print test takes a line's index as its place
// in the label: "PO Box 7" is index 2, so it is looked for two rows below the label's top.
const QString Caption = QStringLiteral("Return Address Labels");
const QStringList Church{"First Church", "100 Main Street", "PO Box 7", "Springfield, IL 62701"};

// The constructor lays the church out on disk but leaves Start() to the tests, so that a test can
// first add members or rewrite the church file. Run and Sheet then drive a report, and Cell,
// Picture and LabelTexts read the grid, which still holds its contents after the preview has
// closed.
class ReturnAddressLabelsTest : public apptest::MainWindowTest {
protected:
    ReturnAddressLabelsTest()
    {
        QDir().mkpath(Home.DriveC() + "/vestrio");
        testsupport::BuildDateHolder(Dir);
        MakeChurch(Dir, File, 15);
        WriteWinIni(Dir, File);
        // A fixed resolution makes the pixel sizes the same on any machine. The test of the five
        // resolutions sets its own values over this one.
        App.Screen().SetPixelsPerInch(96);
    }

    // Runs a report command; `look` reads the preview while it shows.
    void Run(void (TFVestrio::*command)(ui::TObject*), const QString& caption,
             std::function<void(TFPreview&)> look = {})
    {
        // The answer is queued before the command runs, because the form comes up inside the
        // command. The lambda may take `look` by reference, since it is used while Run is still
        // active.
        Dialogs.ExpectForm(caption, [&](ui::TForm&) {
            // An empty std::function throws when it is called, so a run without a `look` has to
            // skip it.
            if (look)
                look(*FPreview);
            return ui::mrNone;
        });
        (Window->*command)(nullptr);
        // Fails if the form with this caption did not come up. ASSERT leaves just this helper; the
        // test that called it goes on.
        ASSERT_TRUE(Dialogs.AllAnswered());
    }
    void Sheet(std::function<void(TFPreview&)> look = {})
    {
        Run(&TFVestrio::PReturnAddrClick, Caption, std::move(look));
    }

    static QString Cell(int col, int row) { return FPreview->StringGrid->CellText(col, row); }
    // Gives null for a cell without an object. The result is a plain TObject, so tests that need
    // the picture's size cast it to TImage first.
    static ui::TObject* Picture(int col, int row)
    {
        return FPreview->StringGrid->CellObject(col, row);
    }

    // The cells of the label in label row i and column j, text column first, as the table of
    // the sheet lists them.
    static QStringList LabelTexts(int i, int j)
    {
        QStringList texts;
        // A label takes five grid rows and a pair of columns, picture then text. Label (9, 2), the
        // last one, has its texts in column 5, rows 45 to 49.
        for (int r = 5 * i; r < 5 * i + 5; ++r)
            texts << Cell(2 * j + 1, r);
        return texts;
    }
};

TEST_F(ReturnAddressLabelsTest, TheSheetHoldsThirtyLikeLabelsOfPictureNameAndAddress)
{
    Start();
    // The size is taken before the sheet is built, so that the end of the test can tell whether
    // scaling the label picture also changed the picture in the main window.
    const int imageWidth = Window->Image1->Width();
    const int imageHeight = Window->Image1->Height();
    Sheet([](TFPreview& p) {
        EXPECT_EQ(p.Caption(), Caption);
        EXPECT_TRUE(p.Showing());
    });
    TFPreview& p = *FPreview;
    EXPECT_EQ(p.Header->Lines().StringCount(), 0);
    EXPECT_FALSE(p.HeaderPanel->Visible());
    EXPECT_FALSE(p.BExpand->Visible());
    EXPECT_FALSE(p.BHeader->Visible());
    EXPECT_FALSE(p.BFilter->Visible());
    const ui::TStringGrid& grid = *p.StringGrid;
    // Ten label rows of five grid rows make 50; three labels across of two columns make 6. With no
    // fixed rows, the first label starts at row 0.
    EXPECT_EQ(grid.RowCount(), 50);
    EXPECT_EQ(grid.ColCount(), 6);
    EXPECT_EQ(grid.FixedRows(), 0);
    EXPECT_EQ(grid.Font().Size(), 10);

    auto* picture = dynamic_cast<ui::TImage*>(Picture(0, 0));
    ASSERT_NE(picture, nullptr);
    // The picture in the cell is hidden while Image1 is still showing at the end of the test, so
    // it is a separate control with the same image, not Image1 itself.
    EXPECT_FALSE(picture->Showing());
    EXPECT_EQ(picture->Picture().Width(), Window->Image1->Picture().Width());
    for (int i = 0; i < 10; ++i) {
        for (int j = 0; j < 3; ++j) {
            SCOPED_TRACE(QStringLiteral("label %1, %2").arg(i).arg(j).toStdString());
            const int r = 5 * i;
            const int c = 2 * j;
            // The fifth text row holds a single blank, not an empty string. The picture cell in
            // the next check has the same blank, and the two must not be mixed up with the empty
            // cells below the picture.
            EXPECT_EQ(LabelTexts(i, j), Church + QStringList{" "});
            EXPECT_EQ(Cell(c, r), " ");
            // Compares pointers: the thirty labels share one image object, so a change to its size
            // or picture shows in the whole sheet.
            EXPECT_EQ(Picture(c, r), picture);
            for (int k = 1; k < 5; ++k) {
                EXPECT_EQ(Cell(c, r + k), "");
                EXPECT_EQ(Picture(c, r + k), nullptr);
            }
            for (int k = 0; k < 5; ++k) {
                EXPECT_EQ(Picture(c + 1, r + k), nullptr);
            }
        }
    }
    // The main window's picture keeps its size and place.
    EXPECT_EQ(Window->Image1->Width(), imageWidth);
    EXPECT_EQ(Window->Image1->Height(), imageHeight);
    EXPECT_TRUE(Window->Image1->Showing());
}

TEST_F(ReturnAddressLabelsTest, SizesAtFiveScreenResolutionsMakeEveryLabelOneInchHigh)
{
    struct Case {
        int ppi;
        int defaultCol, picCol, textCol;
        // Four rows have the rounded height and the fifth takes up what rounding lost or gained,
        // so that the label comes out at exactly one inch. At 96 that is 4 * 19 + 20 = 96, and at
        // 98 it is 4 * 20 + 18 = 98.
        int row, fifthRow;
        int pictureWidth, pictureHeight;
    };
    // The figures follow from the resolution: 2.75 inches for the default column, 0.5 for the
    // picture column, 2.25 for the text column, 0.2 for a row, and 0.4 by 0.5 for the picture. At
    // 96 the row is 19.2, rounded to 19, and the picture width 38.4, rounded to 38.
    const Case cases[] = {
        {96, 264, 48, 216, 19, 20, 38, 48},
        {120, 330, 60, 270, 24, 24, 48, 60},
        // 220.5 and 269.5 round to the even neighbour: a label is 269 wide, one less than the
        // default column.
        {98, 270, 49, 220, 20, 18, 39, 49},
        {144, 396, 72, 324, 29, 28, 58, 72},
        {72, 198, 36, 162, 14, 16, 29, 36},
    };
    Start();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.ppi);
        // The resolution changes while the same main window stays open, so the sheet has to work
        // out its sizes again on each run and may not keep those of the case before.
        App.Screen().SetPixelsPerInch(c.ppi);
        Sheet();
        const ui::TStringGrid& grid = *FPreview->StringGrid;
        EXPECT_EQ(grid.DefaultColWidth(), c.defaultCol);
        EXPECT_EQ(grid.DefaultRowHeight(), c.row);
        int width = 0;
        for (int col = 0; col < 6; ++col) {
            EXPECT_EQ(grid.ColumnWidth(col), col % 2 == 0 ? c.picCol : c.textCol) << col;
            width += grid.ColumnWidth(col);
        }
        EXPECT_EQ(width, 3 * (c.picCol + c.textCol));
        int height = 0;
        for (int r = 0; r < 50; ++r) {
            EXPECT_EQ(grid.RowHeight(r), r % 5 == 4 ? c.fifthRow : c.row) << r;
            height += grid.RowHeight(r);
        }
        EXPECT_EQ(height, 10 * c.ppi);
        // Column 2, row 45 is the middle label of the last label row, which also shows that the
        // picture reaches the bottom of the grid.
        const auto* picture = dynamic_cast<ui::TImage*>(grid.CellObject(2, 45));
        ASSERT_NE(picture, nullptr);
        EXPECT_EQ(picture->Width(), c.pictureWidth);
        EXPECT_EQ(picture->Height(), c.pictureHeight);
        if (c.ppi == 96) {
            EXPECT_EQ(width, 792);
            EXPECT_EQ(height, 960);
        }
    }
}

TEST_F(ReturnAddressLabelsTest, AfterAPhoneListTheSheetHasNoHeaderNoFiltersAndNoRowOfIt)
{
    testsupport::AppendRecord(Dir, "church1",
                              {{"LAST NAME", "Adams"},
                               {"NAME INDEX", "1"},
                               {"MAIL NAME", "Ann"},
                               {"ADDRESS", "1 First St"},
                               {"GROUP", "Member"}});
    Start();
    Run(&TFVestrio::MPhoneListClick, "Phone List");
    // Makes sure that the phone list really turned the filter button on. Without this, the later
    // checks would pass even if the sheet cleared nothing.
    ASSERT_TRUE(FPreview->BFilter->Visible());
    Sheet([](TFPreview& p) {
        EXPECT_FALSE(p.HeaderPanel->Showing());
        EXPECT_FALSE(p.BFilter->Showing());
    });
    EXPECT_EQ(FPreview->Header->Lines().StringCount(), 0);
    EXPECT_EQ(Cell(0, 0), " ");
    EXPECT_EQ(Cell(1, 0), "First Church");
}

TEST_F(ReturnAddressLabelsTest, NoTextOfAnEarlierWiderReportShowsThroughTheNarrowOneBetween)
{
    for (int k = 0; k < 12; ++k) {
        // The names are padded to two digits so that their order as text is also their order by
        // number: Name02 comes before Name10. The address expected in the third column depends on
        // it.
        testsupport::AppendRecord(
            Dir, "church1",
            {{"LAST NAME", QStringLiteral("Name%1").arg(k, 2, 10, QLatin1Char('0'))},
             {"NAME INDEX", "1"},
             {"MAIL NAME", "Mail"},
             {"ADDRESS", QStringLiteral("%1 Elm Street").arg(k)},
             {"GROUP", "Member"}});
    }
    Start();
    // Labels fill three columns; the phone list after them empties only its one column.
    Run(&TFVestrio::MMailingLabelsClick, "Mailing Labels");
    // The third label stands in column 2 with its address in row 1. This proves that there is old
    // text in a column that the sheet later uses for pictures.
    ASSERT_EQ(Cell(2, 1), "2 Elm Street");
    Run(&TFVestrio::MPhoneListClick, "Phone List");
    Sheet();
    for (int r = 0; r < 50; ++r) {
        // Looks at the picture columns 0, 2 and 4. The sheet puts a blank in the first row of a
        // label there, so in the other four rows old text would stay visible unless the cells are
        // emptied.
        for (int c = 0; c < 6; c += 2) {
            EXPECT_EQ(Cell(c, r), r % 5 == 0 ? " " : "") << c << "," << r;
        }
    }
}

TEST_F(ReturnAddressLabelsTest, EmptyChurchLinesStillGiveThirtyLabelsWithThePicture)
{
    QStringList lines = testsupport::ChurchLines("church", "");
    // Entries 6 to 9 of the church file are the four lines printed on a label. They are emptied
    // before Start(), which is when the program gets to see the file.
    for (int i = 6; i < 10; ++i)
        lines[i] = "";
    testsupport::WriteChurchFile(File, lines);
    Start();
    Sheet();
    int pictures = 0;
    for (int i = 0; i < 10; ++i) {
        for (int j = 0; j < 3; ++j) {
            // Empty lines keep their rows instead of closing up, so the blank still stands in the
            // fifth row and the label keeps its height.
            EXPECT_EQ(LabelTexts(i, j), QStringList({"", "", "", "", " "}));
            pictures += Picture(2 * j, 5 * i) != nullptr;
        }
    }
    EXPECT_EQ(pictures, 30);
}

TEST_F(ReturnAddressLabelsTest, TheNextSheetShowsTheLinesAndPictureTheIdentityPanelStored)
{
    const QString bitmap = Dir + "\\GRACE.BMP";
    // The size of 30 by 40 pixels serves as the mark by which this bitmap is recognised in the
    // sheet later on.
    QImage image(30, 40, QImage::Format_RGB32);
    image.fill(QColor(200, 30, 30));
    ASSERT_TRUE(image.save(os::HostPathOf(bitmap), "BMP"));
    Start();
    // A first sheet is made with the old identity, so that the second one has lines and a picture
    // to replace.
    Sheet();
    testsupport::ClickControl(*Window->Image1);
    // The empty third line is deliberate: the label must keep it as an empty row, with "Salem" in
    // the fourth.
    Window->Memo1->SetText("Grace Chapel\r\n1 Hill Road\r\n\r\nSalem");
    Dialogs.ExpectOpenFile("Get Image", bitmap);
    testsupport::ClickControl(*Window->BtnRtnImage);
    testsupport::ClickControl(*Window->BtnRtnOK);
    ProcessEvents();
    // The tool bar's button runs the command too.
    Dialogs.ExpectForm(Caption, ui::mrCancel);
    testsupport::ClickControl(*Window->SBReturnAddress);
    ProcessEvents();
    ASSERT_TRUE(Dialogs.AllAnswered());
    EXPECT_EQ(LabelTexts(9, 2), QStringList({"Grace Chapel", "1 Hill Road", "", "Salem", " "}));
    const auto* picture = dynamic_cast<ui::TImage*>(Picture(4, 45));
    ASSERT_NE(picture, nullptr);
    // This is the size of the image itself. The control around it is scaled to the label, so its
    // own width and height would not identify the bitmap.
    EXPECT_EQ(picture->Picture().Width(), 30);
    EXPECT_EQ(picture->Picture().Height(), 40);
}

// On paper: every label one inch, in three columns, its lines and picture on one page.
class ReturnAddressPrintTest : public ReturnAddressLabelsTest {
protected:
    // The printer device is a local variable of the test body and is gone before the fixture is
    // destroyed. Resetting the shared printer keeps it from pointing at a dead object in the next
    // test.
    ~ReturnAddressPrintTest() override { ui::Printer().SetDevice(nullptr); }

    // Prints one copy of the sheet; what the printer recorded.
    testsupport::RecordingPrinter::Document Print(testsupport::RecordingPrinter& printer)
    {
        ui::Printer().SetDevice(&printer);
        // A test that ran another report first has already started the program; the open table
        // shows that, and a second Start() is left out.
        if (!Window->Table1.Active())
            Start();
        // Printing is started from inside the open preview, so the print dialog comes up while the
        // form is still being answered. Both answers must be queued before the command is called.
        Dialogs.ExpectForm(Caption, [](ui::TForm&) {
            testsupport::ClickControl(*FPreview->BPrint);
            return ui::mrNone;
        });
        Dialogs.ExpectPrintDialog(1);
        Window->PReturnAddrClick(nullptr);
        EXPECT_TRUE(Dialogs.AllAnswered());
        const auto printed = printer.Printed();
        // Without exactly one document the result is empty, so the callers fail on their page and
        // item counts instead of indexing into an empty list.
        if (printed.size() != 1u)
            return {};
        return printed[0];
    }

    // The texts and pictures of each page, without the blanks.
    struct Placed {
        int page, x, y;
        QString text; // empty for a picture
        int width = 0, height = 0;
    };
    static std::vector<Placed> PlacedOf(const testsupport::RecordingPrinter::Document& document)
    {
        std::vector<Placed> placed;
        for (int page = 0; page < document.PageCount(); ++page) {
            const std::size_t from = document.PageStarts[std::size_t(page)];
            // A page ends where the next one starts; the last page has no successor and ends with
            // the last operation.
            const std::size_t to = page + 1 < document.PageCount()
                                       ? document.PageStarts[std::size_t(page) + 1]
                                       : document.Operations.size();
            for (std::size_t k = from; k < to; ++k) {
                const ui::TCanvasOperation& op = document.Operations[k];
                const ui::TRect& r = op.Rect;
                if (op.What == ui::TCanvasOperation::DrawnPicture)
                    placed.push_back(
                        {page, r.Left, r.Top, QString(), r.Right - r.Left, r.Bottom - r.Top});
                else if (op.What == ui::TCanvasOperation::WrittenText
                         && !op.Text.trimmed().isEmpty())
                    placed.push_back({page, r.Left, r.Top, op.Text});
            }
        }
        return placed;
    }
};

TEST_F(ReturnAddressPrintTest,
       ThirtyLabelsOfOneInchInThreeColumnsWithoutTheHeaderOfAPhoneListBefore)
{
    // 288 pixels per inch: three printer pixels for each screen pixel at 96.
    testsupport::RecordingPrinter printer(288);
    // Right after a phone list, whose header the sheet must not print.
    Start();
    Run(&TFVestrio::MPhoneListClick, "Phone List");
    const auto document = Print(printer);
    const std::vector<Placed> placed = PlacedOf(document);
    const int top = 173; // 0.6 inch
    const int left = 58; // 0.2 inch
    // The text columns begin behind each label's picture column: 144 and 648 pixels wide.
    const int textX[] = {left + 144, left + 792 + 144, left + 2 * 792 + 144};
    // Ten inches of labels below the top margin do not fit a ten-inch page: the last label row
    // goes on to a second page, whole.
    EXPECT_EQ(document.PageCount(), 2);
    int pictures = 0;
    int names = 0;
    for (const Placed& p : placed) {
        if (p.text.isEmpty()) {
            ++pictures;
            // Three times the screen size at 96 pixels per inch: 38 by 48 becomes 114 by 144.
            EXPECT_EQ(p.width, 114);
            EXPECT_EQ(p.height, 144);
            continue;
        }
        // A text that is not one of the church's lines gives -1, so a header or a name left from
        // the phone list would stop the test here.
        const int line = int(Church.indexOf(p.text));
        ASSERT_GE(line, 0) << p.text.toStdString();
        // A grid row is 57 printer pixels high, three times 19. "PO Box 7" at y = 1151 gives (1151
        // - 173 - 114) / 288 = 3. The division drops a remainder, but the next check computes y
        // back from the row and so catches a line that is out of place.
        const int row = p.page == 0 ? (p.y - top - 57 * line) / 288 : 9;
        EXPECT_EQ(p.y, top + 288 * (p.page == 0 ? row : 0) + 57 * line) << p.text.toStdString();
        EXPECT_TRUE(p.x == textX[0] || p.x == textX[1] || p.x == textX[2]) << p.x;
        names += line == 0;
    }
    EXPECT_EQ(pictures, 30);
    EXPECT_EQ(names, 30);
    // Thirty labels with one picture and four lines each make 150 items; the blanks were left out
    // by PlacedOf.
    EXPECT_EQ(placed.size(), 30u * 5u);
    // No header line above the first row of labels.
    const auto first = std::find_if(placed.begin(), placed.end(),
                                    [](const Placed& p) { return !p.text.isEmpty(); });
    ASSERT_NE(first, placed.end());
    EXPECT_EQ(first->y, top);
    EXPECT_EQ(first->text, "First Church");
}

TEST_F(ReturnAddressPrintTest, APageBreaksOnlyBetweenLabelRowsWithEachPictureBesideItsLines)
{
    // A page that would end inside the fourth label row (173 + 3 * 288 + 100).
    testsupport::RecordingPrinter printer(288, true, 173 + 3 * 288 + 100);
    const auto document = Print(printer);
    const std::vector<Placed> placed = PlacedOf(document);
    ASSERT_EQ(placed.size(), 30u * 5u);
    // Three label rows a page.
    EXPECT_EQ(document.PageCount(), 4);
    // Each picture and the four lines printed after it in the same label share a page.
    for (std::size_t k = 0; k < placed.size(); ++k) {
        if (!placed[k].text.isEmpty())
            continue;
        const Placed& picture = placed[k];
        int lines = 0;
        // Counts the lines in the text column 144 pixels to the right of the picture, from its top
        // to just before the next label. The lower end is left out because the next label's first
        // line starts exactly there.
        for (const Placed& p : placed) {
            if (!p.text.isEmpty() && p.page == picture.page && p.x == picture.x + 144
                && p.y >= picture.y && p.y < picture.y + 288)
                ++lines;
        }
        EXPECT_EQ(lines, 4) << picture.page << " " << picture.x << "," << picture.y;
    }
}

} // namespace
