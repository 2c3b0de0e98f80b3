#pragma once

#include "dialogs/kit/KvValueEditor.h"

// The edit dialog of an IPv6 static route: destination, prefix length,
// interface, next hop and metric, and the status list (createAndGo,
// disabled). It hands the route typed to the route list, which checks and
// writes it.
class TIpv6StaticRouteEditForm : public KvValueEditor
{
    Q_OBJECT

public:
    enum Mode { AddRoute = 1, AddDefault = 2 };
    // The columns of the route table the editor shows.
    enum Column { Destination, PrefixLength, InterfaceName, NextHop, Metric, Status = 6 };

    explicit TIpv6StaticRouteEditForm(QWidget *parent);

    int EditMode() const { return m_mode; }
    QComboBox *StatusList() const { return List(Column::Status); }

    // The fields as the mode starts them: emptied, or for the default route
    // the destination of 32 zeros and prefix 0, both locked; the status on
    // createAndGo.
    void Prepare(int mode);

private:
    int m_mode = AddRoute;
};
