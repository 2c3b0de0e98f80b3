#pragma once

#include "dialogs/kit/KvFeatureDialog.h"

class QComboBox;
class QLabel;

// Switches the spanning tree protocol on or off. Enabling it makes the
// switch compute its topology: the user confirms and a progress window
// gives the switch its time.
class TSpanningTreeAlgorithmForm : public KvFeatureDialog
{
    Q_OBJECT

public:
    static constexpr const char *ConfirmText = "To enable STP may take a long time. Do you want to go on?";

    explicit TSpanningTreeAlgorithmForm(QWidget *owner);

    void Refresh();
    void Set();
    QComboBox *StateList() const { return m_list; }

private:
    KvSNMPRequest2Edits &m_state;
    KvSNMPRequest2Edits &m_opened;   // the state read when the dialog opened
    QComboBox *m_list = nullptr;
    QLabel *m_openedState = nullptr;
};
