#pragma once

#include "dialogs/kit/KvFeatureDialog.h"

#include <QSize>

#include <map>
#include <span>
#include <string>
#include <vector>

class QComboBox;
class QGridLayout;
class QLineEdit;
class QVBoxLayout;

// How a field of a scalar dialog shows its value.
enum class KvFieldLook
{
    Editable,     // an edit (with a constraint) or a drop-down list (without)
    ReadOnly,     // an edit the user cannot change
    Disabled,     // a control shown greyed
    StaticText,   // a sunken text, as the binding puts the value
    Shown,        // a read-only edit the dialog fills itself (not bound)
    Own,          // an edit or drop-down list the dialog fills and reads itself
                  // (not bound; its row is a key of the dialog's own)
    Hidden,       // bound but never shown (a value the dialog composes)
};

// One field of a scalar dialog: the descriptor row it shows, its control
// and, where the dialog has them, the include box in front of it.
struct KvScalarField
{
    int row;
    const char *control;               // object name of the control
    const char *constraint = nullptr;  // an edit's input constraint; none: a drop-down list
    const char *include = nullptr;     // object name of the include box
    const char *caption = nullptr;     // text beside it; none: the row's label
    KvFieldLook look = KvFieldLook::Editable;
};

// What a button of a scalar dialog does.
enum class KvScalarAction
{
    Refresh,       // Refresh(): read the values again
    Set,           // Set(): write every field
    SetChecked,    // SetChecked(): write the fields whose include box is checked
    CheckAll,      // check every include box
    ClearChecks,   // clear every include box
    Close,
    Own,           // the dialog connects it itself (Button(name))
};

struct KvScalarButton
{
    const char *caption;
    const char *name;   // object name
    KvScalarAction action;
};

// What a dialog over one group of scalar values shows, as data: its fields
// in a grid (include box, caption, control), its buttons in a column on
// the right.
struct KvScalarLayout
{
    const char *title = nullptr;            // the dialog's own title (the caption adds the address)
    const KvSNMPVarDesc *rows = nullptr;    // the descriptor rows
    std::span<const KvScalarField> fields = {};
    std::span<const KvScalarButton> buttons = {};
    std::span<const char *const> notes = {};  // lines of text below the fields
    bool asynchronous = true;               // reads and writes keep the window live
    QSize size = {};                        // the opening size
    uint8_t kind = SVT_SV;                  // the binding's kind (a table row written as scalars: MVT_UMV)
    int indexCount = 0;
};

// The base of the dialogs that show and write one group of scalar values
// (network time, the LLDP timers, SSL, SMTP ...): the fields and buttons
// of its layout, bound to one binding, and the standard Refresh, Set and
// Set Checked, each reporting its failure to the status panel through the
// kit's one path (RunStep). A dialog adds its checks (CheckValues) and
// overrides a step only where it does it its own way; its constructor ends
// with the opening read (usually Refresh()).
class KvScalarDialog : public KvFeatureDialog
{
    Q_OBJECT

public:
    KvScalarDialog(QWidget *owner, const KvScalarLayout &layout);

    KvSNMPRequest2Edits &Binding() const { return m_binding; }

    // The control of a row (null when the dialog shows none).
    QWidget *Control(int row) const;
    QLineEdit *Edit(int row) const;
    QComboBox *List(int row) const;
    QLabel *StaticText(int row) const;
    QCheckBox *IncludeBox(int row) const;
    QPushButton *Button(const char *name) const;

    // Reads the values; refused while a read or write runs; clears the
    // include boxes afterwards.
    virtual void Refresh();
    // Writes every field once CheckValues agrees.
    virtual void Set();
    // Writes the fields whose include box is checked (none checked: nothing
    // is sent) once CheckValues agrees, then reads again unless the write
    // could not be sent (the fields then keep what was typed).
    virtual void SetChecked();

protected:
    // The dialog's checks before a write (refusing with Refuse); true: write.
    virtual bool CheckValues() { return true; }
    // Whether any include box is checked.
    bool AnyIncluded() const;
    // The grid the fields are in (include box, caption, control columns),
    // for a dialog that adds a line of its own.
    QGridLayout *FieldGrid() const { return m_grid; }

private:
    void BuildFields(const KvSNMPVarDesc *rows, std::span<const KvScalarField> fields,
                     std::span<const char *const> notes);
    void BuildButtons(QVBoxLayout *column, std::span<const KvScalarButton> buttons);

    KvSNMPRequest2Edits &m_binding;
    QGridLayout *m_grid = nullptr;
    std::map<int, QWidget *> m_controls;
    std::map<int, QCheckBox *> m_includes;
    std::map<std::string, QPushButton *> m_buttons;
};
