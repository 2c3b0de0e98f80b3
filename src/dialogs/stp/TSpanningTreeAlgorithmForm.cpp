#include "dialogs/stp/TSpanningTreeAlgorithmForm.h"

#include "dialogs/stp/KvStpObjects.h"
#include "platform/KvPlatform.h"
#include "dialogs/kit/ProgressFormUnit.h"

#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace {

constexpr KvSNMPVarDesc stateRows[] = {
    KvRow(KvStpObjects::StateOid, "STP State Control", KvSyntax::integer, KvAccess::readwrite, &KvStpObjects::State),
    KvEndRows(),
};

constexpr int AnswerWaitMs = 30000;

} // namespace

TSpanningTreeAlgorithmForm::TSpanningTreeAlgorithmForm(QWidget *owner)
    : KvFeatureDialog(owner)
    , m_state(AddBinding(stateRows, SVT_SV, 0))
    , m_opened(AddBinding(stateRows, SVT_SV, 0))
{
    setWindowTitle(QStringLiteral("Spanning Tree Algorithm"));
    auto *outer = new QHBoxLayout(Content());
    auto *form = new QFormLayout;
    outer->addLayout(form, 1);
    m_list = new QComboBox(Content());
    m_list->setObjectName(QStringLiteral("cbxSTPState"));
    form->addRow(QStringLiteral("Spanning Tree Algorithm"), m_list);
    m_openedState = new QLabel(Content());
    m_openedState->setObjectName(QStringLiteral("lblState"));
    m_openedState->hide();
    auto *buttons = new QVBoxLayout;
    outer->addLayout(buttons);
    AddButton(buttons, QStringLiteral("Set"), QStringLiteral("btnSet"), [this] { Set(); });
    AddButton(buttons, QStringLiteral("Refresh"), QStringLiteral("btnRefresh"), [this] { Refresh(); });
    buttons->addStretch(1);

    m_state.BindDropDownList(0, m_list);
    m_opened.BindPart(0, 0, KvSyntax::integer, nullptr, m_openedState);
    resize(420, 120);
    ReadBinding(m_opened);
    ReadBinding(m_state);
}

void TSpanningTreeAlgorithmForm::Refresh()
{
    // The state Set compares with is the one last read (after a write, the
    // one written), not the state of the opening: else a second change
    // back would be taken for no change and never sent.
    ReadUnlessBusy(m_opened);
    ReadBinding(m_state);
}

void TSpanningTreeAlgorithmForm::Set()
{
    if (m_state.busy)
        return;
    const QString chosen = m_list->currentText();
    if (chosen == QLatin1String(KvStpObjects::Disabled)) {
        if (!WriteBinding(m_state, true))
            return;
    } else if (chosen == m_openedState->text()) {
        return;
    } else {
        if (KvMessageBox(ConfirmText, this, KvMsgButtons::OkCancel, KvMsgIcon::Question) != KvMsgResult::Ok)
            return Refresh();
        TProgressForm progress(this);
        progress.setWindowTitle(QStringLiteral("Enable STP Progress"));
        progress.SetPrompt(QStringLiteral("Enable STP is doing..."));
        if (!WriteBinding(m_state))
            return;
        progress.exec();
    }
    // Read again once the write has been answered.
    m_state.WaitUntilIdle(AnswerWaitMs);
    Refresh();
}
