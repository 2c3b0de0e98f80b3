#include "dialogs/KvDialogTable.h"

#include "dialogs/KvDialogHost.h"
#include "dialogs/acl/TCPUEthernetInformationForm.h"
#include "dialogs/acl/TEthernetInformationRuleForm.h"
#include "dialogs/acl/TEthernetMaskInformationForm.h"
#include "dialogs/filtering/TMulticastFilterInformationForm.h"
#include "dialogs/filtering/TUnicastFilterInformationForm.h"
#include "dialogs/nlb/TNLBMulticastFDBForm.h"
#include "dialogs/nlb/TNLBUnicastFDBForm.h"
#include "shell/AboutBox.h"

#include <QDialog>

#include <algorithm>
#include <memory>

namespace {

void openAbout(KvDialogHost &host, const std::string &)
{
    host.OpenDialog(std::make_unique<TAboutForm>(host.DialogOwner()), QString());
}

// The usual opener: the dialog under the host's window, captioned with the
// menu's title.
template <class Form>
void open(KvDialogHost &host, const std::string &title)
{
    host.OpenDialog(std::make_unique<Form>(host.DialogOwner()), QString::fromStdString(title));
}

// Listed here, not registered by static objects in the dialogs' units: the
// linker drops units of a static library that nothing refers to.
// Keep the list sorted by form class.
constexpr KvDialogEntry kDialogs[] = {
    {"TAboutForm", openAbout},
    {"TCPUEthernetInformationForm", open<TCPUEthernetInformationForm>},
    {"TEthernetInformationRuleForm", open<TEthernetInformationRuleForm>},
    {"TEthernetMaskInformationForm", open<TEthernetMaskInformationForm>},
    {"TMulticastFilterInformationForm", open<TMulticastFilterInformationForm>},
    {"TNLBMulticastFDBForm", open<TNLBMulticastFDBForm>},
    {"TNLBUnicastFDBForm", open<TNLBUnicastFDBForm>},
    {"TUnicastFilterInformationForm", open<TUnicastFilterInformationForm>},
};

} // namespace

std::span<const KvDialogEntry> KvDialogTable()
{
    return kDialogs;
}

const KvDialogEntry *KvFindDialog(std::string_view formClass)
{
    const auto it = std::find_if(std::begin(kDialogs), std::end(kDialogs),
                                 [&](const KvDialogEntry &entry) { return formClass == entry.formClass; });
    return it == std::end(kDialogs) ? nullptr : it;
}

bool KvOpenDialog(KvDialogHost &host, std::string_view formClass, const std::string &title)
{
    const KvDialogEntry *entry = KvFindDialog(formClass);
    if (!entry)
        return false;
    entry->open(host, title);
    return true;
}
