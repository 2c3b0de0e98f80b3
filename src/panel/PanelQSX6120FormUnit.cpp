/*
 * Shows the switch's live front panel. The panel is the drawn artwork plus, for each of 28
 * positions, a hidden green and orange link picture, and 30 small LED frames. A status request
 * reads the LED status octet string into the hidden label portspeedled. ApplyPictureRule decodes
 * that text into shown or hidden pictures, and Timer1 repeats the read. A separate LED group reads
 * the same object and colours the LED frames. Tooltips decode the same stored text and read a
 * port's description on demand. BuildLayout must run before FormCreate because the requests bind
 * the widgets it makes. Closing and destruction stop the timer first, then each request, waiting
 * for it to go idle.
 */
#include "panel/PanelQSX6120FormUnit.h"

// KvSNMPRequest2Edits.h needs the complete list view class.

#include "binding/KvSNMPRequest2Edits.h"
#include "binding/KvSNMPRequest2Leds.h"
#include "panel/PanelArtwork.h"

#include <QCloseEvent>
#include <QContextMenuEvent>
#include <QFrame>
#include <QHelpEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QTimer>
#include <QToolTip>

namespace {

// A port's green and orange pictures can sit a pixel apart, so each keeps its own corner.
struct LinkPlace
{
    int greenLeft, greenTop, orangeLeft, orangeTop;
};

// Link pictures of ports 1..24 and combo positions 25..28 (index 0 unused).
constexpr LinkPlace kLinkPlaces[29] = {
    {0, 0, 0, 0},
    {278, 39, 278, 39}, {279, 61, 279, 61}, {306, 39, 307, 39}, {308, 61, 308, 61},
    {336, 40, 336, 39}, {336, 61, 336, 61}, {364, 39, 365, 39}, {365, 61, 365, 61},
    {393, 39, 394, 39}, {394, 61, 394, 61}, {422, 39, 423, 39}, {423, 61, 423, 61},
    {462, 40, 462, 40}, {462, 62, 463, 62}, {491, 40, 491, 40}, {492, 62, 491, 62},
    {520, 40, 520, 40}, {519, 62, 520, 62}, {549, 40, 549, 40}, {548, 62, 549, 62},
    {578, 40, 578, 40}, {577, 62, 578, 62}, {607, 40, 607, 40}, {606, 62, 607, 62},
    {687, 40, 687, 39}, {642, 40, 642, 39}, {687, 61, 687, 62}, {643, 62, 643, 63},
};

// LED panels of ports 1..24 (index 0 unused).
constexpr QPoint kLedPlaces[25] = {
    {0, 0},
    {88, 37}, {88, 53}, {88, 70}, {88, 86}, {100, 37}, {100, 53}, {100, 70}, {100, 86},
    {114, 37}, {114, 53}, {114, 70}, {114, 86}, {127, 37}, {127, 53}, {127, 70}, {127, 86},
    {139, 37}, {139, 53}, {139, 70}, {139, 86}, {153, 37}, {153, 53}, {153, 70}, {153, 86},
};

// Port 4 matches its wider 29 px socket; positions 26 and 28 cover the fibre cages.
QSize LinkSize(int port)
{
    if (port == 4)
        return {29, 12};
    if (port == 26 || port == 28)
        return {33, 12};
    return {26, 12};
}

// Combo positions get a leading "C": LinkName("PortOrange", 26) gives "CPortOrange26".
QString LinkName(const char *prefix, int port)
{
    return QString::fromLatin1(port > 24 ? "C" : "") + QString::fromLatin1(prefix) + QString::number(port);
}

// Both reads take the LED status object alone; " Led Status" names it in
// their status lines.
void DescribeLedStatus(KvSNMPVarList &list, uint8_t kind)
{
    // The caller chooses the kind: the status request and the LED group pass different values for
    // the same single row.
    list.kind = kind;
    list.AppendRow(TPanelQSX6120Form::LedStatusOid, TPanelQSX6120Form::LedStatusLabel, KvSyntax::octetstr,
                   KvAccess::readonly);
    list.title = " Led Status";
}

// How long closing waits for an LED read that is still under way.
constexpr int kIdleWaitMs = 6000;

// A port's description: the Description column of the port control table,
// instance port.100 (copper) or port.101 (fibre).
constexpr const char *kPortDescriptionOid = "1.3.6.1.4.1.32473.11.113.1.5.2.2.2.1.6";

// Positions above 24 name the switch port and the medium: odd is copper, even is fibre. Position
// 27 gives "Port 26 (copper)" and 28 gives "Port 26 (fibre)".
QString PortName(int position)
{
    if (position <= 24)
        return QStringLiteral("Port %1").arg(position);
    return QStringLiteral("Port %1 (%2)").arg(KvPanelPortNumber(position))
        .arg(position % 2 ? QStringLiteral("copper") : QStringLiteral("fibre"));
}

// Takes red from the low byte: 0x00BFFF becomes QColor(255, 191, 0), the legend's 10/100 colour.
QColor FromColorRef(uint32_t colour)
{
    return QColor(int(colour & 0xFF), int((colour >> 8) & 0xFF), int((colour >> 16) & 0xFF));
}

// What a port LED's colour tells (the colours of the port maps).
const char *ColourMeaning(uint32_t colour)
{
    // Needs an exact colour match with a legend entry; any other colour reads as "unknown state".
    for (const KvLedLegendEntry &entry : KvLedLegend())
        if (FromColorRef(colour) == entry.colour)
            return entry.meaning;
    return "unknown state";
}

} // namespace

