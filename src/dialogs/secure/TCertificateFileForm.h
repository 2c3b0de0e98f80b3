#pragma once

#include "dialogs/kit/KvFeatureDialog.h"

class QComboBox;
class QLineEdit;

// The SSL certificate file download: the server's address, the file and
// key file paths and the control that starts or deletes; only the fields
// whose include box is checked are written.
class TCertificateFileForm : public KvFeatureDialog
{
    Q_OBJECT

public:
    enum Row { Address, FilePath, KeyFilePath, Control, ShowStatus };

    explicit TCertificateFileForm(QWidget *owner);

    void Refresh();
    void SetChecked();

    QLineEdit *Edit(int row) const;
    QComboBox *ControlList() const { return m_control; }
    QCheckBox *IncludeBox(int row) const { return m_includes.at(row); }

private:
    KvSNMPRequest2Edits &m_binding;
    std::vector<QLineEdit *> m_edits;      // by row; null for the control list
    std::vector<QCheckBox *> m_includes;   // rows 0 to 3
    QComboBox *m_control = nullptr;
};
