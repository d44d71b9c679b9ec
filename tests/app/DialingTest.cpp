// Dialing a household's home phone through the modem on COM1, against a pseudo-terminal standing
// in for the modem: the bytes the modem gets, what each box says and what the status line shows
// while it is up, and every failure with the port free again afterwards.
#include "MainWindowTestBase.h"

#include "os/CommPorts.h"
#include "support/FakeModem.h"
#include "support/UiDriver.h"
#include "ui/TLabel.h"
#include "ui/TSpeedButton.h"
#include "ui/TTabbedNotebook.h"
#include "ui/detail/WidgetOf.h"

#include <QFile>
#include <QWidget>

#include <functional>
#include <map>
#include <memory>
#include <vector>

using apptest::Dir;
using apptest::File;

namespace {

constexpr int AddressBook = 1;

const QByteArray Wake = QByteArrayLiteral("AT\r\n");
const QByteArray HangUp = QByteArrayLiteral("ATH\r\n");

// A box as it came up: its text, what the modem had received by then, the status line.
struct Moment {
    QString Box;
    QByteArray Sent;
    QString Status;
    bool operator==(const Moment&) const = default;
};

void PrintTo(const Moment& m, std::ostream* os)
{
    *os << "{\"" << m.Box.toStdString() << "\", \"" << m.Sent.toPercentEncoding(" ").toStdString()
        << "\", \"" << m.Status.toStdString() << "\"}";
}

// The scripted answers, with a look at the modem and the window as each box comes up.
class WatchedDialogs : public testsupport::ScriptedDialogs {
public:
    std::function<void(const QString&)> BeforeAnswer;

    void PlainMessage(const ui::PlainMessageRequest& request) override
    {
        if (BeforeAnswer)
            BeforeAnswer(request.Text);
        ScriptedDialogs::PlainMessage(request);
    }
    int MessageDialog(const ui::MessageDialogRequest& request) override
    {
        if (BeforeAnswer)
            BeforeAnswer(request.Text);
        return ScriptedDialogs::MessageDialog(request);
    }
};

class DialingTest : public apptest::MainWindowTest {
protected:
    DialingTest()
    {
        App.SetDialogs(Boxes);
        QDir().mkpath(Home.DriveC() + "/vestrio");
        testsupport::BuildDateHolder(Dir);
        MakeChurch(Dir, File, 15);
        WriteWinIni(Dir, File);
        Modem->PlugInto(Home.Path());
        Boxes.BeforeAnswer = [this](const QString& text) {
            Moments.push_back({text, Modem->Received(), Window->StatusLine->Caption()});
            if (const auto action = Actions.find(text); action != Actions.end())
                action->second();
        };
    }
    ~DialingTest() override
    {
        // The windows outlive Boxes.
        App.SetDialogs(Dialogs);
        for (int id = 0; id < 9; ++id)
            os::CloseComm(id);
    }

    void AddHousehold(const QString& lastName, const QString& phone)
    {
        testsupport::AppendRecord(Dir, QStringLiteral("church1"),
                                  {{"LAST NAME", lastName},
                                   {"NAME INDEX", 1},
                                   {"GROUP", "Member"},
                                   {"PHONE (Home)", phone}});
    }

    void StartOnAddressBook()
    {
        Start();
        testsupport::ClickTab(*Window->TabbedNotebook1, AddressBook);
        ProcessEvents();
        ASSERT_EQ(Window->TabbedNotebook1->PageIndex(), AddressBook);
    }

    void GoTo(const QString& lastName) { ASSERT_TRUE(Window->Table1.SeekExactKey({lastName, 1})); }

    void PressDial()
    {
        testsupport::ClickControl(*Window->SBDial);
        ProcessEvents();
    }

    // A new modem in the old one's place.
    void ReplaceModem()
    {
        Modem = std::make_unique<testsupport::FakeModem>();
        Modem->PlugInto(Home.Path());
    }

    void LinkCom1To(const QString& target)
    {
        const QString link = Home.Path() + "/devices/com1";
        QFile::remove(link);
        ASSERT_TRUE(QFile::link(target, link));
    }

    // Once a press is over no port is held.
    void ExpectCom1Free()
    {
        const int id = os::OpenComm(QStringLiteral("COM1"), 512, 512);
        EXPECT_GE(id, 0) << "COM1 is still held";
        os::CloseComm(id);
    }

    // The confirmation and the pick-up box answered OK: the whole dialing.
    void ExpectDialing(const QString& shown)
    {
        Boxes.ExpectMessageDialog("Will dial " + shown, ui::mrOk);
        Boxes.ExpectMessageDialog(QStringLiteral("Pick up the phone"), ui::mrOk);
    }

