#pragma once

#include <QDialog>

#include <span>
#include <vector>

class QCheckBox;
class QLineEdit;
struct KvLldpBitName;

// A check box per TLV of a set: it shows the TLVs named in the table
// dialog's TLV field and, on "Set Checked", puts the checked ones back there
// as a name list. Nothing is sent from here.
class TLLDPPortConfigurationForm : public QDialog
{
    Q_OBJECT

public:
    // field: the table dialog's TLV field; caption: the window's caption.
    TLLDPPortConfigurationForm(QWidget *owner, QLineEdit *field, std::span<const KvLldpBitName> set,
                               const QString &caption);

    const std::vector<QCheckBox *> &Boxes() const { return m_boxes; }
    void SetChecked();

protected:
    void showEvent(QShowEvent *event) override;

private:
    void UncheckAll();

    QLineEdit *m_field;
    std::span<const KvLldpBitName> m_set;
    QString m_caption;
    std::vector<QCheckBox *> m_boxes;   // in the set's order
};
