#pragma once

#include <QDialog>
#include <QSize>
#include <QStringList>

#include <functional>
#include <initializer_list>
#include <map>
#include <memory>
#include <span>
#include <string>

class KvEditConstraint;
class KvTableDialog;
class QBoxLayout;
class QComboBox;
class QLineEdit;
class QPushButton;

// The texts an editor shows and hands back, by the list's column: an edit's
// text, a drop-down list's chosen item (empty: none chosen).
using KvEditorValues = std::map<int, QString>;

// How a field of an editor shows its value.
enum class KvEditorLook
{
    Editable,
    ReadOnly,   // an edit the user cannot change
    Password,   // an edit that hides what is typed
    Disabled,   // shown greyed until the editor's own code enables it
};

// One field of an editor: the list's column it holds, its control (an edit,
// or a drop-down list) with its object name, the caption beside it.
struct KvEditorField
{
    int column;
    const char *name;                        // object name of the control
    const char *caption;
    const char *constraint = nullptr;        // an edit's input constraint; none: any text
    bool list = false;                       // a drop-down list instead of an edit
    std::span<const char *const> items = {}; // a list's own items (else the list dialog gives them)
    KvEditorLook look = KvEditorLook::Editable;
};

// What a button of an editor does.
enum class KvEditorAction
{
    Submit,   // hands the values to the list (Submit())
    Close,    // closes the editor, nothing handed over
    Own,      // the editor connects it itself (Button(name))
};

struct KvEditorButton
{
    const char *caption;
    const char *name;   // object name
    KvEditorAction action;
};

// What an editor shows, as data: its captioned fields in a form, its
// buttons in a row below them, right-aligned. The fields and then the
// buttons are created in their order: that is the tab order.
struct KvEditorLayout
{
    const char *objectName = nullptr;
    const char *title = nullptr;           // none: the editor sets it when it opens
    std::span<const KvEditorField> fields = {};
    std::span<const KvEditorButton> buttons = {};
    int editWidth = 0;                     // the least width of the edits (0: Qt's own)
    QSize size = {};                       // the opening size; none: fixed at what the fields need
    bool growsOffStandardDpi = false;      // that fixed size grows by a quarter off 96 dpi
};

// An editor window of a list dialog that takes values in and hands values
// back. The list opens it with the entry's values (SetValues); its button
// hands what the user typed to the list (SetApply), which checks and writes
// them and answers whether the editor is done. The editor knows no list: its
// fields are its own, each with its input constraint.
class KvValueEditor : public QDialog
{
    Q_OBJECT

public:
    // True closes the editor; false keeps it open with the fields as typed.
    using Apply = std::function<bool(const KvEditorValues &values)>;

    KvValueEditor(QWidget *parent, const KvEditorLayout &layout);
    ~KvValueEditor() override;

    void SetApply(Apply apply) { m_apply = std::move(apply); }
    // Shows the values of the columns given; the other fields keep theirs.
    void SetValues(const KvEditorValues &values);
    // What the fields hold now.
    KvEditorValues Values() const;
    // The field of a column (an edit or a drop-down list), or null.
    QWidget *Field(int column) const;
    // The edit or the drop-down list of a column (null when it is the other).
    QLineEdit *Edit(int column) const;
    QComboBox *List(int column) const;
    QPushButton *Button(const char *name) const;
    // The items of a column's drop-down list.
    void SetChoices(int column, const QStringList &items);
    // Hands the values typed to the list; closes the editor when it is done.
    void Submit();

private:
    QWidget *AddField(const KvEditorField &field, int editWidth);
    void AddButton(QBoxLayout *row, const KvEditorButton &button);

    std::map<int, QWidget *> m_fields;
    std::map<std::string, QPushButton *> m_buttons;
    std::unique_ptr<KvEditConstraint> m_constraints;
    Apply m_apply;
};

// The list's side of the hand-over. The list keeps the entry in fields of
// its own (bound, hidden): they hold the selected row and are what a write
// sends. KvFieldValues reads them for the editor, KvTakeValues puts the
// values an editor handed back into them, and KvCopyChoices gives the
// editor's drop-down lists the items of the list's lists of the same columns.
KvEditorValues KvFieldValues(const KvTableDialog &list, std::initializer_list<int> columns);
void KvTakeValues(KvTableDialog &list, const KvEditorValues &values);
void KvCopyChoices(const KvTableDialog &list, KvValueEditor &editor, std::initializer_list<int> columns);
