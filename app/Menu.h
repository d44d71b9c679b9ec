#pragma once
// The main window: the tool bar, the menus, the notebook of ten pages, the church file held in
// the hidden memo DBNames, the church state and the table set. Its design (controls and their
// settings) is MenuDesign.cpp; each concern's handlers live in a file of their own.
#include "BirthdayListInputs.h"
#include "DatasetEditingWatch.h"
#include "HouseholdKey.h"
#include "MenuTables.h"
#include "NotebookPages.h"
#include "RenamedHouseholdWatch.h"
#include "RenamedPersonWatch.h"

#include "ui/TDBNavigator.h"
#include "ui/TForm.h"

#include <QString>
#include <QVariantList>

#include <optional>

namespace db {
class TDataset;
}

namespace ui {
class TBevel;
class TCalendar;
class TComboBox;
class TDBComboBox;
class TDBEdit;
class TDBGrid;
class TDBMemo;
class TDBNavigator;
class TDBText;
class TFindDialog;
class TImage;
class TLabel;
class TMainMenu;
class TMemo;
class TMenuItem;
class TObject;
class TOpenDialog;
class TPanel;
class TPrinterSetupDialog;
class TSaveDialog;
class TSpeedButton;
class TSpinButton;
class TSpinEdit;
class TStringGrid;
class TTabSet;
class TTabbedNotebook;
} // namespace ui

// The Organizations page's controls.
namespace ui {
class TBitBtn;
class TButton;
class TCustomOutline;
class TDBLookupCombo;
class TEdit;
} // namespace ui

class TFVestrio : public ui::TForm, public TMenuTables {
public:
    TFVestrio();
    ~TFVestrio() override;

    // Menus.
    ui::TMainMenu* FMenu = nullptr;
    ui::TMenuItem* MFile = nullptr;
    ui::TMenuItem* MNew = nullptr;
    ui::TMenuItem* MOpen = nullptr;
    ui::TMenuItem* MSaveAs = nullptr;
    ui::TMenuItem* MPrintSetup = nullptr;
    ui::TMenuItem* MPrint = nullptr;
    ui::TMenuItem* PMailLabels = nullptr;
    ui::TMenuItem* PPhoneList = nullptr;
    ui::TMenuItem* PReturnAddr = nullptr;
    ui::TMenuItem* MExit = nullptr;
    ui::TMenuItem* MView = nullptr;
    ui::TMenuItem* MMailingLabels = nullptr;
    ui::TMenuItem* MPhoneList = nullptr;
    ui::TMenuItem* MPreferences = nullptr;
    ui::TMenuItem* MBirthdays = nullptr;
    ui::TMenuItem* MBByDate = nullptr;
    ui::TMenuItem* MBByWeek = nullptr;
    ui::TMenuItem* MBByMonth = nullptr;
    ui::TMenuItem* MReminders = nullptr;
    ui::TMenuItem* MRByDate = nullptr;
    ui::TMenuItem* MRByWeek = nullptr;
    ui::TMenuItem* MRByMonth = nullptr;
    ui::TMenuItem* MHelp = nullptr;
    ui::TMenuItem* MAbout = nullptr;
    ui::TMenuItem* MContents = nullptr;

    // Tool bar.
    ui::TPanel* PanelSB = nullptr;
    ui::TSpeedButton* SBNew = nullptr;
    ui::TSpeedButton* SBOpen = nullptr;
    ui::TSpeedButton* SBSave = nullptr;
    ui::TSpeedButton* SBReturnAddress = nullptr;
    ui::TSpeedButton* SBMailingLabels = nullptr;
    ui::TSpeedButton* SBPhoneList = nullptr;
    ui::TBevel* Bevel1 = nullptr;
    ui::TLabel* NoticeLabel = nullptr;
    // The open church file's lines; never shown.
    ui::TMemo* DBNames = nullptr;

    // The notebook and the controls of the Calendar page that opening a church sets.
    ui::TTabbedNotebook* TabbedNotebook1 = nullptr;
    ui::TPanel* PanelRight = nullptr;
    ui::TPanel* PanelRightTop = nullptr;
    ui::TComboBox* ComboBox1 = nullptr;
    ui::TSpinEdit* SpinEdit1 = nullptr;
    ui::TCalendar* Calendar1 = nullptr;
    ui::TPanel* PanelImage = nullptr;
    ui::TImage* Image1 = nullptr;
    ui::TLabel* Label44 = nullptr;
    ui::TLabel* Label45 = nullptr;

