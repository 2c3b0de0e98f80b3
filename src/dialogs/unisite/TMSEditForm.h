#pragma once

#include <QDialog>

class QComboBox;
class QLineEdit;
class TMSInformationForm;

// The editor of a new member switch: its ID, the candidate it was, the
// password and the row status, on the member list's binding.
class TMSEditForm : public QDialog
{
    Q_OBJECT

public:
    static constexpr int CreateAndGoPosition = 1;

    explicit TMSEditForm(TMSInformationForm &list);

    QLineEdit *IdEdit() const { return m_id; }
    QLineEdit *CandidateEdit() const { return m_candidate; }
    QLineEdit *PasswordEdit() const { return m_password; }
    QComboBox *RowStatusList() const { return m_rowStatus; }

    // The ID fields and the Row Status list empty, the candidate field enabled.
    void Prepare();

private:
    TMSInformationForm &m_list;
    QLineEdit *m_id = nullptr;
    QLineEdit *m_candidate = nullptr;
    QLineEdit *m_password = nullptr;
    QComboBox *m_rowStatus = nullptr;
};
