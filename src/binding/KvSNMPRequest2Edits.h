#pragma once

#include "binding/KvControlAdapters.h"
#include "binding/KvEditConstraint.h"
#include "binding/KvSNMPRequest2Controls.h"

#include "snmp/KvListColumns.h"

#include <QMetaObject>
#include <QPointer>

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

class KvOptionList;
class KvSNMPListModel;
class QCheckBox;
class QComboBox;
class QLineEdit;
class QTreeView;

// A request that fills a form's controls from the device and reads them back
// for a write: edits (one or several per value), combo boxes, radio groups
// (KvRadioGroup), check boxes (single or one per bit), labels, and an optional
// list view (QTreeView over a KvSNMPListModel) that shows the rows of a table.
//
// Each kind of control is shown and read by its adapter (KvControlAdapters):
// QLabel, QCheckBox (or another checkable button for bits), QComboBox,
// KvRadioGroup, QLineEdit, and any registered kind. The form's own signal
// connections on bound controls stay in place and run as before.
// Configuration errors raise KvException -517, -519 to -522.
class KvSNMPRequest2Edits : public KvSNMPRequest2Controls
{
public:
    explicit KvSNMPRequest2Edits(QWidget *form);
    ~KvSNMPRequest2Edits() override;

    // Shows the table's rows in the view through a new KvSNMPListModel (a
    // child of the view) as a read-only report (whole rows, grid lines)
    // whose selection shows the row in the bound controls; lock: a
    // read-only table keeps the controls disabled until a row is selected.
    void AttachListView(QTreeView *listView, bool lock = true);
    void BindComboBox(int variable, QComboBox *combo);
    // The same after making the combo box a pure drop-down list.
    void BindDropDownList(int variable, QComboBox *combo);
    // One edit per "%s", "%h", "%i", "%u", "%f" or "%n" piece of the
    // composite constraint, in order; one binding of all of them.
    void BindEdits(int variable, const std::string &constraint, const std::vector<QLineEdit *> &edits);
    void BindEditWithCheck(int variable, const std::string &constraint, QLineEdit *edit,
                           KvEditConstraint::CheckFunction check);
    // positions: bit numbers separated by ","; box k shows bit positions[k].
    void BindCheckBoxes(int variable, const std::string &positions, const std::vector<QCheckBox *> &boxes);
    void BindBitControls(int variable, const std::string &positions, const std::vector<QWidget *> &controls);
    // The general form; options null: the variable's list for a whole-value
    // binding. second: the edit after a prefix option list's combo box.
    void BindPart(int variable, int byteOffset, uint32_t syntax, const KvOptionList *options,
                  QWidget *control, QWidget *second = nullptr);
    // Removes the variable's bindings; its edits lose their constraints.
    void Unbind(int variable);
    void SetConstraintOwner(QWidget *window);

    // The list's usual columns (KvListColumns) unless it has as many already.
    void BuildColumns();
    // Replaces the list's columns, for example by KvRowOrderColumns.
    void SetListColumns(std::vector<KvListColumn> columns);
    void AddRowItem();
    void LoadSelectedRow();
    // variable -1: every variable.
    void ShowValues(int variable = -1);
    void TakeFromControls(int variable = -1);

    // "1-3,5,7-8" for the set bits of a hexadecimal bit string (bit 0 = the
    // most significant bit of the first octet = port 1); "0" when none is set.
    static std::string PortListToText(const std::string &hex, bool withBrackets);
    // Reads "all" or ranges into lower-case hexadecimal of current's length.
    // False (result untouched) for a port outside 1..4*digits(current), a
    // range whose end is below its start, or a piece that is not a number.
    static bool TextToPortList(const std::string &text, const std::string &current, std::string &result);

    KvEditConstraint &Constraints() { return *m_constraints; }
    QTreeView *ListView() const;
    KvSNMPListModel *ListModel() const;
    bool LockUntilSelected() const { return m_lock; }
    const std::vector<std::unique_ptr<KvEditBinding>> &Bindings() const { return m_bindings; }

    std::function<void()> OnBeforeRead;
    std::function<void()> OnBeforeWrite;
    std::function<void()> OnReadDone;
    std::function<void()> OnWriteDone;

protected:
    void BeforeGet() override;
    void BeforeSet() override;
    void RowArrived() override;
    void CollectValues() override;
    void GetDone() override;
    void SetDone() override;
    // The list view's selection changed; row: the model row selected, -1 for none.
    virtual void ListViewSelectionChanged(int row, bool selected);

private:
    KvEditBinding &AddBinding(int variable, int byteOffset, uint32_t syntax,
                              const KvOptionList *options);
    const KvOptionList *OptionsOf(const KvEditBinding &binding) const;
    void ShowBinding(const KvEditBinding &binding);
    void TakeVariable(int variable);
    std::vector<uint8_t> ReadBinding(const KvEditBinding &binding, const std::string &reference);
    void SetControlsEnabled(bool enabled);
    // Bound controls take no input while a read that fills them is out.
    void LockInputWhileReading();
    void DetachListView();

    std::unique_ptr<KvEditConstraint> m_constraints;
    QPointer<QTreeView> m_listView;
    QPointer<KvSNMPListModel> m_listModel;
    QMetaObject::Connection m_selectionConnection;
    QMetaObject::Connection m_batchConnection;
    std::vector<std::unique_ptr<KvEditBinding>> m_bindings;
    bool m_lock = true;
    std::unique_ptr<QObject> m_inputLock;
    // Value texts before CollectValues emptied them: the size reference of
    // port lists and the value an invalid port list keeps.
    std::vector<std::string> m_previousValues;
};
