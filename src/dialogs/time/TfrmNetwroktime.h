#pragma once

#include "dialogs/kit/KvScalarDialog.h"

// Network time (SNTP): its state, the two servers and the poll interval.
// Only the checked fields are written, in one request; the include boxes
// are cleared after every read.
class TfrmNetwroktime : public KvScalarDialog
{
    Q_OBJECT

public:
    enum Row { State, Source, Server1, Server2, PollInterval };

    explicit TfrmNetwroktime(QWidget *owner);

    QComboBox *StateList() const { return List(State); }

protected:
    bool CheckValues() override;
};
