#pragma once
// DDE between programs, the way the program's class library offers it: a client conversation
// with a service and topic, execute transactions, and the service's program started once when
// no server answers. Servers are the services running on this machine (our own Program Manager
// among them); a program that is started registers its service.
#include <QString>

#include <functional>
#include <memory>

namespace os {

class DdeServer {
public:
    virtual ~DdeServer() = default;
    virtual bool HasTopic(const QString& topic) const = 0;
    // Takes one execute transaction; false refuses it. What the server then makes of the
    // command is its own affair and not reported to the client.
    virtual bool Execute(const QString& topic, const QString& command) = 0;
};

namespace dde {
// A service answers conversations from now on, until unregistered.
void RegisterService(const QString& service, std::shared_ptr<DdeServer> server);
void UnregisterService(const QString& service);
// How a program named as a conversation's application is started; true when it started (and
// registered its services). "PROGMAN" starts our Program Manager.
using ProgramStarter = std::function<bool()>;
void RegisterProgram(const QString& application, ProgramStarter start);
// No service running and only the programs known from the start (for tests).
void ResetDdeWorld();
} // namespace dde

enum TDataMode { ddeAutomatic, ddeManual };

class TDdeClientConv {
public:
    QString DdeService() const { return m_service; }
    void SetDdeService(const QString& service) { m_service = service; }
    QString DdeTopic() const { return m_topic; }
    void SetDdeTopic(const QString& topic) { m_topic = topic; }
    // The program started when no server answers.
    QString ServiceApplication() const { return m_application; }
    void SetServiceApplication(const QString& application) { m_application = application; }
    TDataMode ConnectMode() const { return m_connectMode; }
    void SetConnectMode(TDataMode mode) { m_connectMode = mode; }

    // Opens the conversation with the service and topic; when none answers, starts the
    // service's program (minimized, not activated) and tries once more. True when open.
    bool OpenConversation();
    void CloseConversation();
    bool Connected() const { return m_server != nullptr; }

    // Hands the command over as one execute transaction; true when it was taken. The server
    // carries it out before the call returns, so transactions complete in the order sent.
    bool ExecuteMacro(const QString& command, bool waitFlag);

private:
    QString m_service;
    QString m_topic;
    QString m_application;
    TDataMode m_connectMode = ddeAutomatic;
    std::shared_ptr<DdeServer> m_server;
};

} // namespace os