// Positions 25 and 26 map to port 25, and 27 and 28 map to port 26. Anything up to 24, including
// 0, is returned unchanged.
int KvPanelPortNumber(int position)
{
    if (position <= 24)
        return position;
    return position <= 26 ? 25 : 26;
}

const std::vector<KvLedLegendEntry> &KvLedLegend()
{
    // Built once on first call; callers hold a reference to this single vector.
    static const std::vector<KvLedLegendEntry> legend = {
        {QColor(0, 255, 0), "link up, 1000 Mbit/s"},
        {QColor(255, 191, 0), "link up, 10/100 Mbit/s"},
        {QColor(255, 0, 0), "port fault"},
        {QColor(0, 0, 0), "no link"},
    };
    return legend;
}

QString KvPortToolTip(int position, const QString &ledStatusText, const QString &description)
{
    QStringList lines;
    lines << PortName(position);
    // Octets 2n (link) and 2n + 1 (colour), read as the LED group reads them.
    const QString code = ledStatusText.mid(4 * position, 4);
    bool linkOk = false;
    bool colourOk = false;
    const uint link = code.left(2).toUInt(&linkOk, 16);
    const uint state = code.mid(2, 2).toUInt(&colourOk, 16);
    if (code.size() < 4 || !linkOk || !colourOk) {
        lines << QStringLiteral("Link state unknown (no LED status from the switch)");
    } else {
        const KvSNMPLedColorMapList &map = position <= 24 ? KvPortLedColorMap() : KvComboLedColorMap();
        // A link octet of 1 skips the lookup and takes the map's missingColor. Copper positions
        // use the port map and combo positions use the combo map.
        const bool absent = link == 1;
        const uint32_t colour = absent ? uint32_t(map.missingColor) : map.Lookup(uint8_t(state & map.valueMask));
        QString text = QString::fromLatin1(ColourMeaning(colour));
        // Safe to index: every legend meaning and the fallback are non-empty.
        text[0] = text[0].toUpper();
        // Set blinkMask bits in the link octet add ", traffic", except when the port is absent.
        if (!absent && (link & map.blinkMask))
            text += QStringLiteral(", traffic");
        lines << text;
    }
    if (!description.isEmpty())
        lines << QStringLiteral("Description: ") + description;
    return lines.join(QLatin1Char('\n'));
}

// Without a parent the panel is a frameless top-level window.
TPanelQSX6120Form::TPanelQSX6120Form(QLabel *statusPanel, QWidget *parent)
    : QWidget(parent, parent ? Qt::Widget : Qt::FramelessWindowHint)
    , m_statusPanel(statusPanel)
{
    setObjectName(QStringLiteral("PanelQSX6120Form"));
    BuildLayout();
    FormCreate();
}

// Same teardown as closeEvent. When close already ran, the Stop helpers find null pointers and
// return.
TPanelQSX6120Form::~TPanelQSX6120Form()
{
    Timer1->stop();
    StopLeds();
    StopStatusRequest();
    StopDescriptionRequest();
}

