#include "dialogs/secure/TSSLManagementForm.h"

#include "platform/KvPlatform.h"
#include "support/KvHex.h"
#include "views/catalogue/KvViewOptionSets.h"

#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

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

constexpr int AnswerWaitMs = 30000;

} // namespace

TSSLManagementForm::TSSLManagementForm(QWidget *owner)
    : KvFeatureDialog(owner)
    , m_binding(AddBinding(rows, SVT_SV, 0))
{
    setWindowTitle(QStringLiteral("SSL Management"));
    auto *outer = new QHBoxLayout(Content());
    auto *form = new QFormLayout;
    outer->addLayout(form, 1);
    m_status = new QComboBox(Content());
    m_status->setObjectName(QStringLiteral("cbxStatus"));
    form->addRow(QStringLiteral("SSL Status"), m_status);
    for (int suite = 0; suite < SuiteCount; ++suite) {
        m_suites[suite] = new QComboBox(Content());
        m_suites[suite]->setObjectName(QStringLiteral("cbxSuite%1").arg(suite + 1));
        m_suites[suite]->addItems({QStringLiteral("disabled"), QStringLiteral("enabled")});
        m_suites[suite]->setCurrentIndex(-1);
        form->addRow(QString::fromUtf8(suiteNames[suite]), m_suites[suite]);
    }
    m_timeout = new QLineEdit(Content());
    m_timeout->setObjectName(QStringLiteral("edtCacheTimeout"));
    form->addRow(QStringLiteral("Cache Time Out"), m_timeout);
    m_suitesText = new QLineEdit(Content());
    m_suitesText->setObjectName(QStringLiteral("edtCipherSuites"));
    m_suitesText->hide();

    auto *buttons = new QVBoxLayout;
    outer->addLayout(buttons);
    m_set = AddButton(buttons, QStringLiteral("Set"), QStringLiteral("btnSet"), [this] { Set(); });
    AddButton(buttons, QStringLiteral("Refresh"), QStringLiteral("btnRefresh"), [this] { Refresh(); });
    buttons->addStretch(1);

    m_binding.BindDropDownList(Status, m_status);
    m_binding.BindEdits(CipherSuites, "%s{l2}", {m_suitesText});
    m_binding.BindEdits(CacheTimeout, "%i{n60x86400l5}", {m_timeout});
    m_binding.OnReadDone = [this] { ShowSuites(); };
    resize(480, 240);
    Refresh();
}

void TSSLManagementForm::ShowSuites()
{
    const QString text = m_suitesText->text();
    if (text.size() != 2 || !IsHexDigit(text[0].toLatin1()))
        return;
    const int digit = HexDigitValue(text[0].toUpper().toLatin1());
    for (int suite = 0; suite < SuiteCount; ++suite)
        m_suites[suite]->setCurrentIndex((digit & suiteBits[suite]) ? 1 : 0);
}

QString TSSLManagementForm::SuitesText() const
{
    int digit = 0;
    for (int suite = 0; suite < SuiteCount; ++suite)
        if (m_suites[suite]->currentIndex() == 1)
            digit += suiteBits[suite];
    return QString::number(digit, 16).toUpper() + QLatin1Char('0');
}

void TSSLManagementForm::Refresh()
{
    ReadUnlessBusy(m_binding);
}

void TSSLManagementForm::Set()
{
    const bool empty = m_status->currentIndex() < 0 || m_timeout->text().isEmpty()
        || std::any_of(std::begin(m_suites), std::end(m_suites), [](QComboBox *list) { return list->currentIndex() < 0; });
    if (empty) {
        KvMessageBox("Some items are empty.", this, KvMsgButtons::Ok, KvMsgIcon::Warning);
        m_set->setFocus();
        return;
    }
    if (!RequireIdle(m_binding))
        return;
    m_suitesText->setText(SuitesText());
    // A write that could not be sent keeps the fields as typed.
    if (!WriteBinding(m_binding))
        return;
    m_binding.WaitUntilIdle(AnswerWaitMs);
    Refresh();
}