    ui::TPrinterSetupDialog* PrinterSetupDialog1 = nullptr;

    // Church state.
    QString ChurchFileName;
    QString ChurchDir;
    QString ChurchImageFile;
    QString ChurchName;
    QString ChurchAddress1;
    QString ChurchAddress2;
    QString ChurchCityStateZip;
    qint16 TableCount = 7;
    bool NewChurchPending = false;
    QString WorkDir;

    // Opening a church.
    void FormActivate(ui::TObject* sender);
    void OpenChurchFile(const QString& fileName);
    void BuildMissingTable(db::TTable& table, qint16 k, const QString& dir, const QString& base);

    // The shell's own commands.
    void MExitClick(ui::TObject* sender);
    void MPrintSetupClick(ui::TObject* sender);
    void MAboutClick(ui::TObject* sender);
    void MContentsClick(ui::TObject* sender);

    // ---- File commands: New, Open and Save As ----
    ui::TOpenDialog* OpenDialog1 = nullptr;
    ui::TSaveDialog* SaveDialog1 = nullptr;
    // The first characters (at most 7) of the saved church file's name: its tables' prefix.
    QString SaveBaseName;

    void MNewClick(ui::TObject* sender);
    void MOpenClick(ui::TObject* sender);
    void MSaveAsClick(ui::TObject* sender);
    // ---- end of the file commands ----

    // Reports.
    void PReturnAddrClick(ui::TObject* sender);
    void MMailingLabelsClick(ui::TObject* sender);
    void MPhoneListClick(ui::TObject* sender);

    // ---- Calendar page: reminders, birthdays and anniversaries, the Preferences menu ----
    ui::TPanel* PanelLeft = nullptr;
    ui::TPanel* PanelLeftTop = nullptr;
    ui::TDBMemo* DBMemo1 = nullptr;
    ui::TStringGrid* StringGrid1 = nullptr;
    // The Sunday of the calendar's week, the key of the reminders record shown, and the number
    // of entries in the birthday list (grid rows 1 to ListCount).
    rtl::TDateTime WeekStart = 0;
    rtl::TDateTime ReminderKey = 0;
    int ListCount = 0;
    // What the list shown was built from, while it stands.
    std::optional<BirthdayListInputs> BirthdayListBuiltFrom;

    void ShowReminders();
    void BuildBirthdayList();
    void Calendar1Change(ui::TObject* sender);
    void ComboBox1Change(ui::TObject* sender);
    void SpinEdit1Change(ui::TObject* sender);
    void MBByDateClick(ui::TObject* sender);
    void MBByWeekClick(ui::TObject* sender);
    void MBByMonthClick(ui::TObject* sender);
    void MRByDateClick(ui::TObject* sender);
    void MRByWeekClick(ui::TObject* sender);
    void MRByMonthClick(ui::TObject* sender);
    // ---- end of the Calendar page ----

    // ---- Page views: the page change and the Prospects and Members pages ----
    // Prospects page: a household of the prospects with its people.
    ui::TDBNavigator* DBNavigator1 = nullptr;
    ui::TDBText* DBPLastName = nullptr;
    ui::TDBEdit* DBPAddress = nullptr;
    ui::TDBEdit* DBPCity = nullptr;
    ui::TDBEdit* DBPState = nullptr;
    ui::TDBEdit* DBPZip = nullptr;
    ui::TDBEdit* DBPPhone = nullptr;
    ui::TDBMemo* DBPNotes = nullptr;
    ui::TDBGrid* DBPGrid = nullptr;
    // Members page: a household of the members, the member chosen in DBMGrid, and the panel of
    // the positions that member holds.
    ui::TPanel* PanelMembers1 = nullptr;
    ui::TDBNavigator* DBNavigator2 = nullptr;
    ui::TDBText* DBMLastName = nullptr;
    ui::TDBEdit* DBMAddress = nullptr;
    ui::TDBEdit* DBMCity = nullptr;
    ui::TDBEdit* DBMState = nullptr;
    ui::TDBEdit* DBMZip = nullptr;
    ui::TDBEdit* DBMPhone = nullptr;
    ui::TDBEdit* DBMDateJoined = nullptr;
    ui::TDBEdit* DBMHowJoined = nullptr;
    ui::TDBEdit* DBMClass = nullptr;
    ui::TDBEdit* DBMEnvelope = nullptr;
    ui::TDBMemo* DBMNotes = nullptr;
    ui::TPanel* PanelMembers2 = nullptr;
    ui::TDBGrid* DBMGrid = nullptr;
    ui::TPanel* PanelPositions = nullptr;

