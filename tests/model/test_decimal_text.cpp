// SPDX-License-Identifier: GPL-3.0-or-later

// The writer and reader of decimal texts that the web build uses, against the standard library's
// floating-point to_chars and from_chars over large tables, in the "C" and an Italian C locale.

#include "decimal_text.h"
#include "exact.h"
#include "italian_c_locale.h"

#include <QTest>

#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>
#include <random>
#include <string>
#include <vector>

using namespace zavrelo;
using zavrelo::test::exact;

namespace {

// Doubles of every kind: random bit patterns (every exponent), random values of the map's sizes,
// powers of two and ten and their neighbours, integers near 2^53 and beyond, subnormals.
std::vector<double> doubleTable()
{
    std::mt19937_64 random(25);
    std::vector<double> values{0.0, -0.0, 0.1, 0.2, 0.3, 1.0 / 3, 100000, 10000, 1e21, 1e22, 1e23, 0.001, 0.0001,
                               5e-324, 2.2250738585072014e-308, 2.2250738585072009e-308,
                               std::numeric_limits<double>::max(), 9007199254740993.0, 123456789012345680.0};
    for (int e = -1074; e <= 1023; ++e) {
        const double p = std::ldexp(1.0, e);
        values.insert(values.end(), {p, std::nextafter(p, 0.0), std::nextafter(p, HUGE_VAL)});
    }
    for (int e = -323; e <= 308; ++e) {
        const double p = std::pow(10.0, e);
        values.insert(values.end(), {p, std::nextafter(p, 0.0), std::nextafter(p, HUGE_VAL)});
    }
    for (int i = 0; i < 60000; ++i) {
        const double bits = std::bit_cast<double>(random());
        if (std::isfinite(bits))
            values.push_back(bits);
        values.push_back(std::uniform_real_distribution<double>(-2000, 2000)(random));
        values.push_back(double(random() >> (random() % 64)));
    }
    return values;
}

std::vector<float> floatTable()
{
    std::mt19937 random(25);
    std::vector<float> values{0.0f, -0.0f, 0.1f, 1.2f, -1.2f, 1e-45f, std::numeric_limits<float>::max(), 16777217.0f};
    for (int e = -149; e <= 127; ++e) {
        const float p = std::ldexp(1.0f, e);
        values.insert(values.end(), {p, std::nextafter(p, 0.0f), std::nextafter(p, HUGE_VALF)});
    }
    for (int i = 0; i < 60000; ++i) {
        const float bits = std::bit_cast<float>(std::uint32_t(random()));
        if (std::isfinite(bits))
            values.push_back(bits);
        values.push_back(std::uniform_real_distribution<float>(-1000, 1000)(random));
    }
    return values;
}

template <typename Number> QByteArray standardText(Number value)
{
    char text[64];
    return QByteArray(text, std::to_chars(text, text + sizeof text, value).ptr - text);
}

template <typename Number> QByteArray portableText(Number value)
{
    char text[decimalRoom];
    return QByteArray(text, qsizetype(portable::writeShortest(value, text)));
}

// What from_chars(general) reads at the start of a text, and how far; out of range as underflow
// or overflow by the sign of the exponent the text shows.
struct StandardRead {
    double value = 0.0;
    std::size_t length = 0;
    bool outOfRange = false;
};
StandardRead standardRead(const std::string& text)
{
    StandardRead read;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), read.value);
    if (ec == std::errc::invalid_argument)
        return {};
    read.length = std::size_t(end - text.data());
    read.outOfRange = ec == std::errc::result_out_of_range;
    return read;
}

} // namespace

class TestDecimalText : public QObject {
    Q_OBJECT

private slots:
    void shortestDoubles_data()
    {
        QTest::addColumn<bool>("italian");
        QTest::addRow("C locale") << false;
        QTest::addRow("Italian C locale") << true;
    }

    // The same texts as to_chars for every double of the table: the fewest digits, the nearest
    // of them, fixed or scientific by length, whole numbers in full.
    void shortestDoubles()
    {
        QFETCH(bool, italian);
        std::optional<test::ItalianCLocale> locale;
        if (italian && !locale.emplace().active())
            QSKIP("no Italian locale");
        for (const double value : doubleTable()) {
            QCOMPARE(portableText(value), standardText(value));
            QCOMPARE(portableText(-value), standardText(-value));
        }
    }

    void shortestSingles()
    {
        for (const float value : floatTable())
            QCOMPARE(portableText(value), standardText(value));
    }

