#pragma once

#include "dialogs/kit/KvStatisticsDialog.h"

// Authenticator diagnostics of the MAC-based 802.1X sessions, by MAC address and port.
class TDiagnosticsInformationForm : public KvStatisticsDialog
{
    Q_OBJECT

public:
    explicit TDiagnosticsInformationForm(QWidget *owner);
};
