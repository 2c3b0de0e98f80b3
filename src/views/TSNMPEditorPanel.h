#pragma once

#include "binding/KvEditConstraint.h"
#include "views/TSNMPPanel.h"

#include <QPushButton>

#include <string>

class KvSNMPRequest2Edits;
class TEditsPanel;
struct KvEditorCheck;

// An editor of one record: writes the checked rows.
class TSNMPEditorPanel : public TSNMPPanel
{
    Q_OBJECT

public:
    TSNMPEditorPanel(QWidget *owner, KvSNMPRequest2Edits *request);

    void SetItemConstraint(int row, const std::string &constraint);
    void SetItemConstraintWithCheck(int row, const std::string &constraint, KvEditConstraint::CheckFunction check);
    void SetValueWidth(int width);
    void CheckAll();
    void ClearChecks();
    // Writes the checked rows; clicked is the set button pressed (Tag 1: the
    // set button of an add or edit dialog, which closes after a write that
    // went through).
    // Returns true when the write was sent and succeeded.
    bool Apply(QPushButton *clicked);

    TEditsPanel *EditsPanel() const { return m_editsPanel; }

    bool waitAfterApply = false;
    int waitTime = 3000;

protected:
    TEditsPanel *m_editsPanel;

private:
    // Checks the checked rows' values and writes them synchronously, the
    // unchecked rows left out; check tells why nothing was sent.
    bool WriteCheckedRows(KvEditorCheck &check, bool inDialog);
};
