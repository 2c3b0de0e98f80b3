/*
 * Edits one record through a TEditsPanel whose rows each pair a check box with a value control
 * bound to the request. The set, check-all and clear-checks buttons lead to Apply, CheckAll and
 * ClearChecks. Apply runs WriteCheckedRows, which validates the checked rows, leaves the unchecked
 * rows out of the request's variable list and sends one synchronous set. Failures appear as a
 * message box or as status text, and a write from a dialog's set button that went through closes
 * that dialog.
 */
#include "views/TSNMPEditorPanel.h"

#include "binding/KvControlEvents.h"
#include "binding/KvSNMPRequest2Edits.h"
#include "platform/KvPlatform.h"
#include "snmp/KvRequestSteps.h"
#include "support/KvException.h"
#include "views/GUIWaitingFormUnit.h"
#include "views/KvPanelControls.h"
#include "views/TCtrlBtnPanel.h"
#include "views/TEditsPanel.h"
#include "views/TSNMPPanel.h"
#include "views/catalogue/KvViewRules.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QStatusBar>
TSNMPEditorPanel::TSNMPEditorPanel(QWidget *owner, KvSNMPRequest2Edits *request)
    : TSNMPPanel(owner, nullptr, request)
{
    m_editsPanel = new TEditsPanel(m_clientPanel, request);
    connect(m_buttons->setButton, &QPushButton::clicked, this, [this] { Apply(m_buttons->setButton); });
    // The set button stays disabled until CheckAll finds a shown, checked row.
    m_buttons->setButton->setEnabled(false);
    connect(m_buttons->checkAllButton, &QPushButton::clicked, this, [this] { CheckAll(); });
    connect(m_buttons->clearChecksButton, &QPushButton::clicked, this, [this] { ClearChecks(); });
    m_editsPanel->ArrangeCtrlBtn(m_buttons);
    SetContent(m_editsPanel);
    // Widths asked for while the edits sit in a row dialog are ignored, so they do not resize this
    // panel.
    m_editsPanel->onValueWidthWanted = [this](int width) {
        // Only while the edits are this panel's content (a list's edits live in its dialogs).
        if (m_editsPanel->parentWidget() == m_clientPanel && !m_editsPanel->isHidden())
            SetValueWidth(width);
    };
}

void TSNMPEditorPanel::SetItemConstraint(int row, const std::string &constraint)
{
    SetItemConstraintWithCheck(row, constraint, nullptr);
}

void TSNMPEditorPanel::SetItemConstraintWithCheck(int row, const std::string &constraint,
                                                  KvEditConstraint::CheckFunction check)
{
    // at() throws std::out_of_range for a row outside the items.
    sSetComponentsProperties &item = m_editsPanel->items.at(size_t(row));
    if (item.itemKind == 3)
        throw KvException("Can not set Var format to a ComboBox.");
    auto *edit = qobject_cast<QLineEdit *>(item.valueControl);
    if (!edit)
        throw KvException("Unknow UI Control type.");
    // The row's old binding is dropped before the new one is made, with a check function or
    // without one.
    m_request->Unbind(row);
    if (check)
        m_request->BindEditWithCheck(row, constraint, edit, check);
    else
        m_request->BindEdits(row, constraint, {edit});
    // The constraint text is stored only after the bind calls have returned.
    item.constraint = constraint;
}

void TSNMPEditorPanel::SetValueWidth(int width)
{
    m_editsPanel->SetValueWidth(width);
    // The content is set again so the client panel takes the new value width, and the host form,
    // when there is one, is refitted to it.
    SetContent(m_editsPanel);
    if (m_hostForm)
        FitForm(m_hostForm);
}

void TSNMPEditorPanel::CheckAll()
{
    // Only boxes that pass KvEnabledFlag change, so rows whose box is disabled keep their state;
    // the same holds in ClearChecks.
    for (sSetComponentsProperties &item : m_editsPanel->items)
        if (KvEnabledFlag(item.checkBox))
            item.checkBox->setChecked(true);
    bool anyChecked = false;
    for (const sSetComponentsProperties &item : m_editsPanel->items)
        anyChecked = anyChecked || (KvShownFlag(item.checkBox) && item.checkBox->isChecked());
    if (anyChecked && m_editsPanel->SetButton())
        m_editsPanel->SetButton()->setEnabled(true);
}

void TSNMPEditorPanel::ClearChecks()
{
    for (sSetComponentsProperties &item : m_editsPanel->items)
        if (KvEnabledFlag(item.checkBox))
            item.checkBox->setChecked(false);
    bool anyChecked = false;
    for (const sSetComponentsProperties &item : m_editsPanel->items)
        anyChecked = anyChecked || item.checkBox->isChecked();
    if (!anyChecked && m_editsPanel->SetButton())
        m_editsPanel->SetButton()->setEnabled(false);
}

