#pragma once

#include "dialogs/kit/TBasicFormUnit.h"

#include <QPointer>

#include <functional>
#include <map>
#include <memory>
#include <span>
#include <string>
#include <vector>

class KvColumnExclusion;
class QComboBox;
class QGridLayout;
class QLineEdit;
class QPushButton;
class QTreeView;
class TPortUitForm;

// One field of a table dialog: the column it shows, its control and, where
// the dialog has them, the include box in front of it.
struct KvTableField
{
    int column;
    const char *control;               // object name of the edit or drop-down list
    const char *constraint = nullptr;  // an edit's input constraint; none: a drop-down list
    const char *include = nullptr;     // object name of the include box
    const char *caption = nullptr;     // text beside it; none: the column's label
    bool hidden = false;               // bound but never shown (a value the write needs)
};

// Object names of a dialog's buttons; a null name: the dialog has no such button.
struct KvTableButtons
{
    const char *refresh = nullptr;
    const char *add = nullptr;
    const char *edit = nullptr;
    const char *del = nullptr;
    const char *checkAll = nullptr;
    const char *clearChecks = nullptr;
    const char *stop = nullptr;
    const char *close = nullptr;
    const char *editCaption = "Edit";   // the edit button's caption ("Set" in some dialogs)
};

// A port view on its own page, for dialogs that show several port lists.
struct KvTablePortPage
{
    int column;            // the port bitmap column
    const char *caption;   // the page's caption
};

// The port view of a table dialog: one view of a bitmap column (in a group
// box when it has a caption), or several, one per page.
struct KvTablePorts
{
    int column = -1;                              // the port bitmap, -1: none (or pages)
    std::span<const KvTablePortPage> pages = {};  // several port views, one per page (instead)
    const char *group = nullptr;                  // the one view inside a group box of this caption
    bool stacking = false;                        // each view switches all boxes at once
};

// The row counter beside the buttons.
struct KvTableCounter
{
    const char *name = nullptr;      // its object name; none: no counter
    const char *caption = nullptr;   // a label above it ("Samples")
};

// What a table dialog shows, as data.
struct KvTableLayout
{
    const char *title = nullptr;            // the dialog's own title (the caption adds the address)
    const KvSNMPVarDesc *rows = nullptr;   // the table's descriptor rows
    int indexCount = 1;
    std::span<const KvTableField> fields = {};
    KvTableButtons buttons = {};
    int rowStatusColumn = -1;
    KvTablePorts ports = {};                // none: no port view
    KvTableCounter counter = {};            // none: no row counter
    int fieldColumns = 2;                   // fields per line
    bool asynchronous = true;               // reads and writes keep the window live
    bool growsOffStandardDpi = false;       // grows by a quarter at its first show off 96 dpi
    bool keepFieldsOnDeselect = false;      // a list click that selects nothing leaves the fields as they are
    const char *notComplete = KvFeatureDialog::ReadRunningText;
    // A binding of the dialog's own class (one that shows or takes a column
    // its own way); none: a KvSNMPRequest2Edits.
    std::unique_ptr<KvSNMPRequest2Edits> (*makeBinding)(QWidget *form) = nullptr;
};

// The base of the dialogs that edit one device table (the access-control
// profiles and rules, and every dialog of the same shape): the table's list
// on top, one field per column below it (with include boxes
// where given), the port view, the buttons on the right and the two editor
// states. No row selected: Add enabled, Edit and Delete disabled, the index
// fields editable. A row selected (a click in the list): its values in the
// fields, Add disabled, Edit and Delete enabled, the index fields locked.
class KvTableDialog : public TBasicForm
{
    Q_OBJECT

public:
    KvTableDialog(QWidget *owner, const KvTableLayout &layout);

    KvSNMPRequest2Edits &Binding() const { return m_binding; }
    const KvTableLayout &Layout() const { return m_layout; }
    QTreeView *ListView() const { return m_list; }
    QLabel *Counter() const { return m_counter; }
    // The port view (the first page's when there are several).
    TPortUitForm *Ports() const { return m_portViews.empty() ? nullptr : m_portViews.front(); }
    // The port view of a bitmap column (null when none shows it).
    TPortUitForm *PortsOf(int column) const;
    const std::vector<TPortUitForm *> &PortViews() const { return m_portViews; }

