/*
 * Main window of the switch module. The constructor runs in a fixed order: it lays out the window,
 * builds the menu, applies the launch arguments and reads the status texts. The front panel is
 * built on the first activation or show. Its Polled signal drives PollDevice, whose asynchronous
 * answers keep the device line beside status panel 0 current. RMON state and STP version are read
 * synchronously into hidden labels, which serve as caches for the dialog host and the RMON menu
 * state. Port double-clicks and right-click menus open main-menu entries by their path, and each
 * follows that entry's current enabling.
 */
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
#include "views/GUIConfigForm.h"
#include "views/KvViewRunner.h"
#include "shell/MainMenuBuilder.h"
#include "shell/MenuSearchField.h"

#include <QAction>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QDialog>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QHBoxLayout>
#include <QScreen>
#include <QScrollArea>
#include <QShortcut>
#include <QTextBrowser>
#include <QTimer>
#include <QUrl>

namespace {

// Each of these is read or written as a single integer row: RMON state, STP version and
// authentication control through MakeStatusRequest, the last one by Reboot1Click.
constexpr const char *kRmonStateOid = "1.3.6.1.4.1.32473.11.113.1.5.2.1.2.16";
constexpr const char *kStpVersionOid = "1.3.6.1.4.1.32473.12.15.1.2";
constexpr const char *kDot1xOid = "1.0.8802.1.1.1.1.1.1";
constexpr const char *kRebootOid = "1.3.6.1.4.1.32473.12.1.2.3";

// The device line: system name and uptime with every poll; the firmware
// (the version of image 1 of the multiple image table) after each outage.
constexpr const char *kSysNameOid = "1.3.6.1.2.1.1.5";
constexpr const char *kSysUpTimeOid = "1.3.6.1.2.1.1.3";
constexpr const char *kFirmwareOid = "1.3.6.1.4.1.32473.12.1.2.7.1.2";

// The entries a port's right-click menu offers: caption and menu path.
struct PortEntry
{
    // Shown as the item's text in the port's right-click menu.
    const char *caption;
    // Must match a main-menu leaf path exactly, because it is looked up in the built menu bar and
    // in KvMainMenuLeaves.
    const char *path;
};
// The order here is the port menu's order. The first entry is also what a double-click on a port
// opens.
constexpr PortEntry kPortEntries[] = {
    {"Port Settings", "Layer 2 > Port Management > Port Control Table"},
    {"Port Information", "Layer 2 > Port Management > Port Information Table"},
    {"Port Utilization", "Basic Configuration > Agent Management > Port Utilization"},
    {"Interface Counters", "Basic Configuration > MIB II > IF Counters"},
};

// A value text that carries a value.
QString ValueText(const std::string &text)
{
    // These marker texts become an empty string, so UpdateDeviceLine leaves that part out. An
    // empty firmware also triggers a new firmware read on the next good poll.
    return text == "(NULL)" || text == "(NOTDONE)" ? QString() : QString::fromStdString(text);
}

// The row texts are what lands in the status labels. RefreshRmonState hands ST_RmonState's text to
// KvSetRmonMenuState, which acts only on "enabled" and "disabled", so those texts must stay as
// they are.
const KvOptionRow kRmonStateRows[] = {{2, "disabled"}, {3, "enabled"}, {0, nullptr}};
const KvOptionRow kStpVersionRows[] = {{0, "stp"}, {1, "rstp"}, {2, "mstp"}, {0, nullptr}};
const KvOptionRow kDot1xRows[] = {{1, "enabled"}, {2, "disabled"}, {0, nullptr}};

// The list is built on first use and has static lifetime, so the address handed to AppendRow stays
// valid as long as the program runs.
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
    // The panel is attached only for this one message. The target is cleared again, so the
    // request's later reads are not tied to panel 0.
    request.SetStatusPanel(panel);
    request.ShowStatus(text);
    request.statusTarget = nullptr;
}

} // namespace