    void notNumbers_data()
    {
        QTest::addColumn<double>("value");
        QTest::addColumn<QByteArray>("text");
        QTest::addRow("infinity") << HUGE_VAL << QByteArray("inf");
        QTest::addRow("minus infinity") << -HUGE_VAL << QByteArray("-inf");
        QTest::addRow("NaN") << std::numeric_limits<double>::quiet_NaN() << QByteArray("nan");
        QTest::addRow("minus NaN") << -std::numeric_limits<double>::quiet_NaN() << QByteArray("-nan");
    }

    void notNumbers()
    {
        QFETCH(double, value);
        QFETCH(QByteArray, text);
        QCOMPARE(portableText(value), text);
        QCOMPARE(standardText(value), text);
    }

    // 15 significant digits, as the readouts take them.
    void scientific()
    {
        const test::ItalianCLocale locale; // the decimal point stays '.'
        for (const double value : doubleTable())
            for (int precision : {0, 1, 14, 16}) {
                char text[decimalRoom], expected[64];
                const QByteArray ours(text, qsizetype(portable::writeScientific(value, precision, text)));
                const char* end = std::to_chars(expected, expected + sizeof expected, value,
                                                std::chars_format::scientific, precision).ptr;
                QCOMPARE(ours, QByteArray(expected, end - expected));
            }
    }

    // Texts of every form, as the boxes and the axes give them to the reader.
    void reading_data()
    {
        QTest::addColumn<QByteArray>("text");
        for (const char* text : {"0", "-0", "1", "-1", "12.5", ".5", "5.", "-.5", "1e5", "1E-5", "1e", "1e+", "1e-x",
                                 "2.5e+3x", "007", "0.000", "1e-400", "-1e-400", "1e400", "-1e400", "4.9e-324",
                                 "2.4703282292062328e-324", "2.4703282292062327e-324", "1.7976931348623157e308",
                                 "1.7976931348623158e308", "1.7976931348623159e308", "1e-310", "0e999999999999",
                                 "1e999999999999", "1e-999999999999", "123456789012345678901234567890e-20",
                                 "0.1000000000000000055511151231257827", "+1", "", "-", ".", "-.", "e5", "inf",
                                 "nan", "0x10", " 1", "1 ", "1,5", "9007199254740993", "2.2250738585072011e-308"})
            QTest::addRow("%s", text) << QByteArray(text);
        std::mt19937_64 random(25);
        for (int i = 0; i < 200; ++i) {
            const double value = std::bit_cast<double>(random());
            if (std::isfinite(value))
                QTest::addRow("random %d", i) << standardText(value);
        }
    }

    void reading()
    {
        QFETCH(QByteArray, text);
        const std::string s = text.toStdString();
        const DecimalRead ours = portable::readDecimal(s);
        const DecimalRead chosen = readDecimal(s);
        const bool isNumber = !s.empty() && (s[0] == '-' ? s.size() > 1 && s[1] != 'i' && s[1] != 'n' : s[0] != 'i' && s[0] != 'n');
        const StandardRead theirs = isNumber ? standardRead(s) : StandardRead{};
        QCOMPARE(ours.length, theirs.length);
        QCOMPARE(chosen.length, theirs.length);
        if (theirs.length == 0)
            return;
        QCOMPARE(ours.range != DecimalRead::Range::Within, theirs.outOfRange);
        QCOMPARE(exact(chosen.value), exact(ours.value));
        QCOMPARE(int(chosen.range), int(ours.range));
        if (!theirs.outOfRange)
            QCOMPARE(exact(ours.value), exact(theirs.value));
        else if (ours.range == DecimalRead::Range::Underflow)
            QCOMPARE(exact(ours.value), exact(s[0] == '-' ? -0.0 : 0.0));
        else
            QCOMPARE(exact(ours.value), exact(s[0] == '-' ? -HUGE_VAL : HUGE_VAL));
    }

    // Every shortest text reads back as its value, in an Italian C locale too.
    void readsBack()
    {
        const test::ItalianCLocale locale;
        for (const double value : doubleTable()) {
            char text[decimalRoom];
            const std::size_t n = portable::writeShortest(value, text);
            const DecimalRead read = portable::readDecimal(std::string_view(text, n));
            QCOMPARE(read.length, n);
            QCOMPARE(exact(read.value), exact(value));
        }
    }
};

QTEST_APPLESS_MAIN(TestDecimalText)
#include "test_decimal_text.moc"