void TPanelQSX6120Form::BuildLayout()
{
    // Fixed to the artwork's 800 x 108 size, so the hard-coded picture and LED places stay valid.
    setFixedSize(800, 108);

    Image1 = new QLabel(this);
    Image1->setObjectName(QStringLiteral("Image1"));
    Image1->setGeometry(0, 0, 800, 108);
    Image1->setPixmap(KvFrontPanelPixmap());

    // Index 0 of each array stays null. Every picture starts hidden until the first status text
    // decides.
    for (int port = 1; port <= 28; ++port) {
        const LinkPlace &place = kLinkPlaces[port];
        const QSize size = LinkSize(port);
        auto *green = new QLabel(this);
        green->setObjectName(LinkName(port > 24 ? "Portgreen" : "Portgreen", port));
        green->setGeometry(QRect(QPoint(place.greenLeft, place.greenTop), size));
        green->setPixmap(KvLinkPixmap(KvLinkGreen, size));
        green->hide();
        auto *orange = new QLabel(this);
        orange->setObjectName(LinkName("PortOrange", port));
        orange->setGeometry(QRect(QPoint(place.orangeLeft, place.orangeTop), size));
        orange->setPixmap(KvLinkPixmap(KvLinkOrange, size));
        orange->hide();
        m_green[port] = green;
        m_orange[port] = orange;
    }

    // Each LED is a 5 x 5 frame that fills its background from the palette. It starts black, and
    // the LED group recolours it.
    auto ledPanel = [this](const QString &name, int left, int top) {
        auto *panel = new QFrame(this);
        panel->setObjectName(name);
        panel->setGeometry(left, top, 5, 5);
        panel->setFrameShape(QFrame::NoFrame);
        panel->setAutoFillBackground(true);
        QPalette palette = panel->palette();
        palette.setColor(QPalette::Window, Qt::black);
        panel->setPalette(palette);
        return panel;
    };
    for (int port = 1; port <= 24; ++port)
        m_ledPanels[port] = ledPanel(QStringLiteral("Port%1LedPanel").arg(port), kLedPlaces[port].x(),
                                     kLedPlaces[port].y());
    // Positions 25 and 26 share one place, as do 27 and 28. ApplyPictureRule with updateComboLeds
    // shows only the frame of the medium that has a picture.
    m_ledPanels[25] = ledPanel(QStringLiteral("Port25LedPanel"), 166, 37);
    m_ledPanels[26] = ledPanel(QStringLiteral("Port25LedPanelF"), 166, 37);
    m_ledPanels[27] = ledPanel(QStringLiteral("Port26LedPanel"), 166, 53);
    m_ledPanels[28] = ledPanel(QStringLiteral("Port26LedPanelF"), 166, 53);
    PowerLedPanel = ledPanel(QStringLiteral("PowerLedPanel"), 44, 63);
    ConsoleLedPanel = ledPanel(QStringLiteral("ConsoleLedPanel"), 44, 78);

    // The panel itself answers the mouse (tooltips, double-click, menu).
    for (QWidget *child : findChildren<QWidget *>(Qt::FindDirectChildrenOnly))
        child->setAttribute(Qt::WA_TransparentForMouseEvents);
    setMouseTracking(false);

    // Made after the transparency loop but never shown. Its text is the stored status string that
    // ApplyPictureRule and PortToolTip decode.
    portspeedled = new QLabel(this);
    portspeedled->setObjectName(QStringLiteral("portspeedled"));
    portspeedled->hide();

    Timer1 = new QTimer(this);
    Timer1->setObjectName(QStringLiteral("Timer1"));
    Timer1->setInterval(5000);
    connect(Timer1, &QTimer::timeout, this, &TPanelQSX6120Form::Timer1Timer);
}

