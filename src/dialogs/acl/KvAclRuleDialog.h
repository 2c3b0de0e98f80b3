#pragma once

#include "dialogs/kit/KvTableDialog.h"

// The buttons of the forwarding rule dialogs (Edit is not shown there).
inline constexpr KvTableButtons KvAclRuleButtons{.refresh = "GetButton", .add = "AddButton", .del = "DeleteButton",
                                                 .checkAll = "AddCheckButton", .clearChecks = "btnClearChecks",
                                                 .close = "btnClose"};

// What a rule's write does with its ports.
enum class KvRulePorts
{
    Written,    // the port column is written as checked, none included
    Required,   // at least one port must be checked
    Optional,   // no port checked: the port column stays out
};

// The messages and switches of a rule dialog.
struct KvAclRuleTexts
{
    const char *profileMissing;      // the first index field is empty
    const char *accessMissing;       // the second index field is empty
    const char *checkedEmpty;        // a field whose include box is checked is empty
    const char *duplicate;           // the two indexes are listed already
    int permitColumn = -1;
    bool permitRequired = false;     // Add needs the Permit include box checked
    KvRulePorts ports = KvRulePorts::Written;
    bool editDestroyDeletes = false; // Edit with the row status on destroy deletes

    // The same messages for a variant of the dialog over another table.
    constexpr KvAclRuleTexts ForVariant(int permit, bool editDeletes) const
    {
        KvAclRuleTexts texts = *this;
        texts.permitColumn = permit;
        texts.editDestroyDeletes = editDeletes;
        return texts;
    }
};

// A rule dialog: two index columns (profile and access ID), an include box
// in front of every other field, the port view (its bitmap always written)
// and the rule counter. Add and Edit run the field checks (index fields,
// checked fields filled, the dialog's value checks, the ports), Add then the
// duplicate check of the two indexes, the Permit and Row Status checks, and
// one write in which every unchecked column is left out and the dialog's
// own selection applies. Delete writes the row status destroy.
class KvAclRuleDialog : public KvTableDialog
{
    Q_OBJECT

public:
    static constexpr const char *PermitText = "Permit option must be checked.";
    static constexpr const char *RowStateText = "Row State must be checked and set to createAndGo.";

    KvAclRuleDialog(QWidget *owner, const KvTableLayout &layout, const KvAclRuleTexts &texts);

    void Add() override;
    void Delete() override;
    void EditRow() override;

protected:
    // The value rules of the checked fields, in column order.
    virtual bool ValueChecks() { return true; }
    // The dialog's own columns to leave out of an Add or Edit.
    virtual void SelectColumns(KvColumnExclusion &) {}
    // Empties the edits, leaves the lists without selection, clears the
    // include boxes and the ports.
    void ClearEditor() override;

    // Checks of a checked field, refusing with the message and the focus.
    bool CheckedHex(int column, std::size_t digits, const char *message);
    bool CheckedNumber(int column, long long low, long long high, const char *message);
    bool CheckedDottedQuad(int column, const char *message);

private:
    bool FieldChecks();
    bool WriteSelected();

    KvAclRuleTexts m_texts;
};
