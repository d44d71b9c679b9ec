/*
 * Plays the modem's end of a pseudo-terminal whose slave side the program opens as its serial
 * port. Incoming bytes reach m_received only through Drain, which the reading methods call first.
 * That buffer only grows, and Commands and Faults split the whole of it anew on each call, which
 * keeps the index m_answered valid from one AnswerCommands to the next. PlugInto has to run before
 * the program looks for its port.
 */
#include "support/FakeModem.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>

#include <fcntl.h>
#include <sys/ioctl.h>
#include <unistd.h>

namespace testsupport {

FakeModem::FakeModem()
{
    // O_NONBLOCK lets Drain stop at EAGAIN instead of hanging the test, and O_NOCTTY keeps the
    // terminal from becoming the test process's controlling one.
    m_master = ::posix_openpt(O_RDWR | O_NOCTTY | O_NONBLOCK | O_CLOEXEC);
    if (m_master < 0 || ::grantpt(m_master) != 0 || ::unlockpt(m_master) != 0) {
        ADD_FAILURE() << "No pseudo-terminal for the modem: " << std::strerror(errno);
        return;
    }
    char name[128] = {};
    if (::ptsname_r(m_master, name, sizeof name) != 0) {
        ADD_FAILURE() << "No name for the modem's pseudo-terminal";
        return;
    }
    m_slavePath = QString::fromLocal8Bit(name);
}

FakeModem::~FakeModem()
{
    if (m_master >= 0)
        ::close(m_master);
}

void FakeModem::PlugInto(const QString& home, int port) const
{
    const QString devices = QDir(home).filePath(QStringLiteral("devices"));
    QDir().mkpath(devices);
    const QString link = QDir(devices).filePath(QStringLiteral("com%1").arg(port));
    // QFile::link does not replace an existing name, so an earlier link has to go first. Only the
    // link is removed, not the device it points to.
    QFile::remove(link);
    ASSERT_TRUE(QFile::link(m_slavePath, link)) << link.toStdString();
}

void FakeModem::Drain()
{
    if (m_master < 0)
        return;
    char buffer[256];
    for (;;) {
        const ssize_t got = ::read(m_master, buffer, sizeof buffer);
        if (got > 0) {
            m_received.append(buffer, qsizetype(got));
            continue;
        }
        if (got < 0 && errno == EINTR)
            continue;
        // EAGAIN: nothing more now; EIO: the program does not hold the port.
        return;
    }
}

QByteArray FakeModem::Received()
{
    Drain();
    return m_received;
}

QList<QByteArray> FakeModem::Commands()
{
    Drain();
    // "AT\r\nATZ" splits into "AT\r" and "ATZ", and the unfinished "ATZ" is dropped. An empty
    // buffer still gives one empty piece, so removeLast has something to remove.
    QList<QByteArray> commands = m_received.split('\n');
    commands.removeLast(); // what follows the last LF: nothing, or a command still coming
    for (QByteArray& command : commands)
        if (command.endsWith('\r'))
            command.chop(1);
    return commands;
}

QStringList FakeModem::Faults()
{
    Drain();
    QStringList faults;
    const QList<QByteArray> pieces = m_received.split('\n');
    for (qsizetype k = 0; k < pieces.size(); ++k) {
        const QByteArray& piece = pieces[k];
        const bool last = k + 1 == pieces.size();
        if (last && piece.isEmpty())
            break;
        // Control characters come out readable, so "ATZ\r" is shown as "ATZ%0D".
        const QString shown = QString::fromLatin1(piece.toPercentEncoding(" -()+#*"));
        // A command still on its way counts as a fault here, so call this once the program has
        // finished sending.
        if (last) {
            faults << QStringLiteral("command without CR LF: %1").arg(shown);
            break;
        }
        if (!piece.endsWith('\r'))
            faults << QStringLiteral("LF without CR: %1").arg(shown);
        const QByteArray command = piece.endsWith('\r') ? piece.chopped(1) : piece;
        if (!command.startsWith("AT"))
            faults << QStringLiteral("not a command: %1").arg(shown);
        // Without the cast, bytes from 0x80 up would be negative where char is signed and pass for
        // control characters. The break keeps it to one such fault per command.
        for (const char c : command)
            if (static_cast<unsigned char>(c) < 0x20 || c == 0x7F) {
                faults << QStringLiteral("control character in: %1").arg(shown);
                break;
            }
    }
    return faults;
}

void FakeModem::AnswerCommands()
{
    const QList<QByteArray> commands = Commands();
    // The index also moves past lines not beginning with "AT", so they get no answer now or later.
    for (; m_answered < commands.size(); ++m_answered)
        if (commands[m_answered].startsWith("AT"))
            Send(QByteArrayLiteral("\r\nOK\r\n"));
}

void FakeModem::Send(const QByteArray& bytes) const
{
    ASSERT_EQ(::write(m_master, bytes.constData(), std::size_t(bytes.size())), bytes.size());
    // The kernel hands them to the port's line discipline a moment later, on a worker of its own.
    ::usleep(20000);
}

int FakeModem::WaitingInPort() const
{
    const int slave =
        ::open(QFile::encodeName(m_slavePath).constData(), O_RDWR | O_NOCTTY | O_NONBLOCK);
    if (slave < 0) {
        ADD_FAILURE() << "The modem's port cannot be opened: " << std::strerror(errno);
        return -1;
    }
    int waiting = 0;
    ::ioctl(slave, FIONREAD, &waiting);
    ::close(slave);
    return waiting;
}

void FakeModem::HoldPortOutput(bool hold) const
{
    // On the slave side itself, so that it holds at once (an XOFF sent would be seen a moment
    // later, by a worker of the kernel).
    const int slave =
        ::open(QFile::encodeName(m_slavePath).constData(), O_RDWR | O_NOCTTY | O_NONBLOCK);
    ASSERT_GE(slave, 0) << "The modem's port cannot be opened: " << std::strerror(errno);
    EXPECT_EQ(::tcflow(slave, hold ? TCOOFF : TCOON), 0);
    ::close(slave);
}

void FakeModem::Unplug()
{
    // Bytes still unread would be lost with the master, so they are collected before the close.
    Drain();
    if (m_master >= 0)
        ::close(m_master);
    // With -1, Drain returns at once and the destructor does not close the descriptor a second
    // time, while the bytes already received stay readable.
    m_master = -1;
}

termios FakeModem::Settings() const
{
    termios settings{};
    // On the master side these reach the slave's settings.
    EXPECT_EQ(::tcgetattr(m_master, &settings), 0);
    return settings;
}

void FakeModem::SetSettings(const termios& settings) const
{
    EXPECT_EQ(::tcsetattr(m_master, TCSANOW, &settings), 0);
}

} // namespace testsupport