void TPanelQSX6120Form::FormCreate()
{
    try {
        CreateStatusRequest();
        // The first read is synchronous, so the picture rule is applied here directly and combo
        // LEDs are left alone. OnReadDone applies it only after Timer1Timer sets asynchronous.
        const KvSNMPError error = m_status->ReadNow();
        if (error.code == 0)
            ApplyPictureRule(portspeedled->text(), false);
        else
            StatusReadFailed(error.text, true);
    } catch (const std::exception &e) {
        StatusReadFailed(e.what(), true);
    }
    try {
        CreateLedRequest();
        m_leds->Start(500);
    } catch (const std::exception &e) {
        // m_leds is null if creating the group itself threw; then the error is not shown.
        if (m_leds)
            m_leds->ShowStatus(e.what());
    }
    // Polling runs whatever the first reads gave: an unreachable switch is
    // followed again once it answers.
    Timer1->start();
}

// The status text: a scalar read of the LED status object into the hidden
// label, synchronous for the first read, asynchronous for the timer's.
void TPanelQSX6120Form::CreateStatusRequest()
{
    m_status = std::make_unique<KvSNMPRequest2Edits>(this);
    DescribeLedStatus(m_status->request.variables, SVT_SV);
    // Keeps the last error so that Timer1Timer can report a Get that fails without throwing.
    m_status->request.errorHook = [this](const KvSNMPError &error) { m_lastErrorText = error.text; };
    if (m_statusPanel)
        m_status->SetStatusPanel(m_statusPanel);
    m_status->BindPart(0, 0, KvSyntax::octetstr, nullptr, portspeedled);
    m_status->OnReadDone = [this] {
        if (m_status->asynchronous != 0)
            ApplyPictureRule(portspeedled->text(), true);
    };
    m_status->onGetDone = [this](KvSNMPRequest2Controls &, const KvSNMPError &result) {
        if (result.code != 0)
            StatusReadFailed(result.text, false);
    };
}

void TPanelQSX6120Form::CreateLedRequest()
{
    m_leds = std::make_unique<KvSNMPRequest2Leds>(this);
    DescribeLedStatus(m_leds->request.variables, MVT_SV);
    m_leds->request.variables.instance = "0";
    m_leds->SetMode(2, 2);

    // Rows "0" and "1" are power and console. Position n uses octet 2n, the same octet
    // KvPortToolTip and ApplyPictureRule read: port 24 is 48, combo 28 is 56.
    m_leds->AddLedRow(0, "0", &KvPowerLedColorMap(), PowerLedPanel, 1, 10, 0, 5, 5);
    m_leds->AddLedRow(0, "1", &KvPowerLedColorMap(), ConsoleLedPanel, 1, 10, 0, 5, 5);
    for (int port = 1; port <= 24; ++port)
        m_leds->AddLedRow(0, std::to_string(2 * port), &KvPortLedColorMap(), m_ledPanels[port], 1, 6, 0, 5, 5);
    for (int position = 25; position <= 28; ++position)
        m_leds->AddLedRow(0, std::to_string(2 * position), &KvComboLedColorMap(), m_ledPanels[position], 1, 10,
                          0, 5, 5);

    if (m_statusPanel)
        m_leds->SetStatusPanel(m_statusPanel);
}

void TPanelQSX6120Form::Timer1Timer()
{
    emit Polled();
    // Polled is emitted on every tick. A read still busy from the last tick means this tick starts
    // none, so reads never overlap.
    if (!m_status || m_status->busy)
        return;
    try {
        m_lastErrorText.clear();
        m_status->asynchronous = 1;
        // False while not busy means the read never started. The errorHook text, possibly empty,
        // is then reported, and an empty text becomes the default message.
        if (!m_status->Get() && !m_status->busy)
            StatusReadFailed(m_lastErrorText, false);
    } catch (const std::exception &e) {
        StatusReadFailed(e.what(), false);
    }
}

// No status text: every link picture goes and the error is shown, as a
// status line after the first read, as it is after a timer's.
void TPanelQSX6120Form::StatusReadFailed(const std::string &text, bool asStatusLine)
{
    HideAllLinkPictures();
    const std::string shown = text.empty() ? std::string("The LED status could not be read.") : text;
    // With no status request, even a first-read error goes straight to the panel label.
    if (asStatusLine && m_status)
        m_status->ShowStatus(shown);
    else if (m_statusPanel)
        m_statusPanel->setText(QString::fromStdString(shown));
}

