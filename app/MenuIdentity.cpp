// The church identity panel: the church's name and address lines edited in place of the
// calendar, and the church picture chosen from a bitmap file. Both go into the church state and
// into the open church file at once.
#include "ChurchFile.h"
#include "Menu.h"
#include "PathFits.h"

#include "rtl/ShortString.h"
#include "rtl/TStrings.h"
#include "ui/TCalendar.h"
#include "ui/TImage.h"
#include "ui/TMemo.h"
#include "ui/TOpenDialog.h"
#include "ui/TPanel.h"

bool TFVestrio::MayWriteChurchFile() const
{
    // A new church has no church file yet: the memo still holds the file of the church open
    // before it, which must not take the new church's lines (Save As writes them). Before any
    // church file has loaded, the memo holds no file's lines at all, and the file the start
    // tried (perhaps one refused as no church file) must not be replaced by them.
    return !NewChurchPending && ChurchFileLoaded;
}

void TFVestrio::Image1Click(ui::TObject* sender)
{
    Q_UNUSED(sender);
    Calendar1->SetVisible(false);
    PanelRetnAds->SetVisible(true);
    // Filled again on every click: edits not yet stored are dropped.
    Memo1->ClearText();
    rtl::TStrings& lines = Memo1->Lines();
    lines.AppendString(ChurchName);
    lines.AppendString(ChurchAddress1);
    lines.AppendString(ChurchAddress2);
    lines.AppendString(ChurchCityStateZip);
}

void TFVestrio::BtnRtnOKClick(ui::TObject* sender)
{
    Q_UNUSED(sender);
    PanelRetnAds->SetVisible(false);
    Calendar1->SetVisible(true);

    // Lines as the memo shows them: a wrapped text counts as two or more.
    const rtl::TStrings& memo = Memo1->Lines();
    QString* const values[] = {&ChurchName, &ChurchAddress1, &ChurchAddress2, &ChurchCityStateZip};
    for (int i = 0; i < 4; ++i)
        *values[i] = rtl::ShortString(memo.StringAt(i));

    if (!MayWriteChurchFile())
        return;
    rtl::TStrings& file = DBNames->Lines();
    for (int i = 0; i < 4; ++i)
        file.SetStringAt(church::LineName + i, *values[i]);
    file.WriteToTextFile(ChurchFileName);
}

void TFVestrio::BtnRtnCancelClick(ui::TObject* sender)
{
    Q_UNUSED(sender);
    PanelRetnAds->SetVisible(false);
    Calendar1->SetVisible(true);
}

void TFVestrio::BtnRtnImageClick(ui::TObject* sender)
{
    Q_UNUSED(sender);
    if (!OpenDialog2->Execute())
        return;
    const QString path = OpenDialog2->FileName();
    if (!PathFits(path))
        return;
    // The church takes the picture only once it has loaded: a file that is not a bitmap never
    // becomes the picture that every later open of the church would stop on.
    Image1->Picture().LoadFromFile(path);
    ChurchImageFile = path;
    if (!MayWriteChurchFile())
        return;
    rtl::TStrings& file = DBNames->Lines();
    file.SetStringAt(church::LinePicture, ChurchImageFile);
    file.WriteToTextFile(ChurchFileName);
}
