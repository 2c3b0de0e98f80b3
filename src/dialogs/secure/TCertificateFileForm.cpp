#include "dialogs/secure/TCertificateFileForm.h"

#include "dialogs/kit/KvCheckedFields.h"

#include "snmp/KvRequestSteps.h"
#include "support/KvFieldRules.h"
#include "support/KvOptionList.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

#include <algorithm>

namespace {

const KvOptionRow controlRows[] = {{1, "other"}, {2, "inactive"}, {3, "start"}, {4, "delete"}, {0, nullptr}};
const KvOptionRow statusRows[] = {{1, "none"}, {2, "rsa"}, {3, "dsa"}, {0, nullptr}};
const KvOptionList fileControl(controlRows);
const KvOptionList showStatus(statusRows);

using Row = TCertificateFileForm::Row;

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

constexpr KvCheckedField fields[] = {
    {Row::Address, "IP Address", "edtIPAddress", "%s{l16}", true},
    {Row::FilePath, "File Path", "edtFilePath", "%s{l64}", true},
    {Row::KeyFilePath, "Key File Path", "edtKeyFilePath", "%s{l64}", true},
    {Row::Control, "File Control", "cbxFileControl", nullptr, true},
    {Row::ShowStatus, "Show Status", "edtShowStatus", "%s", false},
};

} // namespace

TCertificateFileForm::TCertificateFileForm(QWidget *owner)
    : KvFeatureDialog(owner)
    , m_binding(AddBinding(rows, SVT_SV, 0))
{
    setWindowTitle(QStringLiteral("SSL Certificate File"));
    m_binding.asynchronous = 0;
    auto *outer = new QHBoxLayout(Content());
    auto *grid = new QGridLayout;
    outer->addLayout(grid, 1);
    const KvCheckedFieldGrid built = KvBuildCheckedFields(*this, m_binding, grid, fields);
    for (QWidget *control : built.controls)
        m_edits.push_back(qobject_cast<QLineEdit *>(control));
    for (QCheckBox *box : built.boxes)
        if (box)
            m_includes.push_back(box);
    m_control = qobject_cast<QComboBox *>(built.controls[Row::Control]);
    m_edits[Row::ShowStatus]->setReadOnly(true);

    auto *buttons = new QVBoxLayout;
    outer->addLayout(buttons);
    AddButton(buttons, QStringLiteral("Set Checked "), QStringLiteral("btnSet"), [this] { SetChecked(); });
    AddButton(buttons, QStringLiteral("Check All"), QStringLiteral("btnCheckAll"), [this] { SetIncludeBoxes(true); });
    AddButton(buttons, QStringLiteral("Clear All"), QStringLiteral("btnClearAll"), [this] { SetIncludeBoxes(false); });
    AddButton(buttons, QStringLiteral("Refresh"), QStringLiteral("btnRefresh"), [this] { Refresh(); });
    buttons->addStretch(1);
    resize(520, 220);
    Refresh();
}

QLineEdit *TCertificateFileForm::Edit(int row) const
{
    return m_edits.at(row);
}

void TCertificateFileForm::Refresh()
{
    ReadBinding(m_binding);
    SetIncludeBoxes(false);
}

void TCertificateFileForm::SetChecked()
{
    if (IncludeBox(Row::Address)->isChecked() && !KvIsDottedQuad(Edit(Row::Address)->text().toStdString()))
        return void(Refuse("Please input a valid ip", Edit(Row::Address)));
    // Nothing checked: nothing to write.
    if (std::none_of(m_includes.begin(), m_includes.end(), [](QCheckBox *box) { return box && box->isChecked(); }))
        return;
    const bool sent = RunStep([this] {
        KvColumnExclusion unchecked(m_binding.request.variables);
        ExcludeUnchecked(m_binding, unchecked);
        return m_binding.Set(false, true);
    });
    // A write that could not be sent keeps the fields as typed.
    if (sent)
        Refresh();
}