void TPanelQSX6120Form::SetPollInterval(int milliseconds)
{
    // Floors the period at 10 ms: 0 becomes 10.
    milliseconds = std::max(10, milliseconds);
    Timer1->setInterval(milliseconds);
    // The LED refresh timer is restarted only when already running, so a stopped group stays
    // stopped.
    if (m_leds && m_leds->RefreshTimer()->isActive())
        m_leds->RefreshTimer()->start(milliseconds);
}

void TPanelQSX6120Form::ApplyPictureRule(const QString &statusText, bool updateComboLeds)
{
    for (int port = 1; port <= 28; ++port) {
        // Octets 2n and 2n + 1: characters 4n + 1 to 4n + 4, counted from 1.
        const QString code = statusText.mid(4 * port, 4);
        QLabel *green = m_green[port];
        QLabel *orange = m_orange[port];
        if (port <= 24) {
            // For copper, "0101" hides both pictures, a second octet of 01 shows orange and 02
            // shows green, with link octet 82 or 02. Any other code leaves the pictures as they
            // were.
            if (code == QLatin1String("0101")) {
                green->hide();
                orange->hide();
            } else if (code == QLatin1String("8201") || code == QLatin1String("0201")) {
                orange->show();
                green->hide();
            } else if (code == QLatin1String("8202") || code == QLatin1String("0202")) {
                green->show();
                orange->hide();
            }
            continue;
        }
        bool shown = false;
        bool hidden = false;
        // Combo codes are shifted by one: 01 hides, 02 shows orange, 03 shows green. A first octet
        // of 82 with second octet 01 also hides.
        if (code == QLatin1String("0101") || code == QLatin1String("8201")) {
            green->hide();
            orange->hide();
            hidden = true;
        } else if (code == QLatin1String("8202") || code == QLatin1String("0202")) {
            orange->show();
            green->hide();
            shown = true;
        } else if (code == QLatin1String("8203") || code == QLatin1String("0203")) {
            green->show();
            orange->hide();
            shown = true;
        }
        // Unrecognised codes change neither the pictures nor the LED frame.
        if (updateComboLeds && (shown || hidden))
            m_ledPanels[port]->setVisible(shown);
    }
}

void TPanelQSX6120Form::HideAllLinkPictures()
{
    for (int port = 1; port <= 28; ++port) {
        m_green[port]->hide();
        m_orange[port]->hide();
    }
}

void TPanelQSX6120Form::StopLeds()
{
    if (!m_leds)
        return;
    m_leds->Stop();
    m_leds->request.alive = false;
    // Waits at most kIdleWaitMs, then destroys the group whether or not it went idle.
    m_leds->WaitUntilIdle(kIdleWaitMs);
    m_leds.reset();
}

// A read still under way answers nobody once the panel goes.
void TPanelQSX6120Form::StopStatusRequest()
{
    if (!m_status)
        return;
    // Callbacks and the status target are cleared before the wait, so a read that ends during it
    // does not call back into the panel.
    m_status->OnReadDone = nullptr;
    m_status->onGetDone = nullptr;
    m_status->statusTarget = nullptr;
    m_status->request.alive = false;
    m_status->WaitUntilIdle(kIdleWaitMs);
    m_status.reset();
}

void TPanelQSX6120Form::StopDescriptionRequest()
{
    if (!m_description)
        return;
    m_description->onGetDone = nullptr;
    m_description->OnReadDone = nullptr;
    m_description->request.alive = false;
    m_description->WaitUntilIdle(kIdleWaitMs);
    m_description.reset();
}

int TPanelQSX6120Form::PortAt(const QPoint &pos) const
{
    // Pictures are tested before LEDs. For the shared combo LED places the lower position wins, so
    // 25 is found before 26 and 27 before 28.
    for (int port = 1; port <= 28; ++port)
        if (m_green[port]->geometry().united(m_orange[port]->geometry()).contains(pos))
            return port;
    for (int port = 1; port <= 28; ++port)
        if (m_ledPanels[port]->geometry().adjusted(-2, -2, 2, 2).contains(pos))
            return port;
    return 0;
}

QString TPanelQSX6120Form::PortToolTip(int port) const
{
    return KvPortToolTip(port, portspeedled->text(), PortDescription(port));
}