    void TabbedNotebook1Change(ui::TObject* sender, int newTab, bool& allowChange);
    // The Organizations page's outline, built from the positions table when the page shows.
    void BuildOrganizationOutline();
    // The two pages' controls, made by the design.
    void CreateProspectsPage();
    void CreateMembersPage();
    // ---- end of the page views ----

    // ---- Address Book page: households, their family members, letter tabs and find ----
    ui::TDBNavigator* DBNavigator = nullptr;
    ui::TSpeedButton* SBFind = nullptr;
    ui::TSpeedButton* SBDial = nullptr;
    ui::TLabel* StatusLine = nullptr;
    ui::TDBEdit* EditLASTNAME = nullptr;
    ui::TDBEdit* DBEdit1 = nullptr;
    ui::TDBEdit* EditPHONEHome = nullptr;
    ui::TDBEdit* EditANNIVERSARY = nullptr;
    ui::TDBEdit* EditADDRESS = nullptr;
    ui::TDBEdit* EditCITY = nullptr;
    ui::TDBEdit* EditSTATE = nullptr;
    ui::TDBEdit* EditZIP = nullptr;
    ui::TDBComboBox* DBComboBox1 = nullptr;
    ui::TDBGrid* DBGrid1 = nullptr;
    ui::TDBText* DBText3 = nullptr;
    ui::TDBText* DBText4 = nullptr;
    ui::TDBMemo* DBMemo2 = nullptr;
    ui::TTabSet* TabSet1 = nullptr;
    ui::TFindDialog* FindDialog1 = nullptr;
    // During a find: the NAME INDEX of the household found last; SBFindClick resets it.
    qint16 FindCount = 0;
    // While the tab set follows the navigator: that change leaves the households where they are.
    bool TabFollowsNavigator = false;
    // The household a navigator Delete took away, so that its people go with it.
    std::optional<HouseholdKey> RemovedHousehold;
    void Table1BeforeDelete(db::TDataset& dataSet);
    // The key an edited household had, so that its people follow a corrected last name.
    RenamedHouseholdWatch RenamedHousehold{DataSource1, Table1LASTNAME, Table1NAMEINDEX};

    void TabSet1Change(ui::TObject* sender, int newTab, bool& allowChange);
    void DBNavigatorClick(ui::TObject* sender, ui::TNavigateBtn button);
    void SBFindClick(ui::TObject* sender);
    void FindDialog1Find(ui::TObject* sender);
    void SBDialClick(ui::TObject* sender);
    // The page's controls, made by the design.
    void CreateAddressBookPage();
    // Gives the people (and their positions) of a household saved under a new key that key.
    void CarryFamily(const HouseholdKey& from, const HouseholdKey& to);
    // ---- end of the Address Book page ----

    // ---- Giving and Budget pages: the gifts of one date, the budget accounts ----
    ui::TPanel* PanelGiving = nullptr;
    ui::TLabel* Label43 = nullptr;
    ui::TDBEdit* DBEditDate = nullptr;
    ui::TSpinButton* SpinButtonDate = nullptr;
    ui::TSpinButton* SpinButtonWeek = nullptr;
    ui::TDBGrid* DBGrid2 = nullptr;
    ui::TPanel* Panel1 = nullptr;
    ui::TLabel* Label42 = nullptr;
    ui::TDBGrid* DBAccountGrid = nullptr;

    // The date held steps a day or a week; the gifts follow it.
    void SpinButtonDateDownClick(ui::TObject* sender);
    void SpinButtonDateUpClick(ui::TObject* sender);
    void SpinButtonWeekDownClick(ui::TObject* sender);
    void SpinButtonWeekUpClick(ui::TObject* sender);
    // The two pages' controls, made by the design.
    void CreateGivingPage();
    void CreateBudgetPage();
    // ---- end of the Giving and Budget pages ----

