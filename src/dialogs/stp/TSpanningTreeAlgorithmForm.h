#pragma once

#include "dialogs/kit/KvScalarDialog.h"

// Switches the spanning tree protocol on or off. Enabling it makes the
// switch compute its topology: the user confirms and a progress window
// gives the switch its time.
class TSpanningTreeAlgorithmForm : public KvScalarDialog
{
    Q_OBJECT

public:
    static constexpr const char *ConfirmText = "To enable STP may take a long time. Do you want to go on?";

    explicit TSpanningTreeAlgorithmForm(QWidget *owner);

    void Refresh() override;
    void Set() override;
    QComboBox *StateList() const { return List(0); }

private:
    KvSNMPRequest2Edits &m_opened;   // the state last read or written
    QLabel *m_openedState = nullptr;
};
