#include "dialogs/logging/TSMTPControlForm.h"

#include "platform/KvPlatform.h"
#include "dialogs/kit/ProgressFormUnit.h"
#include "snmp/KvRequestSteps.h"
#include "support/KvOptionList.h"
#include "views/catalogue/KvViewOptionSets.h"

#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

namespace {

const KvOptionRow sendRows[] = {{1, "send"}, {2, "noAction"}, {0, nullptr}};
const KvOptionList sendTest(sendRows);

enum Row { Status, Server, Port, SelfMail, Subject, Content, SendTest };

constexpr KvSNMPVarDesc rows[] = {
    KvRow("1.3.6.1.4.1.32473.12.29.1.1", "SMTP Status", KvSyntax::integer, KvAccess::readwrite, &KvViewOptionSets::C),
    KvRow("1.3.6.1.4.1.32473.12.29.1.2", "SMTP Server Address", KvSyntax::ipaddress, KvAccess::readwrite),
    KvRow("1.3.6.1.4.1.32473.12.29.1.3", "SMTP Server Port", KvSyntax::integer, KvAccess::readwrite),
    KvRow("1.3.6.1.4.1.32473.12.29.1.4", "SMTP Self Mail Address", KvSyntax::displaystr, KvAccess::readwrite),
    KvRow("1.3.6.1.4.1.32473.12.29.1.5", "SMTP Test Messsage Subject", KvSyntax::displaystr, KvAccess::readwrite),
    KvRow("1.3.6.1.4.1.32473.12.29.1.6", "SMTP Test Message Content", KvSyntax::displaystr, KvAccess::readwrite),
    KvRow("1.3.6.1.4.1.32473.12.29.1.7", "SMTP Send Test Message", KvSyntax::integer, KvAccess::readwrite, &sendTest),
    KvEndRows(),
};

struct Control
{
    int row;
    const char *name;
    const char *caption;
    const char *constraint;   // null: a drop-down list
};

constexpr Control controls[] = {
    {Status, "cbxStatus", "SMTP Status", nullptr},
    {Server, "edtServer", "Source Address", "%s"},
    {Port, "edtPort", "Source Port", "%i{n0x65535l5a}"},
    {SelfMail, "edtSelfMail", "Self Mail Address ", "%s{l64}"},
    {Subject, "edtSubject", "Test Message Subject", "%s{l128}"},
    {Content, "edtContent", "Test Message Content", "%s{l512}"},
    {SendTest, "cbxSendTest", "SMTP Send Test Message", nullptr},
};

constexpr uint32_t RequestTimeout = 500;
constexpr int AnswerWaitMs = 60000;

} // namespace

TSMTPControlForm::TSMTPControlForm(QWidget *owner, const QString &address)
    : KvFeatureDialog(owner)
    , m_binding(AddBinding(rows, SVT_SV, 0))
{
    setWindowTitle(QStringLiteral("SMTP Control Table :") + address);
    m_binding.request.timeout = RequestTimeout;

    auto *outer = new QHBoxLayout(KvFeatureDialog::Content());
    auto *form = new QFormLayout;
    outer->addLayout(form, 1);
    m_controls.assign(SendTest + 1, nullptr);
    for (const Control &control : controls) {
        QWidget *widget = control.constraint ? static_cast<QWidget *>(new QLineEdit(KvFeatureDialog::Content()))
                                             : new QComboBox(KvFeatureDialog::Content());
        widget->setObjectName(QString::fromUtf8(control.name));
        form->addRow(QString::fromUtf8(control.caption).trimmed(), widget);
        m_controls[control.row] = widget;
        if (control.constraint)
            m_binding.BindEdits(control.row, control.constraint, {static_cast<QLineEdit *>(widget)});
        else
            m_binding.BindDropDownList(control.row, static_cast<QComboBox *>(widget));
    }
    auto *buttons = new QVBoxLayout;
    outer->addLayout(buttons);
    AddButton(buttons, QStringLiteral("Set"), QStringLiteral("btnSet"), [this] { Set(); });
    AddButton(buttons, QStringLiteral("Refresh"), QStringLiteral("btnRefresh"), [this] { Refresh(); });
    AddButton(buttons, QStringLiteral("Close"), QStringLiteral("btnClose"), [this] { close(); });
    buttons->addStretch(1);
    resize(520, 300);
    Refresh();
}

QLineEdit *TSMTPControlForm::Field(int row) const
{
    return qobject_cast<QLineEdit *>(m_controls.at(row));
}

QComboBox *TSMTPControlForm::List(int row) const
{
    return qobject_cast<QComboBox *>(m_controls.at(row));
}

void TSMTPControlForm::Refresh()
{
    ReadUnlessBusy(m_binding);
}

void TSMTPControlForm::Set()
{
    if (Field(Server)->text().isEmpty() || Field(Port)->text().isEmpty())
        return StatusPanel()->setText(QString::fromUtf8(NoValueText));
    if (!RequireIdle(m_binding))
        return;
    // Read again afterwards unless a write could not be sent (the fields
    // then keep what was typed); a cancelled send reads again too.
    bool reread = true;
    if (List(SendTest)->currentText() == QLatin1String("send")) {
        if (List(Status)->currentText() == QLatin1String("disabled"))
            return void(Refuse(DisabledText));
        if (KvMessageBox(ConfirmText, this, KvMsgButtons::OkCancel, KvMsgIcon::Question) == KvMsgResult::Ok) {
            TProgressForm progress(this);
            progress.setWindowTitle(QStringLiteral("Send the mail Progress"));
            progress.SetPrompt(QStringLiteral("Send the mail is doing..."));
            reread = WriteBinding(m_binding);
            if (reread)
                progress.exec();
        }
    } else {
        reread = RunStep([this] {
            KvColumnExclusion noSend(m_binding.request.variables);
            noSend.Exclude(SendTest);
            return m_binding.Set(false, true);
        });
    }
    if (!reread)
        return;
    // Read again once the write has been answered.
    m_binding.WaitUntilIdle(AnswerWaitMs);
    Refresh();
}