    // ---- Organizations page: the organization tree; the positions a member holds ----
    ui::TPanel* PanelOrgLeft = nullptr;
    ui::TPanel* PanelOrgTop = nullptr;
    ui::TComboBox* ComboBoxOrg = nullptr;
    ui::TCustomOutline* Outline1 = nullptr;
    ui::TPanel* PanelOrgRight = nullptr;
    ui::TDBEdit* DBEditGroup2 = nullptr;
    ui::TDBEdit* DBEditTitle2 = nullptr;
    ui::TDBLookupCombo* DBLookupName = nullptr;
    ui::TDBEdit* DBEdit2 = nullptr;
    ui::TDBEdit* DBEdit3 = nullptr;
    ui::TPanel* PanelOrgBtns = nullptr;
    ui::TButton* ButtonAdd = nullptr;
    ui::TButton* ButtonUpdate = nullptr;
    ui::TButton* ButtonAddChild = nullptr;
    ui::TButton* ButtonDel = nullptr;
    ui::TButton* ButtonSave = nullptr;
    ui::TPanel* PanelOrgAdd = nullptr;
    ui::TBitBtn* BAddOrgOK = nullptr;
    ui::TBitBtn* BAddOrgCancel = nullptr;
    // Members page: the positions of the member chosen.
    ui::TPanel* PanelPositionsTop = nullptr;
    ui::TButton* BPositionNew = nullptr;
    ui::TButton* Button1 = nullptr;
    ui::TDBGrid* DBGPositions = nullptr;
    // The page's current item, shared by its commands.
    int OutlineIndex = 0;
    // While a position is being added: its item, which OK completes and Cancel takes away.
    int AddedIndex = 0;
    // The user chose a holder since the item was shown; Update keeps the stored one otherwise.
    bool HolderChosen = false;

    void Outline1Click(ui::TObject* sender);
    void ButtonAddClick(ui::TObject* sender);
    void ButtonAddChildClick(ui::TObject* sender);
    void BAddOrgOKClick(ui::TObject* sender);
    void BAddOrgCancelClick(ui::TObject* sender);
    void ButtonUpdateClick(ui::TObject* sender);
    void ButtonDelClick(ui::TObject* sender);
    void ButtonSaveClick(ui::TObject* sender);
    void ComboBoxOrgChange(ui::TObject* sender);
    void DBLookupNameKeyUp(ui::TObject* sender, int& key, int shift);
    // Ends an addition as Cancel does, when one is going on: before the page, the church or
    // the selection changes.
    void EndOrganizationAdding();
    bool OrganizationAdding() const { return AddedIndex > 0; }
    // A deletion in the Positions Held grid goes as Remove does.
    void Table4BeforeDelete(db::TDataset& dataSet);
    // A person deleted from a family leaves the positions they held vacant.
    void Table2BeforeDelete(db::TDataset& dataSet);
    // A person whose first name is corrected keeps the positions they hold.
    RenamedPersonWatch RenamedPerson{DataSource2, Table2LASTNAME, Table2NAMEINDEX, Table2FIRSTNAME};
    void CreateOrganizationsPage();
    void CreatePositionsPanel();
    // ---- end of the Organizations page ----

    // ---- Sermons page: numbered sermons with an outline and a text kept in files ----
    ui::TPanel* PanelSermonRight = nullptr;
    ui::TDBNavigator* DBNavigator3 = nullptr;
    ui::TComboBox* ComboBox2 = nullptr;
    ui::TSpinEdit* SpinEdit2 = nullptr;
    ui::TCalendar* Calendar2 = nullptr;
    ui::TButton* BPoint = nullptr;
    ui::TButton* BSubPoint = nullptr;
    ui::TButton* BRemove = nullptr;
    ui::TButton* BSave = nullptr;
    ui::TPanel* PanelSermonLeft = nullptr;
    ui::TPanel* PanelSermonTop = nullptr;
    ui::TDBEdit* DBEdit4 = nullptr;
    ui::TSpeedButton* SBFindTitle = nullptr;
    ui::TDBEdit* DBEdit6 = nullptr;
    ui::TSpeedButton* SBFindScripture = nullptr;
    ui::TDBEdit* DBEdit5 = nullptr;
    ui::TDBEdit* DBFileName = nullptr;
    ui::TSpeedButton* SBText = nullptr;
    ui::TSpeedButton* SBPrintSermon = nullptr;
    ui::TDBText* DBSermonNumber = nullptr;
    ui::TLabel* LabelText = nullptr;
    ui::TCustomOutline* OutlineSermon = nullptr;
    ui::TPanel* PanelSermonLB = nullptr;
    ui::TEdit* EditSermon = nullptr;
    ui::TMemo* MemoSermon = nullptr;
    ui::TFindDialog* FindDialog2 = nullptr;
    // The next new sermon is numbered one above.
    qint32 LastSermonNumber = 0;
    // The two files of the sermon the editors hold.
    QString OutlineFileName;
    QString TextFileName;
    // Which sermon the editors hold: the church, the record's key as last seen, its file name,
    // and whether its files were read whole.
    struct SermonShown {
        QString Church;
        QVariantList Key;
        QString FileName;
        bool Loaded = false;
        bool LoadFailed = false;
        // The text as last loaded or saved.
        QString SavedText;
    } SermonInEditors;
    // The outline was changed since it was last loaded or saved.
    bool OutlineChanged = false;
    // A sermon being edited or inserted is the one the editors hold.
    DatasetEditingWatch SermonEditing{DataSource5};

