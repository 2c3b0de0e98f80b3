#pragma once

#include "dialogs/dot3/KvDot3Dialog.h"

// The pause (flow control) mode of every port: the admin mode of the
// selected port is set here; its pause frame counters are shown.
class Tdot3PauseForm : public KvDot3Dialog
{
    Q_OBJECT

public:
    explicit Tdot3PauseForm(QWidget *owner);

    void EditRow() override;

protected:
    void ClearEditor() override;
};