// The order matters. BuildLayout creates the labels that the status requests bind to. BuildMenu
// must exist before Construct enables VACM1. FormCreate needs the launch address that Construct
// sets.
TMainForm::TMainForm(const QStringList &arguments, QWidget *parent)
    : QMainWindow(parent)
{
    m_programDirectory = QCoreApplication::applicationDirPath();
    BuildLayout();
    BuildMenu();
    Construct(arguments);
    FormCreate();
}

// The panels are deleted here, while the main window is still fully intact, rather than left to
// Qt's later child deletion.
TMainForm::~TMainForm()
{
    ClearChildForms();
}

// Step 1: the window from its layout, all launch texts empty.
void TMainForm::BuildLayout()
{
    setObjectName(QStringLiteral("MainForm"));
    // Only title, system menu and close button are asked for, so there are no minimize or maximize
    // buttons. PlacePanel later fixes the size anyway.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                   | Qt::WindowCloseButtonHint);

    // A single panel: panel 0, which StatusPanel, ShowError and ShowAsStatusLine write to.
    m_statusBar = new KvStatusPanels({0}, this);
    m_statusBar->setObjectName(QStringLiteral("StatusBar"));
    setStatusBar(m_statusBar);

    // As a permanent widget it sits at the right end of the bar, and texts in panel 0 do not cover
    // it.
    m_deviceLine = new QLabel(m_statusBar);
    m_deviceLine->setObjectName(QStringLiteral("DeviceLine"));
    m_deviceLine->setFrameShape(QFrame::Panel);
    m_deviceLine->setFrameShadow(QFrame::Sunken);
    m_statusBar->addPermanentWidget(m_deviceLine);

    ScrollBox1 = new QScrollArea(this);
    ScrollBox1->setObjectName(QStringLiteral("ScrollBox1"));
    ScrollBox1->setFrameShape(QFrame::NoFrame);
    // The contents keep the size they are given (791x143 here, later the size PlacePanel sets).
    // The scroll area does not stretch them.
    ScrollBox1->setWidgetResizable(false);
    m_scrollContents = new QWidget;
    m_scrollContents->setObjectName(QStringLiteral("ScrollBox1Contents"));
    m_scrollContents->resize(791, 143);
    ScrollBox1->setWidget(m_scrollContents);
    setCentralWidget(ScrollBox1);

    // ST_RmonState and ST_Version stay hidden. They hold the last read texts for RmonStateText,
    // StpVersionText and the RMON menu.
    ST_RmonState = new QLabel(m_scrollContents);
    ST_RmonState->setObjectName(QStringLiteral("ST_RmonState"));
    ST_RmonState->hide();
    ST_Version = new QLabel(m_scrollContents);
    ST_Version->setObjectName(QStringLiteral("ST_Version"));
    ST_Version->hide();
    ST_8021xStatus = new QLabel(m_scrollContents);
    ST_8021xStatus->setObjectName(QStringLiteral("ST_8021xStatus"));
    ST_8021xStatus->move(8, 8);
    BuildLegend();

    // The menu bar's height is added because the size is that of the whole window, and the 143
    // rows below it are the contents.
    resize(791, 143 + menuBar()->sizeHint().height());
}

