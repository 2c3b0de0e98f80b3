/*
 * Edits the agent's update-file entries, with eleven columns from the index to an IPv6 address.
 * Only fields whose include box is checked are ever sent. Option lists map the device's numbers to
 * names for the four enumerated columns. EditRow validates the checked fields: the IPv4 address
 * first, then the text fields in textFields order. It stops when no box is checked, otherwise
 * writes the index plus the checked columns, then unchecks every box. Add and Delete do nothing.
 */
#include "dialogs/updatefiles/TfrmAgentSupportedUpdateFiles.h"

#include "snmp/KvRequestSteps.h"
#include "support/KvFieldRules.h"
#include "support/KvOptionList.h"

#include <QCheckBox>
#include <QLineEdit>

#include <algorithm>
#include <iterator>

namespace {

using Column = TfrmAgentSupportedUpdateFiles::Column;

// Each list ends with a {0, nullptr} entry. The numbers are what the device stores and the names
// are what the lists show.
const KvOptionRow transferTypeRows[] = {{2, "network-load"}, {3, "out-of-band-load"}, {0, nullptr}};
const KvOptionRow loadTypeRows[] = {{2, "upload"}, {3, "download"}, {0, nullptr}};
const KvOptionRow controlRows[] = {
    {2, "inactive"}, {3, "start"}, {4, "delete"}, {5, "config-as-bootup-fw"}, {0, nullptr}};
const KvOptionRow incrementRows[] = {{1, "true"}, {2, "false"}, {0, nullptr}};
const KvOptionList transferType(transferTypeRows);
const KvOptionList loadType(loadTypeRows);
const KvOptionList control(controlRows);
const KvOptionList increment(incrementRows);

// The entries follow the Column enum, so Ipv6Address, value 10, is the eleventh entry.
const KvSNMPVarDesc rows[] = {
    KvRow("1.3.6.1.4.1.32473.12.1.2.1.1.1", "File Index", KvSyntax::integer, KvAccess::notaccess),
    KvRow("1.3.6.1.4.1.32473.12.1.2.1.1.2", "File Description", KvSyntax::displaystr, KvAccess::readwrite),
    KvRow("1.3.6.1.4.1.32473.12.1.2.1.1.3", "File Address", KvSyntax::ipaddress, KvAccess::readwrite),
    KvRow("1.3.6.1.4.1.32473.12.1.2.1.1.4", "File Transfer Type", KvSyntax::integer, KvAccess::readwrite,
          &transferType),
    KvRow("1.3.6.1.4.1.32473.12.1.2.1.1.5", "File", KvSyntax::displaystr, KvAccess::readwrite),
    KvRow("1.3.6.1.4.1.32473.12.1.2.1.1.6", "File Locate ID", KvSyntax::integer, KvAccess::readwrite),
    KvRow("1.3.6.1.4.1.32473.12.1.2.1.1.7", "File Load Type", KvSyntax::integer, KvAccess::readwrite, &loadType),
    KvRow("1.3.6.1.4.1.32473.12.1.2.1.1.8", "File Control", KvSyntax::integer, KvAccess::readwrite, &control),
    KvRow("1.3.6.1.4.1.32473.12.1.2.1.1.9", "File BIncrement", KvSyntax::integer, KvAccess::readwrite, &increment),
    KvRow("1.3.6.1.4.1.32473.12.1.2.1.1.10", "Multiple Image Control ID", KvSyntax::integer, KvAccess::readwrite),
    KvRow("1.3.6.1.4.1.32473.12.1.2.1.1.12", "File IPv6 Address", KvSyntax::ipv6address, KvAccess::readwrite),
    KvEndRows(),
};

// Index has no include box, so Included never adds it; EditRow's write keeps it explicitly
// instead. The four combo-box fields have no text constraint and are not checked for emptiness.
constexpr KvTableField fields[] = {
    {Column::Index, "ED_Index", "%s", nullptr, "File Index"},
    {Column::Description, "ED_Description", "%s{l64}", "chk_FileDscr", " File Description"},
    {Column::Address, "ED_IPAddress", "%s{l16}", "chk_FileAddr", " File Address"},
    {Column::TransferType, "CBox_TransferType", nullptr, "chk_FileTransferType", " File Transfer Type"},
    {Column::Name, "ED_Name", "%s{l128}", "chk_File", " File Name"},
    {Column::LocateId, "ED_LocateID", "%i{n1x16}", "chk_FileLocateId", " File Locate ID"},
    {Column::LoadType, "CBox_LoadType", nullptr, "chk_FileLoadType", " File Load Type"},
    {Column::FileControl, "CBox_Control", nullptr, "chk_FileCtrl", " File Control"},
    {Column::Increment, "CBox_FileBIncrement", nullptr, "chk_FileBIncrement", " File BIncrement"},
    {Column::ImageControlId, "ED_MultipleImageControlID", "%s", "chk_FileCtrlID", " Multiple Image Control ID"},
    {Column::Ipv6Address, "edt_FileIPv6Addr", "%s{l32f}", "chk_FileIPv6Addr", " File IPv6 Address"},
};

const KvTableLayout kLayout{
    .title = "Agent Supported Update Files",
    .rows = rows,
    .indexCount = 1,
    .fields = fields,
    .buttons = {.refresh = "btnRefresh", .edit = "btnSet", .close = "btnClose", .editCaption = "Set"},
    .ports = {},
    .counter = {.name = "ST_Count"},
    .asynchronous = true,
    .growsOffStandardDpi = true,
};

// The text fields whose box, when checked, needs a value, in the order they are tested.
constexpr Column textFields[] = {Column::Description, Column::Name, Column::Ipv6Address, Column::LocateId,
                                 Column::ImageControlId};

} // namespace

