/*
 * Describes the certificate file download as a constant layout for the scalar dialog kit. The kit
 * builds the edits, include boxes and buttons from it. The values are read once when the dialog
 * opens. The only code of its own is CheckValues: it refuses a checked address that is not a
 * dotted quad before anything is written.
 */
#include "dialogs/secure/TCertificateFileForm.h"

#include "support/KvFieldRules.h"
#include "support/KvOptionList.h"

#include <QCheckBox>
#include <QLineEdit>

namespace {

// Each row pairs a value with the name shown. The {0, nullptr} row ends the table.
const KvOptionRow controlRows[] = {{1, "other"}, {2, "inactive"}, {3, "start"}, {4, "delete"}, {0, nullptr}};
const KvOptionRow statusRows[] = {{1, "none"}, {2, "rsa"}, {3, "dsa"}, {0, nullptr}};
const KvOptionList fileControl(controlRows);
const KvOptionList showStatus(statusRows);

using Row = TCertificateFileForm::Row;
using enum KvScalarAction;

constexpr KvSNMPVarDesc rows[] = {
    KvRow("1.3.6.1.4.1.32473.12.7.2.1", "Certificate File IP Address", KvSyntax::ipaddress, KvAccess::readwrite),
    KvRow("1.3.6.1.4.1.32473.12.7.2.2", "Certificate File Path", KvSyntax::displaystr, KvAccess::readwrite),
    KvRow("1.3.6.1.4.1.32473.12.7.2.3", "Certificate Key File Path", KvSyntax::displaystr, KvAccess::readwrite),
    KvRow("1.3.6.1.4.1.32473.12.7.2.4", "Certificate File Control", KvSyntax::integer, KvAccess::readwrite,
          &fileControl),
    KvRow("1.3.6.1.4.1.32473.12.7.2.5", "Certificate File Show Status", KvSyntax::integer, KvAccess::readonly,
          &showStatus),
    KvEndRows(),
};

// Show Status has no include box and is read-only, as its variable is, so it is only shown.
constexpr KvScalarField fields[] = {
    {Row::Address, "edtIPAddress", "%s{l16}", "chkIPAddress", "IP Address"},
    {Row::FilePath, "edtFilePath", "%s{l64}", "chkFilePath", "File Path"},
    {Row::KeyFilePath, "edtKeyFilePath", "%s{l64}", "chkKeyFilePath", "Key File Path"},
    {Row::Control, "cbxFileControl", nullptr, "chkFileControl", "File Control"},
    {Row::ShowStatus, "edtShowStatus", "%s", nullptr, "Show Status", KvFieldLook::ReadOnly},
};

constexpr KvScalarButton buttons[] = {
    {"Set Checked ", "btnSet", SetChecked},
    {"Check All", "btnCheckAll", CheckAll},
    {"Clear All", "btnClearAll", ClearChecks},
    {"Refresh", "btnRefresh", Refresh},
};

constexpr KvScalarLayout kLayout{
    .title = "SSL Certificate File",
    .rows = rows,
    .fields = fields,
    .buttons = buttons,
    .asynchronous = false,
    .size = {520, 220},
};

} // namespace

TCertificateFileForm::TCertificateFileForm(QWidget *owner)
    : KvScalarDialog(owner, kLayout)
{
    // Fills the fields from the device as soon as the dialog exists.
    Refresh();
}

bool TCertificateFileForm::CheckValues()
{
    // Only a checked address is tested. An unchecked one is not written, so whatever text it holds
    // does not matter.
    if (IncludeBox(Row::Address)->isChecked() && !KvIsDottedQuad(Edit(Row::Address)->text().toStdString()))
        return Refuse("Please input a valid ip", Edit(Row::Address));
    return true;
}
