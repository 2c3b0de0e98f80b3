#pragma once

#include "binding/KvSNMPRequest2Controls.h"

#include <QPointer>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class KvLedShape;
class QTimer;

// Static colour map row: a state value and its colour (0x00BBGGRR); a table
// ends with a row whose colour is -1.
struct KvLedColorRow
{
    int32_t value;
    int32_t color;
};

// From LED states to colours, shared by groups of LEDs.
class KvSNMPLedColorMapList
{
public:
    static constexpr int64_t NoColor = -1;

    // missingColor NoColor: an LED whose octet is absent is an error (-519).
    KvSNMPLedColorMapList(const KvLedColorRow *rows, uint8_t valueMask, uint8_t blinkMask,
                          uint32_t defaultColor, int64_t missingColor);

    // Colour of the first row whose value's low octet is state; black if none.
    uint32_t Lookup(uint8_t state) const;

    uint8_t valueMask;
    uint8_t blinkMask;
    uint32_t defaultColor;
    int64_t missingColor;
    std::vector<KvLedColorRow> rows;
};

// The system's maps (value mask 7, blink mask 0x80, black default and
// missing colour): power and console LEDs, ports 1 to 24, ports 25 and 26.
const KvSNMPLedColorMapList &KvPowerLedColorMap();
const KvSNMPLedColorMapList &KvPortLedColorMap();
const KvSNMPLedColorMapList &KvComboLedColorMap();

// One LED: an octet (or pair) of a row's packed value shown in a shape.
struct KvLedRecord
{
    int row = 0;
    int offset = 0;
    const KvSNMPLedColorMapList *map = nullptr;
    QPointer<KvLedShape> shape;      // owned by its parent window
    bool blinking = false;
    uint32_t colour = 0;
};

// LEDs that follow the device: reads its list periodically, takes each LED's
// octet from its row's value and paints it by its colour map; LEDs whose
// state asks for it flash for blinkLimit blink ticks (60 ms) after a refresh.
// A failed read turns every LED to its default colour and reports the error
// through the status target.
//
// Mode 1: every LED uses one octet (state and blink bits). Mode 2: from
// pairStart on, an LED uses two octets, a presence/blink octet (1: absent)
// and a state octet.
class KvSNMPRequest2Leds : public KvSNMPRequest2Controls
{
public:
    explicit KvSNMPRequest2Leds(QWidget *owner);
    ~KvSNMPRequest2Leds() override;

    KvLedRecord &AddLed(int row, int offset, const KvSNMPLedColorMapList *map, KvLedShape *shape);
    // offsets: octet positions separated by ","; one shape per position,
    // created in panel at left + k * (spacing + width), top 0.
    void AddLedRow(int row, const std::string &offsets, const KvSNMPLedColorMapList *map,
                   QWidget *panel, int left, int spacing, int shapeKind, int width, int height);
    void SetMode(int mode, int pairStart);
    // Refresh every interval hundredths of a second, and read once now.
    void Start(int interval);
    void Stop();
    void ResetLeds();

    const std::vector<std::unique_ptr<KvLedRecord>> &Leds() const { return m_leds; }
    QTimer *RefreshTimer() const { return m_refreshTimer.get(); }
    QTimer *BlinkTimer() const { return m_blinkTimer.get(); }
    int Mode() const { return m_mode; }
    int PairStart() const { return m_pairStart; }

    int32_t blinkLimit = 6;
    int32_t blinkCount = 0;

protected:
    void RowArrived() override;
    void ReportGetError(const KvSNMPError &error) override;
    virtual void UpdateLed(KvLedRecord &led);

private:
    void RefreshTick();
    void Paint();
    static void PaintLed(KvLedRecord &led, uint32_t colour);

    std::vector<std::unique_ptr<KvLedRecord>> m_leds;
    std::unique_ptr<QTimer> m_refreshTimer;
    std::unique_ptr<QTimer> m_blinkTimer;
    int m_mode = 1;
    int m_pairStart = 4;
};