TfrmAgentSupportedUpdateFiles::TfrmAgentSupportedUpdateFiles(QWidget *owner)
    : KvTableDialog(owner, kLayout)
{
    resize(720, 560);
    Open();
    // The IPv6 address is typed as its 32 digits: all of them in view.
    QLineEdit *ipv6 = Edit(Column::Ipv6Address);
    // The width of 33 'D' characters in the field's own font fits the 32 digits plus one spare,
    // and it scales with the font.
    ipv6->setMinimumWidth(ipv6->fontMetrics().horizontalAdvance(QString(33, QLatin1Char('D'))));
}

void TfrmAgentSupportedUpdateFiles::ClearEditor()
{
    KvTableDialog::ClearEditor();
    // The option lists and port views are cleared along with the base editor fields.
    ClearListsAndPorts();
}

bool TfrmAgentSupportedUpdateFiles::CheckedFieldsValid()
{
    // The address is tested only when its box is checked. For example, "10.0.0" with the box
    // checked is refused and focus goes to the address field.
    if (Included(Column::Address) && !KvIsDottedQuad(Text(Column::Address)))
        return Refuse("Please input a valid ip", Control(Column::Address));
    // The first checked empty field in textFields order is the one reported. If Description and
    // Name are both checked and empty, the refusal points at Description.
    for (Column column : textFields)
        if (Included(column) && Text(column).empty())
            return Refuse("Some checked field is empty!", Control(column));
    return true;
}

void TfrmAgentSupportedUpdateFiles::UncheckAll()
{
    for (const KvTableField &field : fields)
        if (QCheckBox *box = Include(field.column))
            box->setChecked(false);
}

void TfrmAgentSupportedUpdateFiles::EditRow()
{
    // The row test comes first, so validation never runs, and never refuses, without a selected
    // row.
    if (!RowSelected() || !CheckedFieldsValid())
        return;
    // Only the checked fields travel; with none checked nothing is sent (the
    // index alone is no column to write).
    if (std::none_of(std::begin(fields), std::end(fields),
                     [this](const KvTableField &field) { return Included(field.column); }))
        return;
    // ExcludeUnless keeps the index, which identifies the row's instance, plus each checked
    // column. For example, checking only File Control set to "start" sends just the index and File
    // Control.
    WriteRow([this](KvColumnExclusion &exclusion) {
        exclusion.ExcludeUnless([this](int row) { return row == Column::Index || Included(row); });
        return true;
    });
    // The boxes are unchecked after every write attempt, whatever WriteRow returned.
    UncheckAll();
}