// One line under the front panel: what each LED colour tells.
void TMainForm::BuildLegend()
{
    // The legend stays hidden until PlacePanel gives it the line under the panel.
    m_legend = new QWidget(m_scrollContents);
    m_legend->setObjectName(QStringLiteral("PanelLegend"));
    auto *layout = new QHBoxLayout(m_legend);
    layout->setContentsMargins(6, 1, 6, 1);
    layout->setSpacing(4);
    auto *title = new QLabel(QStringLiteral("Port LEDs:"), m_legend);
    layout->addWidget(title);
    for (const KvLedLegendEntry &entry : KvLedLegend()) {
        auto *swatch = new QLabel(m_legend);
        swatch->setFixedSize(9, 9);
        // The colour goes in as its "#rrggbb" name, for example a red entry gives "background:
        // #ff0000; ...".
        swatch->setStyleSheet(QStringLiteral("background: %1; border: 1px solid #606060;").arg(entry.colour.name()));
        layout->addWidget(swatch);
        layout->addWidget(new QLabel(QString::fromLatin1(entry.meaning), m_legend));
        layout->addSpacing(8);
    }
    layout->addWidget(new QLabel(QStringLiteral("(flashing: traffic)"), m_legend));
    layout->addStretch(1);
    m_legend->setToolTip(QStringLiteral("Hover a port for its state; double-click opens its settings, "
                                        "a right-click its other views."));
    m_legend->hide();
}

void TMainForm::BuildMenu()
{
    QMenuBar *bar = menuBar();
    bar->setObjectName(QStringLiteral("MainMenu1"));

    KvMenuHandlers handlers;
    handlers.owner = this;
    // The lambda reads m_launch.address each time an entry runs. The address is set only in
    // Construct, which runs after BuildMenu, so a copied value taken here would still be empty.
    handlers.addressText = [this] { return m_launch.address; };
    handlers.showStatus = [this](const std::string &text) { ShowError(FromText(text)); };
    handlers.launchViewer = [this](const std::string &viewerSwitch) { RunViewer(viewerSwitch); };
    handlers.dialogHost = this;
    // Only "Reboot", "Refresh" and "Help" do anything. Any other command text is ignored without a
    // message.
    handlers.runCommand = [this](const std::string &command) {
        if (command == "Reboot")
            Reboot1Click();
        else if (command == "Refresh")
            Refresh1Click();
        else if (command == "Help")
            Help1Click();
    };
    // The availability decides which entries are enabled. Entries whose handler is missing stay
    // disabled.
    KvBuildMainMenu(bar, KvModuleMenuAvailability(), handlers);

    m_search = new TMenuSearchField(bar, bar);
    bar->setCornerWidget(m_search, Qt::TopRightCorner);
    // The shortcut belongs to the window, so Ctrl+K moves to the search field from anywhere in it.
    auto *find = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_K), this);
    find->setObjectName(QStringLiteral("MenuSearchShortcut"));
    connect(find, &QShortcut::activated, m_search, &TMenuSearchField::Activate);
}

// Steps 2 to 8 of the construction.
void TMainForm::Construct(const QStringList &arguments)
{
    CreateGlobalSession("");
    // V1 is the default before the arguments are applied. The arguments may change it, and the
    // VACM check below sees the final version.
    CurrentDevice.security.version = KvSNMPVersion::V1;

    // The paths are read first because the catalogues load from messageBaseDirectory and the
    // arguments are resolved against configDirectory.
    m_paths = ReadStartupPaths();
    ApplyDefaultCommunities(CurrentDevice);
    ApplyWalkSetting(CurrentDevice);
    LoadMessageCatalogues(m_paths.messageBaseDirectory);

    if (arguments.isEmpty()) {
        KvMessageBox(KvNoParameterText(), this);
        // Construction still goes on. FormCreate runs with an empty address, and the program ends
        // once its event loop starts.
        m_terminate = true;
    } else {
        std::vector<std::string> list;
        for (const QString &argument : arguments)
            list.push_back(argument.toStdString());
        ApplyLaunchArguments(list, m_paths.configDirectory, CurrentDevice, m_launch);
    }

    // Menu returns null when the build has no such menu. Otherwise VACM can be reached only with
    // SNMPv3.
    if (QMenu *v3 = Menu(QStringLiteral("VACM1")))
        v3->menuAction()->setEnabled(CurrentDevice.security.version == KvSNMPVersion::V3);
}