bool TSNMPEditorPanel::Apply(QPushButton *clicked)
{
    if (!m_request)
        return false;
    // Tag 1: the set button of an add or edit dialog, which closes once the
    // write went through; after a failure it stays open with the values as
    // typed, so that they can be corrected.
    const bool inDialog = clicked && KvTag(clicked) == 1;
    KvEditorCheck check;
    const bool written = WriteCheckedRows(check, inDialog);
    // The wait form runs only after a write that went through, and before a dialog is closed.
    if (waitAfterApply && written) {
        TGUIWaitingForm wait(window());
        wait.waitTime = waitTime;
        wait.exec();
    }
    if (written && inDialog)
        clicked->window()->close();
    return written;
}

bool TSNMPEditorPanel::WriteCheckedRows(KvEditorCheck &check, bool inDialog)
{
    // Nothing goes out before the view's read has landed (its answer would
    // put the old values back over the written ones).
    if (m_request->RefuseWhileReading()) {
        // Refused with no message, so the caller shows nothing.
        check.status = KvEditorCheck::Refused;
        return false;
    }
    KvSNMPVarList &list = m_request->request.variables;
    // Both objects live to the end of the method, so the synchronous mode and the exclusions cover
    // the Set call below.
    KvSynchronousMode synchronous(*m_request);
    KvColumnExclusion unchecked(list);

    std::vector<KvEditorValue> values;
    std::vector<QLineEdit *> edits;
    // Row i of the edits and variable i of the list are taken as the same row, so only their
    // common length is walked.
    for (int i = 0; i < int(m_editsPanel->items.size()) && i < list.Count(); ++i) {
        const sSetComponentsProperties &item = m_editsPanel->items[size_t(i)];
        if (!item.checkBox->isChecked()) {
            // Unchecked rows are excluded from the write and get no value to check.
            unchecked.Exclude(i);
            continue;
        }
        KvEditorValue value;
        value.row = i;
        auto *edit = qobject_cast<QLineEdit *>(item.valueControl);
        if (edit)
            value.text = edit->text().toStdString();
        else if (auto *combo = qobject_cast<QComboBox *>(item.valueControl))
            value.text = combo->currentText().toStdString();
        value.mayStayEmpty = KvTag(item.valueControl) == 99;
        // A value its constraint refuses is never sent, even when its edit
        // was not left before the click.
        if (edit && !edit->isReadOnly()) {
            if (const KvConstraintItem *rule = m_request->Constraints().Rule(edit)) {
                value.validate = [rule](const std::string &text) { return rule->Validate(text, rule->customCheck); };
                // A row with its own check function: that function decides and
                // shows its own message.
                if (KvEditConstraint::CheckFunction own = m_request->Constraints().Check(edit)) {
                    // The rule runs first; only a CustomCheck outcome goes to the row's own
                    // function, whose result becomes Passed or Failed.
                    value.validate = [rule, own, edit](const std::string &text) {
                        KvValidationOutcome outcome = rule->Validate(text, true);
                        if (outcome.status == KvValidationOutcome::CustomCheck)
                            outcome.status = own(edit) ? KvValidationOutcome::Passed : KvValidationOutcome::Failed;
                        return outcome;
                    };
                }
            }
        }
        values.push_back(std::move(value));
        // edits stays parallel to values, with null for combo rows, so the refused row's edit can
        // take the focus.
        edits.push_back(edit);
    }

    check = KvCheckEditorValues(values);
    if (check.status != KvEditorCheck::Ok) {
        if (!check.message.empty())   // else a check function has shown its own
            KvMessageBox(check.message, window(), KvMsgButtons::Ok, KvMsgIcon::Warning);
        // The focus moves only for a Refused outcome, to the edit of the row the check named.
        for (size_t k = 0; k < values.size(); ++k)
            if (check.status == KvEditorCheck::Refused && values[k].row == check.row && edits[k])
                edits[k]->setFocus();
        return false;
    }
    try {
        // Set's result is the method's result; an exception counts as not written.
        return m_request->Set(false, true);
    } catch (const std::exception &e) {
        // A dialog's status line is the list's, behind the dialog.
        if (inDialog)
            KvMessageBox(e.what(), window(), KvMsgButtons::Ok, KvMsgIcon::Warning);
        else
            KvShowStatusText(m_statusBar, e.what());
        return false;
    }
}
