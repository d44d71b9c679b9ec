#pragma once
// A pseudo-terminal standing in for the modem on a COM port: the program opens the slave side
// through $VESTRIO_HOME/devices/comN, the modem reads the master side. It keeps every byte it
// received, splits them into commands, and answers each well-formed command "OK" the way a
// Hayes modem with echo off does. It never sets the line settings itself: what it sees is what
// the program's port gives.
#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

#include <termios.h>

namespace testsupport {

class FakeModem {
public:
    // Opens a new pseudo-terminal; fails the test when none can be had.
    FakeModem();
    ~FakeModem();
    FakeModem(const FakeModem&) = delete;
    FakeModem& operator=(const FakeModem&) = delete;

    // Links $VESTRIO_HOME/devices/com<port> to the slave side (replacing what was there).
    void PlugInto(const QString& home, int port = 1) const;
    QString SlavePath() const { return m_slavePath; }

    // Every byte the program has sent so far.
    QByteArray Received();
    // The commands received so far, each without its ending CR LF; a last one without its
    // ending is left out.
    QList<QByteArray> Commands();
    // What is wrong with the bytes received: a command not beginning with "AT", not ending in
    // CR LF, or holding a control character; empty when all is well.
    QStringList Faults();
    // Answers "OK" to each well-formed command not answered yet.
    void AnswerCommands();

    // Bytes as the modem would send them to the program; returns once the port has them.
    void Send(const QByteArray& bytes) const;
    // The bytes the modem sent that wait in the port unread. Opens the slave side for a moment,
    // so only while the program does not hold it.
    int WaitingInPort() const;
    // The modem's handshake holds the port's output back (as XOFF would), or lets it go again.
    // Opens the slave side for a moment, so only while the program does not hold it.
    void HoldPortOutput(bool hold) const;
    // The modem goes away: the program's writes fail from now on.
    void Unplug();

    // The slave side's line settings, and setting them as the system would before an open.
    termios Settings() const;
    void SetSettings(const termios& settings) const;

private:
    void Drain();

    int m_master = -1;
    QString m_slavePath;
    QByteArray m_received;
    int m_answered = 0;
};

} // namespace testsupport
