#include "os/CommPorts.h"

#include "os/DosPath.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <array>
#include <cerrno>
#include <mutex>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/ioctl.h>
#include <termios.h>
#include <unistd.h>

namespace os {
namespace {

constexpr int PortCount = 9;
constexpr int LargestQueue = 65535;

struct OpenPort {
    int fd = -1;
    termios found{}; // the line settings as the port was opened with, put back on close
};

// The ports this program holds, as the system's comm driver would keep them.
struct PortTable {
    std::mutex lock;
    std::array<OpenPort, PortCount> ports;
};

PortTable& Ports()
{
    static PortTable table;
    return table;
}

// 1 to 9 for "COM1" ... "COM9" in any case, else 0.
int PortNumber(const QString& deviceName)
{
    if (deviceName.size() != 4
        || deviceName.left(3).compare(QStringLiteral("COM"), Qt::CaseInsensitive) != 0)
        return 0;
    const QChar digit = deviceName.at(3);
    return (digit >= u'1' && digit <= u'9') ? digit.digitValue() : 0;
}

// Bytes pass through unchanged and reads never wait; speed, framing, parity checks and both
// kinds of handshake (c_cflag, IXON/IXOFF) stay as the system set them.
termios ByteMode(termios settings)
{
    settings.c_iflag &=
        ~tcflag_t(INLCR | IGNCR | ICRNL | ISTRIP | PARMRK | BRKINT | IUCLC | IMAXBEL);
    settings.c_oflag &= ~tcflag_t(OPOST);
    settings.c_lflag &= ~tcflag_t(ICANON | ECHO | ECHOE | ECHOK | ECHONL | ISIG | IEXTEN | XCASE);
    settings.c_cc[VMIN] = 0;
    settings.c_cc[VTIME] = 0;
    return settings;
}

int OpenError(int error)
{
    switch (error) {
    case EBUSY:
        return IE_OPEN;
    case ENOMEM:
        return IE_MEMORY;
    default:
        return IE_HARDWARE;
    }
}

// The port's descriptor under the table's lock, or -1.
int DescriptorOf(PortTable& table, int portId)
{
    if (portId < 0 || portId >= PortCount)
        return -1;
    return table.ports[std::size_t(portId)].fd;
}

int FailedAfter(int done)
{
    return -std::max(done, 1);
}

} // namespace

QString CommDevicePath(const QString& deviceName)
{
    const int number = PortNumber(deviceName);
    if (number == 0)
        return {};
    const QString link = QDir(VestrioHome()).filePath(QStringLiteral("devices/com%1").arg(number));
    // A link that leads nowhere is still the one the user chose: opening it fails.
    if (QFileInfo(link).isSymLink() || QFileInfo::exists(link))
        return link;
    return QStringLiteral("/dev/ttyS%1").arg(number - 1);
}

int OpenComm(const QString& deviceName, int inQueueSize, int outQueueSize)
{
    const int number = PortNumber(deviceName);
    if (number == 0)
        return IE_BADID;
    if (inQueueSize < 0 || inQueueSize > LargestQueue || outQueueSize < 0
        || outQueueSize > LargestQueue)
        return IE_MEMORY;

    PortTable& table = Ports();
    const std::lock_guard guard(table.lock);
    OpenPort& port = table.ports[std::size_t(number - 1)];
    if (port.fd >= 0)
        return IE_OPEN;

    const QByteArray path = QFile::encodeName(CommDevicePath(deviceName));
    const int fd = ::open(path.constData(), O_RDWR | O_NOCTTY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        return OpenError(errno);
    auto fail = [fd](int result) {
        ::close(fd);
        return result;
    };

    termios found{};
    if (::tcgetattr(fd, &found) != 0)
        return fail(IE_HARDWARE); // not a serial device
    // The lock keeps out another copy of the program (and whoever else locks the device);
    // TIOCEXCL keeps out every other opener but root.
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK)
        return fail(IE_OPEN);
    ::ioctl(fd, TIOCEXCL);
    const termios bytes = ByteMode(found);
    if (::tcsetattr(fd, TCSANOW, &bytes) != 0) {
        ::ioctl(fd, TIOCNXCL);
        return fail(IE_DEFAULT);
    }

    port.fd = fd;
    port.found = found;
    return number - 1;
}

int WriteComm(int portId, const char* bytes, int count)
{
    PortTable& table = Ports();
    const std::lock_guard guard(table.lock);
    const int fd = DescriptorOf(table, portId);
    if (fd < 0)
        return IE_NOPEN;
    if (count <= 0)
        return 0;
    if (bytes == nullptr)
        return FailedAfter(0);

    int done = 0;
    while (done < count) {
        const ssize_t written = ::write(fd, bytes + done, std::size_t(count - done));
        if (written > 0) {
            done += int(written);
            continue;
        }
        if (written < 0 && errno == EINTR)
            continue;
        if (written < 0 && (errno == EAGAIN || errno == EWOULDBLOCK))
            break; // the device takes no more now
        return FailedAfter(done);
    }
    return done;
}

int ReadComm(int portId, char* buffer, int size)
{
    PortTable& table = Ports();
    const std::lock_guard guard(table.lock);
    const int fd = DescriptorOf(table, portId);
    if (fd < 0)
        return IE_NOPEN;
    if (size <= 0)
        return 0;
    if (buffer == nullptr)
        return FailedAfter(0);

    for (;;) {
        const ssize_t got = ::read(fd, buffer, std::size_t(size));
        if (got >= 0)
            return int(got);
        if (errno == EINTR)
            continue;
        if (errno == EAGAIN || errno == EWOULDBLOCK)
            return 0;
        return FailedAfter(0);
    }
}

int CloseComm(int portId)
{
    PortTable& table = Ports();
    const std::lock_guard guard(table.lock);
    if (DescriptorOf(table, portId) < 0)
        return IE_NOPEN;
    OpenPort& port = table.ports[std::size_t(portId)];
    // Output still queued is sent before the last close returns; the settings changed here
    // touch only how later bytes are handled.
    ::tcsetattr(port.fd, TCSANOW, &port.found);
    ::ioctl(port.fd, TIOCNXCL);
    ::close(port.fd);
    port = OpenPort{};
    return 0;
}

} // namespace os
