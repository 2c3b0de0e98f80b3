#pragma once

class KvSNMPRequest2Edits;
class KvTableDialog;
class QGridLayout;
class QLabel;
class QWidget;

// A caption (its buddy the control) and the control on the next line of the
// grid, in the given column and the one after it; returns the control.
QWidget *KvAddCaptioned(QGridLayout *grid, QWidget *parent, const char *caption, QWidget *control, int column = 0);

// A caption and a sunken static text on the next line of the grid, in the
// given column and the one after it; returns the static text (named
// objectName).
QLabel *KvAddStaticText(QGridLayout *grid, QWidget *parent, const char *caption, const char *objectName,
                        int column = 0);

// Unchecks every box of the dialog's port views.
void KvClearPortViews(const KvTableDialog &dialog);