    // The control of a column (null when the dialog shows none).
    QWidget *Control(int column) const;
    QLineEdit *Edit(int column) const;
    QComboBox *List(int column) const;
    QCheckBox *Include(int column) const;
    QPushButton *Button(const char *name) const;
    // Text of a column's control: an edit's text, a list's selected item.
    std::string Text(int column) const;
    // Selected position of a column's drop-down list (-1: none).
    int Position(int column) const;
    void SetPosition(int column, int position);
    bool Included(int column) const;
    // Shows the list's cells of a column holding a secret as asterisks, one
    // per character (after Open, which builds the list's columns).
    void MaskListColumn(int column);

    // Reads the table into the list and resets the editor.
    virtual void Refresh();
    // Reads the table into the list.
    void Read();
    virtual void Add() = 0;
    virtual void Delete() = 0;
    virtual void EditRow() {}
    // Stops the running request and marks the dialog ready.
    void Stop();

    // No row selected, fields cleared.
    void ResetEditor();
    bool RowSelected() const { return m_rowSelected; }
    // True while no write of the dialog is waiting for its answer.
    bool Ready() const { return m_ready; }

protected:
    // Empties every edit (the rule dialogs clear more).
    virtual void ClearEditor();
    // No drop-down list selection and no port box checked.
    void ClearListsAndPorts();
    // The drop-down defaults of the opening.
    virtual void SetDefaults() {}
    // After every change of the editor state (enabling that depends on it).
    virtual void EditorStateChanged() {}

    // Builds the widgets, binds them and reads the table; the derived
    // dialog calls it once its own controls are in place.
    void Open();
    // The grid the fields are in, for dialogs that add controls of their own.
    QGridLayout *FieldGrid() const { return m_fieldGrid; }

    // One write of the row from the controls: select() leaves columns out
    // (false: refused, nothing is sent); the access codes are back on every
    // path; then the table is read again (after a failure only when
    // rereadAfterFailure) and the editor reset. True when the write succeeded.
    bool WriteRow(const std::function<bool(KvColumnExclusion &)> &select, bool rereadAfterFailure = true);
    using KvColumnSelect = std::function<bool(KvColumnExclusion &)>;
    // The same as several writes, each sent once the one before has been
    // answered; the first failure ends the sequence (earlier steps stay
    // applied), a refused step sends nothing more. One re-read afterwards.
    bool WriteRowInSteps(std::span<const KvColumnSelect> steps, bool rereadAfterFailure = true);
    // The same write with nothing after it (no read, the editor kept), for
    // the first of two writes of one entry; a failure's text goes to the
    // status panel. True when the write succeeded.
    bool WriteOnly(const std::function<bool(KvColumnExclusion &)> &select);
    // Puts the selected row's index values (wholeRow: all its values) back
    // in their fields (false when no row is selected): a Delete or Edit
    // addresses the row the user selected, whatever an editor or another
    // button left in the fields.
    bool TargetSelectedRow(bool wholeRow = false);
    // Leaves out every column but the indexes and the row status.
    void KeepIndexesAndRowStatus(KvColumnExclusion &exclusion) const;
    // Deletes the selected row: the row status destroy alone (with
    // indexesAsValues the index columns travel as values too).
    bool WriteDestroy(bool indexesAsValues = false, bool rereadAfterFailure = true);
    // Refuses with the message, the focus on the first empty one, unless every
    // index field is filled: an empty index would address another row.
    bool IndexFieldsFilled(const char *message);
    // Refuses with the message unless the column's field holds twelve
    // hexadecimal digits: a MAC address of another length addresses another row.
    bool MacFieldValid(int column, const char *message);
    // The row status list on createAndGo or destroy.
    bool RowStatusOn(const char *text) const;
    void SetRowStatus(const char *text);

private:
    // Refused: a check said no; NotSent: the values could not be sent;
    // Failed: the agent refused the write or did not answer.
    enum class WriteOutcome { Refused, NotSent, Failed, Written };

    void BuildLayout();
    WriteOutcome Write(const std::function<bool(KvColumnExclusion &)> &select);
    void SelectionChanged();
    void SetRowSelected(bool selected);
    bool SendWrite();
    // A request the user starts runs again after a Stop (or a close that
    // was not carried out).
    void Rearm();

    KvTableLayout m_layout;
    KvSNMPRequest2Edits &m_binding;
    QTreeView *m_list = nullptr;
    QLabel *m_counter = nullptr;
    std::vector<TPortUitForm *> m_portViews;   // in the order of their columns
    std::vector<int> m_portColumns;
    QGridLayout *m_fieldGrid = nullptr;
    std::map<int, QWidget *> m_controls;
    std::map<int, QCheckBox *> m_includes;
    std::map<std::string, QPushButton *> m_buttons;
    bool m_rowSelected = false;
    bool m_ready = true;
    bool m_stopped = false;
    std::string m_lastError;
};
