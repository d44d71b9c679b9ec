// Dialing the current household's home phone through the modem on COM1: wake the modem, confirm
// the number, dial it, and hang the modem up once the user has picked up the phone, so that the
// call goes on on the handset. Nothing waits for the modem or reads its answers.
#include "Menu.h"

#include "os/CommPorts.h"
#include "rtl/TextHelpers.h"
#include "ui/MessageDialogs.h"
#include "ui/TLabel.h"
#include "ui/Types.h"

#include <QByteArray>

namespace {

constexpr int QueueSize = 512;
constexpr int ReadBufferSize = 16;

const QByteArray WakeCommand = QByteArrayLiteral("AT\r\n");
const QByteArray HangUpCommand = QByteArrayLiteral("ATH\r\n");

// The number as the modem gets it. A control character (a CR in the stored text, say) would end
// the dial command early and hand what follows to the modem as a command of its own, so it is
// left out; a character the modem's byte code cannot carry goes as "?".
QString DialedNumber(const QString& stored)
{
    QString number;
    for (const QChar c : stored) {
        if (c.category() == QChar::Other_Control)
            continue;
        number += c.unicode() > 0xFF ? QChar(u'?') : c;
    }
    return number;
}

// Ten characters or more (hyphens and blanks count) are dialed long distance.
QByteArray DialCommand(const QString& number)
{
    const QByteArray prefix =
        number.size() >= 10 ? QByteArrayLiteral("ATDT 1") : QByteArrayLiteral("ATDT ");
    return prefix + number.toLatin1() + QByteArrayLiteral("\r\n");
}

int Write(int port, const QByteArray& bytes)
{
    return os::WriteComm(port, bytes.constData(), int(bytes.size()));
}

// The open port: closed on every way out, and then the status line emptied once the dial has
// set it, so that no error leaves COM1 held for the next press.
class DialingPort {
public:
    DialingPort(int id, ui::TLabel& statusLine) : m_id(id), m_statusLine(statusLine) {}
    ~DialingPort()
    {
        os::CloseComm(m_id);
        if (m_statusShown)
            m_statusLine.SetCaption(QString());
    }
    DialingPort(const DialingPort&) = delete;
    DialingPort& operator=(const DialingPort&) = delete;

    int Id() const { return m_id; }
    void ShowStatus(const QString& text)
    {
        m_statusShown = true;
        m_statusLine.SetCaption(text);
    }

private:
    int m_id;
    ui::TLabel& m_statusLine;
    bool m_statusShown = false;
};

} // namespace

void TFVestrio::SBDialClick(ui::TObject* sender)
{
    Q_UNUSED(sender);
    const int id = os::OpenComm(QStringLiteral("COM1"), QueueSize, QueueSize);
    if (id < 0) {
        ui::ShowPlainMessage(QStringLiteral("Could not open COM1. Error code ")
                             + rtl::IntegerToText(id));
        return;
    }
    DialingPort port(id, *StatusLine);

    const int woken = Write(port.Id(), WakeCommand);
    if (woken <= 0) {
        ui::ShowPlainMessage(QStringLiteral("Error writing to COM1: ") + rtl::IntegerToText(woken));
        return;
    }
    // Whatever the modem has said so far is not looked at.
    char answer[ReadBufferSize];
    const int read = os::ReadComm(port.Id(), answer, ReadBufferSize);
    if (read < 0) {
        ui::ShowPlainMessage(QStringLiteral("Error reading from COM1: ")
                             + rtl::IntegerToText(read));
        return;
    }

    const QString number = DialedNumber(Table1PHONEHome.StringValue());
    if (ui::ShowMessageDialog(QStringLiteral("Will dial ") + number, ui::MessageKind::Confirmation,
                              ui::MessageButton::OK | ui::MessageButton::Cancel, 0)
        != ui::mrOk)
        return;

    const QByteArray dial = DialCommand(number);
    port.ShowStatus(QStringLiteral("Dialing ") + number);
    const int dialed = Write(port.Id(), dial);
    if (dialed < 0) {
        ui::ShowPlainMessage(QStringLiteral("Error writing to comm file: ")
                             + rtl::IntegerToText(dialed));
        return;
    }
    ui::ShowMessageDialog(QStringLiteral("Pick up the phone"), ui::MessageKind::Information,
                          ui::MessageButton::OK, 0);
    Write(port.Id(), HangUpCommand);
}
