// Date-and-time values: text form, wire octets and day counts; the
// summer-time rules, clock capacity and time-range weekdays of the switch.
#include "support/KvDateTime.h"
#include "support/KvTimeRules.h"

#include <QDate>
#include <QDateTime>
#include <QtTest>

#include <cmath>
#include <limits>

// Covers KvDateTime, the day-count helpers and the summer-time, clock-capacity and weekday
// functions of KvTimeRules.
class TestDateTime : public QObject
{
    Q_OBJECT

private slots:
    void construction();
    void parse_data();
    void parse();
    void octets();
    void shortOctets();
    void dayCountText_data();
    void dayCountText();
    void textToDayCountRejects_data();
    void textToDayCountRejects();
    void dayCountToTextOutOfRange_data();
    void dayCountToTextOutOfRange();
    void nowAsDayCount();
    void summerTimeRules();
    void annualRuleDays_data();
    void annualRuleDays();
    void clockCapacity();
    void weekdays();
};

// The default constructor takes today's local date. Sampling the date before and after lets the
// test pass across midnight. Deciseconds and the offset start at 0, and the direction starts at
// '+'.
void TestDateTime::construction()
{
    const QDate before = QDate::currentDate();
    const KvDateTime now;
    const QDate after = QDate::currentDate();
    const QDate date(now.year, now.month, now.day);
    QVERIFY(date == before || date == after);
    QCOMPARE(int(now.deciSeconds), 0);
    QCOMPARE(now.direction, '+');
    QCOMPARE(int(now.utcHours), 0);
    QCOMPARE(int(now.utcMinutes), 0);
}

// The printed form drops leading zeros and omits an all-zero offset. The direction character is
// kept even then, so "-0:0" leaves '-'.
void TestDateTime::parse_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("printed");
    QTest::addColumn<QString>("direction");
    QTest::newRow("minus offset") << "2009-5-1,13:30:15.0,-8:0" << "2009-5-1,13:30:15.0,-8:0" << "-";
    QTest::newRow("plus offset") << "2009-5-1,13:30:15.3,+5:30" << "2009-5-1,13:30:15.3,+5:30" << "+";
    QTest::newRow("no offset") << "2009-5-1,13:30:15.0" << "2009-5-1,13:30:15.0" << "+";
    QTest::newRow("zero offset printed without") << "2009-5-1,13:30:15.0,-0:0"
                                                 << "2009-5-1,13:30:15.0" << "-";
    QTest::newRow("leading zeros") << "2009-05-01,03:04:05.6" << "2009-5-1,3:4:5.6" << "+";
    // An offset is read only with both hours and minutes; "+8" alone leaves the default.
    QTest::newRow("incomplete offset ignored") << "2009-5-1,13:30:15.0,+8"
                                               << "2009-5-1,13:30:15.0" << "+";
    // Fewer numbers leave the missing fields 0.
    QTest::newRow("date only") << "2009-5-1" << "2009-5-1,0:0:0.0" << "+";
    QTest::newRow("empty") << "" << "0-0-0,0:0:0.0" << "+";
    QTest::newRow("garbage") << "abc" << "0-0-0,0:0:0.0" << "+";
    // Out-of-range numbers are clamped to the field.
    QTest::newRow("clamped") << "70000-300-2,-1:99999999999:15.0,+256:0"
                             << "65535-255-2,0:255:15.0,+255:0" << "+";
}

void TestDateTime::parse()
{
    QFETCH(QString, text);
    QFETCH(QString, printed);
    QFETCH(QString, direction);
    KvDateTime value;
    value.Parse(text.toStdString());
    QCOMPARE(QString::fromStdString(value.ToText()), printed);
    QCOMPARE(QString(QChar(value.direction)), direction);
}

