#pragma once

#include <QDialog>
#include <QStringList>

#include <functional>
#include <initializer_list>
#include <map>
#include <memory>

class KvEditConstraint;
class KvTableDialog;
class QComboBox;
class QLineEdit;

// The texts an editor shows and hands back, by the list's column: an edit's
// text, a drop-down list's chosen item (empty: none chosen).
using KvEditorValues = std::map<int, QString>;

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

    explicit KvValueEditor(QWidget *parent);
    ~KvValueEditor() override;

    void SetApply(Apply apply) { m_apply = std::move(apply); }
    // Shows the values of the columns given; the other fields keep theirs.
    void SetValues(const KvEditorValues &values);
    // What the fields hold now.
    KvEditorValues Values() const;
    // The field of a column (an edit or a drop-down list), or null.
    QWidget *Field(int column) const;
    // The items of a column's drop-down list.
    void SetChoices(int column, const QStringList &items);
    // Hands the values typed to the list; closes the editor when it is done.
    void Submit();

protected:
    // A field of the column, named; an edit takes its input constraint
    // (none: any text).
    QLineEdit *AddEdit(int column, const char *name, const char *constraint = nullptr);
    QComboBox *AddList(int column, const char *name);

private:
    std::map<int, QWidget *> m_fields;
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
