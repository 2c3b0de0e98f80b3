/*
 * Holds the process-wide title and the current message box and beep services behind global
 * pointers that start at headless defaults. The setters swap a service in and return the old one,
 * and the scoped classes restore it on destruction, so nested scopes must end in reverse order.
 * KvMessageBox routes every box through the current service with the title as caption.
 */
#include "platform/KvPlatform.h"

#include <cstdio>

namespace {

const char *const kDefaultTitle = "QSX-5100-XTModule";

std::string &TitleStorage()
{
    // A function-local static, so the title is initialized on first use whatever the order of
    // static initialization.
    static std::string title = kDefaultTitle;
    return title;
}

// Without a display: the text goes to the error stream and the box is
// answered with the button that commits to nothing.
class HeadlessMessageBox : public KvMessageBoxService
{
public:
    KvMsgResult Show(const std::string &text, const std::string &caption,
                     KvMsgButtons buttons, KvMsgIcon, QObject *, std::optional<KvMsgResult>) override
    {
        std::fprintf(stderr, "%s:%s\n", caption.c_str(), text.c_str());
        return KvSafeAnswer(buttons);
    }
};

class SilentBeep : public KvBeepService
{
public:
    void Beep() override {}
};

HeadlessMessageBox g_headlessBox;
SilentBeep g_silentBeep;
KvMessageBoxService *g_messageBox = &g_headlessBox;
KvBeepService *g_beep = &g_silentBeep;

} // namespace

const std::string &ApplicationTitle()
{
    return TitleStorage();
}

void SetApplicationTitle(const std::string &title)
{
    TitleStorage() = title;
}

// Maps each button set to the answer that commits to nothing: Ok for Ok, No for YesNo, and Cancel
// for the three sets that have a Cancel button.
KvMsgResult KvSafeAnswer(KvMsgButtons buttons)
{
    switch (buttons) {
    case KvMsgButtons::Ok:
        return KvMsgResult::Ok;
    case KvMsgButtons::YesNo:
        return KvMsgResult::No;
    case KvMsgButtons::OkCancel:
    case KvMsgButtons::YesNoCancel:
    case KvMsgButtons::RetryCancel:
        break;
    }
    return KvMsgResult::Cancel;
}

KvMsgResult KvRecordingMessageBox::Show(const std::string &text, const std::string &caption,
                                        KvMsgButtons buttons, KvMsgIcon icon, QObject *parent,
                                        std::optional<KvMsgResult> defaultButton)
{
    m_calls.push_back(Call{text, caption, buttons, icon, parent, defaultButton});
    // Answers come from the script in order until m_nextAnswer reaches its end; after two scripted
    // answers, the third box gets KvSafeAnswer.
    if (m_nextAnswer < m_script.size())
        return m_script[m_nextAnswer++];
    return KvSafeAnswer(buttons);
}

void KvRecordingMessageBox::Script(const std::vector<KvMsgResult> &answers)
{
    m_script = answers;
    // Restarting at the first answer lets a test reuse the recorder with a new script; the
    // recorded calls are kept.
    m_nextAnswer = 0;
}

void KvRecordingMessageBox::Clear()
{
    m_calls.clear();
    m_script.clear();
    m_nextAnswer = 0;
}

KvMessageBoxService &MessageBoxService()
{
    return *g_messageBox;
}

KvMessageBoxService *SetMessageBoxService(KvMessageBoxService *service)
{
    KvMessageBoxService *previous = g_messageBox;
    // Null installs the headless default, so MessageBoxService never dereferences null.
    g_messageBox = service ? service : &g_headlessBox;
    return previous;
}

KvMsgResult KvMessageBox(const std::string &text, QObject *parent, KvMsgButtons buttons,
                         KvMsgIcon icon, std::optional<KvMsgResult> defaultButton)
{
    return MessageBoxService().Show(text, ApplicationTitle(), buttons, icon, parent, defaultButton);
}

KvBeepService &BeepService()
{
    return *g_beep;
}

KvBeepService *SetBeepService(KvBeepService *service)
{
    KvBeepService *previous = g_beep;
    g_beep = service ? service : &g_silentBeep;
    return previous;
}

void KvBeep()
{
    BeepService().Beep();
}

KvScopedMessageBoxService::KvScopedMessageBoxService(KvMessageBoxService *service)
    : m_previous(SetMessageBoxService(service))
{
}

KvScopedMessageBoxService::~KvScopedMessageBoxService()
{
    SetMessageBoxService(m_previous);
}

KvScopedBeepService::KvScopedBeepService(KvBeepService *service)
    : m_previous(SetBeepService(service))
{
}

KvScopedBeepService::~KvScopedBeepService()
{
    SetBeepService(m_previous);
}