// The wire form is 11 octets: year high then low, month, day, hour, minute, second, deciseconds,
// direction character, offset hours and offset minutes.
void TestDateTime::octets()
{
    KvDateTime value;
    value.Parse("2009-5-1,13:30:15.7,-8:30");
    const auto wire = value.ToOctets();
    const std::array<uint8_t, 11> expected = {0x07, 0xD9, 5, 1, 13, 30, 15, 7, '-', 8, 30};
    QCOMPARE(wire, expected);

    KvDateTime back;
    back.FromOctets(wire.data(), wire.size());
    QCOMPARE(back.year, uint16_t(2009));
    QCOMPARE(back.ToText(), value.ToText());

    // Octets beyond the eleventh are not read into the value.
    const uint8_t longer[] = {0x07, 0xDA, 12, 31, 23, 59, 59, 9, '+', 0, 0, 0xFF, 0xFF};
    back.FromOctets(longer, sizeof longer);
    QCOMPARE(back.ToText(), std::string("2010-12-31,23:59:59.9"));
}

// Parse first sets a '+' direction, so the test can show FromOctets clearing fields whose octets
// are missing.
void TestDateTime::shortOctets()
{
    // An 8-octet value (no offset) and shorter: missing octets read as 0.
    const std::vector<uint8_t> eight = {0x07, 0xD9, 5, 1, 13, 30, 15, 0};
    KvDateTime value;
    value.Parse("2000-1-1,0:0:0.0,+1:0");
    value.FromOctets(eight.data(), eight.size());
    QCOMPARE(value.ToText(), std::string("2009-5-1,13:30:15.0"));
    QCOMPARE(int(value.direction), 0);

    const std::vector<uint8_t> one = {0x07};
    value.FromOctets(one.data(), one.size());
    // One octet fills only the year's high byte, giving 0x0700.
    QCOMPARE(value.year, uint16_t(0x0700));
    QCOMPARE(int(value.month), 0);

    // A null pointer with size 0 is accepted and zeroes every field.
    value.FromOctets(nullptr, 0);
    QCOMPARE(value.ToText(), std::string("0-0-0,0:0:0.0"));
}

// A day count is days since 1899/12/30, with the time as a fraction. 12:00 is .5, 06:00 is .25 and
// 13:30 is .5625. For -1.25, the whole part picks 1899/12/29 and .25 still reads as 06:00.
void TestDateTime::dayCountText_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<double>("dayCount");
    QTest::addColumn<QString>("printed");
    QTest::newRow("epoch") << "1899/12/30 00:00:00" << 0.0 << "1899/12/30 00:00:00";
    QTest::newRow("noon") << "1899/12/31 12:00:00" << 1.5 << "1899/12/31 12:00:00";
    QTest::newRow("2000") << "2000/01/01 06:00:00" << 36526.25 << "2000/01/01 06:00:00";
    QTest::newRow("dashes no time") << "2009-5-1" << 39934.0 << "2009/05/01 00:00:00";
    QTest::newRow("hours and minutes") << "2009/05/01 13:30" << 39934.5625 << "2009/05/01 13:30:00";
    QTest::newRow("before epoch") << "1899/12/29 06:00:00" << -1.25 << "1899/12/29 06:00:00";
    QTest::newRow("first day") << "0001/01/01 00:00:00" << -693593.0 << "0001/01/01 00:00:00";
    QTest::newRow("last second") << "9999/12/31 23:59:59" << 2958465.0 + 86399.0 / 86400.0
                                 << "9999/12/31 23:59:59";
}

void TestDateTime::dayCountText()
{
    QFETCH(QString, text);
    QFETCH(double, dayCount);
    QFETCH(QString, printed);
    double count = -1;
    // The comparison allows 1e-9 days, because fractions like 86399/86400 are not exact in binary.
    QVERIFY(TextToDayCount(text.toStdString(), count));
    QVERIFY(std::fabs(count - dayCount) < 1e-9);
    QCOMPARE(QString::fromStdString(DayCountToText(dayCount)), printed);
}

