/*
 * Reads and writes the switch's SMTP settings as scalar values, and can make the switch send a
 * test mail. Each row is bound to an edit or a list, and Refresh reads them all unless a request
 * is already running. Set first checks that the server and port are filled. It then either writes
 * every row except the send-test row or, when send is chosen, confirms with the user and writes
 * everything under a progress window. Afterwards it waits for the answer and reads again, so the
 * fields show what the switch holds.
 */
#include "dialogs/logging/TSMTPControlForm.h"

#include "platform/KvPlatform.h"
#include "dialogs/kit/ProgressFormUnit.h"
#include "snmp/KvRequestSteps.h"
#include "support/KvOptionList.h"
#include "views/catalogue/KvViewOptionSets.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>

namespace {

// The list ends with a row that has no name.
const KvOptionRow sendRows[] = {{1, "send"}, {2, "noAction"}, {0, nullptr}};
const KvOptionList sendTest(sendRows);

// These values are positions in the rows table, and the fields and Set refer to rows by them.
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

using enum KvScalarAction;

constexpr KvScalarField fields[] = {
    {.row = Status, .control = "cbxStatus", .caption = "SMTP Status"},
    {.row = Server, .control = "edtServer", .constraint = "%s", .caption = "Source Address"},
    {.row = Port, .control = "edtPort", .constraint = "%i{n0x65535l5a}", .caption = "Source Port"},
    {.row = SelfMail, .control = "edtSelfMail", .constraint = "%s{l64}", .caption = "Self Mail Address"},
    {.row = Subject, .control = "edtSubject", .constraint = "%s{l128}", .caption = "Test Message Subject"},
    {.row = Content, .control = "edtContent", .constraint = "%s{l512}", .caption = "Test Message Content"},
    {.row = SendTest, .control = "cbxSendTest", .caption = "SMTP Send Test Message"},
};

constexpr KvScalarButton buttons[] = {
    {"Set", "btnSet", Set},
    {"Refresh", "btnRefresh", Refresh},
    {"Close", "btnClose", Close},
};

constexpr KvScalarLayout kLayout{
    .rows = rows,
    .fields = fields,
    .buttons = buttons,
    .size = {520, 300},
};

// This timeout is put on the binding's request in the constructor.
constexpr uint32_t RequestTimeout = 500;
// This is how long Set waits for a write to be answered before reading again.
constexpr int AnswerWaitMs = 60000;

} // namespace

TSMTPControlForm::TSMTPControlForm(QWidget *owner, const QString &address)
    : KvScalarDialog(owner, kLayout)
{
    setWindowTitle(QStringLiteral("SMTP Control Table :") + address);
    Binding().request.timeout = RequestTimeout;
    // The dialog reads once on opening, so the fields start with the switch's values.
    Refresh();
}

void TSMTPControlForm::Refresh()
{
    ReadUnlessBusy(Binding());
}

void TSMTPControlForm::Set()
{
    // An empty server or port stops Set before anything is written. The message goes to the status
    // panel rather than a message box.
    if (Field(Server)->text().isEmpty() || Field(Port)->text().isEmpty())
        return StatusPanel()->setText(QString::fromUtf8(NoValueText));
    if (!RequireIdle(Binding()))
        return;
    // Read again afterwards unless a write could not be sent (the fields
    // then keep what was typed); a cancelled send reads again too.
    bool reread = true;
    // Sending a test mail writes all rows with send in the send-test row. It is refused while the
    // status list shows disabled.
    if (List(SendTest)->currentText() == QLatin1String("send")) {
        if (List(Status)->currentText() == QLatin1String("disabled"))
            return void(Refuse(DisabledText));
        if (KvMessageBox(ConfirmText, this, KvMsgButtons::OkCancel, KvMsgIcon::Question) == KvMsgResult::Ok) {
            // The progress window is shown only if the write was sent, and exec blocks until the
            // window is closed.
            TProgressForm progress(this);
            progress.setWindowTitle(QStringLiteral("Send the mail Progress"));
            progress.SetPrompt(QStringLiteral("Send the mail is doing..."));
            reread = WriteBinding(Binding());
            if (reread)
                progress.exec();
        }
    } else {
        reread = RunStep([this] {
            // While noSend lives, the send-test row is left out of the request, so this branch
            // never writes send.
            KvColumnExclusion noSend(Binding().request.variables);
            noSend.Exclude(SendTest);
            return Binding().Set(false, true);
        });
    }
    if (!reread)
        return;
    // Read again once the write has been answered.
    Binding().WaitUntilIdle(AnswerWaitMs);
    Refresh();
}
