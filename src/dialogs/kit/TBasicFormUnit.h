#pragma once

#include "dialogs/kit/KvFeatureDialog.h"

#include <QList>

class QCheckBox;
class TPortUitForm;

// Puts a port view into the panel (filling it): one unit "Unit1" of 64
// boxes in rows of 12 showing the 26 ports of the switch; stacking: the
// view that switches all boxes at once. Bind it with BindPortGrid.
TPortUitForm *KvAddPortView(QWidget *panel, bool stacking = false);

// The base form of the dialogs that pick ports: on a screen that does not run
// at 96 pixels per inch it grows by a quarter in width and height when first
// shown, and it checks that at least one port is chosen.
class TBasicForm : public KvFeatureDialog
{
    Q_OBJECT

public:
    static constexpr const char *NoPortText = "You must choose at least 1 port!";

    explicit TBasicForm(QWidget *owner);

    // False (refused with NoPortText) when none of the boxes is checked.
    bool PortChosen(const QList<QCheckBox *> &boxes, QWidget *focus = nullptr);
    // The growth of the first show for a screen of that many dots per inch.
    static QSize ScaledSize(const QSize &size, int dotsPerInch);

protected:
    // Whether the dialog grows off 96 dpi at its first show (it does unless
    // turned off: dialogs that keep their size on any screen).
    void SetGrowsOffStandardDpi(bool grows) { m_growPending = grows; }
    void showEvent(QShowEvent *event) override;

private:
    bool m_growPending = true;   // the growth of the first show is still to come
};
