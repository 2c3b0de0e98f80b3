#include "shell/MainUnit.h"

#include "binding/KvSNMPRequest2Edits.h"
#include "binding/KvStatusPanels.h"
#include "panel/PanelQSX6120FormUnit.h"
#include "platform/KvPlatform.h"
#include "platform/KvProgramLauncher.h"
#include "dialogs/KvDialogTable.h"
#include "platform/gui/KvQtPlatform.h"
#include "shell/ModuleUsage.h"
#include "snmp/KvSNMPCatalogue.h"
#include "snmp/KvSNMPRequest.h"
#include "support/KvException.h"
#include "support/KvOptionList.h"
#include "support/KvProgramFiles.h"
#include "support/KvText.h"
#include "views/MainMenuBuilder.h"

#include <QAction>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QDialog>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QScreen>
#include <QScrollArea>
#include <QTimer>

namespace {

constexpr const char *kRmonStateOid = "1.3.6.1.4.1.32473.11.113.1.5.2.1.2.16";
constexpr const char *kStpVersionOid = "1.3.6.1.4.1.32473.12.15.1.2";
constexpr const char *kDot1xOid = "1.0.8802.1.1.1.1.1.1";
constexpr const char *kRebootOid = "1.3.6.1.4.1.32473.12.1.2.3";

const KvOptionRow kRmonStateRows[] = {{2, "disabled"}, {3, "enabled"}, {0, nullptr}};
const KvOptionRow kStpVersionRows[] = {{0, "stp"}, {1, "rstp"}, {2, "mstp"}, {0, nullptr}};
const KvOptionRow kDot1xRows[] = {{1, "enabled"}, {2, "disabled"}, {0, nullptr}};

const KvOptionList &RmonStateOptions()
{
    static const KvOptionList list(kRmonStateRows);
    return list;
}

const KvOptionList &StpVersionOptions()
{
    static const KvOptionList list(kStpVersionRows);
    return list;
}

const KvOptionList &Dot1xOptions()
{
    static const KvOptionList list(kDot1xRows);
    return list;
}

QString FromText(const std::string &text)
{
    return QString::fromStdString(text);
}

// A failed read of a status text, in the form of its request's status
// line ("Get: ... Request: ...").
void ShowAsStatusLine(KvSNMPRequest2Edits &request, QLabel *panel, const std::string &text)
{
    request.SetStatusPanel(panel);
    request.ShowStatus(text);
    request.statusTarget = nullptr;
}

} // namespace

TMainForm::TMainForm(const QStringList &arguments, QWidget *parent)
    : QMainWindow(parent)
{
    m_programDirectory = QCoreApplication::applicationDirPath();
    BuildLayout();
    BuildMenu();
    Construct(arguments);
    FormCreate();
}

TMainForm::~TMainForm()
{
    ClearChildForms();
}

// Step 1: the window from its layout, all launch texts empty.
void TMainForm::BuildLayout()
{
    setObjectName(QStringLiteral("MainForm"));
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                   | Qt::WindowCloseButtonHint);

    m_statusBar = new KvStatusPanels({0}, this);
    m_statusBar->setObjectName(QStringLiteral("StatusBar"));
    setStatusBar(m_statusBar);

    ScrollBox1 = new QScrollArea(this);
    ScrollBox1->setObjectName(QStringLiteral("ScrollBox1"));
    ScrollBox1->setFrameShape(QFrame::NoFrame);
    ScrollBox1->setWidgetResizable(false);
    m_scrollContents = new QWidget;
    m_scrollContents->setObjectName(QStringLiteral("ScrollBox1Contents"));
    m_scrollContents->resize(791, 143);
    ScrollBox1->setWidget(m_scrollContents);
    setCentralWidget(ScrollBox1);

    ST_RmonState = new QLabel(m_scrollContents);
    ST_RmonState->setObjectName(QStringLiteral("ST_RmonState"));
    ST_RmonState->hide();
    ST_Version = new QLabel(m_scrollContents);
    ST_Version->setObjectName(QStringLiteral("ST_Version"));
    ST_Version->hide();
    ST_8021xStatus = new QLabel(m_scrollContents);
    ST_8021xStatus->setObjectName(QStringLiteral("ST_8021xStatus"));
    ST_8021xStatus->move(8, 8);

    resize(791, 143 + menuBar()->sizeHint().height());
}

void TMainForm::BuildMenu()
{
    QMenuBar *bar = menuBar();
    bar->setObjectName(QStringLiteral("MainMenu1"));

    KvMenuHandlers handlers;
    handlers.owner = this;
    handlers.addressText = [this] { return m_launch.address; };
    handlers.showStatus = [this](const std::string &text) { ShowError(FromText(text)); };
    handlers.launchViewer = [this](const std::string &viewerSwitch) { RunViewer(viewerSwitch); };
    handlers.dialogHost = this;
    handlers.runCommand = [this](const std::string &command) {
        if (command == "Reboot")
            Reboot1Click();
        else if (command == "Refresh")
            Refresh1Click();
        else if (command == "Help")
            Help1Click();
    };
    KvBuildMainMenu(bar, KvModuleMenuAvailability(), handlers);
}

