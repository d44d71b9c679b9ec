// The main window's design: its size and fonts, menus, tool bar, the hidden church file memo and
// the notebook of ten pages, with every handler bound by name.
#include "ChurchFile.h"
#include "Menu.h"

#include "rtl/TStrings.h"
#include "ui/TBevel.h"
#include "ui/TLabel.h"
#include "ui/TMainMenu.h"
#include "ui/TMemo.h"
#include "ui/TMenuItem.h"
#include "ui/TPanel.h"
#include "ui/TPrinterSetupDialog.h"
#include "ui/TSaveDialog.h"
#include "ui/TSpeedButton.h"
#include "ui/TTabPage.h"
#include "ui/TTabbedNotebook.h"

// Builds the main window in code: the constructor sets the frame, then runs CreateMenus,
// CreateToolBar, CreateNotebook and BindTableEvents in turn. Menu items and tool bar buttons for
// the same command share one handler, so New, Open, Save As and the reports act alike from either
// place. Each control's event is a lambda that forwards to a method of the form. No church is
// opened here; the first activation does that, and by then the pages, the DBNames memo and the
// table events must be in place. FVestrio is the shared pointer to the window, cleared by the
// destructor.
TFVestrio* FVestrio = nullptr;

namespace {

using Handler = void (TFVestrio::*)(ui::TObject*);

// Works for both levels of a menu, because Parent may be the main menu or another item. Without a
// handler the item gets no OnClick, as for MFile or MBirthdays, which only open a submenu.
template <class Parent>
ui::TMenuItem* MakeItem(TFVestrio* form, Parent* parent, const char* name, const char* caption,
                        Handler handler = nullptr)
{
    auto* item = new ui::TMenuItem(parent);
    item->SetName(QString::fromLatin1(name));
    item->SetCaption(QString::fromLatin1(caption));
    // Form and handler are captured by value: the parameters are gone by the time a click arrives.
    if (handler)
        item->OnClick = [form, handler](ui::TObject* sender) { (form->*handler)(sender); };
    return item;
}

// Makes a 25 by 25 button at the top of the bar, so x is the only position a caller chooses. The
// handler is bound without a null test, unlike in MakeItem, so one must be given.
ui::TSpeedButton* MakeSpeedButton(TFVestrio* form, ui::TPanel* bar, const char* name, int x,
                                  ui::TBuiltInPicture picture, const char* hint, Handler handler)
{
    auto* button = new ui::TSpeedButton(bar);
    button->SetName(QString::fromLatin1(name));
    button->SetBounds(x, 0, 25, 25);
    button->SetGlyph(ui::TBitmap::BuiltIn(picture));
    button->SetHint(QString::fromLatin1(hint));
    button->OnClick = [form, handler](ui::TObject* sender) { (form->*handler)(sender); };
    return button;
}

} // namespace

// The table events are bound while the tables are still closed. FormActivate opens the first
// church later, and that first open already runs Table5's AfterOpen and the calculated-field
// handlers.
TFVestrio::TFVestrio()
{
    SetName(QStringLiteral("FVestrio"));
    SetCaption(QStringLiteral("Vestrio"));
    SetPosition(ui::poScreenCenter);
    Font() = ui::TFont(QStringLiteral("System"), 13);
    SetBounds(0, 0, 489, 407);
    OnActivate = [this](ui::TObject* sender) { FormActivate(sender); };

    CreateMenus();
    CreateToolBar();
    CreateNotebook();
    BindTableEvents();
}

TFVestrio::~TFVestrio()
{
    // The pointer is cleared only if it names this window, so destroying another instance leaves
    // it valid.
    if (FVestrio == this)
        FVestrio = nullptr;
}

