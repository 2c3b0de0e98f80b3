#pragma once

#include "dialogs/aac/KvMethodListDialog.h"

// The enable method lists: the methods that authenticate a user entering
// the privileged level.
class TEnableMethodForm : public KvMethodListDialog
{
    Q_OBJECT

public:
    explicit TEnableMethodForm(QWidget *owner);
};