// Steps 2 to 8 of the construction.
void TMainForm::Construct(const QStringList &arguments)
{
    CreateGlobalSession("");
    CurrentDevice.security.version = KvSNMPVersion::V1;

    m_paths = ReadStartupPaths();
    ApplyDefaultCommunities(CurrentDevice);
    ApplyWalkSetting(CurrentDevice);
    LoadMessageCatalogues(m_paths.messageBaseDirectory);

    if (arguments.isEmpty()) {
        KvMessageBox(KvNoParameterText(), this);
        m_terminate = true;
    } else {
        std::vector<std::string> list;
        for (const QString &argument : arguments)
            list.push_back(argument.toStdString());
        ApplyLaunchArguments(list, m_paths.configDirectory, CurrentDevice, m_launch);
    }

    if (QMenu *v3 = Menu(QStringLiteral("VACM1")))
        v3->menuAction()->setEnabled(CurrentDevice.security.version == KvSNMPVersion::V3);
}

std::unique_ptr<KvSNMPRequest2Edits> TMainForm::MakeStatusRequest(QLabel *target, const char *oid,
                                                                  const char *label, const KvOptionList *options)
{
    auto request = std::make_unique<KvSNMPRequest2Edits>(this);
    request->request.variables.kind = SVT_SV;
    request->request.variables.AppendRow(oid, label, KvSyntax::integer, KvAccess::readwrite, options);
    request->asynchronous = 0;
    request->BindPart(0, 0, KvSyntax::integer, nullptr, target);
    return request;
}

// A synchronous read of one status text; a failure is raised with its text.
void TMainForm::ReadStatus(KvSNMPRequest2Edits &request)
{
    const KvSNMPError error = request.ReadNow();
    if (error.code != 0)
        throw KvException(error.text, error.code);
}

void TMainForm::FormCreate()
{
    m_activated = false;
    KvUsePlainWindowTitles();
    setWindowTitle(FromText(m_launch.address));
    m_childForms.clear();
    // A failed read is shown as the status line of its request.
    KvSNMPRequest2Edits *reading = nullptr;
    try {
        m_rmonRequest = MakeStatusRequest(ST_RmonState, kRmonStateOid, "RMON State", &RmonStateOptions());
        m_rmonRequest->request.variables.title = " RMON State";
        reading = m_rmonRequest.get();
        ReadStatus(*m_rmonRequest);
        m_versionRequest = MakeStatusRequest(ST_Version, kStpVersionOid, "STP Version", &StpVersionOptions());
        m_versionRequest->request.variables.title = " STP Version";
        reading = m_versionRequest.get();
        ReadStatus(*m_versionRequest);
        reading = nullptr;
        m_dot1xRequest =
            MakeStatusRequest(ST_8021xStatus, kDot1xOid, "Authentication Control", &Dot1xOptions());
    } catch (const std::exception &e) {
        if (reading)
            ShowAsStatusLine(*reading, StatusPanel(), e.what());
        else
            ShowError(FromText(e.what()));
    }
}

void TMainForm::FormActivate()
{
    if (m_activated)
        return;
    m_activated = true;
    CreatePanel();
    // The window opens centred on its screen, at its size with the panel.
    if (QScreen *display = screen())
        move(display->availableGeometry().center() - QPoint(width() / 2, height() / 2));
    RefreshRmonState();
}

void TMainForm::changeEvent(QEvent *event)
{
    QMainWindow::changeEvent(event);
    if (event->type() == QEvent::ActivationChange && isActiveWindow() && !m_activated)
        QTimer::singleShot(0, this, &TMainForm::FormActivate);
}

void TMainForm::showEvent(QShowEvent *event)
{
    QMainWindow::showEvent(event);
    // Without a window manager a window may never become active; the first
    // show counts as the first activation then.
    if (!m_activated)
        QTimer::singleShot(0, this, &TMainForm::FormActivate);
}

void TMainForm::closeEvent(QCloseEvent *event)
{
    ClearChildForms();
    QMainWindow::closeEvent(event);
}

void TMainForm::CreatePanel()
{
    auto *panel = new TPanelQSX6120Form(StatusPanel(), m_scrollContents);
    PlacePanel(panel);
}

void TMainForm::PlacePanel(TPanelQSX6120Form *panel)
{
    const int w = panel->width() + 3;
    const int h = panel->height();
    const int childCount = static_cast<int>(m_childForms.size());
    int top = 0;
    int clientWidth = w;
    if (m_currentPanel) {
        top = ScrollBox1->height() - childCount - 1;
        clientWidth = std::max(w, ScrollBox1->width());
    }
    panel->move(0, top);
    const int clientHeight = top + h + m_statusBar->sizeHint().height() + childCount + 3;
    const int menuHeight = menuBar()->isVisible() || !isVisible() ? menuBar()->sizeHint().height() : 0;
    m_scrollContents->resize(std::max(clientWidth, panel->width()), top + h);
    setFixedSize(clientWidth, menuHeight + clientHeight);
    panel->show();
    m_childForms.push_back(panel);
    m_currentPanel = panel;
}