    WatchedDialogs Boxes;
    std::unique_ptr<testsupport::FakeModem> Modem = std::make_unique<testsupport::FakeModem>();
    std::vector<Moment> Moments;
    std::map<QString, std::function<void()>> Actions;
};

TEST_F(DialingTest, ANumberIsDialedLocallyUnderTenCharactersAndLongDistanceFromTen)
{
    const struct {
        const char* household;
        const char* phone;
        const char* dial;
    } cases[] = {
        {"Eight", "555-1234", "ATDT 555-1234"},
        {"Nine", "555-12345", "ATDT 555-12345"},
        {"Ten", "5551234567", "ATDT 15551234567"},
        {"Twelve", "800-555-1234", "ATDT 1800-555-1234"},
        {"Blanks", "(800) 555 12", "ATDT 1(800) 555 12"},
        {"Empty", "", "ATDT "},
    };
    for (const auto& c : cases)
        AddHousehold(c.household, c.phone);
    StartOnAddressBook();

    for (const auto& c : cases) {
        SCOPED_TRACE(c.household);
        GoTo(c.household);
        ReplaceModem();
        Moments.clear();
        const QString phone = QString::fromLatin1(c.phone);
        const QByteArray dial = QByteArray(c.dial) + "\r\n";
        ExpectDialing(phone);
        PressDial();

        const std::vector<Moment> expected = {
            {"Will dial " + phone, Wake, ""},
            {"Pick up the phone", Wake + dial, "Dialing " + phone},
        };
        EXPECT_EQ(Moments, expected);
        EXPECT_EQ(Modem->Received(), Wake + dial + HangUp);
        EXPECT_EQ(Modem->Faults(), QStringList());
        EXPECT_EQ(Window->StatusLine->Caption(), QString());
        ExpectCom1Free();
    }
}

TEST_F(DialingTest, TheBoxesAreAConfirmationAndAnInformationCentredOnTheScreen)
{
    AddHousehold("Abbott", "555-1234");
    StartOnAddressBook();
    // The status line is named "Status"; what it says reaches assistive technology too.
    QString toldWhileDialing;
    Actions["Pick up the phone"] = [&] {
        toldWhileDialing = ui::detail::WidgetOf(*Window->StatusLine)->accessibleDescription();
    };
    ExpectDialing("555-1234");
    PressDial();
    EXPECT_EQ(toldWhileDialing, QStringLiteral("Dialing 555-1234"));

    const std::vector<testsupport::Question>& asked = Boxes.Asked();
    ASSERT_EQ(asked.size(), 2u);
    EXPECT_EQ(asked[0].MessageKind, ui::MessageKind::Confirmation);
    EXPECT_EQ(asked[0].Buttons, ui::MessageButton::OK | ui::MessageButton::Cancel);
    EXPECT_EQ(asked[1].MessageKind, ui::MessageKind::Information);
    EXPECT_EQ(asked[1].Buttons, ui::MessageButtons(ui::MessageButton::OK));
    EXPECT_FALSE(asked[0].At.has_value());
    EXPECT_FALSE(asked[1].At.has_value());
}

TEST_F(DialingTest, CancelSendsOnlyTheWakeCommandAndLeavesTheStatusLineEmpty)
{
    AddHousehold("Abbott", "555-1234");
    StartOnAddressBook();
    Boxes.ExpectMessageDialog(QStringLiteral("Will dial 555-1234"), ui::mrCancel);
    PressDial();

    EXPECT_EQ(Modem->Received(), Wake);
    EXPECT_EQ(Window->StatusLine->Caption(), QString());
    ExpectCom1Free();

    // The next press dials as usual.
    ExpectDialing("555-1234");
    PressDial();
    EXPECT_EQ(Modem->Received(), Wake + Wake + "ATDT 555-1234\r\n" + HangUp);
}

// What the modem said during one press waits in the port for the next one, whose read takes at
// most 16 bytes of it and throws them away.
TEST_F(DialingTest, AModemThatHasAlreadyAnsweredOnlyFillsTheDiscardedRead)
{
    AddHousehold("Abbott", "555-1234");
    StartOnAddressBook();
    Actions["Will dial 555-1234"] = [this] { Modem->AnswerCommands(); };
    Actions["Pick up the phone"] = [this] {
        Modem->AnswerCommands();
        Modem->Send(QByteArrayLiteral("\r\nRING\r\n"));
    };
    ExpectDialing("555-1234");
    PressDial();
    Actions.clear();
    ASSERT_EQ(Modem->WaitingInPort(), 20);

    const QByteArray once = Wake + "ATDT 555-1234\r\n" + HangUp;
    ExpectDialing("555-1234");
    PressDial();
    EXPECT_EQ(Modem->Received(), once + once);
    EXPECT_EQ(Modem->WaitingInPort(), 4);
    EXPECT_EQ(Modem->Faults(), QStringList());
}

TEST_F(DialingTest, APortThatCannotBeOpenedShowsTheErrorAndSendsNothing)
{
    AddHousehold("Abbott", "555-1234");
    StartOnAddressBook();

    LinkCom1To(Home.Path() + "/no-modem-here");
    Boxes.ExpectPlainMessage(QStringLiteral("Could not open COM1. Error code -10"));
    PressDial();
    LinkCom1To(QStringLiteral("/dev/null"));
    Boxes.ExpectPlainMessage(QStringLiteral("Could not open COM1. Error code -10"));
    PressDial();

    // In use by someone else.
    Modem->PlugInto(Home.Path());
    const int held = os::OpenComm(QStringLiteral("COM1"), 512, 512);
    ASSERT_GE(held, 0);
    Boxes.ExpectPlainMessage(QStringLiteral("Could not open COM1. Error code -2"));
    PressDial();
    os::CloseComm(held);
    EXPECT_EQ(Modem->Received(), QByteArray());
    EXPECT_EQ(Window->StatusLine->Caption(), QString());

    ExpectDialing("555-1234");
    PressDial();
    EXPECT_EQ(Modem->Received(), Wake + "ATDT 555-1234\r\n" + HangUp);
}

// A modem whose handshake holds the port's output back takes no byte of the wake command.
TEST_F(DialingTest, AWakeCommandNotTakenShowsItsErrorAndFreesThePort)
{
    AddHousehold("Abbott", "555-1234");
    StartOnAddressBook();
    Modem->HoldPortOutput(true);
    Boxes.ExpectPlainMessage(QStringLiteral("Error writing to COM1: 0"));
    PressDial();
    EXPECT_EQ(Modem->Received(), QByteArray());
    EXPECT_EQ(Moments, (std::vector<Moment>{{"Error writing to COM1: 0", {}, ""}}));

    Modem->HoldPortOutput(false);
    ExpectDialing("555-1234");
    PressDial();
    EXPECT_EQ(Modem->Received(), Wake + "ATDT 555-1234\r\n" + HangUp);
}

TEST_F(DialingTest, ADialCommandThatCannotBeWrittenShowsItsErrorAndSendsNoHangUp)
{
    AddHousehold("Abbott", "555-1234");
    StartOnAddressBook();
    // The modem goes away while the user reads the confirmation.
    Actions["Will dial 555-1234"] = [this] { Modem->Unplug(); };
    Boxes.ExpectMessageDialog(QStringLiteral("Will dial 555-1234"), ui::mrOk);
    Boxes.ExpectPlainMessage(QStringLiteral("Error writing to comm file: -1"));
    PressDial();

    ASSERT_EQ(Moments.size(), 2u);
    EXPECT_EQ(Moments[1].Status, QStringLiteral("Dialing 555-1234"));
    EXPECT_EQ(Modem->Received(), Wake);
    EXPECT_EQ(Window->StatusLine->Caption(), QString());

    Actions.clear();
    ReplaceModem();
    ExpectDialing("555-1234");
    PressDial();
    EXPECT_EQ(Modem->Received(), Wake + "ATDT 555-1234\r\n" + HangUp);
}

// A CR in the stored number would end the dial command there and make the rest a command of its
// own; the number is dialed, shown and counted without its control characters.
TEST_F(DialingTest, ControlCharactersInTheNumberAreLeftOutOfTheDialCommand)
{
    const struct {
        const char* household;
        const char* phone;
        const char* shown;
        const char* dial;
    } cases[] = {
        {"Cr", "555\r1234", "5551234", "ATDT 5551234"},
        {"Lines", "555-1234\r\n\r\n", "555-1234", "ATDT 555-1234"},
        {"Escape",
         "800\t555\x1b"
         "1234",
         "8005551234", "ATDT 18005551234"},
        {"Delete",
         "555-\x7f"
         "1234",
         "555-1234", "ATDT 555-1234"},
    };
    for (const auto& c : cases)
        AddHousehold(c.household, c.phone);
    StartOnAddressBook();

    for (const auto& c : cases) {
        SCOPED_TRACE(c.household);
        GoTo(c.household);
        ASSERT_EQ(Window->Table1PHONEHome.StringValue(), QString::fromLatin1(c.phone));
        ReplaceModem();
        Moments.clear();
        const QString shown = QString::fromLatin1(c.shown);
        ExpectDialing(shown);
        PressDial();
        EXPECT_EQ(Modem->Received(), Wake + c.dial + "\r\n" + HangUp);
        EXPECT_EQ(Modem->Faults(), QStringList());
        ASSERT_EQ(Moments.size(), 2u);
        EXPECT_EQ(Moments[1].Status, "Dialing " + shown);
    }
}

} // namespace