// A rejected text must leave the output untouched: count is preset to 42 and checked after the
// call.
void TestDateTime::textToDayCountRejects_data()
{
    QTest::addColumn<QString>("text");
    QTest::newRow("empty") << "";
    QTest::newRow("words") << "yesterday";
    QTest::newRow("month 13") << "2009/13/01";
    QTest::newRow("february 30") << "2009/02/30 00:00:00";
    QTest::newRow("hour 24") << "2009/02/01 24:00:00";
    QTest::newRow("year 0") << "0000/01/01";
    QTest::newRow("trailing text") << "2009/02/01 10:00:00x";
    QTest::newRow("long year") << "20091/02/01";
}

void TestDateTime::textToDayCountRejects()
{
    QFETCH(QString, text);
    double count = 42;
    QVERIFY(!TextToDayCount(text.toStdString(), count));
    QCOMPARE(count, 42.0);
}

// Anything outside years 1..9999, along with NaN and the infinities, prints as an empty string.
void TestDateTime::dayCountToTextOutOfRange_data()
{
    QTest::addColumn<double>("dayCount");
    QTest::newRow("nan") << std::numeric_limits<double>::quiet_NaN();
    QTest::newRow("inf") << std::numeric_limits<double>::infinity();
    QTest::newRow("-inf") << -std::numeric_limits<double>::infinity();
    QTest::newRow("huge") << 1e300;
    QTest::newRow("before year 1") << -693594.0;
    QTest::newRow("after year 9999") << 2958466.0;
}

void TestDateTime::dayCountToTextOutOfRange()
{
    QFETCH(double, dayCount);
    QCOMPARE(DayCountToText(dayCount), std::string());
}

// Now must fall between the day count of the date read just before and two days later. The date
// prefix check is skipped if midnight passed during the test. Printed text is always 19
// characters, yyyy/MM/dd hh:mm:ss.
void TestDateTime::nowAsDayCount()
{
    const QDateTime before = QDateTime::currentDateTime();
    const double now = NowAsDayCount();
    const qint64 days = QDate(1899, 12, 30).daysTo(before.date());
    QVERIFY(now >= double(days) && now < double(days) + 2.0);
    const std::string text = DayCountToText(now);
    QCOMPARE(text.size(), std::size_t(19));
    QVERIFY(QString::fromStdString(text).startsWith(before.date().toString("yyyy/MM/dd"))
            || before.date() != QDate::currentDate());
}

void TestDateTime::summerTimeRules()
{
    // Two digits a field, the weekday four: the first Sunday of April, 02:00.
    QCOMPARE(KvRepeatRuleText({1, 1, 4, 2, 0}), std::string("010001040200"));
    // Each field is written as two hex digits: 7 becomes 07, 12 becomes 0C, 23 becomes 17 and 59
    // becomes 3B.
    QCOMPARE(KvRepeatRuleText({0, 7, 12, 23, 59}), std::string("0000070C173B"));
    // An annual rule is day, month, hour and minute, so 31 becomes 1F.
    QCOMPARE(KvAnnualRuleText({31, 3, 2, 0}), std::string("1F030200"));

    KvRepeatRule repeat;
    // Lower-case hex digits are read as well.
    QVERIFY(KvReadRepeatRule("0000070c173b", repeat));
    QCOMPARE(repeat.week, 0);
    QCOMPARE(repeat.weekday, 7);
    QCOMPARE(repeat.month, 12);
    QCOMPARE(repeat.hour, 23);
    QCOMPARE(repeat.minute, 59);
    // Characters that are no hexadecimal digit are skipped in their group.
    QVERIFY(KvReadRepeatRule("01x0010402 0", repeat));
    QCOMPARE(repeat.weekday, 1);
    QCOMPARE(repeat.month, 4);
    QCOMPARE(repeat.minute, 0);
    // Any other length leaves the rule as it is.
    QVERIFY(!KvReadRepeatRule("0100010402", repeat));
    QVERIFY(!KvReadRepeatRule("01000104020000", repeat));
    // week is still 1 from the last successful read, so the two failed reads changed nothing.
    QCOMPARE(repeat.week, 1);

    KvAnnualRule annual;
    QVERIFY(KvReadAnnualRule("190A0300", annual));
    QCOMPARE(annual.day, 25);
    QCOMPARE(annual.month, 10);
    QCOMPARE(annual.hour, 3);
    // A failed annual read leaves the day at 25 from the earlier read.
    QVERIFY(!KvReadAnnualRule("", annual));
    QCOMPARE(annual.day, 25);

    // Hours must be 0..23 and minutes 0..59. A week of -1 means none was chosen and is refused.
    QVERIFY(KvRepeatRuleValid({0, 1, 3, 23, 59}));
    QVERIFY(!KvRepeatRuleValid({0, 1, 3, 24, 0}));
    QVERIFY(!KvRepeatRuleValid({0, 1, 3, 2, 60}));
    QVERIFY(!KvRepeatRuleValid({-1, 1, 3, 2, 0}));   // no week chosen
}

