/*
 * Edits the device's port-trunk table on top of KvTableDialog. Index, type and row status come
 * from the layout's fields, and member and active ports come from two port pages. The master port
 * is typed as a port within unit 1 but stored as a global port number in a hidden edit bound to
 * the Master column; EditorStateChanged turns the stored number back into the typed one. Add and
 * EditRow set the hidden unit to 1, run their checks in order and write the row. Delete writes a
 * destroy.
 */
#include "dialogs/trunk/TPortTrunkForm.h"

#include "dialogs/trunk/KvPortNumbers.h"
#include "panel/PortUnitFormUnit.h"
#include "platform/KvPlatform.h"
#include "snmp/KvRequestSteps.h"
#include "support/KvOptionList.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>

namespace {

const KvOptionRow typeRows[] = {{1, "static"}, {2, "lacp"}, {0, nullptr}};
// Add sets createAndGo by name through SetRowStatus before writing a new row.
const KvOptionRow stateRows[] = {{1, "active"}, {2, "notInService"}, {4, "createAndGo"}, {6, "destroy"}, {0, nullptr}};
const KvOptionList trunkType(typeRows);
const KvOptionList trunkState(stateRows);

enum Column { Index, Master, Members, Type, ActivePorts, State, FloodingPort };

constexpr KvSNMPVarDesc rows[] = {
    KvRow("1.3.6.1.4.1.32473.11.113.1.5.2.4.3.1.1", "Index", KvSyntax::integer, KvAccess::notaccess),
    KvRow("1.3.6.1.4.1.32473.11.113.1.5.2.4.3.1.2", "Master Port", KvSyntax::integer, KvAccess::readwrite),
    KvRow("1.3.6.1.4.1.32473.11.113.1.5.2.4.3.1.3", "Port List", KvSyntax::bitstr, KvAccess::readwrite),
    KvRow("1.3.6.1.4.1.32473.11.113.1.5.2.4.3.1.4", "Type", KvSyntax::integer, KvAccess::readwrite, &trunkType),
    KvRow("1.3.6.1.4.1.32473.11.113.1.5.2.4.3.1.5", "Active Port", KvSyntax::bitstr, KvAccess::readonly),
    KvRow("1.3.6.1.4.1.32473.11.113.1.5.2.4.3.1.6", "State", KvSyntax::integer, KvAccess::readwrite, &trunkState),
    KvRow("1.3.6.1.4.1.32473.11.113.1.5.2.4.3.1.7", "Flooding Port", KvSyntax::integer, KvAccess::readonly),
    KvEndRows(),
};

constexpr KvTableField fields[] = {
    {Index, "ED_Index", "%i{n1x13}", nullptr, "Index(1-13)"},
    {State, "Combo_State", nullptr, nullptr, "Status"},
    {Type, "Combo_Type", nullptr, nullptr, "Trunk Type"},
};

// Active Ports is a read-only column, and the constructor disables its page.
constexpr KvTablePortPage pages[] = {{Members, "Member Ports"}, {ActivePorts, "Active Ports"}};

constexpr KvTableLayout kLayout{
    .title = "Port Trunk",
    .rows = rows,
    .indexCount = 1,
    .fields = fields,
    .buttons = {.refresh = "btnRefresh", .add = "btnAdd", .edit = "btnSet", .del = "btnDelete", .close = "btnClose",
                .editCaption = "Set"},
    .rowStatusColumn = State,
    .ports = {.pages = pages},
    .fieldColumns = 2,
    .asynchronous = false,
};

// The one unit the dialog knows and its ports.
constexpr int KnownUnit = 1;
constexpr const char *KnownModel = "QSX-6120";
// MembersValid allows 2 to 8 checked members within the unit.
constexpr int MaxMembers = 8;
constexpr int MinMembers = 2;
constexpr uint32_t RequestTimeout = 300;

// Digits and backspace only; any other key beeps and goes nowhere.
class DigitKeys : public QObject
{
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() != QEvent::KeyPress)
            return QObject::eventFilter(watched, event);
        const auto *key = static_cast<QKeyEvent *>(event);
        const QString text = key->text();
        // Empty text covers keys such as arrows and modifiers, so navigation still works. The only
        // text keys let through are single digits and backspace.
        if (text.isEmpty() || key->key() == Qt::Key_Backspace || (text.size() == 1 && text[0].isDigit()))
            return false;
        // Returning true swallows the key after the beep.
        KvBeep();
        return true;
    }
};

QLineEdit *digitEdit(QWidget *parent, const char *name)
{
    auto *edit = new QLineEdit(parent);
    edit->setObjectName(QString::fromUtf8(name));
    edit->installEventFilter(new DigitKeys(edit));
    return edit;
}

} // namespace

