/*
 * Turns octets of the device's variable rows into LED colours and paints them on shapes, with a
 * second timer that makes flagged LEDs flash. Three shared colour maps are built once from static
 * state/colour tables, and AddLed and AddLedRow register records that each point at a map, a row
 * and an octet offset. Start arms the refresh timer and reads at once. Each arrived row runs
 * UpdateLed over every record and then Paint, while the blink timer calls Paint every 60 ms. A
 * failed read, Stop and the destructor all go through ResetLeds, which puts each LED back on its
 * map's default colour.
 */
#include "binding/KvSNMPRequest2Leds.h"

#include "binding/KvLedShape.h"
#include "snmp/KvSNMPConvert.h"
#include "support/KvException.h"
#include "support/KvNumList.h"
#include "support/KvOptionList.h"

#include <QFrame>
#include <QTimer>

namespace {

constexpr uint32_t Black = 0x000000;
constexpr uint32_t Amber = 0x00BFFF;   // 0x00BBGGRR of (255, 191, 0)
constexpr uint32_t Green = 0x00FF00;
constexpr uint32_t Blue = 0xFF0000;
constexpr uint32_t Red = 0x0000FF;

// Each table ends with the {0, -1} row, which the map's constructor stops at and never copies; a
// masked state of 6 or 7 has no row here and comes out black from Lookup.
const KvLedColorRow PowerRows[] = {{0, Black}, {1, Black}, {2, Green}, {3, Green},
                                   {4, Blue},  {5, Red},   {0, -1}};
const KvLedColorRow PortRows[] = {{0, Black}, {1, Amber}, {2, Green}, {3, Green},
                                  {4, Green}, {5, Red},   {0, -1}};
const KvLedColorRow ComboRows[] = {{0, Black}, {1, Amber}, {2, Amber}, {3, Green},
                                   {4, Green}, {5, Red},   {0, -1}};

} // namespace

// ---- Colour maps -----------------------------------------------------------------

KvSNMPLedColorMapList::KvSNMPLedColorMapList(const KvLedColorRow *table, uint8_t valueMask_,
                                             uint8_t blinkMask_, uint32_t defaultColor_,
                                             int64_t missingColor_)
    : valueMask(valueMask_)
    , blinkMask(blinkMask_)
    , defaultColor(defaultColor_)
    , missingColor(missingColor_)
{
    // Copies rows up to, but not including, the terminator; a null table leaves the map empty, so
    // every lookup gives black.
    for (const KvLedColorRow *r = table; r && r->color != -1; ++r)
        rows.push_back(*r);
}

uint32_t KvSNMPLedColorMapList::Lookup(uint8_t state) const
{
    for (const KvLedColorRow &row : rows) {
        // Only the low octet of a row's value is compared, so a row value of 0x102 would match
        // state 2; when values repeat, the first row wins.
        if ((row.value & 0xFF) == state)
            return static_cast<uint32_t>(row.color);
    }
    // Black rather than defaultColor, so an unknown state paints black even for a map with another
    // default.
    return Black;
}

const KvSNMPLedColorMapList &KvPowerLedColorMap()
{
    // Function-local static: built on the first call, then the same object for every LED that
    // points at it, which is why records can hold a raw pointer to a map.
    static const KvSNMPLedColorMapList map(PowerRows, 7, 0x80, Black, Black);
    return map;
}

const KvSNMPLedColorMapList &KvPortLedColorMap()
{
    static const KvSNMPLedColorMapList map(PortRows, 7, 0x80, Black, Black);
    return map;
}

const KvSNMPLedColorMapList &KvComboLedColorMap()
{
    static const KvSNMPLedColorMapList map(ComboRows, 7, 0x80, Black, Black);
    return map;
}

// ---- LED group -------------------------------------------------------------------

KvSNMPRequest2Leds::KvSNMPRequest2Leds(QWidget *owner)
    : KvSNMPRequest2Controls(owner)
    , m_refreshTimer(std::make_unique<QTimer>())
    , m_blinkTimer(std::make_unique<QTimer>())
{
    // The timer itself is the context object, so each connection goes away with its timer; the
    // lambdas call back into this group.
    QObject::connect(m_refreshTimer.get(), &QTimer::timeout, m_refreshTimer.get(), [this] { RefreshTick(); });
    QObject::connect(m_blinkTimer.get(), &QTimer::timeout, m_blinkTimer.get(), [this] { Paint(); });
    // Blinking runs from construction on; refreshing waits for Start.
    m_blinkTimer->start(60);
}

KvSNMPRequest2Leds::~KvSNMPRequest2Leds()
{
    // Stops both timers and paints every shape that still exists in its default colour.
    Stop();
}

KvLedRecord &KvSNMPRequest2Leds::AddLed(int row, int offset, const KvSNMPLedColorMapList *map,
                                        KvLedShape *shape)
{
    auto led = std::make_unique<KvLedRecord>();
    led->row = row;
    led->offset = offset;
    led->map = map;
    led->shape = shape;
    // A new LED shows its map's default (black without a map) until the first row arrives.
    led->colour = map ? map->defaultColor : Black;
    PaintLed(*led, led->colour);
    m_leds.push_back(std::move(led));
    // Records are held by unique_ptr, so the returned reference stays valid as more LEDs are
    // added.
    return *m_leds.back();
}