// Builds a synchronous request for one integer row, bound to the target label, so a successful
// read leaves the value's text, such as "enabled", in that label.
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
    // A nonzero code becomes a KvException that carries the error text and code. Every caller
    // catches it as std::exception.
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
    // Both changeEvent and showEvent may queue this call. Only the first one builds the panel.
    if (m_activated)
        return;
    m_activated = true;
    // The panel is built first because PlacePanel fixes the window size that the centring uses.
    // For example, a 1920x1080 area and an 800x300 window give a position of (560, 390).
    CreatePanel();
    // The window opens centred on its screen, at its size with the panel.
    if (QScreen *display = screen())
        move(display->availableGeometry().center() - QPoint(width() / 2, height() / 2));
    // The RMON menu is set from a fresh read, made once the window is up.
    RefreshRmonState();
}

void TMainForm::changeEvent(QEvent *event)
{
    QMainWindow::changeEvent(event);
    // The zero-delay timer runs FormActivate only after the current event has been fully handled.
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
    connect(panel, &TPanelQSX6120Form::PortActivated, this,
            [this](int port) { OpenPortEntry(QString::fromLatin1(kPortEntries[0].path), port); });
    connect(panel, &TPanelQSX6120Form::PortMenuRequested, this, [this](int port, const QPoint &at) {
        // The menu is deleted when exec returns, whatever was chosen.
        std::unique_ptr<QMenu> menu(MakePortMenu(port));
        menu->exec(at);
    });
    // Every poll of the panel also refreshes the device line. The call below gives an immediate
    // first reading.
    connect(panel, &TPanelQSX6120Form::Polled, this, &TMainForm::PollDevice);
    PlacePanel(panel);
    PollDevice();
}

void TMainForm::PlacePanel(TPanelQSX6120Form *panel)
{
    // Both callers clear m_childForms first, so m_currentPanel is null, top is 0 and the width is
    // the panel's plus 3. For a 780x120 panel, a 20-pixel legend and a 22-pixel status bar:
    // contents 783x140, client height 0+120+20+22+0+3 = 165.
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
    // The colour legend takes one line under the panel.
    const int legendHeight = m_legend->sizeHint().height();
    m_legend->setGeometry(0, top + h, panel->width(), legendHeight);
    m_legend->show();
    const int clientHeight = top + h + legendHeight + m_statusBar->sizeHint().height() + childCount + 3;
    // Before the first show the menu bar is not yet visible, so its hint is counted. Once the
    // window is shown, a hidden menu bar adds nothing.
    const int menuHeight = menuBar()->isVisible() || !isVisible() ? menuBar()->sizeHint().height() : 0;
    m_scrollContents->resize(std::max(clientWidth, panel->width()), top + h + legendHeight);
    // The fixed size stops the user from resizing; it changes only when a panel is placed again.
    setFixedSize(clientWidth, menuHeight + clientHeight);
    panel->show();
    m_childForms.push_back(panel);
    m_currentPanel = panel;
}

void TMainForm::ClearChildForms()
{
    // After clearing, the vector is empty and m_currentPanel is null again, so the next PlacePanel
    // starts at the top.
    for (TPanelQSX6120Form *panel : m_childForms) {
        panel->close();
        delete panel;
    }
    m_childForms.clear();
    m_currentPanel = nullptr;
}

void TMainForm::RefreshRmonState()
{
    // The request is null when FormCreate failed before creating it, or when the RMON read threw.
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
        // Unlike the RMON read, a failure here is shown as plain text in panel 0, not as a status
        // line.
        ReadStatus(*m_versionRequest);
    } catch (const std::exception &e) {
        ShowError(FromText(e.what()));
    }
}

// Lets a dialog put a value it has written into the cached label without reading it again.
void TMainForm::SetStpVersionText(const QString &text)
{
    ST_Version->setText(text);
}

