/*
 * Modal chooser that reads from and writes back to one QLineEdit. showEvent checks a box for each
 * name the edit holds. SetChecked writes the checked boxes into the edit as a name list and
 * accepts. done clears every box on any close, so the next show starts from the edit's text alone.
 */
#include "dialogs/lldp/TLLDPDot3PortConfigurationForm.h"

#include "dialogs/kit/KvFeatureDialog.h"
#include "dialogs/lldp/KvLldpExtDialogs.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include <iterator>

TLLDPDot3PortConfigurationForm::TLLDPDot3PortConfigurationForm(QWidget *owner, QLineEdit *target,
                                                               const QString &address)
    : QDialog(owner)
    , m_target(target)
    , m_address(address)
{
    setModal(true);
    auto *layout = new QVBoxLayout(this);
    for (const KvLldpBitName &name : KvLldpDot3TlvNames) {
        auto *box = new QCheckBox(QString::fromUtf8(name.name), this);
        box->setObjectName(QStringLiteral("chk_") + QString::fromUtf8(name.name));
        layout->addWidget(box);
        m_boxes.push_back(box);
    }
    // The hidden box goes last so that indices 0 to 2 of m_boxes line up with KvLldpDot3TlvNames.
    auto *power = new QCheckBox(QStringLiteral("powerViaMDI"), this);
    power->setObjectName(QStringLiteral("chk_powerViaMDI"));
    power->hide();
    m_boxes.push_back(power);

    auto *buttons = new QHBoxLayout;
    layout->addLayout(buttons);
    KvAddButton(buttons, this, QStringLiteral("Set Checked"), QStringLiteral("btnSetChecked"), [this] { SetChecked(); });
    KvAddButton(buttons, this, QStringLiteral("Close"), QStringLiteral("btnClose"), [this] { reject(); });
    resize(380, 150);
}

void TLLDPDot3PortConfigurationForm::SetChecked()
{
    unsigned bits = 0;
    // Only the table's size is scanned, so the hidden box never counts; with the first and third
    // boxes checked, bits are 0x80|0x10 and the text is " macPhyConfigStatus,maxFrameSize".
    for (size_t k = 0; k < std::size(KvLldpDot3TlvNames); ++k)
        if (m_boxes[k]->isChecked())
            bits |= KvLldpDot3TlvNames[k].mask;
    // The QPointer is null once the edit is gone; the dialog still closes.
    if (m_target)
        m_target->setText(QString::fromStdString(KvLldpNameList(bits, KvLldpDot3TlvNames)));
    accept();
}

void TLLDPDot3PortConfigurationForm::showEvent(QShowEvent *event)
{
    setWindowTitle(QString::fromUtf8(CaptionTitle) + m_address);
    const QString text = m_target ? m_target->text() : QString();
    for (size_t k = 0; k < std::size(KvLldpDot3TlvNames); ++k)
        m_boxes[k]->setChecked(text.contains(QString::fromUtf8(KvLldpDot3TlvNames[k].name)));
    QDialog::showEvent(event);
}

void TLLDPDot3PortConfigurationForm::done(int result)
{
    for (QCheckBox *box : m_boxes)
        box->setChecked(false);
    QDialog::done(result);
}
