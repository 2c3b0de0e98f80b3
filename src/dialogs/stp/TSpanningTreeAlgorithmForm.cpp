#include "dialogs/stp/TSpanningTreeAlgorithmForm.h"

#include "dialogs/stp/KvStpObjects.h"
#include "platform/KvPlatform.h"
#include "dialogs/kit/ProgressFormUnit.h"

#include <QComboBox>
#include <QLabel>

namespace {

constexpr KvSNMPVarDesc stateRows[] = {
    KvRow(KvStpObjects::StateOid, "STP State Control", KvSyntax::integer, KvAccess::readwrite, &KvStpObjects::State),
    KvEndRows(),
};

using enum KvScalarAction;

constexpr KvScalarField fields[] = {
    {.row = 0, .control = "cbxSTPState", .caption = "Spanning Tree Algorithm"},
};

constexpr KvScalarButton buttons[] = {
    {"Set", "btnSet", Set},
    {"Refresh", "btnRefresh", Refresh},
};

constexpr KvScalarLayout kLayout{
    .title = "Spanning Tree Algorithm",
    .rows = stateRows,
    .fields = fields,
    .buttons = buttons,
    .size = {420, 120},
};

constexpr int AnswerWaitMs = 30000;

} // namespace

TSpanningTreeAlgorithmForm::TSpanningTreeAlgorithmForm(QWidget *owner)
    : KvScalarDialog(owner, kLayout)
    , m_opened(AddBinding(stateRows, SVT_SV, 0))
{
    m_openedState = new QLabel(Content());
    m_openedState->setObjectName(QStringLiteral("lblState"));
    m_openedState->hide();
    m_opened.BindPart(0, 0, KvSyntax::integer, nullptr, m_openedState);
    ReadBinding(m_opened);
    ReadBinding(Binding());
}

void TSpanningTreeAlgorithmForm::Refresh()
{
    // The state Set compares with is the one last read (after a write, the
    // one written), not the state of the opening: else a second change
    // back would be taken for no change and never sent.
    ReadUnlessBusy(m_opened);
    ReadBinding(Binding());
}

void TSpanningTreeAlgorithmForm::Set()
{
    if (Binding().busy)
        return;
    const QString chosen = StateList()->currentText();
    if (chosen == QLatin1String(KvStpObjects::Disabled)) {
        if (!WriteBinding(Binding(), true))
            return;
    } else if (chosen == m_openedState->text()) {
        return;
    } else {
        if (KvMessageBox(ConfirmText, this, KvMsgButtons::OkCancel, KvMsgIcon::Question) != KvMsgResult::Ok)
            return Refresh();
        TProgressForm progress(this);
        progress.setWindowTitle(QStringLiteral("Enable STP Progress"));
        progress.SetPrompt(QStringLiteral("Enable STP is doing..."));
        if (!WriteBinding(Binding()))
            return;
        progress.exec();
    }
    // Read again once the write has been answered.
    Binding().WaitUntilIdle(AnswerWaitMs);
    Refresh();
}
