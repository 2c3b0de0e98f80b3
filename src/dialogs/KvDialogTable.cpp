/*
 * Maps a form's class name to a function that builds that dialog and hands it to a KvDialogHost.
 * Every opener creates the form with the host's dialog owner as parent and passes it to OpenDialog
 * together with a caption; some openers also pass the device address text or refresh the STP
 * version first. KvDialogTable exposes the whole constant table, KvFindDialog looks a name up in
 * it, and KvOpenDialog combines the lookup with the call. The table is compile-time data, so
 * nothing has to be registered before these functions run.
 */
#include "dialogs/KvDialogTable.h"

#include "dialogs/kit/KvDialogHost.h"
#include "dialogs/aac/TEnableMethodForm.h"
#include "dialogs/aac/TLoginMethodListForm.h"
#include "dialogs/aac/TServerInformationForm.h"
#include "dialogs/aac/TfrmACCServerCtrl.h"
#include "dialogs/about/TAboutForm.h"
#include "dialogs/acl/TCPUEthernetInformationForm.h"
#include "dialogs/acl/TCPUEthernetInformationRuleForm.h"
#include "dialogs/acl/TCPUFilterIPV6RuleForm.h"
#include "dialogs/acl/TCPUIPMaskInformationForm.h"
#include "dialogs/acl/TCPUIPRuleForm.h"
#include "dialogs/acl/TCPUUserMaskInfoForm.h"
#include "dialogs/acl/TCPUUserMaskRuleForm.h"
#include "dialogs/acl/TEthernetInformationRuleForm.h"
#include "dialogs/acl/TEthernetMaskInformationForm.h"
#include "dialogs/acl/TIPMaskInformationForm.h"
#include "dialogs/acl/TIPRuleForm.h"
#include "dialogs/acl/TIPv6MaskInfoForm.h"
#include "dialogs/acl/TIpv6RuleForm.h"
#include "dialogs/acl/TPacketContentRuleForm.h"
#include "dialogs/arp/TARPConfigForm.h"
#include "dialogs/dhcprelay/TBOOTCtrlTableForm.h"
#include "dialogs/dot3/Tdot3ControlForm.h"
#include "dialogs/dot3/Tdot3PauseForm.h"
#include "dialogs/filtering/TMulticastFilterInformationForm.h"
#include "dialogs/filtering/TUnicastFilterInformationForm.h"
#include "dialogs/guestvlan/TGuestVlanForm.h"
#include "dialogs/guestvlan/TMBAControlForm.h"
#include "dialogs/igmp/TIGMPMulticastVlanForm.h"
#include "dialogs/igmp/TIGMPRouterPortsForm.h"
#include "dialogs/igmp/TIGMPSnoopingClearDnyIpMultForm.h"
#include "dialogs/igmp/TIGMPSnoopingDataDrivenLearingGroupForm.h"
#include "dialogs/igmp/TIGMP_SnoopingGroupTableForm.h"
#include "dialogs/igmp/TISMVLANForm.h"
#include "dialogs/igmp/TMLD_SnoopingGroupForm.h"
#include "dialogs/igmp/TMLD_SnoopingRouterPortsForm.h"
#include "dialogs/ipmac/TARPSpoofingPreventMgmtForm.h"
#include "dialogs/ipmac/TFilterDHCPPermitForm.h"
#include "dialogs/ipmac/TIPMACBindingForm.h"
#include "dialogs/ipv6route/TIpv6StaticRouteForm.h"
#include "dialogs/lldp/TFormLLDPConfig.h"
#include "dialogs/lldp/TLLDPConfigProtocolForm.h"
#include "dialogs/lldp/TLLDPConfigProtocolVLANForm.h"
#include "dialogs/lldp/TLLDPConfigVLANNameForm.h"
#include "dialogs/lldp/TLLDPDot3LinkAggForm.h"
#include "dialogs/lldp/TLLDPDot3PortConfigForm.h"
#include "dialogs/lldp/TLLDPDot3RemoteLinkAggForm.h"
#include "dialogs/lldp/TLLDPLocSysDataForm.h"
#include "dialogs/lldp/TLLDPPortConfigForm.h"
#include "dialogs/lldp/TLLDPRemoteForm.h"
#include "dialogs/logging/TSMTPControlForm.h"
#include "dialogs/logging/TSystemLogServerForm.h"
#include "dialogs/nlb/TNLBMulticastFDBForm.h"
#include "dialogs/nlb/TNLBUnicastFDBForm.h"
#include "dialogs/portsecurity/TPrtSecDelCtrlForm.h"
#include "dialogs/pvlan/Tdot1vProtocolPortForm.h"
#include "dialogs/qos/TCoSBrandwidthctrlForm.h"
#include "dialogs/secure/TCertificateFileForm.h"
#include "dialogs/secure/TRampartCtrlForm.h"
#include "dialogs/secure/TSSHUserCtrlList.h"
#include "dialogs/secure/TSSLManagementForm.h"
#include "dialogs/statistics/TDiagnosticsInformationForm.h"
#include "dialogs/statistics/TMacStatisticTableForm.h"
#include "dialogs/statistics/TPortCapabilities8021dForm.h"
#include "dialogs/stp/TSTP_Info.h"
#include "dialogs/stp/TSpanningTreeAlgorithmForm.h"
#include "dialogs/time/TCurrentTimeForm.h"
#include "dialogs/time/TTimeRangeForm.h"
#include "dialogs/time/TfrmNetwroktime.h"
#include "dialogs/time/TfrmSummerTime.h"
#include "dialogs/trunk/TPortMirrorForm.h"
#include "dialogs/trunk/TPortTrunkForm.h"
#include "dialogs/trunk/TTrafficSegmentationForm.h"
#include "dialogs/unisite/TMSInformationForm.h"
#include "dialogs/updatefiles/TfrmAgentSupportedUpdateFiles.h"
#include "dialogs/vlan/TVLanCurrentTableForm.h"
#include "dialogs/vlan/TVLanGeneralInfoForm.h"
#include "dialogs/vlan/TVLanPortInfomationForm.h"
#include "dialogs/vlan/TVlanStaticForm.h"

