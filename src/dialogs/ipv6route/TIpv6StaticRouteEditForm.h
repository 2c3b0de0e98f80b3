#pragma once

#include <QDialog>

class QComboBox;
class QLineEdit;
class TIpv6StaticRouteForm;

// The edit dialog of an IPv6 static route: destination, prefix length,
// interface, next hop and metric, the hidden protocol and the status list
// (createAndGo, disabled), bound to the route list's binding.
class TIpv6StaticRouteEditForm : public QDialog
{
    Q_OBJECT

public:
    enum Mode { AddRoute = 1, AddDefault = 2 };

    explicit TIpv6StaticRouteEditForm(TIpv6StaticRouteForm &list);

    int EditMode() const { return m_mode; }
    // The edit of a column (null for the status list).
    QLineEdit *Edit(int column) const;
    QComboBox *StatusList() const { return m_status; }

    // The fields as the mode starts them: emptied, or for the default route
    // the destination of 32 zeros and prefix 0, both locked.
    void Prepare(int mode);
    // Selects the item of the text in the status list.
    void SetStatus(const char *text);

private:
    TIpv6StaticRouteForm &m_list;
    int m_mode = AddRoute;
    QLineEdit *m_edits[6] = {};
    QComboBox *m_status = nullptr;
};