    void BSaveClick(ui::TObject* sender);
    void BPointClick(ui::TObject* sender);
    void BSubPointClick(ui::TObject* sender);
    void BRemoveClick(ui::TObject* sender);
    void OutlineSermonClick(ui::TObject* sender);
    void OutlineSermonDblClick(ui::TObject* sender);
    void EditSermonChange(ui::TObject* sender);
    void SBTextClick(ui::TObject* sender);
    void ComboBox2Change(ui::TObject* sender);
    void SpinEdit2Change(ui::TObject* sender);
    void Calendar2Change(ui::TObject* sender);
    void Calendar2DblClick(ui::TObject* sender);
    void SBFindTitleClick(ui::TObject* sender);
    void SBFindScriptureClick(ui::TObject* sender);
    void FindDialog2Find(ui::TObject* sender);
    void CreateSermonsPage();
    // The directory of the open church's sermon files.
    QString SermonDir() const;
    // The sermon record current now was read: the editors keep it or take its files.
    // With force, as another sermon even while it looks like the one held.
    void ShowSermonRead(bool force = false);
    // Save As: every sermon's outline and text file go along into the directory saved to.
    void CopySermonFiles(const QString& toDir);
    // Closing the program with a changed outline or text asks first.
    void FormCloseQuery(ui::TObject* sender, bool& canClose);
    // ---- end of the Sermons page ----

    // ---- Church identity panel: the return-address editor over the calendar ----
    ui::TPanel* PanelRetnAds = nullptr;
    ui::TLabel* Label26 = nullptr;
    ui::TMemo* Memo1 = nullptr;
    ui::TBitBtn* BtnRtnImage = nullptr;
    ui::TBitBtn* BtnRtnOK = nullptr;
    ui::TBitBtn* BtnRtnCancel = nullptr;
    ui::TOpenDialog* OpenDialog2 = nullptr;
    // The picture every return-address label carries: the church picture at label size.
    ui::TImage* LabelPicture = nullptr;
    // The memo holds the lines of the file ChurchFileName names (a church file has loaded).
    bool ChurchFileLoaded = false;

    void Image1Click(ui::TObject* sender);
    void BtnRtnOKClick(ui::TObject* sender);
    void BtnRtnCancelClick(ui::TObject* sender);
    void BtnRtnImageClick(ui::TObject* sender);
    void CreateIdentityPanel();
    // Whether OK and Image write the church file, or keep their changes in the church state.
    bool MayWriteChurchFile() const;
    // ---- end of the church identity panel ----

    // Table events of the pages.
    void Table1AfterPost(db::TDataset& dataSet);
    void Table1NewRecord(db::TDataset& dataSet);
    void Table2CalcFields(db::TDataset& dataSet);
    void Table4NewRecord(db::TDataset& dataSet);
    void Table5AfterOpen(db::TDataset& dataSet);
    void Table5NewRecord(db::TDataset& dataSet);
    void Table5CalcFields(db::TDataset& dataSet);
    void Table7CalcFields(db::TDataset& dataSet);

private:
    void CreateMenus();
    void CreateToolBar();
    void CreateNotebook();
    void CreateCalendarPage();
    void BindTableEvents();
    void CloseChurchTables();
    // Stores (or drops) each church table's pending record as closing it would.
    void StorePendingRecords();
    void SetSaveEnabled(bool enabled);

    // The first activation opens the last church; later activations do nothing.
    bool FirstActivationDone = false;
};

// The main window, made at start-up.
extern TFVestrio* FVestrio;