void KvSNMPRequest2Leds::AddLedRow(int row, const std::string &offsets, const KvSNMPLedColorMapList *map,
                                   QWidget *panel, int left, int spacing, int shapeKind, int width,
                                   int height)
{
    KvNumList<int> list(',');
    list.Parse(offsets);
    for (unsigned k = 0; k < list.count(); ++k) {
        // Without a panel the shapes go straight onto the owner window.
        auto *shape = new KvLedShape(panel ? panel : OwnerWindow(), shapeKind);
        // For left 10, spacing 2 and width 12 the shapes sit at x 10, 24, 38; an empty offsets
        // text creates none.
        shape->setGeometry(left + int(k) * (spacing + width), 0, width, height);
        shape->setVisible(true);
        AddLed(row, list.at(k), map, shape);
    }
    if (auto *frame = qobject_cast<QFrame *>(panel))
        frame->setFrameShape(QFrame::NoFrame);
}

void KvSNMPRequest2Leds::SetMode(int mode, int pairStart)
{
    // Zero or negative arguments fall back to mode 1 and pair start 4.
    m_mode = mode > 0 ? mode : 1;
    m_pairStart = pairStart > 0 ? pairStart : 4;
}

void KvSNMPRequest2Leds::Start(int interval)
{
    // interval is in hundredths of a second: 50 gives 500 ms, and 0 or less is raised to 1, that
    // is 10 ms.
    m_refreshTimer->start(std::max(1, interval) * 10);
    try {
        Get();
    } catch (...) {
        // The first read's error reaches the caller, with the LEDs reset beforehand so none keeps
        // a stale colour.
        ResetLeds();
        throw;
    }
}

void KvSNMPRequest2Leds::Stop()
{
    m_refreshTimer->stop();
    m_blinkTimer->stop();
    ResetLeds();
}

void KvSNMPRequest2Leds::ResetLeds()
{
    for (auto &led : m_leds) {
        led->blinking = false;
        led->colour = led->map ? led->map->defaultColor : Black;
        PaintLed(*led, led->colour);
    }
}

void KvSNMPRequest2Leds::RefreshTick()
{
    // A tick that comes while busy is set is dropped.
    if (busy)
        return;
    try {
        Get();
    } catch (const std::exception &e) {
        ResetLeds();
        ShowStatus(e.what());
    }
}

void KvSNMPRequest2Leds::RowArrived()
{
    // Restarting the count gives flagged LEDs a fresh flash period after every refresh; painting
    // at once shows the new states without waiting for the next blink tick.
    blinkCount = 0;
    for (auto &led : m_leds)
        UpdateLed(*led);
    Paint();
}

void KvSNMPRequest2Leds::ReportGetError(const KvSNMPError &error)
{
    ResetLeds();
    ShowStatus(error.text);
}

void KvSNMPRequest2Leds::UpdateLed(KvLedRecord &led)
{
    // An LED without a map is read with the power map.
    const KvSNMPLedColorMapList &map = led.map ? *led.map : KvPowerLedColorMap();
    const KvSNMPVarRow &row = request.variables.Row(led.row);
    // A value held as an option label is turned back into its value before packing, so offsets
    // index the packed octets, not the text.
    const std::string value = row.options ? row.options->LabelToValue(row.value) : row.value;
    const std::vector<uint8_t> octets = PackValue(value, row.syntax);

    // A negative offset becomes SIZE_MAX, which lands in the missing branch below.
    const std::size_t offset = led.offset < 0 ? SIZE_MAX : static_cast<std::size_t>(led.offset);
    const bool paired = m_mode == 2 && led.offset >= m_pairStart;
    // A paired LED whose state octet is cut off counts as missing, like one
    // whose first octet is.
    const std::size_t needed = paired ? 2 : 1;
    // Example: mode 2, pairStart 4, offset 5, six octets: needed is 2 and 5 + 2 = 7 > 6, so the
    // LED takes the missing colour.
    if (offset == SIZE_MAX || offset + needed > octets.size()) {
        if (map.missingColor == KvSNMPLedColorMapList::NoColor)
            RaiseKvError(KvErr::PartialIndexOutOfRange);
        led.colour = static_cast<uint32_t>(map.missingColor);
        led.blinking = false;
        return;
    }
    const uint8_t first = octets[offset];
    if (!paired) {
        // Example with the shared maps: octet 0x82 looks up state 2 (0x82 & 7) and blinks because
        // 0x80 is set.
        led.colour = map.Lookup(first & map.valueMask);
        led.blinking = (first & map.blinkMask) != 0;
    } else if (first == 1) {
        led.blinking = false;
        led.colour = map.missingColor == KvSNMPLedColorMapList::NoColor
                         ? map.defaultColor
                         : static_cast<uint32_t>(map.missingColor);
    } else {
        led.blinking = (first & map.blinkMask) != 0;
        // Blink comes from the first octet and the state from the second.
        led.colour = map.Lookup(octets[offset + 1] & map.valueMask);
    }
}

void KvSNMPRequest2Leds::Paint()
{
    bool anyBlinking = false;
    for (auto &led : m_leds) {
        if (led->blinking) {
            anyBlinking = true;
            const uint32_t dark = led->map ? led->map->defaultColor : Black;
            // Whether the LED is lit or dark is read back from the shape, so each tick flips a
            // flagged LED between its colour and the map default.
            const bool dim = led->shape && led->shape->Color() == dark;
            // Once blinkCount passes blinkLimit the LED stays on its colour: with blinkLimit 6,
            // ticks at counts 0 to 6 flash, and from 7 on it is steady until the next row resets
            // the count.
            PaintLed(*led, dim || blinkCount > blinkLimit ? led->colour : dark);
        } else {
            PaintLed(*led, led->colour);
        }
    }
    // The count grows only on ticks that have a flashing LED.
    if (anyBlinking)
        ++blinkCount;
}

void KvSNMPRequest2Leds::PaintLed(KvLedRecord &led, uint32_t colour)
{
    // A shape destroyed with its window leaves the QPointer null, and the LED is skipped.
    if (!led.shape)
        return;
    led.shape->SetColor(colour);
    led.shape->show();
}
