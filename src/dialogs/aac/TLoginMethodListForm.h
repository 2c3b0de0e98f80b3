#pragma once

#include "dialogs/aac/KvMethodListDialog.h"

// The login method lists: the methods that authenticate a user logging in.
class TLoginMethodListForm : public KvMethodListDialog
{
    Q_OBJECT

public:
    explicit TLoginMethodListForm(QWidget *owner);
};