TPortTrunkForm::TPortTrunkForm(QWidget *owner)
    : KvTableDialog(owner, kLayout)
{
    // This timeout applies to every request of the table binding.
    Binding().request.timeout = RequestTimeout;
    m_port = digitEdit(Content(), "PortEdit");
    m_unit = digitEdit(Content(), "UnitEdit");
    // The unit edit stays hidden; Add and EditRow set it to 1 before any check reads it.
    m_unit->hide();
    m_master = new QLineEdit(Content());
    m_master->setObjectName(QStringLiteral("ED_MasterPort"));
    m_master->hide();
    m_flooding = new QLabel(Content());
    m_flooding->setObjectName(QStringLiteral("ST_FloodingPort"));
    m_flooding->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    // The extra row goes below the field grid's last row, with the master port in columns 1 and 2
    // and the flooding port in columns 4 and 5.
    const int line = FieldGrid()->rowCount();
    FieldGrid()->addWidget(new QLabel(QStringLiteral("Master Port"), Content()), line, 1);
    FieldGrid()->addWidget(m_port, line, 2);
    FieldGrid()->addWidget(new QLabel(QStringLiteral("Flooding Port"), Content()), line, 4);
    FieldGrid()->addWidget(m_flooding, line, 5);
    // Only the hidden m_master is bound to the Master column. The visible m_port holds the port
    // within the unit.
    Binding().BindEdits(Master, "%i", {m_master});
    Binding().BindPart(FloodingPort, 0, KvSyntax::integer, nullptr, m_flooding);
    // The switch reports the active ports; they are not chosen here.
    PortsOf(ActivePorts)->parentWidget()->setEnabled(false);
    resize(720, 620);
    Open();
}

void TPortTrunkForm::ClearEditor()
{
    KvTableDialog::ClearEditor();
    m_unit->clear();
    m_port->clear();
    m_flooding->clear();
    // Every port page is cleared, including the disabled active page.
    for (TPortUitForm *ports : PortViews())
        ports->ClearAll();
}

void TPortTrunkForm::SetDefaults()
{
    // The lists open without a choice: a trunk type is the user's to pick.
    SetPosition(Type, -1);
    SetPosition(State, -1);
}

void TPortTrunkForm::EditorStateChanged()
{
    if (RowSelected())
        m_port->setText(KvPortNumbers::PortText(m_master->text().toInt()));
}

int TPortTrunkForm::MasterPort() const
{
    // Unit 1 and port 5 give 5. An empty unit reads as 0 and gives port - 64, which is why callers
    // set the unit first.
    return KvPortNumbers::Global(m_unit->text().toInt(), m_port->text().toInt());
}

bool TPortTrunkForm::MasterPortValid()
{
    const int port = m_port->text().toInt();
    // toInt gives 0 for text that is not a number, so this also catches non-numeric input.
    if (port <= 0)
        return Refuse(BadMasterText, m_port);
    if (m_unit->text().toInt() != KnownUnit)
        return Refuse(BadMasterText);
    if (port > ModelPortCount(QString::fromUtf8(KnownModel)))
        return Refuse(BadMasterText, m_port);
    return true;
}

bool TPortTrunkForm::MembersValid()
{
    const auto &boxes = PortsOf(Members)->CheckBoxList();
    const int first = KvPortNumbers::Global(m_unit->text().toInt(), 1) - 1;
    int checked = 0;
    // Only the boxes of the unit's 64 ports are counted; unit 1 scans indexes 0 to 63.
    for (int k = first; k < first + KvPortNumbers::PerUnit && k < boxes.size(); ++k) {
        if (!boxes[k]->isChecked())
            continue;
        if (++checked > MaxMembers) {
            // The ninth checked box found is unchecked before the refusal.
            boxes[k]->setChecked(false);
            return Refuse("The trunk member can't over eight!");
        }
    }
    return checked >= MinMembers || Refuse("You must choose at least two members!");
}

bool TPortTrunkForm::MasterIsMember()
{
    const auto &boxes = PortsOf(Members)->CheckBoxList();
    const int master = MasterPort();
    // The box index is master - 1, so master port 1 is box 0. A master outside the list is
    // refused.
    return (master >= 1 && master <= boxes.size() && boxes[master - 1]->isChecked())
        || Refuse("Master port must be checked.", m_port);
}

void TPortTrunkForm::Add()
{
    m_unit->setText(QStringLiteral("1"));
    if (Text(Index).empty())
        return void(Refuse("The index should not be empty.", Control(Index)));
    if (IsListed(Binding(), Index, Text(Index)))
        return void(Refuse("The Index must be different!", Control(Index)));
    if (m_port->text().isEmpty())
        return void(Refuse("The Port should not be empty.", m_port));
    if (!MasterPortValid())
        return;
    if (Position(Type) < 0)
        return void(Refuse("Please choose trunk type.", Control(Type)));
    // Duplicate masters are looked up by global number, the form stored in the Master column.
    if (IsListed(Binding(), Master, std::to_string(MasterPort())))
        return void(Refuse("The master port must be different!"));
    if (!MasterIsMember())
        return;
    // The hidden master must hold the global number before WriteRow sends the row.
    m_master->setText(QString::number(MasterPort()));
    SetRowStatus("createAndGo");
    if (!MembersValid())
        return;
    WriteRow([](KvColumnExclusion &) { return true; });
}

void TPortTrunkForm::EditRow()
{
    // Editing skips the duplicate checks and leaves the row status as read.
    m_unit->setText(QStringLiteral("1"));
    if (Text(Index).empty())
        return void(Refuse("Please select trunk group."));
    if (m_port->text().isEmpty())
        return void(Refuse("The Port Edit should not be empty", m_port));
    if (!MasterPortValid())
        return;
    m_master->setText(QString::number(MasterPort()));
    if (!MasterIsMember() || !MembersValid())
        return;
    WriteRow([](KvColumnExclusion &) { return true; });
}

void TPortTrunkForm::Delete()
{
    if (Text(Index).empty())
        return void(Refuse("Please select trunk group.", Control(Index)));
    // Only the index is checked before the destroy is written.
    WriteDestroy();
}