// February allows only 28 days, even in leap years. Month 0 is valid only with day 0.
void TestDateTime::annualRuleDays_data()
{
    QTest::addColumn<int>("day");
    QTest::addColumn<int>("month");
    QTest::addColumn<bool>("valid");
    QTest::newRow("31 March") << 31 << 3 << true;
    QTest::newRow("31 April") << 31 << 4 << false;
    QTest::newRow("30 November") << 30 << 11 << true;
    QTest::newRow("28 February") << 28 << 2 << true;
    QTest::newRow("29 February, every year") << 29 << 2 << false;
    QTest::newRow("30 February") << 30 << 2 << false;
    QTest::newRow("31 December") << 31 << 12 << true;
    QTest::newRow("no month, day 0") << 0 << 0 << true;
    QTest::newRow("no month, day 1") << 1 << 0 << false;
    QTest::newRow("day 32") << 32 << 1 << false;
}

void TestDateTime::annualRuleDays()
{
    QFETCH(int, day);
    QFETCH(int, month);
    QFETCH(bool, valid);
    QCOMPARE(KvAnnualRuleValid({day, month, 2, 0}), valid);
}

// The rows trace the mapping: "C0" gives systemTime and SNTP, "30" gives SummerTime and
// realTimeClock, and "F000" gives all four. "00" still yields the leading space. Empty text gives
// no result at all.
void TestDateTime::clockCapacity()
{
    QCOMPARE(KvClockCapacityText("C0"), std::optional<std::string>(" systemTime,SNTP"));
    QCOMPARE(KvClockCapacityText("F000"), std::optional<std::string>(" systemTime,SNTP,SummerTime,realTimeClock"));
    QCOMPARE(KvClockCapacityText("30"), std::optional<std::string>(" SummerTime,realTimeClock"));
    QCOMPARE(KvClockCapacityText("00"), std::optional<std::string>(" "));
    QCOMPARE(KvClockCapacityText(""), std::nullopt);
}

// Index 0 is Monday, so days[1] and days[4] print as TUE,FRI. Names are upper case and
// comma-joined, and no days give an empty string. Reading back accepts any case and fills index 5
// for Saturday and 6 for Sunday.
void TestDateTime::weekdays()
{
    KvWeekdays days{};
    days[1] = days[4] = true;
    QCOMPARE(KvWeekdaysText(days), std::string("TUE,FRI"));
    QCOMPARE(KvWeekdaysText(KvWeekdays{}), std::string());
    // Read back in any case.
    const KvWeekdays read = KvReadWeekdays("Sat,sun,MON");
    const KvWeekdays expected = {true, false, false, false, false, true, true};
    QCOMPARE(read, expected);
}

QTEST_GUILESS_MAIN(TestDateTime)
#include "tst_datetime.moc"
