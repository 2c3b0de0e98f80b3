#pragma once

#include "dialogs/kit/KvTableDialog.h"
#include "dialogs/kit/KvValueEditor.h"

class TIpv6StaticRouteEditForm;

// The switch's IPv6 static routes: the list, deletion and the default route
// added in the edit dialog this dialog owns, which hands the route typed
// back to the list's write.
class TIpv6StaticRouteForm : public KvTableDialog
{
    Q_OBJECT

public:
    enum Column { Destination, PrefixLength, InterfaceName, NextHop, Metric, Protocol, Status };

    // address: the device's address, which the edit dialog's caption shows.
    TIpv6StaticRouteForm(QWidget *owner, const QString &address);

    TIpv6StaticRouteEditForm *Editor() const { return m_editor; }

    // "Add Default": the edit dialog in default-route mode, modal.
    void Add() override;
    // A plain route (no button shows it).
    void AddRoute();
    void Delete() override;
    // The edit dialog's Set: the checks, then the new route (createAndGo).
    // False when refused before anything was sent.
    bool SetRoute(const KvEditorValues &values);

protected:
    void EditorStateChanged() override;

private:
    void OpenEditor(int mode, const char *caption);

    TIpv6StaticRouteEditForm *m_editor = nullptr;
    QString m_address;
};
