/*
 * Implements the rule dialog's checks and writes over the table dialog. FieldChecks is shared by
 * Add and EditRow. Each Checked helper passes when the column's include box is clear, and
 * otherwise refuses with the message and puts the focus on the control. WriteSelected builds the
 * column exclusion for a single row write: first the unchecked columns, then the port column when
 * ports are optional and no port box is checked, then the dialog's own SelectColumns.
 */
#include "dialogs/acl/KvAclRuleDialog.h"

#include "panel/PortUnitFormUnit.h"
#include "snmp/KvRequestSteps.h"
#include "support/KvFieldRules.h"
#include "views/catalogue/KvViewOptionSets.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>

#include <algorithm>

KvAclRuleDialog::KvAclRuleDialog(QWidget *owner, const KvTableLayout &layout, const KvAclRuleTexts &texts)
    : KvTableDialog(owner, layout)
    , m_texts(texts)
{
}

void KvAclRuleDialog::ClearEditor()
{
    KvTableDialog::ClearEditor();
    ClearListsAndPorts();
    SetIncludeBoxes(false);
}

bool KvAclRuleDialog::CheckedHex(int column, std::size_t digits, const char *message)
{
    // Once both earlier tests fail, the result is Refuse's own return value.
    return !Included(column) || KvIsHexDigits(Text(column), digits) || Refuse(message, Control(column));
}

bool KvAclRuleDialog::CheckedNumber(int column, long long low, long long high, const char *message)
{
    return !Included(column) || KvIsWholeNumberIn(Text(column), low, high) || Refuse(message, Control(column));
}

bool KvAclRuleDialog::CheckedDottedQuad(int column, const char *message)
{
    return !Included(column) || KvIsDottedQuad(Text(column)) || Refuse(message, Control(column));
}

bool KvAclRuleDialog::FieldChecks()
{
    if (Text(0).empty())
        return Refuse(m_texts.profileMissing, Control(0));
    if (Text(1).empty())
        return Refuse(m_texts.accessMissing, Control(1));
    if (!CheckedFieldsFilled(Binding()))
        return Refuse(m_texts.checkedEmpty);
    if (!ValueChecks())
        return false;
    // Only the Required mode checks ports, and only when the dialog has a port view; without a
    // port view the check passes.
    return m_texts.ports != KvRulePorts::Required || !Ports() || PortChosen(Ports()->CheckBoxList());
}

void KvAclRuleDialog::Add()
{
    if (!FieldChecks())
        return;
    // The duplicate test matches both index columns together, so the same profile with a different
    // access ID is accepted.
    if (IsListed(Binding(), {{0, Text(0)}, {1, Text(1)}}))
        return void(Refuse(m_texts.duplicate, Control(0)));
    if (m_texts.permitRequired && !Included(m_texts.permitColumn))
        return void(Refuse(PermitText, Include(m_texts.permitColumn)));
    const int rowStatus = Layout().rowStatusColumn;
    // The row status column must have its include box checked and must also show createAndGo;
    // either failure puts the focus on its control.
    if (!Included(rowStatus) || !RowStatusOn(KvViewOptionSets::CreateAndGo))
        return void(Refuse(RowStateText, Control(rowStatus)));
    WriteSelected();
}

void KvAclRuleDialog::EditRow()
{
    if (!RowSelected() || !FieldChecks())
        return;
    // Only dialogs whose texts set editDestroyDeletes turn an Edit with a checked destroy status
    // into a Delete. The field checks have already passed at this point.
    if (m_texts.editDestroyDeletes && Included(Layout().rowStatusColumn) && RowStatusOn(KvViewOptionSets::Destroy))
        return Delete();
    WriteSelected();
}

bool KvAclRuleDialog::WriteSelected()
{
    return WriteRow([this](KvColumnExclusion &exclusion) {
        ExcludeUnchecked(Binding(), exclusion);
        if (m_texts.ports == KvRulePorts::Optional && Ports()) {
            const auto &boxes = Ports()->CheckBoxList();
            // none_of over an empty box list is true, so a port view that has no boxes also leaves
            // the port column out.
            if (std::none_of(boxes.begin(), boxes.end(), [](const QCheckBox *box) { return box->isChecked(); }))
                exclusion.Exclude(Layout().ports.column);
        }
        SelectColumns(exclusion);
        // The lambda always returns true: SelectColumns returns void here and cannot stop the
        // write, unlike in the profile dialog.
        return true;
    });
}

void KvAclRuleDialog::Delete()
{
    WriteDestroy();
}
