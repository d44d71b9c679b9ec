/*
 * Checks the controls one at a time, both through the program's own interface and on the Qt
 * widget, action or font behind it. The fixture gives each test a main form with a client area of
 * 489 by 360, the numbers that the layout test works with. Much can be read without showing the
 * form, so only the tests on clicks and modal results show it. The two font tests need no form and
 * stand outside the fixture.
 */
#include "rtl/Exceptions.h"
#include "support/UiDriver.h"
#include "support/UiTest.h"
#include "ui/FontMapping.h"
#include "ui/TBevel.h"
#include "ui/TBitBtn.h"
#include "ui/TCalendar.h"
#include "ui/TComboBox.h"
#include "ui/TEdit.h"
#include "ui/TForm.h"
#include "ui/TImage.h"
#include "ui/TLabel.h"
#include "ui/TListBox.h"
#include "ui/TMainMenu.h"
#include "ui/TMemo.h"
#include "ui/TMenuItem.h"
#include "ui/TPanel.h"
#include "ui/TSpeedButton.h"
#include "ui/TSpinButton.h"
#include "ui/TSpinEdit.h"
#include "ui/TStringGrid.h"
#include "ui/TTabSet.h"
#include "ui/TTabbedNotebook.h"
#include "ui/detail/QtConversions.h"
#include "ui/detail/WidgetOf.h"

#include <QAction>
#include <QFontInfo>

