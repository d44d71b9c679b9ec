// The COM ports on a pseudo-terminal standing in for the modem: bytes pass unchanged both ways,
// reads never wait, the system's line settings are kept, a port is held by one opener only, and
// every failure gives its Windows number.
#include "os/CommPorts.h"
#include "support/FakeModem.h"
#include "support/TempHome.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

using namespace os;

namespace {

const QString Com1 = QStringLiteral("COM1");

class CommPortsTest : public testing::Test {
protected:
    CommPortsTest() { Modem.PlugInto(Home.Path()); }
    ~CommPortsTest() override
    {
        // A failed check must not leave COM1 held for the next test.
        for (int id = 0; id < 9; ++id)
            CloseComm(id);
    }

    int Write(int id, const QByteArray& bytes)
    {
        return WriteComm(id, bytes.constData(), int(bytes.size()));
    }

    QByteArray Read(int id, int size)
    {
        QByteArray buffer(size, '\0');
        const int got = ReadComm(id, buffer.data(), size);
        EXPECT_GE(got, 0);
        return buffer.left(std::max(got, 0));
    }

    void LinkCom1To(const QString& target)
    {
        const QString link = Home.Path() + "/devices/com1";
        QFile::remove(link);
        ASSERT_TRUE(QFile::link(target, link));
    }

    testsupport::TempHome Home;
    testsupport::FakeModem Modem;
};

TEST_F(CommPortsTest, BytesPassBothWaysUnchangedAndReadsNeverWait)
{
    const int id = OpenComm(Com1, 512, 512);
    ASSERT_EQ(id, 0);

    // Line ends are not translated ("AT" CR CR LF) and nothing is held back for a whole line.
    EXPECT_EQ(Write(id, QByteArrayLiteral("AT\r\n")), 4);
    EXPECT_EQ(Modem.Received(), QByteArrayLiteral("AT\r\n"));
    EXPECT_EQ(Read(id, 16), QByteArray());

    Modem.Send(QByteArrayLiteral("\r\nOK"));
    EXPECT_EQ(Read(id, 16), QByteArrayLiteral("\r\nOK"));
    // What the modem sends is not echoed back to it.
    EXPECT_EQ(Modem.Received(), QByteArrayLiteral("AT\r\n"));

    // At most the buffer's size; the rest stays for the next read.
    Modem.Send(QByteArrayLiteral("0123456789ABCDEFGHIJ"));
    EXPECT_EQ(Read(id, 16), QByteArrayLiteral("0123456789ABCDEF"));
    EXPECT_EQ(Read(id, 16), QByteArrayLiteral("GHIJ"));

    // Bytes a terminal would take as signals, erasing or flow control pass too.
    const QByteArray controls("\x03\x7f\x15\x04\x1a\r", 6);
    Modem.Send(controls);
    EXPECT_EQ(Read(id, 16), controls);

    EXPECT_EQ(CloseComm(id), 0);
}

TEST_F(CommPortsTest, TheSystemsLineSettingsAreKeptAndPutBackOnClose)
{
    termios system = Modem.Settings();
    cfsetispeed(&system, B2400);
    cfsetospeed(&system, B2400);
    system.c_cflag = (system.c_cflag & ~tcflag_t(CSIZE)) | CS7 | PARENB | CSTOPB;
    system.c_iflag |= IXOFF;
    Modem.SetSettings(system);
    const termios before = Modem.Settings();

    const int id = OpenComm(Com1, 512, 512);
    ASSERT_EQ(id, 0);
    const termios open = Modem.Settings();
    EXPECT_EQ(cfgetospeed(&open), B2400);
    EXPECT_EQ(open.c_cflag, before.c_cflag);
    EXPECT_EQ(open.c_iflag & (IXON | IXOFF | INPCK | IGNPAR),
              before.c_iflag & (IXON | IXOFF | INPCK | IGNPAR));
    EXPECT_EQ(open.c_lflag & (ICANON | ECHO | ISIG | IEXTEN), 0u);
    EXPECT_EQ(open.c_oflag & OPOST, 0u);
    EXPECT_EQ(open.c_iflag & (ICRNL | INLCR | IGNCR | ISTRIP), 0u);

    EXPECT_EQ(CloseComm(id), 0);
    const termios after = Modem.Settings();
    EXPECT_EQ(after.c_iflag, before.c_iflag);
    EXPECT_EQ(after.c_oflag, before.c_oflag);
    EXPECT_EQ(after.c_lflag, before.c_lflag);
    EXPECT_EQ(after.c_cflag, before.c_cflag);
}

TEST_F(CommPortsTest, APortIsHeldByOneOpenerUntilClosed)
{
    const int id = OpenComm(QStringLiteral("com1"), 512, 512);
    ASSERT_EQ(id, 0);
    EXPECT_EQ(OpenComm(Com1, 512, 512), IE_OPEN);
    EXPECT_EQ(CloseComm(id), 0);
    EXPECT_EQ(CloseComm(id), IE_NOPEN);
    EXPECT_EQ(OpenComm(Com1, 512, 512), 0);
}

// Forked before the open, so the other process holds no port of its own and goes to the device.
TEST_F(CommPortsTest, AnotherProcessCannotOpenAPortThisOneHolds)
{
    int go[2];
    ASSERT_EQ(::pipe(go), 0);
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        char byte = 0;
        ::close(go[1]);
        if (::read(go[0], &byte, 1) != 1)
            ::_exit(90);
        const int result = OpenComm(Com1, 512, 512);
        ::_exit(result < 0 ? -result : 80);
    }
    ::close(go[0]);
    const int id = OpenComm(Com1, 512, 512);
    EXPECT_EQ(id, 0);
    ASSERT_EQ(::write(go[1], "g", 1), 1);
    ::close(go[1]);
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(-WEXITSTATUS(status), IE_OPEN);
}

