#pragma once

#include "binding/KvSNMPRequest2Edits.h"
#include "snmp/KvSNMPVarDesc.h"

#include <QDialog>
#include <QPointer>

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

class KvColumnExclusion;
class KvStatusPanels;
class QBoxLayout;
class QCheckBox;
class QLabel;
class QPushButton;

// What every dedicated dialog does alike, so that each one adds only its own
// controls, checks and writes:
// - the status bar at the bottom, whose panel 0 shows the outcome of every
//   request of the dialog's bindings;
// - the bindings themselves, owned by the dialog, which closes only once no
//   read or write of them is running (a close pressed meanwhile is retried
//   from the event loop);
// - refusals: a message box, the focus to the field, nothing sent;
// - include boxes that leave their column out of a write;
// - the row counter and the duplicate check against the listed rows.
// The caption is the host's (title, ": " and the address text).
class KvFeatureDialog : public QDialog
{
    Q_OBJECT

public:
    static constexpr const char *ReadRunningText = KvSNMPRequest2Controls::ReadRunningText;

    explicit KvFeatureDialog(QWidget *owner);
    ~KvFeatureDialog() override;

    // The dialog's controls go here; the status bar stays below it.
    QWidget *Content() const { return m_content; }
    KvStatusPanels *StatusBar() const { return m_statusBar; }
    QLabel *StatusPanel() const;

    // A binding over a descriptor table (kind and index count as for the
    // variable list), reporting to status panel 0, owned by the dialog.
    KvSNMPRequest2Edits &AddBinding(const KvSNMPVarDesc *rows, uint8_t kind, int32_t indexCount);
    // The same with a binding of the dialog's own class.
    KvSNMPRequest2Edits &AddBinding(std::unique_ptr<KvSNMPRequest2Edits> binding, const KvSNMPVarDesc *rows,
                                    uint8_t kind, int32_t indexCount);
    const std::vector<std::unique_ptr<KvSNMPRequest2Edits>> &Bindings() const { return m_bindings; }

    // Shows the message, moves the focus to the field (when given and able
    // to take it) and returns false, so that a check reads
    // `if (edit->text().isEmpty()) return Refuse("...", edit);`.
    bool Refuse(const std::string &message, QWidget *focus = nullptr);
    // False (refused with message) while a read or write of the binding runs.
    bool RequireIdle(const KvSNMPRequest2Edits &binding, const std::string &message = ReadRunningText);

    // The include box of a column: unchecked, ExcludeUnchecked leaves the
    // column out of the write.
    void SetIncludeBox(KvSNMPRequest2Edits &binding, int column, QCheckBox *box);
    void ExcludeUnchecked(const KvSNMPRequest2Edits &binding, KvColumnExclusion &exclusion) const;
    // Checks or clears every include box of the dialog.
    void SetIncludeBoxes(bool checked);
    // True when every column whose include box is checked has a value in
    // its control (an edit's text, a drop-down list's selection).
    bool CheckedFieldsFilled(const KvSNMPRequest2Edits &binding) const;

    // Shows the number of listed rows of the binding's list in the label,
    // now and whenever the list changes.
    void ShowRowCount(QLabel *counter, KvSNMPRequest2Edits &binding);
    // Whether a listed row has the text in the column (of the list's layout).
    static bool IsListed(const KvSNMPRequest2Edits &binding, int column, const std::string &text);
    // Whether one listed row has all the texts in their columns.
    static bool IsListed(const KvSNMPRequest2Edits &binding,
                         const std::vector<std::pair<int, std::string>> &cells);

    // A push button of the dialog (no default button: Enter stays in the
    // fields) appended to the layout, running action when clicked.
    // A button of the dialog's content (see KvAddButton).
    QPushButton *AddButton(QBoxLayout *layout, const QString &caption, const QString &objectName,
                           std::function<void()> action = {});

    // Stops every binding and tells whether all of them are idle now.
    bool StopBindings();

    // The one way a dialog runs a read or a write and reports its failure:
    // runs step; a failure found before anything is sent (a value that does
    // not convert, an address that does not parse) goes to the status panel
    // through ReportFailure. Failures on the wire the bindings report
    // themselves (status panel, a box for a refused write). Returns what
    // step returned, false when it raised.
    bool RunStep(const std::function<bool()> &step);
    // RunStep of the binding's Get.
    bool ReadBinding(KvSNMPRequest2Edits &binding);
    // The same unless a read or write of the binding runs (false then).
    bool ReadUnlessBusy(KvSNMPRequest2Edits &binding);
    // The usual Refresh of a dialog: refused with "Get data not complete"
    // while a read or write of the binding runs, else ReadBinding.
    bool RefreshBinding(KvSNMPRequest2Edits &binding);
    // RunStep of the binding's Set of the controls' values (refreshAfter:
    // a table's binding reads its list again once written).
    bool WriteBinding(KvSNMPRequest2Edits &binding, bool refreshAfter = false);
    // Shows the failure in the status panel and keeps it there through the
    // next read of every binding: a read that follows a failed write must
    // not end on "Get: Ok!".
    void ReportFailure(const QString &text);

protected:
    void done(int result) override;
    void closeEvent(QCloseEvent *event) override;

private:
    struct IncludeBox
    {
        const KvSNMPRequest2Edits *binding;
        int column;
        QPointer<QCheckBox> box;
    };

    QWidget *m_content;
    KvStatusPanels *m_statusBar;
    std::vector<std::unique_ptr<KvSNMPRequest2Edits>> m_bindings;
    std::vector<IncludeBox> m_includeBoxes;
};

// A push button of `parent` at the end of `layout`: caption, object name,
// never the default button (Return does not press it), running action when
// clicked.
QPushButton *KvAddButton(QBoxLayout *layout, QWidget *parent, const QString &caption, const QString &objectName,
                         std::function<void()> action);