void TFVestrio::CreateMenus()
{
    FMenu = new ui::TMainMenu(this);
    FMenu->SetName(QStringLiteral("FMenu"));

    MFile = MakeItem(this, FMenu, "MFile", "&File");
    MNew = MakeItem(this, MFile, "MNew", "&New", &TFVestrio::MNewClick);
    MOpen = MakeItem(this, MFile, "MOpen", "&Open", &TFVestrio::MOpenClick);
    MSaveAs = MakeItem(this, MFile, "MSaveAs", "&Save As...", &TFVestrio::MSaveAsClick);
    // Disabled together with SBSave below. SetSaveEnabled switches the pair, and OpenChurchFile
    // turns both off once a church is open.
    MSaveAs->SetEnabled(false);
    // The access key is R, because P belongs to Print in the same menu.
    MPrintSetup =
        MakeItem(this, MFile, "MPrintSetup", "P&rint Setup", &TFVestrio::MPrintSetupClick);
    MPrint = MakeItem(this, MFile, "MPrint", "&Print");
    // Print > Mailing Labels and Print > Phone List build the same reports as the View menu.
    PMailLabels =
        MakeItem(this, MPrint, "PMailLabels", "&Mailing Labels", &TFVestrio::MMailingLabelsClick);
    PPhoneList = MakeItem(this, MPrint, "PPhoneList", "&Phone List", &TFVestrio::MPhoneListClick);
    PReturnAddr = MakeItem(this, MPrint, "PReturnAddr", "&Return Address Labels",
                           &TFVestrio::PReturnAddrClick);
    MExit = MakeItem(this, MFile, "MExit", "E&xit", &TFVestrio::MExitClick);

    MView = MakeItem(this, FMenu, "MView", "&View");
    MMailingLabels =
        MakeItem(this, MView, "MMailingLabels", "&Mailing Labels", &TFVestrio::MMailingLabelsClick);
    MPhoneList = MakeItem(this, MView, "MPhoneList", "&Phone List", &TFVestrio::MPhoneListClick);

    MPreferences = MakeItem(this, FMenu, "MPreferences", "&Preferences");
    MBirthdays = MakeItem(this, MPreferences, "MBirthdays", "&Birthdays");
    MBByDate = MakeItem(this, MBirthdays, "MBByDate", "By &Date", &TFVestrio::MBByDateClick);
    MBByWeek = MakeItem(this, MBirthdays, "MBByWeek", "By &Week", &TFVestrio::MBByWeekClick);
    MBByMonth = MakeItem(this, MBirthdays, "MBByMonth", "By &Month", &TFVestrio::MBByMonthClick);
    // Birthdays start marked By Month and reminders By Date. Only the marks are set here;
    // FormActivate fills both lists once the tables are open.
    MBByMonth->SetChecked(true);
    MReminders = MakeItem(this, MPreferences, "MReminders", "&Reminders");
    MRByDate = MakeItem(this, MReminders, "MRByDate", "By &Date", &TFVestrio::MRByDateClick);
    MRByDate->SetChecked(true);
    MRByWeek = MakeItem(this, MReminders, "MRByWeek", "By &Week", &TFVestrio::MRByWeekClick);
    MRByMonth = MakeItem(this, MReminders, "MRByMonth", "By &Month", &TFVestrio::MRByMonthClick);

    MHelp = MakeItem(this, FMenu, "MHelp", "&Help");
    MAbout = MakeItem(this, MHelp, "MAbout", "&About", &TFVestrio::MAboutClick);
    MContents = MakeItem(this, MHelp, "MContents", "&Contents", &TFVestrio::MContentsClick);

    SetMenu(FMenu);
    PrinterSetupDialog1 = new ui::TPrinterSetupDialog(this);
    PrinterSetupDialog1->SetName(QStringLiteral("PrinterSetupDialog1"));

    // The file commands' dialogs; each starts on the file chosen in it last.
    OpenDialog1 = new ui::TOpenDialog(this);
    OpenDialog1->SetName(QStringLiteral("OpenDialog1"));
    // A name typed without an extension gets this one: "parish" becomes "parish.vtr".
    OpenDialog1->SetDefaultExt(QStringLiteral("vtr"));
    OpenDialog1->SetFileName(QStringLiteral("*.vtr"));
    OpenDialog1->SetFilter(QStringLiteral("Vestrio Files|*.vtr"));
    OpenDialog1->SetInitialDir(QStringLiteral("c:"));
    // These options refuse a path or file that does not exist, but say nothing of its contents.
    // ReadChurchFile rejects a file with too few lines.
    OpenDialog1->SetOptions(ui::ofPathMustExist | ui::ofFileMustExist);
    OpenDialog1->SetTitle(QStringLiteral("Open Vestrio File"));
    OpenDialog1->SetFileEditStyle(ui::fsComboBox);
    SaveDialog1 = new ui::TSaveDialog(this);
    SaveDialog1->SetName(QStringLiteral("SaveDialog1"));
    SaveDialog1->SetDefaultExt(QStringLiteral("vtr"));
    SaveDialog1->SetFilter(QStringLiteral("Vestrio files|*.vtr"));
    SaveDialog1->SetInitialDir(QStringLiteral("c:"));
    // Asks before an existing file is chosen as the target.
    SaveDialog1->SetOptions(ui::ofOverwritePrompt);
    SaveDialog1->SetTitle(QStringLiteral("Save As..."));
}

