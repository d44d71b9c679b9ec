/*
 * Builds a sample window out of many kinds of control, paints it to an image, saves that as a PNG
 * and examines the file read back. The checks are loose on purpose: they compare the size and ask
 * for enough colours and enough drawn area, not for exact pixels, so fonts and styles may differ
 * between machines. The clock is fixed before the window is built, which keeps the date the same
 * on every run.
 */
#include "rtl/DateTime.h"
#include "rtl/TStrings.h"
#include "support/UiDriver.h"
#include "support/UiTest.h"
#include "ui/TBevel.h"
#include "ui/TComboBox.h"
#include "ui/TForm.h"
#include "ui/TImage.h"
#include "ui/TLabel.h"
#include "ui/TMainMenu.h"
#include "ui/TMemo.h"
#include "ui/TMenuItem.h"
#include "ui/TPanel.h"
#include "ui/TSpeedButton.h"
#include "ui/TSpinEdit.h"
#include "ui/TCalendar.h"
#include "ui/TStringGrid.h"
#include "ui/TTabPage.h"
#include "ui/TTabbedNotebook.h"

#include <QDate>
#include <QDir>
#include <QImage>
#include <QSet>

namespace {

using testsupport::UiTest;

// A small window in the manner of the program's main window: menu, tool bar, notebook, a
// calendar page with its lists.
class SampleForm : public ui::TForm {
public:
    // Builds from the outside in: each control gets its parent in the constructor. Where controls
    // share a parent, the one aligned to an edge is made before the alClient one that fills what
    // remains: tool bar then notebook, right panel then memo, top panel then grid.
    SampleForm()
    {
        SetCaption(QStringLiteral("Vestrio - Grace Church"));
        SetFont(ui::TFont(QStringLiteral("System"), 13));
        SetClientSize(489, 340);
        auto* menu = new ui::TMainMenu(this);
        for (const char* caption : { "&File", "&View", "&Preferences", "&Help" })
            (new ui::TMenuItem(menu))->SetCaption(QString::fromLatin1(caption));
        auto* toolBar = new ui::TPanel(this);
        toolBar->SetHeight(25);
        toolBar->SetAlign(ui::alTop);
        int x = 0;
        for (const auto picture : { ui::TBuiltInPicture::NewChurch, ui::TBuiltInPicture::OpenChurch, ui::TBuiltInPicture::SaveChurch }) {
            auto* button = new ui::TSpeedButton(toolBar);
            button->SetBounds(x, 0, 25, 25);
            button->SetGlyph(ui::TBitmap::BuiltIn(picture));
            // One less than the button width, so neighbours at 0, 24 and 48 overlap by a pixel and
            // their borders fall together.
            x += 24;
        }
        auto* bevel = new ui::TBevel(toolBar);
        bevel->SetBounds(240, 4, 233, 17);
        bevel->SetStyle(ui::bsRaised);
        auto* notice = new ui::TLabel(toolBar);
        // With automatic sizing the label would shrink to its text, and centring within the bounds
        // below would have no effect.
        notice->SetAutoSize(false);
        // Two pixels inside the bevel on each side: 233 - 4 is 229 and 17 - 4 is 13.
        notice->SetBounds(242, 6, 229, 13);
        notice->SetAlignment(ui::taCenter);
        notice->SetTransparent(true);
        notice->SetFont(ui::TFont(QStringLiteral("QuickType Condensed"), 12));
        // Comes after SetFont, which puts a whole font in place, colour included.
        notice->Font().SetColor(ui::clMaroon);
        notice->SetCaption(QStringLiteral("Church records for the office"));

        auto* notebook = new ui::TTabbedNotebook(this);
        notebook->SetAlign(ui::alClient);
        // The ten pages below therefore make two rows of tabs.
        notebook->SetTabsPerRow(5);
        notebook->TabFont() = ui::TFont(QStringLiteral("MS Sans Serif"), 11);
        for (const char* caption : { "Calendar", "Address Book", "Prospects", "Members", "Organizations", "Sermons",
                                     "Events", "Attendance", "Giving", "Budget" })
            notebook->AddPage(QString::fromLatin1(caption));
        // Only the first page, Calendar, is filled.
        ui::TTabPage* page = notebook->Page(0);
        page->SetFont(ui::TFont(QStringLiteral("MS Sans Serif"), 11));
        auto* right = new ui::TPanel(page);
        right->SetWidth(263);
        right->SetAlign(ui::alRight);
        right->SetBevelOuter(ui::bvNone);
        auto* top = new ui::TPanel(right);
        top->SetHeight(176);
        top->SetAlign(ui::alTop);
        top->SetBevelOuter(ui::bvLowered);
        auto* months = new ui::TComboBox(top);
        months->SetStyle(ui::csDropDownList);
        months->SetBounds(8, 16, 121, 20);
        months->Items().AppendString(QStringLiteral("January"));
        months->SetSelectedIndex(0);
        auto* year = new ui::TSpinEdit(top);
        year->SetBounds(136, 16, 81, 22);
        year->SetValue(1997);
        auto* picture = new ui::TImage(top);
        // Fits between the year box, which ends at 217, and the panel's edge at 263, and ends at
        // 52, above the calendar that starts at 57.
        picture->SetBounds(222, 8, 36, 44);
        picture->SetStretch(true);
        picture->Picture().SetBitmap(ui::TBitmap::BuiltIn(ui::TBuiltInPicture::Church));
        auto* calendar = new ui::TCalendar(top);
        // Ends at 249 across and 169 down, within the 263 by 176 panel.
        calendar->SetBounds(8, 57, 241, 112);
        auto* list = new ui::TStringGrid(right);
        list->SetAlign(ui::alClient);
        list->SetColCount(2);
        // Row 0 holds the headings, row 1 a sample person, and row 2 stays empty.
        list->SetRowCount(3);
        list->SetFixedCols(0);
        list->SetDefaultRowHeight(15);
        list->SetColumnWidth(0, 135);
        list->SetColumnWidth(1, 110);
        list->SetFont(ui::TFont(QStringLiteral("Arial"), 11));
        // The column comes first, then the row.
        list->SetCellText(0, 0, QStringLiteral("Name"));
        list->SetCellText(1, 0, QStringLiteral("Birthday/Anniv."));
        list->SetCellText(0, 1, QStringLiteral("Mary Smith"));
        list->SetCellText(1, 1, QStringLiteral("1/30/61"));
        auto* reminders = new ui::TMemo(page);
        reminders->SetAlign(ui::alClient);
        reminders->SetScrollBars(ui::ssVertical);
        reminders->SetFont(ui::TFont(QStringLiteral("QuickType Mono"), 11));
        reminders->SetText(QStringLiteral("Choir practice at 7.\r\nCall the organist."));
    }
};

class ScreenshotTest : public UiTest {};

TEST_F(ScreenshotTest, SmallFormRendersToAPngThatIsNotBlank)
{
    // Set before the form exists, so a control that reads today's date while it is built already
    // gets this day.
    rtl::ClockOverride clock(QDate(1997, 1, 30));
    SampleForm* form = nullptr;
    App.InstantiateForm(form);
    form->ShowForm();
    // Lets pending layout and paint events finish before the picture is taken.
    ProcessEvents();
    const QImage shot = testsupport::Snapshot(*form);
    // The file stays in the working directory after the test, where it can be looked at; the next
    // run writes over it.
    const QString file = QDir::current().absoluteFilePath(QStringLiteral("ui-form-screenshot.png"));
    ASSERT_TRUE(shot.save(file, "PNG"));

    const QImage saved(file);
    ASSERT_FALSE(saved.isNull());
    EXPECT_EQ(saved.size(), QSize(form->Width(), form->Height()));
    QSet<QRgb> colours;
    qsizetype differentFromCorner = 0;
    // The bottom right pixel stands for the background: in a blank picture no sample would differ
    // from it.
    const QRgb corner = saved.pixel(saved.width() - 1, saved.height() - 1);
    // Every second pixel in both directions, about a quarter of them all, is enough and keeps the
    // loop short.
    for (int y = 0; y < saved.height(); y += 2) {
        for (int x = 0; x < saved.width(); x += 2) {
            colours.insert(saved.pixel(x, y));
            if (saved.pixel(x, y) != corner)
                ++differentFromCorner;
        }
    }
    EXPECT_GT(colours.size(), 20);
    // A quarter of the area is the number of samples, and a twentieth of that is five percent. A
    // 489 by 340 picture gives 41565 samples, of which more than 2078 must differ.
    EXPECT_GT(differentFromCorner, saved.width() * saved.height() / 4 / 20);
}

} // namespace
