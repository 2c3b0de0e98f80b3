/*
 * Launches programs through the current KvProgramLauncher, a global pointer that starts at the
 * QProcess-based launcher; SetProgramLauncher and the scoped class swap it, and null restores the
 * default. The QProcess launcher converts the arguments to a QStringList and starts the program
 * detached. The recording launcher stores each call and returns its result field without starting
 * anything.
 */
#include "platform/KvProgramLauncher.h"

#include <QProcess>
#include <QProcessEnvironment>
#include <QStringList>

namespace {

KvProcessLauncher g_processLauncher;
KvProgramLauncher *g_launcher = &g_processLauncher;

} // namespace

bool KvProcessLauncher::StartDetached(const std::string &program, const std::vector<std::string> &arguments)
{
    if (program.empty())
        return false;
    QStringList list;
    for (const std::string &argument : arguments)
        list << QString::fromStdString(argument);
    return QProcess::startDetached(QString::fromStdString(program), list);
}

// Base fallback for launchers without environment support: the variables are discarded and the
// call is forwarded to the two-argument overload.
bool KvProgramLauncher::StartDetached(const std::string &program, const std::vector<std::string> &arguments,
                                      const KvEnvironment &environment)
{
    (void)environment;
    return StartDetached(program, arguments);
}

bool KvProcessLauncher::StartDetached(const std::string &program, const std::vector<std::string> &arguments,
                                      const KvEnvironment &environment)
{
    if (program.empty())
        return false;
    QStringList list;
    for (const std::string &argument : arguments)
        list << QString::fromStdString(argument);
    // Starts from the whole system environment, so the added pairs extend rather than replace what
    // the program inherits; a repeated name keeps its last value.
    QProcessEnvironment variables = QProcessEnvironment::systemEnvironment();
    for (const auto &[name, value] : environment)
        variables.insert(QString::fromStdString(name), QString::fromStdString(value));
    QProcess process;
    process.setProgram(QString::fromStdString(program));
    process.setArguments(list);
    process.setProcessEnvironment(variables);
    // startDetached on a configured QProcess applies the environment; the static overload takes
    // none.
    return process.startDetached();
}

bool KvProcessLauncher::OpenDocument(const std::string &path)
{
#if defined(Q_OS_MACOS)
    return StartDetached("open", {path});
#elif defined(Q_OS_WIN)
    (void)path;
    // On Windows no viewer is launched and the call reports failure.
    return false;
#else
    return StartDetached("xdg-open", {path});
#endif
}

bool KvRecordingLauncher::StartDetached(const std::string &program, const std::vector<std::string> &arguments)
{
    // The environment is left empty to mark a call made without added variables.
    m_started.push_back({program, arguments, {}});
    return result;
}

bool KvRecordingLauncher::StartDetached(const std::string &program, const std::vector<std::string> &arguments,
                                        const KvEnvironment &environment)
{
    m_started.push_back({program, arguments, environment});
    return result;
}

bool KvRecordingLauncher::OpenDocument(const std::string &path)
{
    m_opened.push_back(path);
    return result;
}

void KvRecordingLauncher::Clear()
{
    m_started.clear();
    m_opened.clear();
}

KvProgramLauncher &ProgramLauncher()
{
    return *g_launcher;
}

KvProgramLauncher *SetProgramLauncher(KvProgramLauncher *launcher)
{
    KvProgramLauncher *previous = g_launcher;
    g_launcher = launcher ? launcher : &g_processLauncher;
    return previous;
}

KvScopedProgramLauncher::KvScopedProgramLauncher(KvProgramLauncher *launcher)
    : m_previous(SetProgramLauncher(launcher))
{
}

KvScopedProgramLauncher::~KvScopedProgramLauncher()
{
    SetProgramLauncher(m_previous);
}
