#pragma once

#include <QDialog>
#include <QPointer>

#include <vector>

class QCheckBox;
class QLineEdit;

// The chooser of the IEEE 802.3 TLVs a port sends: one check box per TLV
// (and a hidden "powerViaMDI" box that is never used). Shown, it checks the
// boxes whose names the target edit holds; "Set Checked" puts the name list
// of the checked boxes into the edit. Nothing is sent from here.
class TLLDPDot3PortConfigurationForm : public QDialog
{
    Q_OBJECT

public:
    static constexpr const char *CaptionTitle = "LLDP Dot3 Port Configuration Table Setting: ";

    TLLDPDot3PortConfigurationForm(QWidget *owner, QLineEdit *target, const QString &address);

    // The boxes in the order of the TLV names, the hidden one last.
    const std::vector<QCheckBox *> &Boxes() const { return m_boxes; }
    // "Set Checked": the checked names into the target, every box unchecked, closed.
    void SetChecked();

protected:
    void showEvent(QShowEvent *event) override;
    // Every way of closing leaves the boxes unchecked.
    void done(int result) override;

private:
    QPointer<QLineEdit> m_target;
    QString m_address;
    std::vector<QCheckBox *> m_boxes;
};
