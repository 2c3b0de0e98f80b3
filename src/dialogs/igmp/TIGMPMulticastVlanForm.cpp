#include "dialogs/igmp/TIGMPMulticastVlanForm.h"

#include "dialogs/igmp/KvSnoopingTexts.h"
#include "dialogs/igmp/TIGMPMulticastVLANGroupAddForm.h"
#include "platform/KvPlatform.h"
#include "snmp/KvRequestSteps.h"
#include "views/catalogue/KvViewOptionSets.h"

#include <QComboBox>
#include <QLineEdit>

namespace {

using Column = TIGMPMulticastVlanForm::Column;
using namespace KvSyntax;

constexpr KvSNMPVarDesc rows[] = {
    KvRow("1.3.6.1.4.1.32473.11.113.1.5.2.7.9.1.1", "VLAN ID", integer, KvAccess::notaccess),
    KvRow("1.3.6.1.4.1.32473.11.113.1.5.2.7.9.1.2", "From IP", ipaddress, KvAccess::notaccess),
    KvRow("1.3.6.1.4.1.32473.11.113.1.5.2.7.9.1.3", "To IP", ipaddress, KvAccess::notaccess),
    KvRow("1.3.6.1.4.1.32473.11.113.1.5.2.7.9.1.4", "Status", integer, KvAccess::readwrite, &KvViewOptionSets::D),
    KvEndRows(),
};

constexpr KvTableLayout kLayout{
    .title = "IGMP Multicast VLAN Group",
    .rows = rows,
    .indexCount = 3,
    .buttons = {.refresh = "btnRefresh", .add = "btnAdd", .del = "btnDelete", .close = "btnClose"},
    .rowStatusColumn = Column::Status,
    .counter = "lblCount",
    .counterCaption = "Samples",
};

// How long Delete waits for a stopped walk to end.
constexpr int StopWaitMs = 10000;

} // namespace

TIGMPMulticastVlanForm::TIGMPMulticastVlanForm(QWidget *owner, const QString &address)
    : KvTableDialog(owner, kLayout)
    , m_editor(new TIGMPMulticastVLANGroupAddForm(*this))
    , m_address(address)
{
    Binding().BindEdits(Column::Vlan, "%i{n2x4094l4}", {m_editor->VlanEdit()});
    Binding().BindEdits(Column::FromIp, "%s", {m_editor->FromEdit()});
    Binding().BindEdits(Column::ToIp, "%s", {m_editor->ToEdit()});
    Binding().BindDropDownList(Column::Status, m_editor->StatusList());
    resize(520, 420);
    Open();
}

void TIGMPMulticastVlanForm::Refresh()
{
    Binding().request.alive = true;
    if (Binding().busy)
        return;
    Read();
    ResetEditor();
}

void TIGMPMulticastVlanForm::Add()
{
    Binding().request.alive = false;
    m_editor->setWindowTitle(QStringLiteral("IGMP Multicast VLAN Group (Add): ") + m_address);
    m_editor->Prepare();
    m_editor->exec();
}

bool TIGMPMulticastVlanForm::AddressValid(QLineEdit *edit, const char *emptyMessage)
{
    const std::string text = edit->text().toStdString();
    const char *refusal = text.empty() ? emptyMessage : KvMulticastIpRefusal(text);
    if (!refusal)
        return true;
    KvMessageBox(refusal, m_editor);
    edit->setFocus();
    return false;
}

void TIGMPMulticastVlanForm::AddGroup()
{
    if (m_editor->VlanEdit()->text().isEmpty()) {
        KvMessageBox("VLAN ID can't be empty.", m_editor);
        m_editor->VlanEdit()->setFocus();
        return;
    }
    if (!AddressValid(m_editor->FromEdit(), "Form IP can't be empty.")
        || !AddressValid(m_editor->ToEdit(), "To IP can't be empty."))
        return;
    m_editor->StatusList()->setCurrentIndex(
        m_editor->StatusList()->findText(QString::fromUtf8(KvViewOptionSets::CreateAndGo)));
    WriteRow([](KvColumnExclusion &) { return true; });
    m_editor->accept();
}

void TIGMPMulticastVlanForm::Delete()
{
    if (!RowSelected())
        return;
    Binding().request.alive = false;
    Binding().WaitUntilIdle(StopWaitMs);
    if (!TargetSelectedRow())
        return;
    m_editor->StatusList()->setCurrentIndex(
        m_editor->StatusList()->findText(QString::fromUtf8(KvViewOptionSets::Destroy)));
    WriteRow([this](KvColumnExclusion &exclusion) {
        KeepIndexesAndRowStatus(exclusion);
        return true;
    });
}
