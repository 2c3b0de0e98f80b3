#pragma once

#include "dialogs/kit/KvDialogHost.h"
#include "shell/KvLaunchParameters.h"

#include <QDateTime>
#include <QMainWindow>
#include <QPointer>
#include <QString>
#include <QStringList>

#include <memory>
#include <string>
#include <vector>

class KvOptionList;
class KvSNMPRequest2Edits;
class KvStatusPanels;
struct KvSNMPError;
class QAction;
class QDialog;
class QLabel;
class QMenu;
class QScrollArea;
class QTextBrowser;
class TMenuSearchField;
class TPanelQSX6120Form;

// The module's main window: front panel, one-panel status bar, the status
// texts that cache device state, the main menu and the window's own
// commands (Reboot, Refresh, Help, About, the external table viewers).
//
// Construction creates the SNMP session, reads the registry entries, loads
// the message catalogues and applies the launch arguments to CurrentDevice
// and the launch texts; it raises KvException when the session cannot be
// created or a launch value is not an integer. The first activation (or the
// first show) builds the front panel.
class TMainForm : public QMainWindow, public KvDialogHost
{
    Q_OBJECT

public:
    // The name of the help file beside the program and of our own page.
    static constexpr const char *HelpFileName = "QSX-5100_Talmor_d5(20100310).hlp";
    static constexpr const char *HtmlHelpFileName = "qsx-module-help.html";

    explicit TMainForm(const QStringList &arguments, QWidget *parent = nullptr);
    ~TMainForm() override;

    const KvLaunchTexts &LaunchTexts() const { return m_launch; }
    const KvStartupPaths &StartupPaths() const { return m_paths; }
    // True when there was no argument: the program ends once its loop runs.
    bool TerminationRequested() const { return m_terminate; }

    // The dialogs' host: caption of a view or dialog (title, ": " and the
    // address text), modal opening, the cached status texts.
    QWidget *DialogOwner() override { return this; }
    QString DialogCaption(const QString &title) const override;
    QString AddressText() const override;
    int OpenDialog(std::unique_ptr<QDialog> dialog, const QString &title) override;
    QString RmonStateText() const override;
    QString StpVersionText() const override;

    // Life-cycle events.
    void FormCreate();
    void FormActivate();

    // Commands.
    void Reboot1Click();
    void Refresh1Click();
    void Help1Click();
    void About1Click();
    // Starts the external table viewer for a switch such as "/TMIB_Info".
    void RunViewer(const std::string &viewerSwitch, const std::string &extra = {});

    // Reads the RMON state and sets the RMON menu from it.
    void RefreshRmonState();
    // Reads the STP version into ST_Version; errors go to status panel 0.
    void RefreshStpVersion() override;
    void SetStpVersionText(const QString &text) override;

    // Status-bar panel 0.
    QLabel *StatusPanel() const;
    TPanelQSX6120Form *CurrentPanel() const { return m_currentPanel; }
    const std::vector<TPanelQSX6120Form *> &ChildForms() const { return m_childForms; }
    // A top-level or lower menu by its object name ("RMON1", "VACM1" ...).
    QMenu *Menu(const QString &name) const;
    QAction *MenuAction(const QString &name) const;

    // The search field at the end of the menu bar (Ctrl+K).
    TMenuSearchField *MenuSearch() const { return m_search; }
    // The device line beside panel 0: system name, uptime and firmware, or
    // since when the switch has not answered.
    QLabel *DeviceLine() const { return m_deviceLine; }
    // Reads the device line's values (with every poll of the front panel).
    void PollDevice();
    // Opens a menu entry for one port: a generic list positioned on the
    // port's row once it is read, any other entry as its menu item would.
    // False when the menu has the entry disabled.
    bool OpenPortEntry(const QString &path, int port);
    // The right-click menu of a port (its entries follow the main menu's
    // enabling); the caller owns it.
    QMenu *MakePortMenu(int port);
    // Our own help window, once Help had to show it.
    QTextBrowser *HelpBrowser() const;

    // Directory searched for the help files (the program's own by default).
    void SetProgramDirectory(const QString &directory) { m_programDirectory = directory; }

    QScrollArea *ScrollBox1 = nullptr;
    QLabel *ST_RmonState = nullptr;
    QLabel *ST_Version = nullptr;
    QLabel *ST_8021xStatus = nullptr;

protected:
    void changeEvent(QEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    void BuildLayout();
    void BuildMenu();
    void Construct(const QStringList &arguments);
    void CreatePanel();
    void PlacePanel(TPanelQSX6120Form *panel);
    void ClearChildForms();
    void ShowError(const QString &text);
    void BuildLegend();
    void CreateDeviceRequests();
    void DeviceAnswered(const KvSNMPError &result);
    void UpdateDeviceLine();
    void ShowHelpWindow(const QString &path);
    std::unique_ptr<KvSNMPRequest2Edits> MakeStatusRequest(QLabel *target, const char *oid, const char *label,
                                                           const KvOptionList *options);
    void ReadStatus(KvSNMPRequest2Edits &request);

    KvLaunchTexts m_launch;
    KvStartupPaths m_paths;
    bool m_terminate = false;
    bool m_activated = false;
    QString m_viewTitle;
    QString m_programDirectory;
    KvStatusPanels *m_statusBar = nullptr;
    QWidget *m_scrollContents = nullptr;
    std::vector<TPanelQSX6120Form *> m_childForms;
    TPanelQSX6120Form *m_currentPanel = nullptr;
    std::unique_ptr<KvSNMPRequest2Edits> m_rmonRequest;
    std::unique_ptr<KvSNMPRequest2Edits> m_versionRequest;
    std::unique_ptr<KvSNMPRequest2Edits> m_dot1xRequest;
    TMenuSearchField *m_search = nullptr;
    QWidget *m_legend = nullptr;
    QLabel *m_deviceLine = nullptr;
    std::unique_ptr<KvSNMPRequest2Edits> m_deviceRequest;
    std::unique_ptr<KvSNMPRequest2Edits> m_firmwareRequest;
    QString m_systemName;
    QString m_upTime;
    QString m_firmware;
    QDateTime m_pollSent;
    QDateTime m_downSince;    // invalid while the switch answers
    QPointer<QTextBrowser> m_helpBrowser;
};