void TMainForm::Reboot1Click()
{
    KvSNMPRequest request;
    // The row and its value are set before the question is asked. Nothing is sent unless the
    // answer is Yes.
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
        // The result, the error and the more flag are not examined. A missing answer is expected
        // here.
        request.Write(false, {}, nullptr, more, error);
    } catch (...) {
        // The switch restarts and may never answer: nothing to report.
    }
}

void TMainForm::Refresh1Click()
{
    // Only Ok rebuilds the panel. The new panel's first poll also refreshes the device line, and
    // the RMON menu is read again.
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
    // The search order is the .hlp file beside the program, then the HTML page found among the
    // program data. The warning names the .hlp file and the program directory.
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
    if (ProgramLauncher().OpenDocument(QDir::toNativeSeparators(path).toStdString()))
        return;
    // No viewer on this desktop: our own page in our own window.
    const QString page = directory.filePath(QString::fromLatin1(HtmlHelpFileName));
    if (QFileInfo::exists(page)) {
        ShowHelpWindow(page);
        return;
    }
    KvMessageBox("The help file \"" + QDir::toNativeSeparators(path).toStdString() + "\" could not be opened.",
                 this, KvMsgButtons::Ok, KvMsgIcon::Warning);
}

QTextBrowser *TMainForm::HelpBrowser() const
{
    return m_helpBrowser;
}

void TMainForm::ShowHelpWindow(const QString &path)
{
    // The browser is deleted when it is closed, and the QPointer then reads null, so the next Help
    // builds a new one.
    if (!m_helpBrowser) {
        m_helpBrowser = new QTextBrowser(this);
        m_helpBrowser->setObjectName(QStringLiteral("HelpBrowser"));
        m_helpBrowser->setWindowFlags(Qt::Window);
        m_helpBrowser->setAttribute(Qt::WA_DeleteOnClose);
        m_helpBrowser->setOpenExternalLinks(true);
        m_helpBrowser->resize(640, 560);
    }
    m_helpBrowser->setSource(QUrl::fromLocalFile(path));
    // Titled by the page's own title, or "Help" when it has none.
    m_helpBrowser->setWindowTitle(m_helpBrowser->documentTitle().isEmpty() ? QStringLiteral("Help")
                                                                            : m_helpBrowser->documentTitle());
    m_helpBrowser->show();
    m_helpBrowser->raise();
    m_helpBrowser->activateWindow();
}

void TMainForm::About1Click()
{
    // The about dialog is opened by its table name, with this window as host.
    KvOpenDialog(*this, "TAboutForm", std::string());
}

void TMainForm::RunViewer(const std::string &viewerSwitch, const std::string &extra)
{
    // The module's own viewer beside its executable comes before the
    // system's program search for the name.
    const QString own = QDir(m_programDirectory).filePath(QString::fromLatin1(KvOwnViewerName));
    KvOwnViewer ownViewer{QDir::toNativeSeparators(own).toStdString(), CurrentDevice.security.version};
    // The own viewer is offered only when it exists and is executable. Otherwise
    // BuildViewerCommand gets null.
    const bool ours = QFileInfo(own).isFile() && QFileInfo(own).isExecutable();
    const KvViewerCommand command = BuildViewerCommand(viewerSwitch, extra, m_launch, ours ? &ownViewer : nullptr);
    // An empty program means there is nothing to start, and nothing is reported.
    if (command.program.empty())
        return;
    if (ProgramLauncher().StartDetached(command.program, command.arguments, command.environment))
        return;
    // The poll overwrites panel 0 within seconds: the box is what the user sees.
    const QString text = FromText(command.program) + QStringLiteral(" could not be started: not found");
    ShowError(text);
    KvMessageBox(text.toStdString(), this, KvMsgButtons::Ok, KvMsgIcon::Warning);
}