void TFVestrio::CreateToolBar()
{
    PanelSB = new ui::TPanel(this);
    PanelSB->SetName(QStringLiteral("PanelSB"));
    PanelSB->SetAccessibleName(QStringLiteral("Tool bar"));
    // The same height as the buttons, which therefore fill the bar from top to bottom.
    PanelSB->SetHeight(25);
    PanelSB->SetAlign(ui::alTop);

    using P = ui::TBuiltInPicture;
    // Buttons in a group stand 24 apart although they are 25 wide, so neighbouring edges overlap
    // by one pixel. The first group (0, 24, 48) ends at 73 and the report group starts at 80,
    // which leaves a gap of 7.
    SBNew = MakeSpeedButton(this, PanelSB, "SBNew", 0, P::NewChurch, "New Church",
                            &TFVestrio::MNewClick);
    SBOpen = MakeSpeedButton(this, PanelSB, "SBOpen", 24, P::OpenChurch, "Open Church",
                             &TFVestrio::MOpenClick);
    SBSave = MakeSpeedButton(this, PanelSB, "SBSave", 48, P::SaveChurch, "Save Church",
                             &TFVestrio::MSaveAsClick);
    SBSave->SetEnabled(false);
    SBReturnAddress = MakeSpeedButton(this, PanelSB, "SBReturnAddress", 80, P::ReturnAddressLabels,
                                      "Return Address Labels", &TFVestrio::PReturnAddrClick);
    SBMailingLabels = MakeSpeedButton(this, PanelSB, "SBMailingLabels", 104, P::MailingLabels,
                                      "Mailing Labels", &TFVestrio::MMailingLabelsClick);
    SBPhoneList = MakeSpeedButton(this, PanelSB, "SBPhoneList", 128, P::PhoneList, "Phone List",
                                  &TFVestrio::MPhoneListClick);

    Bevel1 = new ui::TBevel(PanelSB);
    Bevel1->SetName(QStringLiteral("Bevel1"));
    Bevel1->SetShape(ui::bsFrame);
    Bevel1->SetStyle(ui::bsRaised);
    // Runs from 240 to 473, clear of the last button, which ends at 153.
    Bevel1->SetBounds(240, 4, 233, 17);

    NoticeLabel = new ui::TLabel(PanelSB);
    NoticeLabel->SetName(QStringLiteral("NoticeLabel"));
    NoticeLabel->SetAutoSize(false);
    NoticeLabel->SetAlignment(ui::taCenter);
    NoticeLabel->SetLayout(ui::tlCenter);
    NoticeLabel->SetTransparent(true);
    NoticeLabel->Font() = ui::TFont(QStringLiteral("QuickType Condensed"), 12);
    NoticeLabel->Font().SetColor(ui::clMaroon);
    // Lies inside the bevel, 2 pixels in at the sides and 1 at top and bottom: 242 to 471 against
    // 240 to 473. Keep the two in step when either moves.
    NoticeLabel->SetBounds(242, 5, 229, 15);
    NoticeLabel->SetCaption(QStringLiteral("Vestrio 1.1 - records for the church office"));

    // Never shown, the memo is the working copy of the church file. OpenChurchFile reads table
    // names, picture, name and address from its lines, and BuildMissingTable writes new table
    // names into it before saving it.
    DBNames = new ui::TMemo(PanelSB);
    DBNames->SetName(QStringLiteral("DBNames"));
    // The lines are looked up by number, so one file line must stay one memo line. Wrapping in a
    // box 30 pixels wide could split a line and shift those after it.
    DBNames->SetWordWrap(false);
    DBNames->SetBounds(200, 0, 30, 25);
    DBNames->SetVisible(false);
    // The template stands in until the first church file replaces the text. The join puts breaks
    // only between lines, so the last line gets its own.
    DBNames->Lines().SetText(church::TemplateLines().join(QStringLiteral("\r\n"))
                             + QStringLiteral("\r\n"));
}

