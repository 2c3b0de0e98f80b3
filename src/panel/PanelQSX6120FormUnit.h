#pragma once

#include <QColor>
#include <QString>
#include <QWidget>

#include <array>
#include <memory>
#include <vector>

class KvSNMPRequest2Edits;
class KvSNMPRequest2Leds;
class QFrame;
class QLabel;
class QTimer;

// The live front panel of the switch (800 x 108): our picture of the panel,
// the link pictures of every port shown or hidden from the LED status text
// every five seconds, and LED panels coloured by an LED group that reads the
// same object. Errors go to the status panel given at construction (the
// main window's status-bar panel 0).
class TPanelQSX6120Form : public QWidget
{
    Q_OBJECT

public:
    // The LED status object and its label.
    static constexpr const char *LedStatusOid = "1.3.6.1.4.1.32473.11.113.1.5.2.1.1.5";
    static constexpr const char *LedStatusLabel = "swL2DevInfoFrontPanelLedStatus";

    // statusPanel receives the status lines of both reads (errors included).
    // Runs FormCreate: one synchronous read, then the LED group and Timer1,
    // which run whatever the first read gave, so the panel follows the
    // switch again as soon as it answers.
    explicit TPanelQSX6120Form(QLabel *statusPanel, QWidget *parent = nullptr);
    ~TPanelQSX6120Form() override;

    // One tick of Timer1: starts an asynchronous read of the status text
    // (none while one is under way); its answer applies the picture rule, a
    // failure hides every link picture and shows the error in the status panel.
    void Timer1Timer();

    // The period of Timer1 and of the LED group (5000 ms by default).
    void SetPollInterval(int milliseconds);

    // Shows and hides link pictures from a LED status text (hexadecimal,
    // two digits per octet); updateComboLeds also shows or hides the LED
    // panels of the combo positions.
    void ApplyPictureRule(const QString &statusText, bool updateComboLeds);

    // Stops the LED group and waits until it is idle (FormClose/FormDestroy).
    void StopLeds();

    // Port n: 1..24 copper ports, 25..28 combo positions.
    QLabel *GreenPicture(int port) const;
    QLabel *OrangePicture(int port) const;
    // Port n LED panel; 25..28 give Port25LedPanel, Port25LedPanelF,
    // Port26LedPanel, Port26LedPanelF.
    QFrame *LedPanel(int port) const;

    // The port (1..28 as above) whose socket or LED lies at pos, or 0.
    int PortAt(const QPoint &pos) const;
    // The tooltip of a port: number, link state and speed as its LED shows
    // them in the last LED status text, and its description once read.
    QString PortToolTip(int port) const;
    // Starts an asynchronous read of a port's description (nothing while
    // one is under way); PortDescriptionRead reports the answer.
    void ReadPortDescription(int port);
    QString PortDescription(int port) const { return port >= 1 && port <= 28 ? m_descriptions[port] : QString(); }

    KvSNMPRequest2Leds *LedRequest() const { return m_leds.get(); }
    KvSNMPRequest2Edits *StatusRequest() const { return m_status.get(); }

    QLabel *Image1 = nullptr;
    QLabel *portspeedled = nullptr;
    QFrame *PowerLedPanel = nullptr;
    QFrame *ConsoleLedPanel = nullptr;
    QTimer *Timer1 = nullptr;

signals:
    // A double-click on a port (the switch's port number, 1..26).
    void PortActivated(int port);
    // A right-click on a port, at the global position.
    void PortMenuRequested(int port, const QPoint &globalPos);
    // Timer1 ticked: the panel polls now.
    void Polled();
    void PortDescriptionRead(int port);

protected:
    void closeEvent(QCloseEvent *event) override;
    bool event(QEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void contextMenuEvent(QContextMenuEvent *event) override;

private:
    void BuildLayout();
    void FormCreate();
    void CreateStatusRequest();
    void CreateLedRequest();
    void StatusReadFailed(const std::string &text, bool asStatusLine);
    void StopStatusRequest();
    void StopDescriptionRequest();
    void HideAllLinkPictures();

    QLabel *m_statusPanel;
    std::array<QLabel *, 29> m_green{};
    std::array<QLabel *, 29> m_orange{};
    std::array<QFrame *, 29> m_ledPanels{};
    std::unique_ptr<KvSNMPRequest2Edits> m_status;
    std::unique_ptr<KvSNMPRequest2Leds> m_leds;
    std::string m_lastErrorText;
    std::array<QString, 29> m_descriptions{};
    std::unique_ptr<KvSNMPRequest2Edits> m_description;
    int m_descriptionPort = 0;
};

// The switch's port number of a panel position (25..28 are the copper and
// fibre positions of ports 25 and 26).
int KvPanelPortNumber(int position);

// The tooltip text of panel position 1..28 from the LED status text
// (hexadecimal, two digits per octet) and the port's description.
QString KvPortToolTip(int position, const QString &ledStatusText, const QString &description);

// One line per LED colour and what it tells, as the help page describes them.
struct KvLedLegendEntry
{
    QColor colour;
    const char *meaning;
};
const std::vector<KvLedLegendEntry> &KvLedLegend();
