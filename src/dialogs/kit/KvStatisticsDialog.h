#pragma once

#include "dialogs/kit/KvTableDialog.h"

// A read-only device table in a list with "Refresh" and "Close": nothing
// is added, changed or deleted.
class KvStatisticsDialog : public KvTableDialog
{
    Q_OBJECT

public:
    // The buttons every statistics dialog has.
    static constexpr KvTableButtons Buttons{.refresh = "btnRefresh", .close = "btnClose"};

    KvStatisticsDialog(QWidget *owner, const KvTableLayout &layout, int width, int height);

    void Add() override {}
    void Delete() override {}
};
