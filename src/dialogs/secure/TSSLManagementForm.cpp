/*
 * Edits the SSL status, cipher suites and cache timeout. The device holds the suites as a
 * two-character hexadecimal text, kept in a hidden edit. After each read, ShowSuites turns its
 * first digit into four enabled/disabled lists. Set turns the lists back into that text, writes
 * everything, waits for the answer and reads again.
 */
#include "dialogs/secure/TSSLManagementForm.h"

#include "platform/KvPlatform.h"
#include "support/KvHex.h"
#include "views/catalogue/KvViewOptionSets.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>

namespace {

enum Row { Status, CipherSuites, CacheTimeout };

constexpr KvSNMPVarDesc rows[] = {
    KvRow("1.3.6.1.4.1.32473.12.7.1.1", "Status Admin", KvSyntax::integer, KvAccess::readwrite, &KvViewOptionSets::C),
    KvRow("1.3.6.1.4.1.32473.12.7.1.2", "Cipher Suites", KvSyntax::bitstr, KvAccess::readwrite),
    KvRow("1.3.6.1.4.1.32473.12.7.1.3", "Cache Timeout", KvSyntax::guage, KvAccess::readwrite),
    KvEndRows(),
};

// The suites in list order: bits 8, 4, 2 and 1 of the first hexadecimal digit.
constexpr const char *suiteNames[TSSLManagementForm::SuiteCount] = {
    "RSA-with-RC4-128-MD5", "RSA-with-3DES-EDE-CBC-SHA", "DHE-DSS-with-3DES-EDE-CBC-SHA",
    "RSA-EXPORT-with-RC4-40-MD5"};
constexpr int suiteBits[TSSLManagementForm::SuiteCount] = {8, 4, 2, 1};

// The suites' lists are the dialog's own, keyed after the rows.
constexpr int FirstSuite = CacheTimeout + 1;

using enum KvScalarAction;

constexpr KvScalarField fields[] = {
    {.row = Status, .control = "cbxStatus", .caption = "SSL Status"},
    {.row = FirstSuite, .control = "cbxSuite1", .caption = suiteNames[0], .look = KvFieldLook::Own},
    {.row = FirstSuite + 1, .control = "cbxSuite2", .caption = suiteNames[1], .look = KvFieldLook::Own},
    {.row = FirstSuite + 2, .control = "cbxSuite3", .caption = suiteNames[2], .look = KvFieldLook::Own},
    {.row = FirstSuite + 3, .control = "cbxSuite4", .caption = suiteNames[3], .look = KvFieldLook::Own},
    {.row = CacheTimeout, .control = "edtCacheTimeout", .constraint = "%i{n60x86400l5}", .caption = "Cache Time Out"},
    {.row = CipherSuites, .control = "edtCipherSuites", .constraint = "%s{l2}", .look = KvFieldLook::Hidden},
};

constexpr KvScalarButton buttons[] = {
    {"Set", "btnSet", Set},
    {"Refresh", "btnRefresh", Refresh},
};

constexpr KvScalarLayout kLayout{
    .title = "SSL Management",
    .rows = rows,
    .fields = fields,
    .buttons = buttons,
    .size = {480, 240},
};

// How long Set waits for the write to finish before reading again, in milliseconds.
constexpr int AnswerWaitMs = 30000;

} // namespace

TSSLManagementForm::TSSLManagementForm(QWidget *owner)
    : KvScalarDialog(owner, kLayout)
{
    for (int suite = 0; suite < SuiteCount; ++suite) {
        // Index 0 is disabled and 1 enabled; ShowSuites and SuitesText rely on that order. No
        // entry is picked until a read sets one.
        SuiteList(suite)->addItems({QStringLiteral("disabled"), QStringLiteral("enabled")});
        SuiteList(suite)->setCurrentIndex(-1);
    }
    // Each completed read redraws the suite lists from the hidden edit.
    Binding().OnReadDone = [this] { ShowSuites(); };
    Refresh();
}

QComboBox *TSSLManagementForm::StatusList() const
{
    return List(Status);
}

QLineEdit *TSSLManagementForm::TimeoutEdit() const
{
    return Edit(CacheTimeout);
}

QComboBox *TSSLManagementForm::SuiteList(int suite) const
{
    return List(FirstSuite + suite);
}

void TSSLManagementForm::ShowSuites()
{
    const QString text = Edit(CipherSuites)->text();
    // A text that is not two characters, or does not start with a hexadecimal digit, leaves the
    // lists as they were.
    if (text.size() != 2 || !IsHexDigit(text[0].toLatin1()))
        return;
    const int digit = HexDigitValue(text[0].toUpper().toLatin1());
    // For "A0" the digit is 10 = 8 + 2, so the first and third suites show enabled and the second
    // and fourth disabled.
    for (int suite = 0; suite < SuiteCount; ++suite)
        SuiteList(suite)->setCurrentIndex((digit & suiteBits[suite]) ? 1 : 0);
}

QString TSSLManagementForm::SuitesText() const
{
    int digit = 0;
    for (int suite = 0; suite < SuiteCount; ++suite)
        if (SuiteList(suite)->currentIndex() == 1)
            digit += suiteBits[suite];
    // The suite bits form the first digit and the second is always 0. First and third enabled
    // gives "A0"; none enabled gives "00".
    return QString::number(digit, 16).toUpper() + QLatin1Char('0');
}

void TSSLManagementForm::Refresh()
{
    ReadUnlessBusy(Binding());
}

void TSSLManagementForm::Set()
{
    // Every list needs a choice and the timeout a value before anything is written. A suite list
    // that no read has set stays at index -1.
    bool empty = StatusList()->currentIndex() < 0 || TimeoutEdit()->text().isEmpty();
    for (int suite = 0; suite < SuiteCount; ++suite)
        empty = empty || SuiteList(suite)->currentIndex() < 0;
    if (empty) {
        KvMessageBox("Some items are empty.", this, KvMsgButtons::Ok, KvMsgIcon::Warning);
        Button("btnSet")->setFocus();
        return;
    }
    if (!RequireIdle(Binding()))
        return;
    // Filled only after the checks, so a refused Set leaves the text as read.
    Edit(CipherSuites)->setText(SuitesText());
    // A write that could not be sent keeps the fields as typed.
    if (!WriteBinding(Binding()))
        return;
    // Waits for the answer, so the read that follows sees the written values.
    Binding().WaitUntilIdle(AnswerWaitMs);
    Refresh();
}