#include <QDialog>

#include <algorithm>
#include <memory>

namespace {

// The menu's title is ignored and an empty caption is passed, unlike the openers that go through
// show.
void openAbout(KvDialogHost &host, const std::string &)
{
    host.OpenDialog(std::make_unique<TAboutForm>(host.DialogOwner()), QString());
}

// Shows the dialog captioned with the menu's title or, when the menu gives
// none, with the dialog's own title.
void show(KvDialogHost &host, std::unique_ptr<QDialog> form, const std::string &title)
{
    // The title is read into a local before the move: the order in which the call's arguments are
    // evaluated is unspecified, so form could already be empty when windowTitle would be read
    // inside that call.
    const QString own = form->windowTitle();
    // Example: title "VLAN" captions the dialog VLAN; an empty title keeps whatever title the form
    // set for itself.
    host.OpenDialog(std::move(form), title.empty() ? own : QString::fromStdString(title));
}

// The usual opener: the dialog under the host's window.
template <class Form>
void open(KvDialogHost &host, const std::string &title)
{
    // Form needs a constructor that takes just the owner widget; an entry whose form needs more
    // goes through one of the other openers.
    show(host, std::make_unique<Form>(host.DialogOwner()), title);
}

// STP Control shows the version the main window knows: read it first (a
// failure there is the main window's to show; the dialog opens anyway).
void openStpInfo(KvDialogHost &host, const std::string &title)
{
    // The version is refreshed before TSTP_Info is built, and the form receives the host itself as
    // a second argument.
    host.RefreshStpVersion();
    show(host, std::make_unique<TSTP_Info>(host.DialogOwner(), host), title);
}

// The SMTP settings caption themselves with the device's address.
void openSmtp(KvDialogHost &host, const std::string &)
{
    // As with About, the menu title is dropped and an empty caption is passed.
    host.OpenDialog(std::make_unique<TSMTPControlForm>(host.DialogOwner(), host.AddressText()), QString());
}

// Lists whose editors caption themselves with the device's address.
template <class Form>
void openWithAddress(KvDialogHost &host, const std::string &title)
{
    // Form must accept the owner and the address text; the menu title still goes through show.
    show(host, std::make_unique<Form>(host.DialogOwner(), host.AddressText()), title);
}

// Listed here, not registered by static objects in the dialogs' units: the
// linker drops units of a static library that nothing refers to.
// Keep the list sorted by form class.
constexpr KvDialogEntry kDialogs[] = {
    {"TARPConfigForm", openWithAddress<TARPConfigForm>},
    {"TARPSpoofingPreventMgmtForm", open<TARPSpoofingPreventMgmtForm>},
    {"TAboutForm", openAbout},
    {"TBOOTCtrlTableForm", openWithAddress<TBOOTCtrlTableForm>},
    {"TCPUEthernetInformationForm", open<TCPUEthernetInformationForm>},
    {"TCPUEthernetInformationRuleForm", open<TCPUEthernetInformationRuleForm>},
    {"TCPUFilterIPV6RuleForm", open<TCPUFilterIPV6RuleForm>},
    {"TCPUIPMaskInformationForm", open<TCPUIPMaskInformationForm>},
    {"TCPUIPRuleForm", open<TCPUIPRuleForm>},
    {"TCPUUserMaskInfoForm", open<TCPUUserMaskInfoForm>},
    {"TCPUUserMaskRuleForm", open<TCPUUserMaskRuleForm>},
    {"TCertificateFileForm", open<TCertificateFileForm>},
    {"TCoSBrandwidthctrlForm", open<TCoSBrandwidthctrlForm>},
    {"TCurrentTimeForm", open<TCurrentTimeForm>},
    {"TDiagnosticsInformationForm", open<TDiagnosticsInformationForm>},
    {"TEnableMethodForm", open<TEnableMethodForm>},
    {"TEthernetInformationRuleForm", open<TEthernetInformationRuleForm>},
    {"TEthernetMaskInformationForm", open<TEthernetMaskInformationForm>},
    {"TFilterDHCPPermitForm", open<TFilterDHCPPermitForm>},
    {"TFormLLDPConfig", open<TFormLLDPConfig>},
    {"TGuestVlanForm", open<TGuestVlanForm>},
    {"TIGMPMulticastVlanForm", openWithAddress<TIGMPMulticastVlanForm>},
    {"TIGMPRouterPortsForm", open<TIGMPRouterPortsForm>},
    {"TIGMPSnoopingClearDnyIpMultForm", open<TIGMPSnoopingClearDnyIpMultForm>},
    {"TIGMPSnoopingDataDrivenLearingGroupForm", open<TIGMPSnoopingDataDrivenLearingGroupForm>},
    {"TIGMP_SnoopingGroupTableForm", open<TIGMP_SnoopingGroupTableForm>},
    {"TIPMACBindingForm", open<TIPMACBindingForm>},
    {"TIPMaskInformationForm", open<TIPMaskInformationForm>},
    {"TIPRuleForm", open<TIPRuleForm>},
    {"TIPv6MaskInfoForm", open<TIPv6MaskInfoForm>},
    {"TISMVLANForm", open<TISMVLANForm>},
    {"TIpv6RuleForm", open<TIpv6RuleForm>},
    {"TIpv6StaticRouteForm", openWithAddress<TIpv6StaticRouteForm>},
    {"TLLDPConfigProtocolForm", open<TLLDPConfigProtocolForm>},
    {"TLLDPConfigProtocolVLANForm", open<TLLDPConfigProtocolVLANForm>},
    {"TLLDPConfigVLANNameForm", open<TLLDPConfigVLANNameForm>},
    {"TLLDPDot3LinkAggForm", open<TLLDPDot3LinkAggForm>},
    {"TLLDPDot3PortConfigForm", openWithAddress<TLLDPDot3PortConfigForm>},
    {"TLLDPDot3RemoteLinkAggForm", open<TLLDPDot3RemoteLinkAggForm>},
    {"TLLDPLocSysDataForm", open<TLLDPLocSysDataForm>},
    {"TLLDPPortConfigForm", openWithAddress<TLLDPPortConfigForm>},
    {"TLLDPRemoteForm", open<TLLDPRemoteForm>},
    {"TLoginMethodListForm", open<TLoginMethodListForm>},
    {"TMBAControlForm", open<TMBAControlForm>},
    {"TMLD_SnoopingGroupForm", open<TMLD_SnoopingGroupForm>},
    {"TMLD_SnoopingRouterPortsForm", open<TMLD_SnoopingRouterPortsForm>},
    {"TMSInformationForm", open<TMSInformationForm>},
    {"TMacStatisticTableForm", open<TMacStatisticTableForm>},
    {"TMulticastFilterInformationForm", open<TMulticastFilterInformationForm>},
    {"TNLBMulticastFDBForm", open<TNLBMulticastFDBForm>},
    {"TNLBUnicastFDBForm", open<TNLBUnicastFDBForm>},
    {"TPacketContentRuleForm", open<TPacketContentRuleForm>},
    {"TPortCapabilities8021dForm", open<TPortCapabilities8021dForm>},
    {"TPortMirrorForm", open<TPortMirrorForm>},
    {"TPortTrunkForm", open<TPortTrunkForm>},
    {"TPrtSecDelCtrlForm", open<TPrtSecDelCtrlForm>},
    {"TRampartCtrlForm", open<TRampartCtrlForm>},
    {"TSMTPControlForm", openSmtp},
    {"TSSHUserCtrlList", open<TSSHUserCtrlList>},
    {"TSSLManagementForm", open<TSSLManagementForm>},
    {"TSTP_Info", openStpInfo},
    {"TServerInformationForm", open<TServerInformationForm>},
    {"TSpanningTreeAlgorithmForm", open<TSpanningTreeAlgorithmForm>},
    {"TSystemLogServerForm", open<TSystemLogServerForm>},
    {"TTimeRangeForm", open<TTimeRangeForm>},
    {"TTrafficSegmentationForm", open<TTrafficSegmentationForm>},
    {"TUnicastFilterInformationForm", open<TUnicastFilterInformationForm>},
    {"TVLanCurrentTableForm", open<TVLanCurrentTableForm>},
    {"TVLanGeneralInfoForm", open<TVLanGeneralInfoForm>},
    {"TVLanPortInfomationForm", open<TVLanPortInfomationForm>},
    {"TVlanStaticForm", open<TVlanStaticForm>},
    {"Tdot1vProtocolPortForm", open<Tdot1vProtocolPortForm>},
    {"Tdot3ControlForm", open<Tdot3ControlForm>},
    {"Tdot3PauseForm", open<Tdot3PauseForm>},
    {"TfrmACCServerCtrl", open<TfrmACCServerCtrl>},
    {"TfrmAgentSupportedUpdateFiles", open<TfrmAgentSupportedUpdateFiles>},
    {"TfrmNetwroktime", open<TfrmNetwroktime>},
    {"TfrmSummerTime", open<TfrmSummerTime>},
};

} // namespace

// A view over the static array, valid for the whole run, so callers can walk every entry without
// copying.
std::span<const KvDialogEntry> KvDialogTable()
{
    return kDialogs;
}

// A linear search with an exact, case-sensitive comparison; the sorted order is not used for
// lookup. The order is by byte value, which puts upper case first, so TARPConfigForm comes before
// TAboutForm.
const KvDialogEntry *KvFindDialog(std::string_view formClass)
{
    const auto it = std::find_if(std::begin(kDialogs), std::end(kDialogs),
                                 [&](const KvDialogEntry &entry) { return formClass == entry.formClass; });
    // The iterator of a plain array is a pointer into kDialogs, so the result points at static
    // data; null means the name is not in the table.
    return it == std::end(kDialogs) ? nullptr : it;
}

// Returns false without touching the host for an unknown class; true only says that an opener ran,
// and anything the opener throws passes through.
bool KvOpenDialog(KvDialogHost &host, std::string_view formClass, const std::string &title)
{
    const KvDialogEntry *entry = KvFindDialog(formClass);
    if (!entry)
        return false;
    // The title is handed on unchanged; whether it is used depends on the entry's opener, since
    // openAbout and openSmtp ignore it.
    entry->open(host, title);
    return true;
}
