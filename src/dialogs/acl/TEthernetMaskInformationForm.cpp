/*
 * Sets up the Ethernet profile dialog on KvAclProfileDialog. Both constructors end in the
 * protected one. It stores the VLAN mask column (or -1) and the starting position of the row
 * status list, then sizes and opens the dialog; the CPU-interface variant calls it with its own
 * layout. ChecksAfterRowStatus refuses a missing ID, a busy binding, a bad MAC address for the
 * selected MAC state, or a bad VLAN mask. SelectColumns leaves out of the request every column
 * that is unset, empty or not used by the MAC state, and on destroy every column after the ID up
 * to the row status.
 */
#include "dialogs/acl/TEthernetMaskInformationForm.h"

#include "dialogs/acl/KvAclOptions.h"
#include "snmp/KvRequestSteps.h"
#include "support/KvFieldRules.h"
#include "views/catalogue/KvViewOptionSets.h"

namespace {

using KvViewOptionSets::A;
using KvViewOptionSets::E;

// The enumerators follow the order of rows, not the OID endings. VlanMask is 7 with an OID ending
// in 12, and it sits before RowStatus (8). Because of that position, the destroy loop in
// SelectColumns also drops the VLAN mask.
enum Column { Id, UseVlan, MacState, SourceMac, DestinationMac, Use8021p, UseEthType, VlanMask, RowStatus };

constexpr KvSNMPVarDesc rows[] = {
    KvRow("1.3.6.1.4.1.32473.12.9.2.1.1.1", "Ethernet Mask ID ", KvSyntax::integer, KvAccess::notaccess),
    KvRow("1.3.6.1.4.1.32473.12.9.2.1.1.2", "Use VLAN", KvSyntax::integer, KvAccess::readwrite, &A),
    KvRow("1.3.6.1.4.1.32473.12.9.2.1.1.3", "MAC Address Mask State", KvSyntax::integer, KvAccess::readwrite, &KvAclOptions::MacMaskState),
    KvRow("1.3.6.1.4.1.32473.12.9.2.1.1.4", "MAC Address Mask Sourcc", KvSyntax::macaddress, KvAccess::readwrite),
    KvRow("1.3.6.1.4.1.32473.12.9.2.1.1.5", "MAC Address Mask Destination", KvSyntax::macaddress, KvAccess::readwrite),
    KvRow("1.3.6.1.4.1.32473.12.9.2.1.1.6", "Use 802.1p", KvSyntax::integer, KvAccess::readwrite, &A),
    KvRow("1.3.6.1.4.1.32473.12.9.2.1.1.7", "Use Ethernet Type", KvSyntax::integer, KvAccess::readwrite, &A),
    KvRow("1.3.6.1.4.1.32473.12.9.2.1.1.12", "VLAN Mask", KvSyntax::octetstr, KvAccess::readwrite),
    KvRow("1.3.6.1.4.1.32473.12.9.2.1.1.8", "Row Status", KvSyntax::integer, KvAccess::readwrite, &E),
    KvEndRows(),
};

constexpr KvTableField fields[] = {
    {Id, "IDEdit", "%i{n1x512l3}"},
    {UseVlan, "UseVLanComBo"},
    {MacState, "MacMaskStateComBo"},
    {SourceMac, "MacAddMaskSourceEdit", "%s"},
    {DestinationMac, "MacMaskDstEdit", "%s"},
    {Use8021p, "Use8021pComBo"},
    {UseEthType, "UseEthTypeCombo"},
    {VlanMask, "edt_vlanmask", "%s{l4f}"},
    {RowStatus, "RowStatusComBo"},
};

constexpr KvTableLayout kLayout{
    .title = "Ethernet Mask",
    .rows = rows,
    .indexCount = 1,
    .fields = fields,
    .buttons = {.refresh = "BT_Get", .add = "AddBtn", .del = "BT_Delete"},
    .rowStatusColumn = RowStatus,
    .notComplete = "Get data not complet",
};

constexpr KvAclProfileTexts kTexts{
    .duplicate = "There is already a record with the same Ethernet Mask ID. Please modified it.",
};

} // namespace

// Uses this file's table, with VlanMask as the mask column, and opens the Row Status list on its
// first entry.
TEthernetMaskInformationForm::TEthernetMaskInformationForm(QWidget *owner)
    : TEthernetMaskInformationForm(owner, kLayout, VlanMask, 0)
{
}

