#pragma once

#include "dialogs/kit/KvValueEditor.h"

// The editor of a new member switch ("MS Add"): its ID, the candidate it
// was, the password and the row status. It takes the member's values in
// and hands what was typed to the member list, which writes it.
class TMSEditForm : public KvValueEditor
{
    Q_OBJECT

public:
    // The columns of the member table the editor shows.
    enum Column { Id = 0, CandidateId = 7, Password = 8, RowStatus = 9 };
    static constexpr int CreateAndGoPosition = 1;

    explicit TMSEditForm(QWidget *parent);

    QLineEdit *IdEdit() const { return Edit(Column::Id); }
    QLineEdit *CandidateEdit() const { return Edit(Column::CandidateId); }
    QLineEdit *PasswordEdit() const { return Edit(Column::Password); }
    QComboBox *RowStatusList() const { return List(Column::RowStatus); }

    // The ID fields and the Row Status list empty, the candidate field enabled.
    void Prepare();
};
