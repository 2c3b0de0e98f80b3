#pragma once

#include "dialogs/kit/KvFeatureDialog.h"

class QLineEdit;

// What the switch announces of itself: chassis ID, system name and
// description, capabilities supported and enabled. Read-only.
class TLLDPLocSysDataForm : public KvFeatureDialog
{
    Q_OBJECT

public:
    enum Row { ChassisIdSubtype, ChassisId, SystemName, SystemDescription, CapabilitiesSupported,
               CapabilitiesEnabled, RowCount };

    explicit TLLDPLocSysDataForm(QWidget *owner);

    void Refresh();
    // The text the dialog shows for a row.
    QString Shown(int row) const;

private:
    // The read values into the read-only fields, capabilities as name lists.
    void ShowValues();

    KvSNMPRequest2Edits &m_binding;
    std::vector<QWidget *> m_shown;   // by row: a static text or a read-only edit
};
