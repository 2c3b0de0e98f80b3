#pragma once

#include "dialogs/kit/KvScalarDialog.h"

// What the switch announces of itself: chassis ID, system name and
// description, capabilities supported and enabled. Read-only.
class TLLDPLocSysDataForm : public KvScalarDialog
{
    Q_OBJECT

public:
    enum Row { ChassisIdSubtype, ChassisId, SystemName, SystemDescription, CapabilitiesSupported,
               CapabilitiesEnabled, RowCount };

    explicit TLLDPLocSysDataForm(QWidget *owner);

    // The text the dialog shows for a row.
    QString Shown(int row) const;

private:
    // The read values into the read-only fields, capabilities as name lists.
    void ShowValues();
};