bool TMainForm::OpenPortEntry(const QString &path, int port)
{
    // The entry is refused when the main menu has it unreachable, so the port paths follow the
    // same enabling as the menu.
    QAction *action = KvFindMenuAction(menuBar(), path);
    if (!KvMenuActionReachable(action))
        return false;
    const std::string wanted = path.toStdString();
    for (const KvMenuLeaf &leaf : KvMainMenuLeaves()) {
        if (leaf.path != wanted || !leaf.view)
            continue;
        try {
            // A generic view opens with the row named by the port number selected once it is read;
            // port 5 selects row "5". A failure goes to panel 0, and true is still returned.
            KvRunView(*leaf.view, m_launch.address, this, [port](TConfigForm &form) {
                KvSelectListRowWhenRead(form, std::to_string(port));
            });
        } catch (const std::exception &e) {
            ShowError(FromText(e.what()));
        }
        return true;
    }
    // Entries that are not generic views run exactly as a click on their menu item would.
    action->trigger();
    return true;
}

QMenu *TMainForm::MakePortMenu(int port)
{
    auto *menu = new QMenu(this);
    menu->setObjectName(QStringLiteral("PortMenu"));
    menu->setToolTipsVisible(true);
    QAction *heading = menu->addAction(QStringLiteral("Port %1").arg(port));
    // A disabled heading that shows which port the menu is for.
    heading->setEnabled(false);
    menu->addSeparator();
    for (const PortEntry &entry : kPortEntries) {
        const QString path = QString::fromLatin1(entry.path);
        QAction *item = menu->addAction(QString::fromLatin1(entry.caption));
        item->setToolTip(path);
        item->setProperty("menuPath", path);
        // Each item is enabled by its main-menu action's reachability right now. An item whose
        // path is not in the bar is disabled.
        item->setEnabled(KvMenuActionReachable(KvFindMenuAction(menuBar(), path)));
        // Path and port are captured by value, so the lambda does not depend on the menu's loop
        // variables.
        connect(item, &QAction::triggered, this, [this, path, port] { OpenPortEntry(path, port); });
    }
    return menu;
}

void TMainForm::CreateDeviceRequests()
{
    // One request reads the name and uptime rows on every poll. A second one reads the firmware
    // row, instance "1", only when DeviceAnswered asks for it.
    m_deviceRequest = std::make_unique<KvSNMPRequest2Edits>(this);
    KvSNMPVarList &list = m_deviceRequest->request.variables;
    list.kind = SVT_SV;
    list.AppendRow(kSysNameOid, "System Name", KvSyntax::displaystr, KvAccess::readonly);
    list.AppendRow(kSysUpTimeOid, "System Up Time", KvSyntax::timeticks, KvAccess::readonly);
    list.title = " Device";
    // Its answers go to the device line, never to panel 0 (without a status
    // target a failure comes to onGetDone, an answer to OnReadDone).
    m_deviceRequest->onGetDone = [this](KvSNMPRequest2Controls &, const KvSNMPError &result) {
        DeviceAnswered(result);
    };
    m_deviceRequest->OnReadDone = [this] { DeviceAnswered(KvSNMPError{}); };

    m_firmwareRequest = std::make_unique<KvSNMPRequest2Edits>(this);
    KvSNMPVarList &firmware = m_firmwareRequest->request.variables;
    firmware.kind = MVT_SV;
    firmware.instance = "1";
    firmware.AppendRow(kFirmwareOid, "Firmware", KvSyntax::displaystr, KvAccess::readonly);
    firmware.title = " Firmware";
    // A firmware failure keeps the old value and leaves the line as it is.
    m_firmwareRequest->onGetDone = [](KvSNMPRequest2Controls &, const KvSNMPError &) {};
    m_firmwareRequest->OnReadDone = [this] {
        m_firmware = ValueText(m_firmwareRequest->request.variables.Row(0).value);
        UpdateDeviceLine();
    };
}

