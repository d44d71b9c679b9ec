/*
 * Keeps one process-wide table of services and program starters, in which client conversations
 * look for a server. Opening looks the service up, runs the application's starter if none answers,
 * and looks again. The conversation then shares ownership of the server, so unregistering a
 * service does not end conversations already open.
 */
#include "os/DdeConversation.h"

#include "os/ProgramManager.h"

#include <QHash>

namespace os {
namespace {

struct DdeWorld {
    QHash<QString, std::shared_ptr<DdeServer>> services; // by upper-case name
    QHash<QString, dde::ProgramStarter> programs;
    bool ready = false;
};

DdeWorld& RawWorld()
{
    static DdeWorld world;
    return world;
}

DdeWorld& World()
{
    if (!RawWorld().ready)
        dde::ResetDdeWorld();
    return RawWorld();
}

QString Key(const QString& name)
{
    return name.trimmed().toUpper();
}

std::shared_ptr<DdeServer> Answering(const QString& service, const QString& topic)
{
    const auto found = World().services.constFind(Key(service));
    if (found == World().services.constEnd() || !found.value() || !found.value()->HasTopic(topic))
        return nullptr;
    return found.value();
}

} // namespace

namespace dde {

void RegisterService(const QString& service, std::shared_ptr<DdeServer> server)
{
    World().services.insert(Key(service), std::move(server));
}

void UnregisterService(const QString& service)
{
    World().services.remove(Key(service));
}

void RegisterProgram(const QString& application, ProgramStarter start)
{
    World().programs.insert(Key(application), std::move(start));
}

void ResetDdeWorld()
{
    // Must use RawWorld: World calls this function while ready is still false, so going through it
    // would recurse without end.
    DdeWorld& world = RawWorld();
    world.services.clear();
    world.programs.clear();
    world.programs.insert(Key(ProgramManagerService), [] { return StartProgramManager(); });
    world.ready = true;
}

} // namespace dde

bool TDdeClientConv::OpenConversation()
{
    // An open conversation keeps its server; a service name set later counts only after
    // CloseConversation.
    if (m_server)
        return true;
    m_server = Answering(m_service, m_topic);
    if (m_server)
        return true;
    const auto program = World().programs.constFind(Key(m_application));
    if (program == World().programs.constEnd() || !program.value() || !program.value()())
        return false;
    // A starter that returns true is not enough: the service must now be registered and offer the
    // topic.
    m_server = Answering(m_service, m_topic);
    return m_server != nullptr;
}

void TDdeClientConv::CloseConversation()
{
    m_server.reset();
}

bool TDdeClientConv::ExecuteMacro(const QString& command, bool /*waitFlag*/)
{
    return m_server && m_server->Execute(m_topic, command);
}

} // namespace os
