/*
 * Opens a read-only table at the given size and reads it.
 */
#include "dialogs/kit/KvStatisticsDialog.h"

KvStatisticsDialog::KvStatisticsDialog(QWidget *owner, const KvTableLayout &layout, int width, int height)
    : KvTableDialog(owner, layout)
{
    resize(width, height);
    Open();
}
