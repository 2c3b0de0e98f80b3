#pragma once

#include "dialogs/kit/KvTableDialog.h"

class QLabel;

// Traffic segmentation: for every port, the ports to which traffic that
// enters it may be forwarded.
class TTrafficSegmentationForm : public KvTableDialog
{
    Q_OBJECT

public:
    explicit TTrafficSegmentationForm(QWidget *owner);

    void Add() override {}
    void Delete() override {}
    void EditRow() override;

    QLineEdit *PortText() const { return m_portText; }

protected:
    void ClearEditor() override;
    void EditorStateChanged() override;

private:
    QLabel *m_port = nullptr;        // the row's port (hidden)
    QLineEdit *m_portText = nullptr; // the port within its unit
};