namespace {

using testsupport::UiTest;

class ControlsTest : public UiTest {
protected:
    ControlsTest()
    {
        App.InstantiateForm(Form);
        Form->SetClientSize(489, 360);
    }
    ui::TForm* Form = nullptr;
};

TEST_F(ControlsTest, MenuItemsRunTheirHandlerAndLeaveTheCheckMarkToTheProgram)
{
    auto* menu = new ui::TMainMenu(Form);
    auto* preferences = new ui::TMenuItem(menu);
    preferences->SetCaption(QStringLiteral("&Preferences"));
    auto* birthdays = new ui::TMenuItem(preferences);
    birthdays->SetCaption(QStringLiteral("&Birthdays"));
    auto* byDate = new ui::TMenuItem(birthdays);
    byDate->SetCaption(QStringLiteral("By &Date"));
    auto* byMonth = new ui::TMenuItem(birthdays);
    byMonth->SetCaption(QStringLiteral("By &Month"));
    byMonth->SetChecked(true);
    std::vector<ui::TObject*> senders;
    byDate->OnClick = [&](ui::TObject* sender) { senders.push_back(sender); };
    // Both items share one handler, so the sender is what tells them apart.
    byMonth->OnClick = byDate->OnClick;

    testsupport::ChooseMenuItem(*byMonth);
    testsupport::ChooseMenuItem(*byDate);
    EXPECT_EQ(senders, (std::vector<ui::TObject*>{byMonth, byDate}));
    EXPECT_TRUE(byMonth->Checked());
    // A checkable QAction flips its mark when it is triggered. The mark must still be as the
    // program set it, on the action as well as on the item, so choosing By Month leaves it checked
    // and choosing By Date checks nothing.
    EXPECT_TRUE(ui::detail::ActionOf(*byMonth)->isChecked());
    EXPECT_FALSE(ui::detail::ActionOf(*byDate)->isChecked());
    EXPECT_EQ(ui::detail::ActionOf(*byDate)->text(), QStringLiteral("By &Date"));

    byDate->SetEnabled(false);
    testsupport::ChooseMenuItem(*byDate);
    // The disabled item did not run the handler, so the count is still the two from before.
    EXPECT_EQ(senders.size(), 2u);
    EXPECT_EQ(birthdays->Count(), 2);
}

TEST_F(ControlsTest, MenuBarTakesRoomAboveTheClientArea)
{
    Form->SetClientSize(481, 320);
    auto* menu = new ui::TMainMenu(Form);
    (new ui::TMenuItem(menu))->SetCaption(QStringLiteral("&File"));
    // Adding the menu bar makes the whole form taller and leaves the client area at the 320 it was
    // given.
    EXPECT_EQ(Form->ClientHeight(), 320);
    EXPECT_GT(Form->Height(), 320);
}

TEST_F(ControlsTest, SpeedButtonShowsItsHintAndRunsOnClickWhileEnabled)
{
    auto* button = new ui::TSpeedButton(Form);
    button->SetBounds(0, 0, 25, 25);
    button->SetHint(QStringLiteral("New Church"));
    button->SetGlyph(ui::TBitmap::BuiltIn(ui::TBuiltInPicture::NewChurch));
    int clicks = 0;
    button->OnClick = [&](ui::TObject*) { ++clicks; };
    Form->ShowForm();
    testsupport::ClickControl(*button);
    // The second click meets a disabled button and must not count.
    button->SetEnabled(false);
    testsupport::ClickControl(*button);
    EXPECT_EQ(clicks, 1);
    QWidget* widget = ui::detail::WidgetOf(*button);
    EXPECT_EQ(widget->toolTip(), QStringLiteral("New Church"));
    EXPECT_EQ(widget->accessibleName(), QStringLiteral("New Church"));
    // Without a focus policy, a click on the button leaves the focus where it was, for example in
    // an edit field.
    EXPECT_EQ(widget->focusPolicy(), Qt::NoFocus);
}

TEST_F(ControlsTest, BitButtonKindsGiveCaptionResultAndRole)
{
    auto* ok = new ui::TBitBtn(Form);
    // The kind alone fills in the caption, the modal result and the picture; nothing else is set
    // on these buttons.
    ok->SetKind(ui::bkOK);
    auto* cancel = new ui::TBitBtn(Form);
    cancel->SetKind(ui::bkCancel);
    auto* yes = new ui::TBitBtn(Form);
    yes->SetKind(ui::bkYes);
    EXPECT_EQ(ok->Caption(), QStringLiteral("OK"));
    EXPECT_EQ(ok->ModalResult(), ui::mrOk);
    EXPECT_TRUE(cancel->Cancel());
    EXPECT_EQ(cancel->ModalResult(), ui::mrCancel);
    EXPECT_EQ(yes->Caption(), QStringLiteral("&Yes"));
    EXPECT_EQ(yes->ModalResult(), ui::mrYes);
    EXPECT_FALSE(ok->Glyph().Empty());
    // The form has no caption, so the question is expected with an empty one. The user's part must
    // press Esc while the form shows; returning mrNone leaves the result to the form instead of
    // fixing it here.
    Dialogs.ExpectForm(QString(), [&](ui::TForm&) {
        testsupport::PressKey(*Form, Qt::Key_Escape);
        return ui::mrNone;
    });
    EXPECT_EQ(Form->RunModal(), ui::mrCancel);
}

TEST_F(ControlsTest, AlignedPanelsShareTheClientArea)
{
    auto* toolBar = new ui::TPanel(Form);
    toolBar->SetHeight(25);
    toolBar->SetAlign(ui::alTop);
    auto* right = new ui::TPanel(Form);
    right->SetWidth(263);
    right->SetAlign(ui::alRight);
    auto* rest = new ui::TPanel(Form);
    rest->SetAlign(ui::alClient);
    rest->SetBevelOuter(ui::bvLowered);
    rest->SetBorderWidth(2);
    auto* inner = new ui::TMemo(rest);
    inner->SetAlign(ui::alClient);

    // The top panel takes the full width first, the right one then takes 263 of what is below it,
    // and the client panel gets the rest: 489 - 263 = 226 wide and 360 - 25 = 335 high.
    EXPECT_EQ(toolBar->Width(), 489);
    EXPECT_EQ(right->Left(), 489 - 263);
    EXPECT_EQ(right->Top(), 25);
    EXPECT_EQ(right->Height(), 360 - 25);
    EXPECT_EQ(rest->Width(), 489 - 263);
    // A child starts behind the border of 2 and the bevel of 1, so 3 pixels are lost on each side
    // and the memo is 226 - 6 = 220 wide.
    EXPECT_EQ(inner->Left(), 3);
    EXPECT_EQ(inner->Width(), rest->Width() - 6);
    // A new size lays everything out again: the right panel moves to 600 - 263 = 337, and the memo
    // becomes 400 - 25 - 6 = 369 high.
    Form->SetClientSize(600, 400);
    EXPECT_EQ(right->Left(), 600 - 263);
    EXPECT_EQ(inner->Height(), 400 - 25 - 6);
}

TEST_F(ControlsTest, LabelNamesItsControl)
{
    auto* label = new ui::TLabel(Form);
    label->SetCaption(QStringLiteral("GROUP: "));
    auto* combo = new ui::TComboBox(Form);
    label->SetFocusControl(combo);
    // The colon and the blank at the end of the caption are dropped from the name.
    EXPECT_EQ(combo->AccessibleName(), QStringLiteral("GROUP"));
    EXPECT_EQ(ui::detail::WidgetOf(*combo)->accessibleName(), QStringLiteral("GROUP"));
    // The link stays live: a later caption renames the combo, and the & that marks the access key
    // is left out.
    label->SetCaption(QStringLiteral("&LAST NAME"));
    EXPECT_EQ(combo->AccessibleName(), QStringLiteral("LAST NAME"));
}

TEST_F(ControlsTest, EveryControlHasAnAccessibleName)
{
    auto* page = new ui::TTabbedNotebook(Form);
    page->AddPage(QStringLiteral("Calendar"));
    auto* grid = new ui::TStringGrid(Form);
    // A name given explicitly; the last check makes sure that it is used as it stands.
    grid->SetAccessibleName(QStringLiteral("Birthdays and anniversaries"));
    std::vector<ui::TControl*> controls = {
        page,
        grid,
        new ui::TPanel(Form),
        new ui::TBevel(Form),
        new ui::TLabel(Form),
        new ui::TEdit(Form),
        new ui::TMemo(Form),
        new ui::TComboBox(Form),
        new ui::TListBox(Form),
        new ui::TSpinEdit(Form),
        new ui::TSpinButton(Form),
        new ui::TCalendar(Form),
        new ui::TTabSet(Form),
        new ui::TImage(Form),
        new ui::TSpeedButton(Form),
        new ui::TBitBtn(Form),
    };
    int n = 0;
    // The other controls get a component name, numbered so that no two are alike, since their
    // accessible name may have nothing else to come from. The grid is left out to show that it
    // manages with its own.
    for (ui::TControl* control : controls)
        if (control->Name().isEmpty() && control != grid)
            control->SetName(QStringLiteral("Control%1").arg(++n));
    for (ui::TControl* control : controls) {
        EXPECT_FALSE(ui::detail::WidgetOf(*control)->accessibleName().isEmpty())
            << control->Name().toStdString();
    }
    EXPECT_EQ(ui::detail::WidgetOf(*grid)->accessibleName(),
              QStringLiteral("Birthdays and anniversaries"));
}

TEST(FontMapping, WindowsFacesMapToInstalledFontsOfTheSameKind)
{
    const std::pair<const char*, const char*> faces[] = {
        {"MS Sans Serif", "Liberation Sans"},
        {"System", "Liberation Sans"},
        {"Arial", "Liberation Sans"},
        {"NewZurica", "Liberation Sans"},
        {"CourierNew", "Liberation Mono"},
        {"Courier New", "Liberation Mono"},
        {"QuickType Mono", "Liberation Mono"},
        {"QuickType Condensed", "Liberation Sans Narrow"},
        {"Times New Roman", "Liberation Serif"},
    };
    for (const auto& [windows, host] : faces) {
        EXPECT_EQ(ui::HostFontFamily(QString::fromLatin1(windows)), QString::fromLatin1(host))
            << windows;
        // QFontInfo tells which font Qt really uses, not the one asked for, so this fails on a
        // machine where the Liberation fonts are not installed.
        const QFontInfo info(ui::detail::QtFont(ui::TFont(QString::fromLatin1(windows), 13)));
        EXPECT_EQ(info.family(), QString::fromLatin1(host)) << windows << ": the font is installed";
    }
    // A face that is not known is chosen by its pitch: fixed gives the mono font.
    EXPECT_EQ(ui::HostFontFamily(QStringLiteral("Unknown Face"), ui::fpFixed),
              QStringLiteral("Liberation Mono"));
}

TEST(FontSizes, PointsAndPixelsAsTheDesignGivesThem)
{
    ui::TFont font(QStringLiteral("Arial"), 11);
    font.SetSize(8);
    // Height is size * pixels per inch / 72: 8 * 96 / 72 = 10.67, rounded to 11.
    EXPECT_EQ(font.Height(), 11);
    // A negative height is taken by its amount. Back in points, 13 * 72 / 96 = 9.75, which rounds
    // to 10.
    font.SetHeight(-13);
    EXPECT_EQ(font.Height(), 13);
    EXPECT_EQ(font.Size(), 10);
    EXPECT_EQ(ui::detail::QtFont(font).pixelSize(), 13);
    // The resolution is set before the size, so the size is converted with it: 8 * 120 / 72 =
    // 13.33, rounded to 13.
    font.SetPixelsPerInch(120);
    font.SetSize(8);
    EXPECT_EQ(font.Height(), 13);
}

TEST_F(ControlsTest, ScreenPixelsPerInchCanBeSet)
{
    EXPECT_GT(App.Screen().PixelsPerInch(), 0);
    App.Screen().SetPixelsPerInch(120);
    // ui::Screen() must show what was set through the application, as both stand for the same
    // screen.
    EXPECT_EQ(ui::Screen().PixelsPerInch(), 120);
    App.Screen().UseRealPixelsPerInch();
    EXPECT_EQ(ui::Screen().PixelsPerInch(), 96);
}

TEST_F(ControlsTest, ChildrenFollowTheParentFontUntilTheyHaveTheirOwn)
{
    auto* panel = new ui::TPanel(Form);
    auto* follows = new ui::TLabel(panel);
    auto* own = new ui::TLabel(panel);
    // Setting any part of a label's font makes it the label's own. This happens before the panel's
    // font changes, so a change wrongly passed down would overwrite Arial and be seen.
    own->Font().SetName(QStringLiteral("Arial"));
    panel->Font().SetName(QStringLiteral("Times New Roman"));
    panel->Font().SetHeight(16);
    // This label's font was never touched, so it takes both the name and the height from the
    // panel, even though they were set after it was created.
    EXPECT_EQ(follows->Font().Name(), QStringLiteral("Times New Roman"));
    EXPECT_EQ(follows->Font().Height(), 16);
    EXPECT_EQ(own->Font().Name(), QStringLiteral("Arial"));
}

} // namespace