void TMainForm::ClearChildForms()
{
    for (TPanelQSX6120Form *panel : m_childForms) {
        panel->close();
        delete panel;
    }
    m_childForms.clear();
    m_currentPanel = nullptr;
}

void TMainForm::RefreshRmonState()
{
    if (!m_rmonRequest)
        return;
    try {
        ReadStatus(*m_rmonRequest);
        KvSetRmonMenuState(menuBar(), ST_RmonState->text().toStdString());
    } catch (const std::exception &e) {
        ShowAsStatusLine(*m_rmonRequest, StatusPanel(), e.what());
    }
}

void TMainForm::RefreshStpVersion()
{
    if (!m_versionRequest)
        return;
    try {
        ReadStatus(*m_versionRequest);
    } catch (const std::exception &e) {
        ShowError(FromText(e.what()));
    }
}

void TMainForm::SetStpVersionText(const QString &text)
{
    ST_Version->setText(text);
}

void TMainForm::Reboot1Click()
{
    KvSNMPRequest request;
    const int row = request.variables.AppendRow(kRebootOid, "", KvSyntax::integer, KvAccess::readwrite);
    request.variables.Row(row).value = "3";
    // No is the default: Enter alone must not restart the switch.
    const KvMsgResult answer = MessageBoxService().Show("Are you sure to reboot the device?", "Reboot",
                                                        KvMsgButtons::YesNo, KvMsgIcon::Question, this,
                                                        KvMsgResult::No);
    if (answer != KvMsgResult::Yes)
        return;
    request.timeout = 500;
    try {
        bool more = false;
        KvSNMPError error;
        request.Write(false, {}, nullptr, more, error);
    } catch (...) {
        // The switch restarts and may never answer: nothing to report.
    }
}

void TMainForm::Refresh1Click()
{
    if (KvMessageBox("Refresh panel may take a long time. Are you sure?", this, KvMsgButtons::OkCancel,
                     KvMsgIcon::Question)
        != KvMsgResult::Ok)
        return;
    ClearChildForms();
    CreatePanel();
    RefreshRmonState();
}

void TMainForm::Help1Click()
{
    const QDir directory(m_programDirectory);
    QString path = directory.filePath(QString::fromLatin1(HelpFileName));
    if (!QFileInfo::exists(path))   // our own page, beside the program or installed with it
        path = QString::fromStdString(KvFindProgramData(m_programDirectory.toStdString(), HtmlHelpFileName));
    if (!QFileInfo::exists(path)) {
        KvMessageBox("The help file \"" + std::string(HelpFileName) + "\" was not found in "
                         + QDir::toNativeSeparators(m_programDirectory).toStdString() + ".",
                     this, KvMsgButtons::Ok, KvMsgIcon::Warning);
        return;
    }
    if (!ProgramLauncher().OpenDocument(QDir::toNativeSeparators(path).toStdString()))
        KvMessageBox("The help file \"" + QDir::toNativeSeparators(path).toStdString() + "\" could not be opened.",
                     this, KvMsgButtons::Ok, KvMsgIcon::Warning);
}

void TMainForm::About1Click()
{
    KvOpenDialog(*this, "TAboutForm", std::string());
}

void TMainForm::RunViewer(const std::string &viewerSwitch, const std::string &extra)
{
    // The module's own viewer beside its executable comes before the
    // system's program search for the name.
    const QString own = QDir(m_programDirectory).filePath(QString::fromLatin1(KvOwnViewerName));
    KvOwnViewer ownViewer{QDir::toNativeSeparators(own).toStdString(), CurrentDevice.security.version};
    const bool ours = QFileInfo(own).isFile() && QFileInfo(own).isExecutable();
    const KvViewerCommand command = BuildViewerCommand(viewerSwitch, extra, m_launch, ours ? &ownViewer : nullptr);
    if (command.program.empty())
        return;
    if (!ProgramLauncher().StartDetached(command.program, command.arguments, command.environment))
        ShowError(FromText(command.program) + QStringLiteral(" could not be started: not found"));
}

QString TMainForm::DialogCaption(const QString &title) const
{
    return title + QStringLiteral(": ") + AddressText();
}

QString TMainForm::AddressText() const
{
    return FromText(m_launch.address);
}

int TMainForm::OpenDialog(std::unique_ptr<QDialog> dialog, const QString &title)
{
    if (!title.isEmpty())
        dialog->setWindowTitle(DialogCaption(title));
    return dialog->exec();
}

QString TMainForm::RmonStateText() const
{
    return ST_RmonState->text();
}

QString TMainForm::StpVersionText() const
{
    return ST_Version->text();
}

QLabel *TMainForm::StatusPanel() const
{
    return m_statusBar->Panel(0);
}

void TMainForm::ShowError(const QString &text)
{
    StatusPanel()->setText(text);
}

QMenu *TMainForm::Menu(const QString &name) const
{
    return menuBar()->findChild<QMenu *>(name);
}

QAction *TMainForm::MenuAction(const QString &name) const
{
    return menuBar()->findChild<QAction *>(name);
}
