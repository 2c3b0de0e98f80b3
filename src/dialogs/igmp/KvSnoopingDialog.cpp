/*
 * Base of the snooping table dialogs. A loaded flag is cleared when a read starts and set when its
 * answer arrives; Refresh, RequireLoaded and, if the behaviour asks, closing all wait for it.
 * Static text labels, each bound to one column, are laid out two per line below the fields. The
 * behaviour struct sets the variations: whether Stop or merely starting a read counts as loaded,
 * the refusal texts, and whether closing must wait.
 */
#include "dialogs/igmp/KvSnoopingDialog.h"

#include "panel/PortUnitFormUnit.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>

KvSnoopingDialog::KvSnoopingDialog(QWidget *owner, const KvTableLayout &layout, const KvSnoopingBehaviour &behaviour)
    : KvTableDialog(owner, layout)
    , m_behaviour(behaviour)
{
    // Every answer, error or not, marks the dialog loaded. An error's text goes to the status
    // panel before ReadDone lets the subclass adjust the editor.
    Binding().onGetDone = [this](KvSNMPRequest2Controls &, const KvSNMPError &result) {
        m_loaded = true;
        if (result.code != 0)
            StatusPanel()->setText(QString::fromStdString(result.text));
        ReadDone();
    };
    // If the layout names no stop button, the lookup gives null and nothing is connected. Stop
    // marks the dialog loaded only when stopMarksReady is set.
    if (QPushButton *stop = Button(layout.buttons.stop); stop && behaviour.stopMarksReady)
        connect(stop, &QPushButton::clicked, this, [this] { m_loaded = true; });
}

QLabel *KvSnoopingDialog::StaticText(int column) const
{
    for (const auto &[shown, label] : m_texts)
        if (shown == column)
            return label;
    return nullptr;
}

void KvSnoopingDialog::AddStaticTexts(std::span<const KvSnoopingText> texts)
{
    QGridLayout *grid = FieldGrid();
    const int first = grid->rowCount();
    for (size_t k = 0; k < texts.size(); ++k) {
        const KvSnoopingText &text = texts[k];
        auto *label = new QLabel(Content());
        label->setObjectName(QString::fromUtf8(text.objectName));
        label->setFrameStyle(QFrame::Panel | QFrame::Sunken);
        label->setMinimumWidth(100);
        auto *caption = new QLabel(QString::fromUtf8(text.caption), Content());
        caption->setBuddy(label);
        // Two texts share each grid line. For example, k=0 takes columns 1 and 2 of the first free
        // line, k=1 takes columns 4 and 5 of the same line, and k=2 starts the next line.
        const int line = first + int(k / 2);
        const int column = int(k % 2) * 3;
        grid->addWidget(caption, line, column + 1);
        grid->addWidget(label, line, column + 2);
        // Each label shows part 0 of its column, in the syntax given by the layout's row for that
        // column.
        Binding().BindPart(text.column, 0, Layout().rows[text.column].syntax, nullptr, label);
        m_texts.emplace_back(text.column, label);
    }
    // Columns 2 and 5 hold the labels, so they take the extra width.
    grid->setColumnStretch(2, 1);
    grid->setColumnStretch(5, 1);
}

void KvSnoopingDialog::OpenAndRead()
{
    Open();
    // The first read could not start: nothing will make the dialog ready.
    if (!Binding().busy)
        m_loaded = true;
    // With readyOnceReadStarts, the dialog counts as loaded without waiting for the answer.
    if (m_behaviour.readyOnceReadStarts)
        m_loaded = true;
}

bool KvSnoopingDialog::RequireLoaded()
{
    // A dialog that is loaded is still refused while its binding is busy, for example during a
    // write.
    if (!m_loaded || Binding().busy)
        return Refuse(m_behaviour.notReady);
    return true;
}

void KvSnoopingDialog::StartRead()
{
    m_loaded = false;
    Binding().request.alive = true;
    bool sent = false;
    sent = ReadBinding(Binding());
    // A read that was not sent will get no answer, so loaded is set at once; otherwise the dialog
    // would stay blocked.
    if (!sent || m_behaviour.readyOnceReadStarts)
        m_loaded = true;
}

void KvSnoopingDialog::Refresh()
{
    // The refusal text is optional; without one, a blocked Refresh ends silently.
    if (!m_loaded || Binding().busy) {
        if (m_behaviour.refreshRefusal)
            Refuse(m_behaviour.refreshRefusal);
        return;
    }
    StartRead();
    // The editor is reset only after the new read has been started.
    ResetEditor();
}

void KvSnoopingDialog::SetBoxesEnabled(TPortUitForm *ports, bool enabled)
{
    // A null port view, such as a page the layout lacks, is ignored.
    if (!ports)
        return;
    for (QCheckBox *box : ports->CheckBoxList())
        box->setEnabled(enabled);
}

void KvSnoopingDialog::ClearEditor()
{
    KvTableDialog::ClearEditor();
    ClearListsAndPorts();
    for (const auto &[column, label] : m_texts)
        label->clear();
}

void KvSnoopingDialog::done(int result)
{
    // done and closeEvent make the same check, so both the dialog's buttons and the window's close
    // are held back until the dialog is loaded.
    if (m_behaviour.closeNeedsReady && !m_loaded)
        return void(Refuse(m_behaviour.notReady));
    KvTableDialog::done(result);
}

void KvSnoopingDialog::closeEvent(QCloseEvent *event)
{
    if (m_behaviour.closeNeedsReady && !m_loaded) {
        event->ignore();
        return void(Refuse(m_behaviour.notReady));
    }
    KvTableDialog::closeEvent(event);
}
