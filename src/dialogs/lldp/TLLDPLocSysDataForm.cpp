#include "dialogs/lldp/TLLDPLocSysDataForm.h"

#include "dialogs/lldp/KvLldpNameLists.h"
#include "dialogs/lldp/KvLldpOptions.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

namespace {

using namespace KvSyntax;
constexpr uint32_t ro = KvAccess::readonly;

constexpr KvSNMPVarDesc rows[] = {
    KvRow("1.0.8802.1.1.2.1.3.1", "Local Chassis ID Subtype", integer, ro, &KvLldpOptions::ChassisIdSubtype),
    KvRow("1.0.8802.1.1.2.1.3.2", "Local Chassis ID", octetstr, ro),
    KvRow("1.0.8802.1.1.2.1.3.3", "Local System Name", displaystr, ro),
    KvRow("1.0.8802.1.1.2.1.3.4", "Local System Description", displaystr, ro),
    KvRow("1.0.8802.1.1.2.1.3.5", "Local System Capabilities Supported", octetstr, ro),
    KvRow("1.0.8802.1.1.2.1.3.6", "Local System Capabilities Enabled", octetstr, ro),
    KvEndRows(),
};

// By row: object names of the fields.
constexpr const char *names[] = {"lblChassisIdSubtype", "lblChassisId", "edtSystemName", "edtSystemDescription",
                                 "edtCapabilitiesSupported", "edtCapabilitiesEnabled"};

} // namespace

TLLDPLocSysDataForm::TLLDPLocSysDataForm(QWidget *owner)
    : KvFeatureDialog(owner)
    , m_binding(AddBinding(rows, SVT_SV, 0))
{
    auto *outer = new QHBoxLayout(Content());
    auto *form = new QFormLayout;
    outer->addLayout(form, 1);
    for (int row = 0; row < RowCount; ++row) {
        QWidget *field = nullptr;
        if (row <= ChassisId) {
            // The chassis ID and its subtype show as the binding puts them.
            auto *label = new QLabel(Content());
            label->setFrameStyle(QFrame::Panel | QFrame::Sunken);
            label->setTextInteractionFlags(Qt::TextSelectableByMouse);
            m_binding.BindPart(row, 0, rows[row].syntax, rows[row].options, label);
            field = label;
        } else {
            auto *edit = new QLineEdit(Content());
            edit->setReadOnly(true);
            field = edit;
        }
        field->setObjectName(QString::fromUtf8(names[row]));
        form->addRow(QString::fromUtf8(rows[row].label), field);
        m_shown.push_back(field);
    }
    auto *buttons = new QVBoxLayout;
    outer->addLayout(buttons);
    AddButton(buttons, QStringLiteral("Refresh"), QStringLiteral("btnRefresh"), [this] { Refresh(); });
    AddButton(buttons, QStringLiteral("Close"), QStringLiteral("btnClose"), [this] { close(); });
    buttons->addStretch(1);

    m_binding.OnReadDone = [this] { ShowValues(); };
    resize(620, 240);
    Refresh();
}

void TLLDPLocSysDataForm::Refresh()
{
    RefreshBinding(m_binding);
}

QString TLLDPLocSysDataForm::Shown(int row) const
{
    const QWidget *field = m_shown.at(static_cast<size_t>(row));
    if (const auto *edit = qobject_cast<const QLineEdit *>(field))
        return edit->text();
    return static_cast<const QLabel *>(field)->text();
}

void TLLDPLocSysDataForm::ShowValues()
{
    const KvSNMPVarList &list = m_binding.request.variables;
    auto show = [this](int row, const std::string &text) {
        static_cast<QLineEdit *>(m_shown.at(static_cast<size_t>(row)))->setText(QString::fromStdString(text));
    };
    show(SystemName, list.Row(SystemName).value);
    show(SystemDescription, list.Row(SystemDescription).value);
    show(CapabilitiesSupported, KvLldpNameList(list.Row(CapabilitiesSupported).value, KvLldpNames::Capabilities));
    show(CapabilitiesEnabled, KvLldpNameList(list.Row(CapabilitiesEnabled).value, KvLldpNames::Capabilities));
}