// A program started without a terminal (from the desktop's menu) must not take the modem's port
// as its controlling terminal: a hang-up on the line would then end the program.
TEST_F(CommPortsTest, TheModemsPortDoesNotBecomeTheControllingTerminal)
{
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        if (::setsid() < 0)
            ::_exit(90);
        if (OpenComm(Com1, 512, 512) != 0)
            ::_exit(91);
        const int terminal = ::open("/dev/tty", O_RDWR | O_NOCTTY);
        ::_exit(terminal < 0 ? 0 : 1);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0)
        << "90: no new session, 91: no port, 1: a controlling terminal";
}

TEST_F(CommPortsTest, NamesAndQueueSizesThatCannotBeHad)
{
    const struct {
        const char* name;
        int in, out, result;
    } cases[] = {
        {"COM0", 512, 512, IE_BADID},    {"COM10", 512, 512, IE_BADID},
        {"LPT1", 512, 512, IE_BADID},    {"", 512, 512, IE_BADID},
        {" COM1", 512, 512, IE_BADID},   {"COM1", -1, 512, IE_MEMORY},
        {"COM1", 512, 65536, IE_MEMORY},
    };
    for (const auto& c : cases)
        EXPECT_EQ(OpenComm(QString::fromLatin1(c.name), c.in, c.out), c.result)
            << c.name << " " << c.in << " " << c.out;
    // None of them held the port.
    EXPECT_EQ(OpenComm(Com1, 512, 512), 0);
}

TEST_F(CommPortsTest, ADeviceThatIsMissingOrNotASerialPortIsHardwareNotPresent)
{
    const QString file = Home.Path() + "/not-a-port";
    QFile plain(file);
    ASSERT_TRUE(plain.open(QIODevice::WriteOnly));
    plain.close();
    QDir().mkpath(Home.Path() + "/a-folder");

    for (const QString& target : {Home.Path() + "/nothing-here", file, Home.Path() + "/a-folder",
                                  QStringLiteral("/dev/null")}) {
        LinkCom1To(target);
        EXPECT_EQ(OpenComm(Com1, 512, 512), IE_HARDWARE) << target.toStdString();
    }
    // The modem plugged in again opens.
    LinkCom1To(Modem.SlavePath());
    EXPECT_EQ(OpenComm(Com1, 512, 512), 0);
}

TEST_F(CommPortsTest, WritesAndReadsOnAPortNotOpenAreRefused)
{
    char buffer[16];
    EXPECT_EQ(WriteComm(0, "AT\r\n", 4), IE_NOPEN);
    EXPECT_EQ(ReadComm(0, buffer, 16), IE_NOPEN);
    EXPECT_EQ(CloseComm(0), IE_NOPEN);
    EXPECT_EQ(WriteComm(-1, "AT\r\n", 4), IE_NOPEN);
    EXPECT_EQ(ReadComm(9, buffer, 16), IE_NOPEN);
    EXPECT_EQ(Modem.Received(), QByteArray());
}

TEST_F(CommPortsTest, AWriteToAModemThatWentAwayFails)
{
    const int id = OpenComm(Com1, 512, 512);
    ASSERT_EQ(id, 0);
    Modem.Unplug();
    EXPECT_LT(Write(id, QByteArrayLiteral("ATDT 5551234\r\n")), 0);
    EXPECT_EQ(CloseComm(id), 0);
}

TEST(CommDevicePath, ComNIsItsLinkUnderTheHomeElseTheSystemsSerialPort)
{
    testsupport::TempHome home;
    EXPECT_EQ(CommDevicePath(QStringLiteral("COM1")), QStringLiteral("/dev/ttyS0"));
    EXPECT_EQ(CommDevicePath(QStringLiteral("com4")), QStringLiteral("/dev/ttyS3"));
    EXPECT_EQ(CommDevicePath(QStringLiteral("COMX")), QString());

    QDir().mkpath(home.Path() + "/devices");
    const QString link = home.Path() + "/devices/com1";
    ASSERT_TRUE(QFile::link(home.Path() + "/gone", link));
    EXPECT_EQ(CommDevicePath(QStringLiteral("COM1")), link);
    EXPECT_EQ(CommDevicePath(QStringLiteral("COM2")), QStringLiteral("/dev/ttyS1"));
}

} // namespace
