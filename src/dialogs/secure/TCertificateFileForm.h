#pragma once

#include "dialogs/kit/KvScalarDialog.h"

// The SSL certificate file download: the server's address, the file and
// key file paths and the control that starts or deletes; only the fields
// whose include box is checked are written.
class TCertificateFileForm : public KvScalarDialog
{
    Q_OBJECT

public:
    enum Row { Address, FilePath, KeyFilePath, Control, ShowStatus };

    explicit TCertificateFileForm(QWidget *owner);

    QComboBox *ControlList() const { return List(Control); }

protected:
    bool CheckValues() override;
};
