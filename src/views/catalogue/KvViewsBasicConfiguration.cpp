// Generic views of the menu "Basic Configuration".

#include "views/catalogue/KvViewCatalogue.h"
#include "views/catalogue/KvViewOptionSets.h"

namespace {

using namespace KvViewOptionSets;
using KvSyntax::integer;
using KvSyntax::ipaddress;
constexpr uint32_t ro = KvAccess::readonly;
constexpr uint32_t rw = KvAccess::readwrite;
constexpr uint32_t na = KvAccess::notaccess;

// --- Agent Management > Basic Management ------------------------------------
const KvOptionRow rs232PortRows[] = {{2, "console"}, {0, nullptr}};
const KvOptionRow systemResetRows[] = {{3, "warm-start"}, {4, "no-reset"}, {0, nullptr}};
const KvOptionRow saveRows[] = {{1, "other"}, {2, "cfg-id1"}, {3, "cfg-id2"}, {4, "log"},
                                {5, "all"}, {0, nullptr}};
const KvOptionRow getIpFromRows[] = {{2, "disabled"}, {3, "bootp"}, {4, "dhcp"}, {0, nullptr}};
const KvOptionList rs232Port(rs232PortRows);
const KvOptionList systemReset(systemResetRows);
const KvOptionList saveOptions(saveRows);
const KvOptionList getIpFrom(getIpFromRows);

constexpr KvSNMPVarDesc basicManagementRows[] = {
    KvRow("1.3.6.1.4.1.32473.12.1.2.4", "RS232 Port", integer, ro, &rs232Port),
    KvRow("1.3.6.1.4.1.32473.12.1.2.3", "System Reset", integer, rw, &systemReset),
    KvRow("1.3.6.1.4.1.32473.12.1.2.6", "Save", integer, rw, &saveOptions),
    KvRow("1.3.6.1.4.1.32473.12.1.3.3", "Get IP From", integer, rw, &getIpFrom),
    KvRow("1.3.6.1.4.1.32473.12.1.3.5", "IP Auto Configuration Timeout (1-65535)", integer, rw),
    KvEndRows(),
};
constexpr KvViewAdjustment basicManagementSteps[] = {
    KvConstraintStep(4, "%i{n1x65535l5}"),
    KvTimeoutStep(300),
};
constexpr KvViewPage basicManagement[] = {KvEditorPage(basicManagementRows, basicManagementSteps)};

// --- Agent Management > Console Mode Control --------------------------------
const KvOptionRow dataBitsRows[] = {{2, "bits-7"}, {3, "bits-8"}, {0, nullptr}};
const KvOptionRow stopBitsRows[] = {{2, "stopbits-1"}, {3, "stopbits-2"}, {0, nullptr}};
const KvOptionRow parityRows[] = {{1, "none"}, {2, "odd"}, {3, "even"}, {0, nullptr}};
const KvOptionRow baudRateRows[] = {{2, "baudRate-2400"}, {3, "baudRate-9600"},
                                    {4, "baudRate-19200"}, {5, "baudRate-38400"},
                                    {6, "baudRate-57200"}, {7, "baudRate-115200"}, {0, nullptr}};
const KvOptionRow logoutTimeRows[] = {{1, "never"}, {2, "two-minutes"}, {3, "five-minutes"},
                                      {4, "ten-minutes"}, {5, "fifteen-minutes"}, {0, nullptr}};
const KvOptionList dataBits(dataBitsRows);
const KvOptionList stopBits(stopBitsRows);
const KvOptionList parity(parityRows);
const KvOptionList baudRate(baudRateRows);
const KvOptionList logoutTime(logoutTimeRows);

constexpr KvSNMPVarDesc consoleModeRows[] = {
    KvRow("1.3.6.1.4.1.32473.12.1.5.1", "Data Bits", integer, ro, &dataBits),
    KvRow("1.3.6.1.4.1.32473.12.1.5.2", "Stop Bits", integer, ro, &stopBits),
    KvRow("1.3.6.1.4.1.32473.12.1.5.3", "Parity", integer, ro, &parity),
    KvRow("1.3.6.1.4.1.32473.12.1.5.4", "Baud Rate", integer, rw, &baudRate),
    KvRow("1.3.6.1.4.1.32473.12.1.5.5", "Logout Time", integer, rw, &logoutTime),
    KvEndRows(),
};
constexpr KvViewPage consoleMode[] = {KvEditorPage(consoleModeRows)};

// --- Agent Management > ARP / FDB Clear All State ---------------------------
constexpr KvSNMPVarDesc arpClearRows[] = {
    KvRow("1.3.6.1.4.1.32473.12.1.2.12.1", "ARP Clear All State", integer, rw, &G),
    KvEndRows(),
};
constexpr KvViewPage arpClear[] = {KvEditorPage(arpClearRows)};

constexpr KvSNMPVarDesc fdbClearRows[] = {
    KvRow("1.3.6.1.4.1.32473.12.1.2.11.1", "FDB Clear All State", integer, rw, &G),
    KvEndRows(),
};
constexpr KvViewPage fdbClear[] = {KvEditorPage(fdbClearRows)};

// --- Agent Management > Trusted Host ----------------------------------------
constexpr KvSNMPVarDesc trustedHostRows[] = {
    KvRow("1.3.6.1.4.1.32473.12.1.2.10.1.1.1", "Index", integer, na),
    KvRow("1.3.6.1.4.1.32473.12.1.2.10.1.1.2", "IP Address", ipaddress, rw),
    KvRow("1.3.6.1.4.1.32473.12.1.2.10.1.1.4", "Subnet Mask", ipaddress, rw),
    KvRow("1.3.6.1.4.1.32473.12.1.2.10.1.1.3", "Row Status", integer, rw, &D),
    KvEndRows(),
};
constexpr KvViewAdjustment trustedHostSteps[] = {KvNoEditStep()};
constexpr KvViewPage trustedHost[] = {KvListPage(trustedHostRows, MVT_UMV, 1, 3, trustedHostSteps)};

const KvOptionRow deleteAllRows[] = {{1, "none"}, {2, "start"}, {0, nullptr}};
const KvOptionList deleteAll(deleteAllRows);
constexpr KvSNMPVarDesc deleteAllTrustedRows[] = {
    KvRow("1.3.6.1.4.1.32473.12.1.2.10.2", "Delete All Trusted Host", integer, rw, &deleteAll),
    KvEndRows(),
};
constexpr KvViewPage deleteAllTrusted[] = {KvEditorPage(deleteAllTrustedRows)};

// --- Save Changes -------------------------------------------------------------
constexpr KvSNMPVarDesc saveChangesRows[] = {
    KvRow("1.3.6.1.4.1.32473.12.1.2.6", "Save", integer, rw, &saveOptions),
    KvEndRows(),
};
constexpr KvViewPage saveChanges[] = {KvEditorPage(saveChangesRows)};

constexpr KvViewEntry views[] = {
    {.path = "Basic Configuration > Agent Management > Basic Management",
     .title = "Basic Management",
     .pages = basicManagement},
    {.path = "Basic Configuration > Agent Management > Console Mode Control",
     .title = "Console Mode Control",
     .pages = consoleMode},
    {.path = "Basic Configuration > Agent Management > ARP Clear All State",
     .title = "ARP Clear All State: ",
     .pages = arpClear},
    {.path = "Basic Configuration > Agent Management > FDB Clear All State",
     .title = "FDB Clear All State: ",
     .pages = fdbClear},
    {.path = "Basic Configuration > Agent Management > Trusted Host > Trusted Host Table",
     .title = "Trusted Host Table",
     .pages = trustedHost},
    {.path = "Basic Configuration > Agent Management > Trusted Host > Delete All State",
     .title = "Delete All Trusted Host: ",
     .pages = deleteAllTrusted},
    {.path = "Basic Configuration > Save Changes",
     .title = "Save Changes",
     .pages = saveChanges},
};

} // namespace

std::span<const KvViewEntry> KvBasicConfigurationViews()
{
    return views;
}
