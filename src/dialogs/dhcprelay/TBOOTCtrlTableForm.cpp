#include "dialogs/dhcprelay/TBOOTCtrlTableForm.h"

#include "binding/KvSNMPListModel.h"
#include "dialogs/dhcprelay/TNewBootpCtrlForm.h"
#include "platform/KvPlatform.h"
#include "snmp/KvRequestSteps.h"
#include "support/KvFieldRules.h"
#include "views/catalogue/KvViewOptionSets.h"

#include <QLineEdit>

namespace {

using Column = TBOOTCtrlTableForm::Column;

constexpr KvSNMPVarDesc rows[] = {
    KvRow("1.3.6.1.4.1.32473.12.42.3.1.1.1", "Interface Name", KvSyntax::displaystr, KvAccess::notaccess),
    KvRow("1.3.6.1.4.1.32473.12.42.3.1.1.2", "DHCP Server IP", KvSyntax::ipaddress, KvAccess::notaccess),
    KvRow("1.3.6.1.4.1.32473.12.42.3.1.1.3", "Row Status", KvSyntax::integer, KvAccess::readwrite, &KvViewOptionSets::D),
    KvEndRows(),
};

constexpr KvTableField fields[] = {
    {.column = Column::RowStatus, .control = "ComboBox1", .hidden = true},
};

constexpr KvTableLayout kLayout{
    .title = "DHCP Relay Control",
    .rows = rows,
    .indexCount = 2,
    .fields = fields,
    .buttons = {.refresh = "btnRefresh", .add = "btnAdd", .del = "btnDelete", .close = "btnClose"},
    .rowStatusColumn = Column::RowStatus,
    .portPages = {},
};

} // namespace

TBOOTCtrlTableForm::TBOOTCtrlTableForm(QWidget *owner, const QString &address)
    : KvTableDialog(owner, kLayout)
    , m_editor(new TNewBootpCtrlForm(*this))
    , m_address(address)
{
    Binding().BindEdits(Column::InterfaceName, "%s", {m_editor->NameEdit()});
    Binding().BindEdits(Column::ServerAddress, "%s", {m_editor->ServerEdit()});
    resize(480, 360);
    Open();
}

void TBOOTCtrlTableForm::Add()
{
    m_editor->setWindowTitle(QStringLiteral("New DHCP Control: ") + m_address);
    m_editor->Prepare();
    m_editor->exec();
}

void TBOOTCtrlTableForm::AddEntry()
{
    QLineEdit *name = m_editor->NameEdit();
    QLineEdit *server = m_editor->ServerEdit();
    if (name->text().isEmpty())
        return void(Refuse("Interface Name is needed.", name));
    if (!KvIsDottedQuad(server->text().toStdString())) {
        KvMessageBox("Please input a valid ip", m_editor);
        return void(Refuse("Please input a valid IP address.", server));
    }
    int listed = 0;
    if (const KvSNMPListModel *model = Binding().ListModel())
        for (int row = 0; row < model->rowCount(); ++row)
            listed += model->Cell(row, Column::InterfaceName) == name->text().toStdString();
    if (listed >= MaxServers) {
        KvMessageBox("One interface can support four bootp servers at most.", m_editor, KvMsgButtons::Ok,
                     KvMsgIcon::Warning);
        return;
    }
    SetRowStatus(KvViewOptionSets::CreateAndGo);
    WriteRow([](KvColumnExclusion &) { return true; });
    name->clear();
    server->clear();
    m_editor->accept();
}

void TBOOTCtrlTableForm::Delete()
{
    WriteDestroy();
}