void TPanelQSX6120Form::ReadPortDescription(int port)
{
    // A request for another port while one is busy is dropped, so that tooltip shows without a
    // fresh description.
    if (port < 1 || port > 28 || (m_description && m_description->busy))
        return;
    if (!m_description) {
        m_description = std::make_unique<KvSNMPRequest2Edits>(this);
        m_description->request.variables.kind = MVT_SV;
        m_description->request.variables.AppendRow(kPortDescriptionOid, "Description", KvSyntax::displaystr,
                                                   KvAccess::readonly);
        // Its answer is no status line: the panel's poll owns the status bar.
        // A failure (no such port, no answer) leaves the description as it was.
        m_description->onGetDone = [](KvSNMPRequest2Controls &, const KvSNMPError &) {};
        m_description->OnReadDone = [this] {
            // m_descriptionPort is set before each Get, so the answer is filed under the port that
            // was asked for.
            const int read = m_descriptionPort;
            if (read == 0)
                return;
            const std::string &value = m_description->request.variables.Row(0).value;
            // The values "(NULL)" and "(NOTDONE)" are stored as an empty description, which the
            // tooltip omits.
            m_descriptions[read] = value == "(NULL)" || value == "(NOTDONE)" ? QString() : QString::fromStdString(value);
            emit PortDescriptionRead(read);
        };
    }
    m_descriptionPort = port;
    // Copper positions use .100 and even combo positions use .101: position 26 gives "25.101", 27
    // gives "26.100", 5 gives "5.100".
    m_description->request.variables.instance =
        std::to_string(KvPanelPortNumber(port)) + (port > 24 && port % 2 == 0 ? ".101" : ".100");
    try {
        m_description->Get();
    } catch (const std::exception &) {
        // No description: the tooltip shows the LED state alone.
    }
}

bool TPanelQSX6120Form::event(QEvent *event)
{
    if (event->type() == QEvent::ToolTip) {
        auto *help = static_cast<QHelpEvent *>(event);
        const int port = PortAt(help->pos());
        // Off any port, the tooltip is hidden and the event is consumed without reaching QWidget.
        if (port == 0) {
            QToolTip::hideText();
            event->ignore();
            return true;
        }
        QToolTip::showText(help->globalPos(), PortToolTip(port), this, QRect(), 10000);
        ReadPortDescription(port);
        // The description arrives later: the tooltip still open takes it.
        const QPoint at = help->globalPos();
        // The slot runs once on the next PortDescriptionRead, whatever port that carries. It
        // redraws only when the port matches and the tooltip is still up.
        connect(this, &TPanelQSX6120Form::PortDescriptionRead, this, [this, port, at](int read) {
            if (read == port && QToolTip::isVisible())
                QToolTip::showText(at, PortToolTip(port), this, QRect(), 10000);
        }, Qt::SingleShotConnection);
        return true;
    }
    return QWidget::event(event);
}

void TPanelQSX6120Form::mouseDoubleClickEvent(QMouseEvent *event)
{
    const int port = PortAt(event->position().toPoint());
    if (port == 0) {
        QWidget::mouseDoubleClickEvent(event);
        return;
    }
    // Emits the switch number 1..26, so both media of a combo port activate the same port.
    emit PortActivated(KvPanelPortNumber(port));
}

void TPanelQSX6120Form::contextMenuEvent(QContextMenuEvent *event)
{
    const int port = PortAt(event->pos());
    if (port == 0) {
        event->ignore();
        return;
    }
    emit PortMenuRequested(KvPanelPortNumber(port), event->globalPos());
}

void TPanelQSX6120Form::closeEvent(QCloseEvent *event)
{
    // Timer1 is stopped first so that no tick starts a read while the requests are waited for.
    Timer1->stop();
    StopLeds();
    StopStatusRequest();
    StopDescriptionRequest();
    QWidget::closeEvent(event);
}

QLabel *TPanelQSX6120Form::GreenPicture(int port) const
{
    // Out-of-range positions, 0 included, give nullptr.
    return port >= 1 && port <= 28 ? m_green[port] : nullptr;
}

QLabel *TPanelQSX6120Form::OrangePicture(int port) const
{
    return port >= 1 && port <= 28 ? m_orange[port] : nullptr;
}

QFrame *TPanelQSX6120Form::LedPanel(int port) const
{
    return port >= 1 && port <= 28 ? m_ledPanels[port] : nullptr;
}
