/*
 * A modal chooser with one check box per entry of a TLV bit set, tied to a table dialog's text
 * field. When shown, it checks the boxes whose names appear in the field. Set Checked ORs the
 * checked entries' masks into one octet, writes that octet's name list back into the field and
 * closes. Both Set Checked and Close leave every box unchecked, and nothing is sent from here.
 */
#include "dialogs/lldp/TLLDPPortConfigurationForm.h"

#include "dialogs/kit/KvFeatureDialog.h"
#include "dialogs/lldp/KvLldpNameLists.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

TLLDPPortConfigurationForm::TLLDPPortConfigurationForm(QWidget *owner, QLineEdit *field,
                                                       std::span<const KvLldpBitName> set, const QString &caption)
    : QDialog(owner)
    , m_field(field)
    , m_set(set)
    , m_caption(caption)
{
    setObjectName(QStringLiteral("TLLDPPortConfigurationForm"));
    auto *outer = new QHBoxLayout(this);
    auto *boxes = new QVBoxLayout;
    outer->addLayout(boxes, 1);
    // Boxes are pushed in the set's order, so box k and m_set[k] always describe the same TLV.
    for (const KvLldpBitName &bit : m_set) {
        auto *box = new QCheckBox(QString::fromUtf8(bit.name), this);
        box->setObjectName(QStringLiteral("chk") + QString::fromUtf8(bit.name).remove(QLatin1Char(' ')));
        boxes->addWidget(box);
        m_boxes.push_back(box);
    }
    boxes->addStretch(1);
    auto *buttons = new QVBoxLayout;
    outer->addLayout(buttons);
    KvAddButton(buttons, this, QStringLiteral("Set Checked"), QStringLiteral("btnSetChecked"), [this] { SetChecked(); });
    KvAddButton(buttons, this, QStringLiteral("Close"), QStringLiteral("btnClose"), [this] {
        UncheckAll();
        close();
    });
    buttons->addStretch(1);
    resize(360, 160);
}

void TLLDPPortConfigurationForm::showEvent(QShowEvent *event)
{
    setWindowTitle(m_caption);
    const QString names = m_field->text();
    for (size_t k = 0; k < m_boxes.size(); ++k)
        m_boxes[k]->setChecked(names.contains(QString::fromUtf8(m_set[k].name)));
    QDialog::showEvent(event);
}

void TLLDPPortConfigurationForm::SetChecked()
{
    unsigned octet = 0;
    // For example, with two boxes checked whose masks were 0x01 and 0x04, the octet becomes 0x05.
    for (size_t k = 0; k < m_boxes.size(); ++k)
        if (m_boxes[k]->isChecked())
            octet |= m_set[k].mask;
    m_field->setText(QString::fromStdString(KvLldpNameList(octet, m_set)));
    UncheckAll();
    close();
}

void TLLDPPortConfigurationForm::UncheckAll()
{
    for (QCheckBox *box : m_boxes)
        box->setChecked(false);
}
