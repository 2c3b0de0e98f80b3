#pragma once

#include "dialogs/kit/KvFeatureDialog.h"

class KvDialogHost;
class QComboBox;
class QLabel;
class QLineEdit;

// The spanning tree bridge parameters: version, times, hops, hold count and
// BPDU forwarding. MSTP has no hello time; a new version on an enabled
// spanning tree gives the switch time with a progress window. The main
// window's version text follows what this dialog writes.
class TSTP_Info : public KvFeatureDialog
{
    Q_OBJECT

public:
    static constexpr const char *EmptyText = "Don't Leave Empty Fileds !";
    static constexpr const char *DataErrorText = "Data Error !";

    TSTP_Info(QWidget *owner, KvDialogHost &host);

    void Refresh();
    void Set();
    QLineEdit *Field(int column) const;
    QComboBox *VersionList() const { return m_version; }

private:
    void VersionChanged();
    void ShowHelloTime(bool shown, const QString &text);

    KvDialogHost &m_host;
    KvSNMPRequest2Edits &m_main;
    KvSNMPRequest2Edits &m_state;
    QComboBox *m_version = nullptr;
    std::vector<QLineEdit *> m_edits;   // by column, null for the lists
    QLabel *m_stateLabel = nullptr;
};