void TFVestrio::CreateNotebook()
{
    TabbedNotebook1 = new ui::TTabbedNotebook(this);
    TabbedNotebook1->SetName(QStringLiteral("TabbedNotebook1"));
    TabbedNotebook1->SetAccessibleName(QStringLiteral("Pages"));
    TabbedNotebook1->SetAlign(ui::alClient);
    TabbedNotebook1->Font() = ui::TFont(QStringLiteral("MS Sans Serif"), 11);
    TabbedNotebook1->TabFont() = TabbedNotebook1->Font();
    TabbedNotebook1->SetTabsPerRow(5);
    // Page numbers follow the order of Captions, so that order must agree with the notebook
    // constants used to find a page. The pages are added before the builders below, which place
    // their controls on them.
    for (const char* caption : notebook::Captions)
        TabbedNotebook1->AddPage(QString::fromLatin1(caption));
    // Selected before OnChange is bound, so choosing the starting page does not run
    // TabbedNotebook1Change.
    TabbedNotebook1->SetPageIndex(notebook::Calendar);
    // allowChange is passed on by reference, so the handler's answer reaches the notebook and can
    // hold back the change of page.
    TabbedNotebook1->OnChange = [this](ui::TObject* sender, int newTab, bool& allowChange) {
        TabbedNotebook1Change(sender, newTab, allowChange);
    };

    CreateCalendarPage();
    CreateIdentityPanel();
    CreateAddressBookPage();
    CreateProspectsPage();
    CreateMembersPage();
    CreateGivingPage();
    CreateBudgetPage();
    CreatePositionsPanel();
    CreateOrganizationsPage();
    CreateSermonsPage();

    // Two pages kept for a later version.
    Label44 = new ui::TLabel(TabbedNotebook1->Page(notebook::Events));
    Label44->SetName(QStringLiteral("Label44"));
    Label44->SetBounds(16, 16, 120, 13);
    Label44->SetCaption(QStringLiteral("(to be developed)"));
    Label45 = new ui::TLabel(TabbedNotebook1->Page(notebook::Attendance));
    Label45->SetName(QStringLiteral("Label45"));
    Label45->SetBounds(16, 16, 120, 13);
    Label45->SetCaption(QStringLiteral("(to be developed)"));
}

// These bindings belong to the table components, not to one church, so they are made once and stay
// in force as OpenChurchFile closes the tables and opens others.
void TFVestrio::BindTableEvents()
{
    Table1.AfterPost = [this](db::TDataset& d) { Table1AfterPost(d); };
    Table1.OnNewRecord = [this](db::TDataset& d) { Table1NewRecord(d); };
    Table1.BeforeDelete = [this](db::TDataset& d) { Table1BeforeDelete(d); };
    Table2.OnCalcFields = [this](db::TDataset& d) { Table2CalcFields(d); };
    Table4.OnNewRecord = [this](db::TDataset& d) { Table4NewRecord(d); };
    // Runs on each open of Table5, whether the church file named the table or BuildMissingTable
    // has just built it.
    Table5.AfterOpen = [this](db::TDataset& d) { Table5AfterOpen(d); };
    Table5.OnNewRecord = [this](db::TDataset& d) { Table5NewRecord(d); };
    Table5.OnCalcFields = [this](db::TDataset& d) { Table5CalcFields(d); };
    // Calculated fields are not stored in the table; the handler works them out for the records as
    // they are read.
    Table7.OnCalcFields = [this](db::TDataset& d) { Table7CalcFields(d); };
}
