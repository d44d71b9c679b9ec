// The access keys a person can press on each page and window: the menu bar's titles keep their
// letters, and no two controls shown together share one.
#include "PagesTestBase.h"

#include "preview/Filters.h"
#include "preview/Pickone.h"
#include "preview/Preview.h"
#include "preview/Printing.h"
#include "ui/TDBEdit.h"
#include "ui/TMenuItem.h"
#include "ui/TTabbedNotebook.h"
#include "ui/detail/WidgetOf.h"

#include <QAbstractButton>
#include <QApplication>
#include <QKeySequence>
#include <QLabel>
#include <QMenuBar>
#include <QRegularExpression>
#include <QTest>

using AccessKeysTest = apptest::PagesTest;
using namespace apptest;

namespace {

QString LetterOf(const QString& text)
{
    const QKeySequence key = QKeySequence::mnemonic(text);
    return key.isEmpty() ? QString() : key.toString().section(QLatin1Char('+'), -1).toUpper();
}

// Each shown control's access key with what it is, "P: &Phone"; the menu bar's titles first.
QStringList AccessKeysShown(QWidget* window)
{
    QStringList keys;
    if (auto* bar = window->findChild<QMenuBar*>())
        for (QAction* title : bar->actions())
            if (!LetterOf(title->text()).isEmpty())
                keys << LetterOf(title->text()) + QStringLiteral(": menu ") + title->text();
    for (QLabel* label : window->findChildren<QLabel*>())
        if (label->isVisible() && label->buddy() && !LetterOf(label->text()).isEmpty())
            keys << LetterOf(label->text()) + QStringLiteral(": label ") + label->text();
    for (QAbstractButton* button : window->findChildren<QAbstractButton*>())
        if (button->isVisible() && !LetterOf(button->text()).isEmpty())
            keys << LetterOf(button->text()) + QStringLiteral(": button ") + button->text();
    return keys;
}

// The keys that more than one shown control claims.
QStringList Clashes(const QStringList& keys)
{
    QStringList clashes;
    for (const QString& key : keys) {
        const QString letter = key.section(QLatin1Char(':'), 0, 0);
        if (keys.filter(QRegularExpression(QStringLiteral("^") + letter + QStringLiteral(":")))
                .size()
            > 1)
            clashes << key;
    }
    return clashes;
}

} // namespace

TEST_F(AccessKeysTest, EveryPageKeepsTheMenuLettersAndGivesEachAccessKeyOnce)
{
    QWidget* window = ui::detail::WidgetOf(*Window)->window();
    for (int page = 0; page < Window->TabbedNotebook1->PageCount(); ++page) {
        Choose(page);
        EXPECT_EQ(Clashes(AccessKeysShown(window)).join(", ").toStdString(), "") << "page " << page;
    }
}

TEST_F(AccessKeysTest, EveryOtherWindowGivesEachAccessKeyOnce)
{
    ui::TForm* const forms[] = {AboutBox, FPickOne, FPreview, FPrinting, FFilters};
    for (ui::TForm* form : forms) {
        form->ShowForm();
        ProcessEvents();
        EXPECT_EQ(Clashes(AccessKeysShown(ui::detail::WidgetOf(*form)->window()))
                      .join(", ")
                      .toStdString(),
                  "")
            << form->Name().toStdString();
        form->HideForm();
    }
}

// Alt+P, B, D from the Prospects page's address, then another page: the household's phone is
// as it was, and the birthdays are listed by date.
TEST_F(AccessKeysTest, PreferencesFromTheKeyboardTypeNothingIntoThePage)
{
    Choose(Prospects);
    const QString phone = Window->DBPPhone->Text();
    Window->DBPAddress->TakeFocus();
    ProcessEvents();
    QWidget* window = ui::detail::WidgetOf(*Window)->window();
    QTest::keyClick(window, Qt::Key_P, Qt::AltModifier);
    ProcessEvents();
    for (const Qt::Key key : {Qt::Key_B, Qt::Key_D}) {
        QWidget* target = QApplication::activePopupWidget() ? QApplication::activePopupWidget()
                                                            : QApplication::focusWidget();
        ASSERT_NE(target, nullptr);
        QTest::keyClick(target, key);
        ProcessEvents();
    }
    EXPECT_TRUE(Window->MBByDate->Checked());
    Choose(AddressBook);
    GoToHousehold("Baker");
    EXPECT_EQ(Window->Table1PHONEHome.StringValue(), phone);
}
