#pragma once

#include <string>
#include <utility>
#include <vector>

// Variables a started program gets besides those it inherits.
using KvEnvironment = std::vector<std::pair<std::string, std::string>>;

// Starting other programs and opening documents. Programs are started
// directly, never through a shell: each argument reaches the program as one
// argument, whatever characters it holds. Tests install the recording
// implementation; the program installs the desktop one (platform/gui).
class KvProgramLauncher
{
public:
    virtual ~KvProgramLauncher() = default;

    // Starts program (found on the search path when it has no directory)
    // without waiting for it. False when it could not be started.
    virtual bool StartDetached(const std::string &program, const std::vector<std::string> &arguments) = 0;
    // The same with variables added to the program's environment (never to
    // this process's). The default drops them: a launcher that cannot pass
    // them must not be given secrets.
    virtual bool StartDetached(const std::string &program, const std::vector<std::string> &arguments,
                               const KvEnvironment &environment);

    // Opens a document with the desktop's viewer for its type.
    virtual bool OpenDocument(const std::string &path) = 0;
};

// QProcess::startDetached; documents through xdg-open (open on macOS).
class KvProcessLauncher : public KvProgramLauncher
{
public:
    bool StartDetached(const std::string &program, const std::vector<std::string> &arguments) override;
    bool StartDetached(const std::string &program, const std::vector<std::string> &arguments,
                       const KvEnvironment &environment) override;
    bool OpenDocument(const std::string &path) override;
};

// Records what would have been started and starts nothing.
class KvRecordingLauncher : public KvProgramLauncher
{
public:
    struct Call
    {
        std::string program;                 // empty for OpenDocument
        std::vector<std::string> arguments;  // the document for OpenDocument
        KvEnvironment environment;
    };

    bool StartDetached(const std::string &program, const std::vector<std::string> &arguments) override;
    bool StartDetached(const std::string &program, const std::vector<std::string> &arguments,
                       const KvEnvironment &environment) override;
    bool OpenDocument(const std::string &path) override;

    const std::vector<Call> &started() const { return m_started; }
    const std::vector<std::string> &opened() const { return m_opened; }
    void Clear();
    // What the calls report (true: started).
    bool result = true;

private:
    std::vector<Call> m_started;
    std::vector<std::string> m_opened;
};

// The current launcher (never null; KvProcessLauncher by default) and its
// replacement; null puts the default back. Returns the previous one.
KvProgramLauncher &ProgramLauncher();
KvProgramLauncher *SetProgramLauncher(KvProgramLauncher *launcher);

// Installs a launcher for the lifetime of a scope.
class KvScopedProgramLauncher
{
public:
    explicit KvScopedProgramLauncher(KvProgramLauncher *launcher);
    ~KvScopedProgramLauncher();
    KvScopedProgramLauncher(const KvScopedProgramLauncher &) = delete;
    KvScopedProgramLauncher &operator=(const KvScopedProgramLauncher &) = delete;

private:
    KvProgramLauncher *m_previous;
};