void TMainForm::PollDevice()
{
    if (!m_deviceRequest)
        CreateDeviceRequests();
    // A poll that is still outstanding is not overlapped. m_pollSent also keeps that poll's time.
    if (m_deviceRequest->busy)
        return;
    m_pollSent = QDateTime::currentDateTime();
    try {
        m_deviceRequest->asynchronous = 1;
        // A Get that fails without going busy will never call back, so the failure is reported at
        // once as code -1.
        if (!m_deviceRequest->Get() && !m_deviceRequest->busy)
            DeviceAnswered(KvSNMPError{-1});
    } catch (const std::exception &) {
        DeviceAnswered(KvSNMPError{-1});
    }
}

void TMainForm::DeviceAnswered(const KvSNMPError &result)
{
    // On failure the old name and uptime are kept. The outage time is that of the first failed
    // poll and is not moved by later ones.
    if (result.code != 0) {
        if (!m_downSince.isValid())
            m_downSince = m_pollSent;
        UpdateDeviceLine();
        return;
    }
    const KvSNMPVarList &list = m_deviceRequest->request.variables;
    m_systemName = ValueText(list.Row(0).value);
    // "D days, H:MM:SS.hh": whole seconds are enough at a glance.
    m_upTime = ValueText(list.Row(1).value);
    // "3 days, 4:05:06.78" becomes "3 days, 4:05:06". A text without a dot (-1) is left as it is.
    if (const qsizetype dot = m_upTime.lastIndexOf(QLatin1Char('.')); dot > 0)
        m_upTime.truncate(dot);
    const bool wasDown = m_downSince.isValid();
    m_downSince = QDateTime();
    // The firmware is read when it is unknown or after an outage, and only if no firmware read is
    // still running.
    if ((m_firmware.isEmpty() || wasDown) && m_firmwareRequest && !m_firmwareRequest->busy) {
        try {
            m_firmwareRequest->asynchronous = 1;
            m_firmwareRequest->Get();
        } catch (const std::exception &) {
            // The line goes without the firmware.
        }
    }
    UpdateDeviceLine();
}

void TMainForm::UpdateDeviceLine()
{
    // Until a system name arrives, the launch address stands in as the name.
    const QString name = m_systemName.isEmpty() ? FromText(m_launch.address) : m_systemName;
    if (m_downSince.isValid()) {
        m_deviceLine->setText(name + QStringLiteral(": not answering since ")
                              + m_downSince.time().toString(QStringLiteral("HH:mm:ss")));
        m_deviceLine->setStyleSheet(QStringLiteral("color: #b00000;"));
        return;
    }
    QStringList parts{name};
    if (!m_upTime.isEmpty())
        parts << QStringLiteral("up ") + m_upTime;
    if (!m_firmware.isEmpty())
        parts << QStringLiteral("firmware ") + m_firmware;
    // For example "sw-a  |  up 0 days, 1:02:03". The cleared style drops the red of an outage.
    m_deviceLine->setText(parts.join(QStringLiteral("  |  ")));
    m_deviceLine->setStyleSheet(QString());
}

QString TMainForm::DialogCaption(const QString &title) const
{
    // A title "VLAN" gives "VLAN: " followed by the launch address.
    return title + QStringLiteral(": ") + AddressText();
}

QString TMainForm::AddressText() const
{
    return FromText(m_launch.address);
}

int TMainForm::OpenDialog(std::unique_ptr<QDialog> dialog, const QString &title)
{
    // An empty title keeps the dialog's own title. The dialog runs modally and is deleted on
    // return, and its exec result is returned.
    if (!title.isEmpty())
        dialog->setWindowTitle(DialogCaption(title));
    return dialog->exec();
}

QString TMainForm::RmonStateText() const
{
    // This is the text of the last successful RMON read, or empty before one.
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
    // findChild searches every descendant of the bar by object name. It returns the first match,
    // or null.
    return menuBar()->findChild<QMenu *>(name);
}

QAction *TMainForm::MenuAction(const QString &name) const
{
    return menuBar()->findChild<QAction *>(name);
}