// Unlike the Ethernet rule form, this shared constructor calls Open() itself, so the variant gets
// an opened dialog as soon as its base is built.
TEthernetMaskInformationForm::TEthernetMaskInformationForm(QWidget *owner, const KvTableLayout &tableLayout,
                                                           int vlanMaskColumn, int rowStatusDefault)
    : KvAclProfileDialog(owner, tableLayout, kTexts)
    , m_vlanMaskColumn(vlanMaskColumn)
    , m_rowStatusDefault(rowStatusDefault)
{
    resize(720, 520);
    Open();
}

void TEthernetMaskInformationForm::SetDefaults()
{
    // The four flag lists open on their first entry.
    for (int column : {UseVlan, Use8021p, MacState, UseEthType})
        SetPosition(column, 0);
    // The row status column comes from the layout and its position from the constructor, so the
    // variant's own row status column and default are used.
    SetPosition(Layout().rowStatusColumn, m_rowStatusDefault);
}

bool TEthernetMaskInformationForm::ChecksAfterRowStatus()
{
    // Checked in order: a missing ID, then a busy binding, then the MAC addresses, then the VLAN
    // mask. A busy binding returns false with the layout's notComplete message handed to
    // RequireIdle rather than to Refuse.
    if (Text(Id).empty())
        return Refuse("Mask ID must be set", Control(Id));
    if (!RequireIdle(Binding(), Layout().notComplete))
        return false;
    const std::string state = Text(MacState);
    // dst-src-mac-addr sets both flags. Any other state, including an empty one, sets neither, and
    // then no address is checked.
    const bool destination = state == "dst-mac-addr" || state == "dst-src-mac-addr";
    const bool source = state == "src-mac-addr" || state == "dst-src-mac-addr";
    for (const auto &[column, applies] : {std::pair{DestinationMac, destination}, std::pair{SourceMac, source}}) {
        const std::string mac = Text(column);
        // An empty address passes. Only a non-empty address in a state that uses it has to be
        // valid MAC address text.
        if (applies && !mac.empty() && !KvIsAddressText(KvAddressType::Mac, mac))
            return Refuse("Invalid MAC Address", Control(column));
    }
    // Four hexadecimal digits are the mask's two octets; any other text
    // would go out as a mask of zeros.
    if (m_vlanMaskColumn >= 0 && !Text(m_vlanMaskColumn).empty() && !KvIsHexDigits(Text(m_vlanMaskColumn), 4))
        return Refuse("Invalid Mask!", Control(m_vlanMaskColumn));
    return true;
}

bool TEthernetMaskInformationForm::SelectColumns(KvColumnExclusion &exclusion)
{
    // A negative list position leaves the column out of the request.
    if (Position(UseVlan) < 0)
        exclusion.Exclude(UseVlan);
    if (Position(Use8021p) < 0)
        exclusion.Exclude(Use8021p);
    const std::string state = Text(MacState);
    // An empty or other state drops the state and both addresses. dst-mac-addr drops the source,
    // src-mac-addr drops the destination, and dst-src-mac-addr keeps both.
    if (state.empty() || state == "other") {
        for (int column : {MacState, SourceMac, DestinationMac})
            exclusion.Exclude(column);
    } else if (state == "dst-mac-addr") {
        exclusion.Exclude(SourceMac);
    } else if (state == "src-mac-addr") {
        exclusion.Exclude(DestinationMac);
    }
    // Empty addresses are dropped whatever the state. With dst-src-mac-addr and only a destination
    // filled in, only the destination goes out.
    if (Text(DestinationMac).empty())
        exclusion.Exclude(DestinationMac);
    if (Text(SourceMac).empty())
        exclusion.Exclude(SourceMac);
    if (Position(UseEthType) < 0)
        exclusion.Exclude(UseEthType);
    if (m_vlanMaskColumn >= 0 && Text(m_vlanMaskColumn).empty())
        exclusion.Exclude(m_vlanMaskColumn);
    // On destroy, every column from UseVlan (1) up to, but not including, the row status column is
    // dropped, so the request carries only the ID and the row status.
    if (RowStatusOn(KvViewOptionSets::Destroy))
        for (int column = UseVlan; column < Layout().rowStatusColumn; ++column)
            exclusion.Exclude(column);
    return true;
}
