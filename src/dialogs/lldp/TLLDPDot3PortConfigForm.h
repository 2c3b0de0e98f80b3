#pragma once

#include "dialogs/lldp/KvLldpExtDialogs.h"

#include <QPointer>

class TLLDPDot3PortConfigurationForm;

// The IEEE 802.3 port configuration's binding: the TLVs column listed as
// its name list and written from the dialog's TLVs edit, turned back into
// its value (not through the edit's own binding).
class LLDPDot3PortConfigNewRequest2Edits : public KvLldpNameListBinding
{
public:
    explicit LLDPDot3PortConfigNewRequest2Edits(QWidget *form);

    void SetTlvEdit(QLineEdit *edit);

protected:
    // The selected row, its TLVs from the edit.
    void CollectValues() override;

private:
    QPointer<QLineEdit> m_tlvs;
};

// The IEEE 802.3 TLVs each port sends: the ports' list, "Port Number", the
// TLVs as a name list in an edit that opens the chooser when clicked, and
// "Refresh", "Edit", "Close". "Edit" writes the selected port's TLVs.
class TLLDPDot3PortConfigForm : public KvTableDialog
{
    Q_OBJECT

public:
    TLLDPDot3PortConfigForm(QWidget *owner, const QString &address);

    QLabel *PortText() const { return m_port; }
    QLineEdit *TlvEdit() const { return m_tlvs; }
    TLLDPDot3PortConfigurationForm *Chooser() const { return m_chooser; }

    void Add() override {}
    void Delete() override {}
    // Writes the selected port's TLVs; the table is read again afterwards.
    void EditRow() override;
    // "Edit" enabled, the chooser shown modally.
    void ChooseTlvs();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void ClearEditor() override;
    void EditorStateChanged() override;

private:
    QLabel *m_port = nullptr;
    QLineEdit *m_tlvs = nullptr;
    TLLDPDot3PortConfigurationForm *m_chooser = nullptr;
};
