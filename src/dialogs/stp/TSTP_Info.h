#pragma once

#include "dialogs/kit/KvScalarDialog.h"

class KvDialogHost;

// The spanning tree bridge parameters: version, times, hops, hold count and
// BPDU forwarding. MSTP has no hello time; a new version on an enabled
// spanning tree gives the switch time with a progress window. The main
// window's version text follows what this dialog writes.
class TSTP_Info : public KvScalarDialog
{
    Q_OBJECT

public:
    static constexpr const char *EmptyText = "Don't Leave Empty Fileds !";
    static constexpr const char *DataErrorText = "Data Error !";

    TSTP_Info(QWidget *owner, KvDialogHost &host);

    void Refresh() override;
    void Set() override;
    QLineEdit *Field(int column) const { return Edit(column); }
    QComboBox *VersionList() const;

private:
    void VersionChanged();
    void ShowHelloTime(bool shown, const QString &text);

    KvDialogHost &m_host;
    KvSNMPRequest2Edits &m_state;
    QLabel *m_stateLabel = nullptr;
};
