// Generic views of the menus Basic Configuration, RMON, Bridge, VLAN,
// SNMP V3 and Security.

#include "views/catalogue/KvViewCatalogue.h"
#include "views/catalogue/KvViewOptionSets.h"

namespace {

using namespace KvViewOptionSets;
using KvSyntax::integer;
using KvSyntax::ipaddress;
// Short names for the access levels, so each KvRow fits on one line, as in the Layer 3 catalogue.
constexpr uint32_t ro = KvAccess::readonly;
constexpr uint32_t rw = KvAccess::readwrite;
constexpr uint32_t na = KvAccess::notaccess;
// A value-initialized adjustment that ends each step array below, in the same way {0, nullptr}
// ends each option table.
constexpr KvViewAdjustment end{};

// --- Basic Configuration > Agent Management > Basic Management ------------
const KvOptionRow rs232PortRows[] = {{2, "console"}, {0, nullptr}};
// Only 3 and 4 are listed, so these are the only labelled choices for System Reset.
const KvOptionRow systemResetRows[] = {{3, "warm-start"}, {4, "no-reset"}, {0, nullptr}};
const KvOptionRow saveRows[] = {{1, "other"}, {2, "cfg-id1"}, {3, "cfg-id2"}, {4, "log"},
                                {5, "all"}, {0, nullptr}};
// Value 1 has no entry, so the choices begin at 2.
const KvOptionRow getIpFromRows[] = {{2, "disabled"}, {3, "bootp"}, {4, "dhcp"}, {0, nullptr}};
const KvOptionList rs232Port(rs232PortRows);
const KvOptionList systemReset(systemResetRows);
// Both Basic Management and Save Changes use this list, and both rows name the same Save OID.
// Either view therefore writes the same variable.
const KvOptionList saveOptions(saveRows);
const KvOptionList getIpFrom(getIpFromRows);

// Positions run from 0 (RS232 Port) to 4 (the timeout). Position 4 is the one the first step below
// refers to.
const KvSNMPVarDesc basicManagementRows[] = {
    KvRow("1.3.6.1.4.1.32473.12.1.2.4", "RS232 Port", integer, ro, &rs232Port),
    KvRow("1.3.6.1.4.1.32473.12.1.2.3", "System Reset", integer, rw, &systemReset),
    KvRow("1.3.6.1.4.1.32473.12.1.2.6", "Save", integer, rw, &saveOptions),
    KvRow("1.3.6.1.4.1.32473.12.1.3.3", "Get IP From", integer, rw, &getIpFrom),
    KvRow("1.3.6.1.4.1.32473.12.1.3.5", "IP Auto Configuration Timeout (1-65535)", integer, rw),
    KvEndRows(),
};
// The constraint is on position 4, whose label states 1-65535. The Timeout step passes -1 where
// other steps pass a row position, and carries the value 300.
const KvViewAdjustment basicManagementSteps[] = {
    {KvViewStep::Constraint, 4, 0, 0, "%i{n1x65535l5}"},
    {KvViewStep::Timeout, -1, 300},
    end,
};
// An editor page, written out field by field, with SVT_SV, -1 after the rows, and the steps above.
const KvViewPage basicManagement[] = {
    {nullptr, KvViewForm::Editor, SVT_SV, 0, basicManagementRows, -1, basicManagementSteps},
};

// --- Basic Configuration > Agent Management > Console Mode Control --------
const KvOptionRow dataBitsRows[] = {{2, "bits-7"}, {3, "bits-8"}, {0, nullptr}};
const KvOptionRow stopBitsRows[] = {{2, "stopbits-1"}, {3, "stopbits-2"}, {0, nullptr}};
const KvOptionRow parityRows[] = {{1, "none"}, {2, "odd"}, {3, "even"}, {0, nullptr}};
const KvOptionRow baudRateRows[] = {{2, "baudRate-2400"}, {3, "baudRate-9600"},
                                    {4, "baudRate-19200"}, {5, "baudRate-38400"},
                                    {6, "baudRate-57200"}, {7, "baudRate-115200"}, {0, nullptr}};
// Values 1 to 5 run from never to fifteen minutes.
const KvOptionRow logoutTimeRows[] = {{1, "never"}, {2, "two-minutes"}, {3, "five-minutes"},
                                      {4, "ten-minutes"}, {5, "fifteen-minutes"}, {0, nullptr}};
const KvOptionList dataBits(dataBitsRows);
const KvOptionList stopBits(stopBitsRows);
const KvOptionList parity(parityRows);
const KvOptionList baudRate(baudRateRows);
const KvOptionList logoutTime(logoutTimeRows);

// Only Baud Rate and Logout Time can be written. Data bits, stop bits and parity are shown
// read-only even though they have option lists.
const KvSNMPVarDesc consoleModeRows[] = {
    KvRow("1.3.6.1.4.1.32473.12.1.5.1", "Data Bits", integer, ro, &dataBits),
    KvRow("1.3.6.1.4.1.32473.12.1.5.2", "Stop Bits", integer, ro, &stopBits),
    KvRow("1.3.6.1.4.1.32473.12.1.5.3", "Parity", integer, ro, &parity),
    KvRow("1.3.6.1.4.1.32473.12.1.5.4", "Baud Rate", integer, rw, &baudRate),
    KvRow("1.3.6.1.4.1.32473.12.1.5.5", "Logout Time", integer, rw, &logoutTime),
    KvEndRows(),
};
const KvViewPage consoleMode[] = {
    {nullptr, KvViewForm::Editor, SVT_SV, 0, consoleModeRows, -1, nullptr},
};

// --- Basic Configuration > Agent Management > ARP / FDB Clear All State ----
const KvSNMPVarDesc arpClearRows[] = {
    KvRow("1.3.6.1.4.1.32473.12.1.2.12.1", "ARP Clear All State", integer, rw, &G),
    KvEndRows(),
};
// ARP and FDB each get a separate one-row page with the same option set, so each view writes only
// its own OID.
const KvViewPage arpClear[] = {
    {nullptr, KvViewForm::Editor, SVT_SV, 0, arpClearRows, -1, nullptr},
};
const KvSNMPVarDesc fdbClearRows[] = {
    KvRow("1.3.6.1.4.1.32473.12.1.2.11.1", "FDB Clear All State", integer, rw, &G),
    KvEndRows(),
};
const KvViewPage fdbClear[] = {
    {nullptr, KvViewForm::Editor, SVT_SV, 0, fdbClearRows, -1, nullptr},
};

// --- Basic Configuration > Agent Management > Trusted Host ----------------
const KvSNMPVarDesc trustedHostRows[] = {
    KvRow("1.3.6.1.4.1.32473.12.1.2.10.1.1.1", "Index", integer, na),
    KvRow("1.3.6.1.4.1.32473.12.1.2.10.1.1.2", "IP Address", ipaddress, rw),
    KvRow("1.3.6.1.4.1.32473.12.1.2.10.1.1.4", "Subnet Mask", ipaddress, rw),
    KvRow("1.3.6.1.4.1.32473.12.1.2.10.1.1.3", "Row Status", integer, rw, &D),
    KvEndRows(),
};
// Removes the edit button from the trusted host list. The value-initialized end entry closes the
// array.
const KvViewAdjustment trustedHostSteps[] = {
    {KvViewStep::NoEditButton},
    end,
};
// The rows are in display order, not OID order: the mask (.4) comes before Row Status (.3), which
// sits at zero-based position 3. That is the number this page passes after the rows.
const KvViewPage trustedHost[] = {
    {nullptr, KvViewForm::List, MVT_UMV, 1, trustedHostRows, 3, trustedHostSteps},
};

const KvOptionRow deleteAllRows[] = {{1, "none"}, {2, "start"}, {0, nullptr}};
// A two-choice list of its own, used only by the Delete All Trusted Host row.
const KvOptionList deleteAll(deleteAllRows);
const KvSNMPVarDesc deleteAllTrustedRows[] = {
    KvRow("1.3.6.1.4.1.32473.12.1.2.10.2", "Delete All Trusted Host", integer, rw, &deleteAll),
    KvEndRows(),
};
const KvViewPage deleteAllTrusted[] = {
    {nullptr, KvViewForm::Editor, SVT_SV, 0, deleteAllTrustedRows, -1, nullptr},
};

// --- Basic Configuration > Save Changes ------------------------------------
const KvSNMPVarDesc saveChangesRows[] = {
    KvRow("1.3.6.1.4.1.32473.12.1.2.6", "Save", integer, rw, &saveOptions),
    KvEndRows(),
};
// Same OID and option list as the Save row in Basic Management, shown here on its own page.
const KvViewPage saveChanges[] = {
    {nullptr, KvViewForm::Editor, SVT_SV, 0, saveChangesRows, -1, nullptr},
};

// These entries are positional: path, title, a flag set to false in every entry, and the page
// array. The two trusted host paths go one menu level deeper than the others.
const KvViewEntry views[] = {
    {"Basic Configuration > Agent Management > Basic Management", "Basic Management", false,
     basicManagement},
    {"Basic Configuration > Agent Management > Console Mode Control", "Console Mode Control", false,
     consoleMode},
    {"Basic Configuration > Agent Management > ARP Clear All State", "ARP Clear All State: ", false,
     arpClear},
    {"Basic Configuration > Agent Management > FDB Clear All State", "FDB Clear All State: ", false,
     fdbClear},
    {"Basic Configuration > Agent Management > Trusted Host > Trusted Host Table", "Trusted Host Table",
     false, trustedHost},
    {"Basic Configuration > Agent Management > Trusted Host > Delete All State",
     "Delete All Trusted Host: ", false, deleteAllTrusted},
    {"Basic Configuration > Save Changes", "Save Changes", false, saveChanges},
};

} // namespace

// Returns the view table as a span. The array has static storage duration, so the span stays valid
// after the call.
std::span<const KvViewEntry> KvManagementViews()
{
    return views;
}
