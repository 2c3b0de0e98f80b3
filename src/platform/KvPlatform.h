#pragma once

#include <optional>
#include <string>
#include <vector>

class QObject;

// Platform services the framework uses without depending on widgets: the
// application title, message boxes and the beep. Each service has a current
// implementation that the program (Qt) or a test (recording) installs; the
// built-in default works without a display. GUI thread only.

// Caption of every message box; the shell may set it at start-up.
const std::string &ApplicationTitle();
void SetApplicationTitle(const std::string &title);

// Button sets of a message box and the button that closed it.
enum class KvMsgButtons { Ok, OkCancel, YesNo, YesNoCancel, RetryCancel };
enum class KvMsgResult { Ok, Cancel, Yes, No, Retry };
enum class KvMsgIcon { None, Information, Warning, Critical, Question };

// Shows a modal message box and returns the button that closed it.
// parent is the window the box belongs to (a QWidget, or null);
// defaultButton the button that Enter presses (none: the platform's choice).
class KvMessageBoxService
{
public:
    virtual ~KvMessageBoxService() = default;
    virtual KvMsgResult Show(const std::string &text, const std::string &caption,
                             KvMsgButtons buttons, KvMsgIcon icon, QObject *parent,
                             std::optional<KvMsgResult> defaultButton = std::nullopt) = 0;
};

// The answer a box gets when nobody can click: the button that commits to
// nothing (Ok for an Ok box, else Cancel or No).
KvMsgResult KvSafeAnswer(KvMsgButtons buttons);

// Records every box instead of showing it and answers from a script.
class KvRecordingMessageBox : public KvMessageBoxService
{
public:
    struct Call
    {
        std::string text;
        std::string caption;
        KvMsgButtons buttons = KvMsgButtons::Ok;
        KvMsgIcon icon = KvMsgIcon::None;
        QObject *parent = nullptr;
        std::optional<KvMsgResult> defaultButton;
    };

    KvMsgResult Show(const std::string &text, const std::string &caption,
                     KvMsgButtons buttons, KvMsgIcon icon, QObject *parent,
                     std::optional<KvMsgResult> defaultButton = std::nullopt) override;

    // Answers given to the next boxes, in order; when the script is used up
    // a box gets KvSafeAnswer of its buttons.
    void Script(const std::vector<KvMsgResult> &answers);

    const std::vector<Call> &calls() const { return m_calls; }
    void Clear();

private:
    std::vector<Call> m_calls;
    std::vector<KvMsgResult> m_script;
    size_t m_nextAnswer = 0;
};

// The current message box service (never null) and its replacement; null
// puts the built-in default back. Returns the previous service.
KvMessageBoxService &MessageBoxService();
KvMessageBoxService *SetMessageBoxService(KvMessageBoxService *service);

// A message box captioned with the application title.
KvMsgResult KvMessageBox(const std::string &text, QObject *parent,
                         KvMsgButtons buttons = KvMsgButtons::Ok, KvMsgIcon icon = KvMsgIcon::None,
                         std::optional<KvMsgResult> defaultButton = std::nullopt);

// The short warning tone of the input filters.
class KvBeepService
{
public:
    virtual ~KvBeepService() = default;
    virtual void Beep() = 0;
};

// Counts beeps instead of sounding them.
class KvRecordingBeep : public KvBeepService
{
public:
    void Beep() override { ++m_count; }
    int count() const { return m_count; }
    void Clear() { m_count = 0; }

private:
    int m_count = 0;
};

KvBeepService &BeepService();
KvBeepService *SetBeepService(KvBeepService *service);
void KvBeep();

// Installs services for the lifetime of a scope and puts the previous ones back.
class KvScopedMessageBoxService
{
public:
    explicit KvScopedMessageBoxService(KvMessageBoxService *service);
    ~KvScopedMessageBoxService();
    KvScopedMessageBoxService(const KvScopedMessageBoxService &) = delete;
    KvScopedMessageBoxService &operator=(const KvScopedMessageBoxService &) = delete;

private:
    KvMessageBoxService *m_previous;
};

class KvScopedBeepService
{
public:
    explicit KvScopedBeepService(KvBeepService *service);
    ~KvScopedBeepService();
    KvScopedBeepService(const KvScopedBeepService &) = delete;
    KvScopedBeepService &operator=(const KvScopedBeepService &) = delete;

private:
    KvBeepService *m_previous;
};
