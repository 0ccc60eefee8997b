// SPDX-License-Identifier: GPL-3.0-or-later

#include "exact.h"
#include "italian_c_locale.h"
#include "number_text.h"

#include <QTest>

#include <bit>
#include <charconv>
#include <cmath>
#include <limits>
#include <memory>
#include <random>
#include <string>
#include <vector>

using namespace zavrelo;
using zavrelo::test::exact;

namespace {

// Checks the number reading and writing functions against hand-written tables and against
// independent references. Parsing is compared with std::from_chars through fromChars, and readouts
// with integer arithmetic in readoutByDefinition, so neither reference goes through the functions
// under test. Qt Test runs each _data slot before the slot of the same name and then calls that
// slot once per row; the two "agrees" slots make their own inputs instead. A locale guard held by
// the test object spans all the slots, from initTestCase to cleanupTestCase.
constexpr double largest = std::numeric_limits<double>::max();
constexpr double infinity = std::numeric_limits<double>::infinity();

// Gives a non-owning view with an explicit length, so the bytes must outlive it and nothing
// depends on a terminating zero.
std::string_view view(const QByteArray& bytes) { return {bytes.constData(), std::size_t(bytes.size())}; }

// The reference parse: std::from_chars ignores the C locale and rounds to the nearest double. NaN
// marks a text that was not consumed to its end or whose value is out of range, so "1e400" gives
// NaN here; that is why the overflow rows name their expected value instead of calling this.
double fromChars(std::string_view text)
{
    double value = 0.0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    return ec == std::errc() && end == text.data() + text.size() ? value : std::nan("");
}

// A readout by its definition, in integers: the value's 15 significant digits M × 10^e, scaled to
// the pattern's last digit and rounded half away from zero there. For magnitudes below 1e17.
QByteArray readoutByDefinition(double value, ReadoutPattern pattern)
{
    // The number of decimals fixes the unit that is rounded to: hundredths for TwoDecimals, whole
    // units for the other two patterns.
    const int decimals = pattern == ReadoutPattern::TwoDecimals ? 2 : 0;
    // Scaling comes before the 15 digits are taken, and the order matters. 0.29 * 100 is slightly
    // under 29 as a double, but to 15 digits it is 29.0000000000000 and reads 29%.
    if (pattern == ReadoutPattern::Percent)
        value *= 100.0;
    char sci[32];
    // Precision 14 means 14 digits after the point, 15 significant digits in all. The sign is left
    // out here and put back at the end, and 32 characters are ample for the longest result, which
    // has a three-digit exponent.
    const char* end = std::to_chars(sci, sci + sizeof sci, std::fabs(value), std::chars_format::scientific, 14).ptr;
    const std::string_view text(sci, std::size_t(end - sci)); // d.dddddddddddddde±xx
    // Collects the digits without the point, so m is an integer of at most 15 digits. 12.345 is
    // written 1.23450000000000e+01 and gives m = 123450000000000.
    std::uint64_t m = 0;
    for (const char c : text.substr(0, text.find('e')))
        if (c != '.')
            m = m * 10 + std::uint64_t(c - '0');
    std::string_view exponent = text.substr(text.find('e') + 1);
    // to_chars writes a plus sign in the exponent and from_chars refuses one, so without this step
    // fromChars would return NaN.
    if (exponent.front() == '+')
        exponent.remove_prefix(1);
    // The power of ten that turns m into a count of last-place units. For 12.345 with two decimals
    // it is 1 - 14 + 2 = -11.
    const int shift = int(fromChars(exponent)) - 14 + decimals;
    std::uint64_t n = m;
    // No digits are lost, so there is nothing to round. Below 1e17 the product stays under 1e19
    // even with two decimals, which fits in 64 unsigned bits.
    if (shift >= 0) {
        for (int i = 0; i < shift; ++i)
            n *= 10;
    } else if (shift >= -18) {
        std::uint64_t unit = 1;
        for (int i = 0; i < -shift; ++i)
            unit *= 10;
        // Adding half a unit before the integer division rounds halves up, and since m holds the
        // magnitude this is away from zero for either sign. For 12.345 the unit is 1e11:
        // (123450000000000 + 50000000000) / 1e11 = 1235, shown as 12.35.
        n = (m + unit / 2) / unit;
    } else {
        // m is below 1e15, far less than half of a unit of 1e19 or more, so the result is zero.
        // Taking this branch also keeps the unit from overflowing 64 bits.
        n = 0;
    }
    const std::uint64_t scale = decimals == 2 ? 100 : 1;
    // The minus depends on the rounded count, not on the value alone: -0.004 with two decimals
    // gives n = 0 and reads 0.00, while -0.005 gives n = 1 and reads -0.01.
    QByteArray out = value < 0 && n != 0 ? "-" : "";
    out += QByteArray::number(qulonglong(n / scale));
    // The remainder needs padding to two places: n = 1205 leaves 5, which must be written as .05
    // and not .5.
    if (decimals == 2)
        out += "." + QByteArray::number(qulonglong(n % scale)).rightJustified(2, '0');
    return pattern == ReadoutPattern::Percent ? out + "%" : out;
}

} // namespace

// Holds the tests as private slots, which Qt Test finds through the meta-object and runs in order
// of declaration. The locale guard is a member so that it lives across slots.
class NumberTextTest : public QObject {
    Q_OBJECT

    std::unique_ptr<test::ItalianCLocale> m_locale;

private slots:
    // Every row below runs with a decimal comma in the C library, as under an Italian user.
    void initTestCase() { m_locale = std::make_unique<test::ItalianCLocale>(); }
    void cleanupTestCase() { m_locale.reset(); }
    void rowsRunUnderDecimalComma()
    {
        // Skipping ends this slot alone; the other rows still run where the locale is not
        // installed, and the skip message tells the reader that the decimal comma was not
        // exercised.
        if (!m_locale->active())
            QSKIP("no it_IT.UTF-8 locale: the rows ran under the C locale only");
        QCOMPARE(std::localeconv()->decimal_point, ",");
    }

    void parse_data()
    {
        // The column types must match the QFETCH types in parse() exactly, which is why the values
        // below are wrapped in QByteArray and written as doubles.
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<double>("expected");

        // Space, tab and line feed are dropped wherever they stand, but a carriage return ends the
        // number. Here the parse stops at the CR; a CR in front of the digits, as in a later row,
        // leaves nothing to read and gives 0.
        QTest::addRow("CR LF after the number") << QByteArray("600\r\n") << 600.0;
        QTest::addRow("negative fraction") << QByteArray("-1.5") << -1.5;
        QTest::addRow("leading blank") << QByteArray(" 42") << 42.0;
        QTest::addRow("blank between digits") << QByteArray("1 000") << 1000.0;
        // The comma ends the number whatever the C locale says. A parse that followed the Italian
        // locale would give 1.5 here.
        QTest::addRow("decimal comma") << QByteArray("1,5") << 1.0;
        QTest::addRow("letters after") << QByteArray("12abc") << 12.0;
        QTest::addRow("second point") << QByteArray("1.5.2") << 1.5;
        QTest::addRow("no integer part") << QByteArray(".5") << 0.5;
        QTest::addRow("no fraction digits") << QByteArray("5.") << 5.0;
        QTest::addRow("exponent") << QByteArray("2e3") << 2000.0;
        QTest::addRow("percent sign ends") << QByteArray("50%") << 50.0;
        QTest::addRow("plus sign") << QByteArray("+7") << 7.0;
        QTest::addRow("letters") << QByteArray("abc") << 0.0;
        QTest::addRow("empty") << QByteArray("") << 0.0;
        QTest::addRow("lone minus") << QByteArray("-") << 0.0;
        QTest::addRow("lone point") << QByteArray(".") << 0.0;
        QTest::addRow("sign point") << QByteArray("-.") << 0.0;
        QTest::addRow("minus blank digit") << QByteArray("- 5") << -5.0;
        QTest::addRow("tab and LF inside digits") << QByteArray("1\t2\n3") << 123.0;
        // With the blanks dropped this is -1.25: they may come before the sign, after it, and on
        // both sides of the point.
        QTest::addRow("blanks everywhere") << QByteArray("\t-\n1 . 2 5 ") << -1.25;
        QTest::addRow("blank inside exponent") << QByteArray("1 e -\t3") << 0.001;
        QTest::addRow("nearest double") << QByteArray("0.1") << 0.1;

        // Four hex digits are read as a signed 16-bit number: FFFF is 65535 - 65536 = -1, and 8000
        // is 32768 - 65536 = -32768, while 7FFF stays positive.
        QTest::addRow("hex -1") << QByteArray("&HFFFF") << -1.0;
        QTest::addRow("hex lower case") << QByteArray("&hff") << 255.0;
        QTest::addRow("octal") << QByteArray("&O17") << 15.0;
        QTest::addRow("octal lower case") << QByteArray("&o17") << 15.0;
        QTest::addRow("hex largest 16-bit") << QByteArray("&H7FFF") << 32767.0;
        QTest::addRow("hex smallest 16-bit") << QByteArray("&H8000") << -32768.0;
        QTest::addRow("hex with blanks") << QByteArray("& H 1 0") << 16.0;
        QTest::addRow("hex stops at non-digit") << QByteArray("&HFFG1") << 255.0;
        QTest::addRow("octal stops at 8") << QByteArray("&O78") << 7.0;
        QTest::addRow("hex without digits") << QByteArray("&H") << 0.0;
        QTest::addRow("lone ampersand") << QByteArray("&") << 0.0;

        // An exponent letter without digits after it, signed or not, is ignored and the number
        // before it stands. D and d serve as exponent letters as well as E and e.
        QTest::addRow("E without digits") << QByteArray("1e") << 1.0;
        QTest::addRow("E and sign without digits") << QByteArray("1e+") << 1.0;
        QTest::addRow("E and minus without digits") << QByteArray("1E-") << 1.0;
        QTest::addRow("E followed by a letter") << QByteArray("2ex") << 2.0;
        QTest::addRow("negative exponent") << QByteArray("1E-2") << 0.01;
        QTest::addRow("signed padded exponent") << QByteArray("1E+02") << 100.0;
        QTest::addRow("D exponent") << QByteArray("1D2") << 100.0;
        QTest::addRow("d exponent") << QByteArray("1d-1") << 0.1;
        QTest::addRow("CR in the middle ends") << QByteArray("1\r5") << 1.0;
        QTest::addRow("CR before the number") << QByteArray("\r\n600") << 0.0;

        // Overflow gives the largest finite double with the number's sign, never infinity. The
        // same holds for a text just above the largest double whose nearest rounding would be
        // infinity.
        QTest::addRow("beyond double") << QByteArray("1e400") << largest;
        QTest::addRow("beyond double negative") << QByteArray("-1e400") << -largest;
        QTest::addRow("rounds to infinity") << QByteArray("1.7976931348623159e308") << largest;
        QTest::addRow("largest double") << QByteArray("1.7976931348623157e308") << largest;
        QTest::addRow("below double") << QByteArray("1e-400") << 0.0;
        QTest::addRow("smallest subnormal") << QByteArray("4.9406564584124654e-324")
                                            << std::numeric_limits<double>::denorm_min();
        // The exponent itself does not fit in 64 bits, so it has to saturate; wrapping round could
        // turn a huge number into a small one.
        QTest::addRow("huge exponent") << QByteArray("1e99999999999999999999") << largest;
        QTest::addRow("huge negative exponent") << QByteArray("1e-99999999999999999999") << 0.0;
        // The exponent alone is beyond the range of a double, yet the value is 1e-7 * 1e315 =
        // 1e308. Clamping must look at digits and exponent together.
        QTest::addRow("tiny digits, huge exponent") << QByteArray("0.0000001e315") << 1e308;
    }

    void parse()
    {
        QFETCH(QByteArray, text);
        QFETCH(double, expected);
        QCOMPARE(exact(lenientParse(view(text))), exact(expected));
    }

    void parseLongText_data()
    {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<double>("expected");

        // 700 leading zeros and then 300 digits, so the value is about 1.23e299 and still finite.
        // A digit count alone must not be taken for overflow.
        const QByteArray inRange = QByteArray(700, '0') + QByteArray("1234567890").repeated(30) + ".5";
        QTest::addRow("thousand digits, leading zeros") << inRange << fromChars(view(inRange));
        QTest::addRow("thousand digits") << QByteArray(1000, '3') << largest;
        const QByteArray fraction = "0." + QByteArray("0123456789").repeated(100);
        QTest::addRow("thousand-digit fraction") << fraction << fromChars(view(fraction));

        // Inputs of this length also show up a parse that recurses per character, uses a fixed
        // buffer or takes quadratic time.
        constexpr int million = 1'000'000;
        QTest::addRow("million nines") << QByteArray(million, '9') << largest;
        QTest::addRow("million zeros then 1") << QByteArray(million, '0') + "1" << 1.0;
        QTest::addRow("million-digit fraction") << "0." + QByteArray(million, '0') + "1" << 0.0;
        // The digits stand for 10^1000000 and the exponent takes all of it back, leaving 1.
        // Neither part fits a double by itself, so they cannot be converted separately and
        // multiplied.
        QTest::addRow("million zeros against the exponent")
            << "1" + QByteArray(million, '0') + "e-1000000" << 1.0;
        QTest::addRow("million blanks") << QByteArray(million, ' ') + "7" << 7.0;
        QTest::addRow("million dropped characters inside")
            << "7" + QByteArray(" \t\n").repeated(million / 3) + "5" << 75.0;
        QTest::addRow("million-digit exponent") << "1e" + QByteArray(million, '9') << largest;
        QTest::addRow("million-digit negative exponent") << "1e-" + QByteArray(million, '9') << 0.0;
        QTest::addRow("million hex digits") << "&H" + QByteArray(million, 'F') << largest;
        QTest::addRow("million points") << QByteArray(million, '.') << 0.0;
        QTest::addRow("million letters") << QByteArray(million, 'x') << 0.0;
        QTest::addRow("million minus signs") << QByteArray(million, '-') << 0.0;
        QTest::addRow("million carriage returns") << "5" + QByteArray(million, '\r') << 5.0;
    }

    void parseLongText()
    {
        QFETCH(QByteArray, text);
        QFETCH(double, expected);
        // Some expected values come from fromChars, which reports failure as NaN. This stops a row
        // whose reference failed from being compared at all.
        QVERIFY(!std::isnan(expected));
        QCOMPARE(exact(lenientParse(view(text))), exact(expected));
    }

    // The rows follow the grammar of the parse: blanks are skipped even after the sign or point,
    // and at least one digit must come before anything that ends the number. A radix prefix takes
    // no sign, so "-&H5" does not count, and it needs a digit valid in its radix.
    void startsWithNumber_data()
    {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<bool>("starts");
        QTest::addRow("digits") << QByteArray("12") << true;
        QTest::addRow("zero") << QByteArray("0") << true;
        QTest::addRow("blanks first") << QByteArray(" \t\n-3") << true;
        QTest::addRow("leading point") << QByteArray(".5") << true;
        QTest::addRow("sign and point") << QByteArray("-.5") << true;
        QTest::addRow("plus") << QByteArray("+7") << true;
        QTest::addRow("negative exponent form") << QByteArray("-2e3") << true;
        QTest::addRow("blank after the sign") << QByteArray("- 5") << true;
        QTest::addRow("tab after the sign") << QByteArray("-\t5") << true;
        QTest::addRow("blank after the point") << QByteArray("-. 5") << true;
        QTest::addRow("exponent") << QByteArray("1e5") << true;
        QTest::addRow("trailing letters") << QByteArray("12abc") << true;
        QTest::addRow("decimal comma") << QByteArray("0,5") << true;
        QTest::addRow("hexadecimal") << QByteArray("&HFF") << true;
        QTest::addRow("octal, lower case") << QByteArray("&o17") << true;
        QTest::addRow("hexadecimal with blanks inside") << QByteArray("& H f") << true;
        QTest::addRow("million blanks first") << QByteArray(1'000'000, ' ') + "7" << true;
        QTest::addRow("empty") << QByteArray("") << false;
        QTest::addRow("blank") << QByteArray("  ") << false;
        QTest::addRow("letters") << QByteArray("abc") << false;
        QTest::addRow("lone minus") << QByteArray("-") << false;
        QTest::addRow("lone point") << QByteArray(".") << false;
        QTest::addRow("sign and point only") << QByteArray("+.") << false;
        QTest::addRow("exponent only") << QByteArray("e5") << false;
        QTest::addRow("sign and exponent only") << QByteArray("-e5") << false;
        QTest::addRow("two minus signs") << QByteArray("--5") << false;
        QTest::addRow("two points") << QByteArray("..5") << false;
        QTest::addRow("comma first") << QByteArray(",5") << false;
        QTest::addRow("carriage return first") << QByteArray("\r5") << false;
        QTest::addRow("hexadecimal without digits") << QByteArray("&H") << false;
        QTest::addRow("hexadecimal, bad digit") << QByteArray("&HZ") << false;
        QTest::addRow("octal, bad digit") << QByteArray("&O9") << false;
        QTest::addRow("sign before &H") << QByteArray("-&H5") << false;
        QTest::addRow("another radix letter") << QByteArray("&X5") << false;
        QTest::addRow("million minus signs") << QByteArray(1'000'000, '-') << false;
    }

    // A text without a number at its front is one the parse reads as 0 for want of any digit.
    void startsWithNumber()
    {
        QFETCH(QByteArray, text);
        QFETCH(bool, starts);
        // The namespace is needed because inside this slot the plain name finds the slot itself.
        QCOMPARE(zavrelo::startsWithNumber(view(text)), starts);
        // Checked in one direction only: a text that does start with a number can also read as 0,
        // as "0" does.
        if (!starts)
            QCOMPARE(exact(lenientParse(view(text))), exact(0.0));
    }

    // Plain decimal texts, blanks sprinkled in, must read exactly as the correctly rounded parse.
    void parseAgreesWithFromChars()
    {
        // A fixed seed gives the same texts on each run with the same standard library, so a
        // failure can be repeated.
        std::mt19937_64 random(0x5a17e10);
        const auto pick = [&random](int low, int high) {
            return std::uniform_int_distribution<int>(low, high)(random);
        };
        const auto appendDigits = [&pick](std::string& s, int count) {
            for (int i = 0; i < count; ++i)
                s.push_back(char('0' + pick(0, 9)));
        };

        for (int n = 0; n < 300'000; ++n) {
            std::string plain; // as from_chars reads it: no '+', no blanks
            // 0 is no sign, 1 a minus, 2 a plus. The plus goes into the typed text only, since
            // from_chars refuses it in front.
            const int sign = pick(0, 2);
            if (sign == 1)
                plain.push_back('-');
            const int integerDigits = pick(0, 25);
            appendDigits(plain, integerDigits);
            // Both branches ensure at least one digit: with no integer digits, a point is followed
            // by one or more, and without a point a single digit is added. "5." can still come up
            // and is valid for both parses.
            if (pick(0, 1)) {
                plain.push_back('.');
                appendDigits(plain, pick(integerDigits == 0 ? 1 : 0, 25));
            } else if (integerDigits == 0) {
                appendDigits(plain, 1);
            }
            if (pick(0, 1)) {
                plain.push_back("eE"[pick(0, 1)]);
                const int exponentSign = pick(0, 2);
                if (exponentSign == 1)
                    plain.push_back('-');
                else if (exponentSign == 2)
                    plain.push_back('+');
                plain.append(std::size_t(pick(0, 2)), '0');
                // With at most 25 digits on either side of the point, exponents up to 270 keep
                // every nonzero value between about 1e-295 and 1e295. Nothing overflows or becomes
                // subnormal, so from_chars reports no range error and the clamping rules stay out
                // of this comparison.
                plain += std::to_string(pick(0, 270));
            }

            std::string typed;
            if (sign == 2)
                typed.push_back('+');
            // Blanks go in front of characters, about one in sixteen, so they can split the sign,
            // the digits and the exponent but never trail the text.
            for (char c : plain) {
                if (pick(0, 15) == 0)
                    typed.push_back(" \t\n"[pick(0, 2)]);
                typed.push_back(c);
            }

            const double expected = fromChars(plain);
            if (std::isnan(expected))
                QFAIL(qPrintable(QString("from_chars rejects generated text '%1'").arg(plain.c_str())));
            const double got = lenientParse(typed);
            // Comparing bits is stricter than ==: it also tells -0.0 from 0.0, so a text like "-0"
            // must keep its sign.
            if (std::bit_cast<std::uint64_t>(got) != std::bit_cast<std::uint64_t>(expected))
                QFAIL(qPrintable(QString("'%1': got %2, expected %3")
                                     .arg(typed.c_str(), exact(got).constData(), exact(expected).constData())));
        }
    }

    void integerText_data()
    {
        QTest::addColumn<int>("value");
        QTest::addColumn<QByteArray>("text");

        QTest::addRow("800") << 800 << QByteArray("800");
        QTest::addRow("-1") << -1 << QByteArray("-1");
        QTest::addRow("0") << 0 << QByteArray("0");
        QTest::addRow("10") << 10 << QByteArray("10");
        QTest::addRow("-32768") << -32768 << QByteArray("-32768");
        QTest::addRow("32767") << 32767 << QByteArray("32767");
    }

    void integerText()
    {
        QFETCH(int, value);
        QFETCH(QByteArray, text);
        // The column is a plain int, so the value is narrowed here; rows must stay within -32768
        // to 32767, whose two ends are both in the table.
        QCOMPARE(QByteArray::fromStdString(integerToText(std::int16_t(value))), text);
    }

    // Texts are written with '.' and checked with both separators.
    void readout_data()
    {
        QTest::addColumn<int>("pattern");
        QTest::addColumn<double>("value");
        QTest::addColumn<QByteArray>("separator");
        QTest::addColumn<QByteArray>("text");

        // The patterns travel through the table as int, matching the column type, and readout()
        // casts them back.
        constexpr int integer = int(ReadoutPattern::Integer);
        constexpr int twoDecimals = int(ReadoutPattern::TwoDecimals);
        constexpr int percent = int(ReadoutPattern::Percent);
        // 1e300 as a double is not exactly a power of ten, but only 15 significant digits count,
        // so the rest are written as zeros.
        const QByteArray digits301 = "1" + QByteArray(300, '0');
        // The rows marked "by 15 digits" separate this rule from rounding the binary value: 1.005
        // is stored slightly below 1.005, yet reads 1.01. Multiplying the largest double by 100
        // gives infinity, hence ∞%. Infinity keeps its sign and the percent sign, while NaN is a
        // bare question mark.
        const struct {
            const char* name;
            int pattern;
            double value;
            QByteArray text;
        } rows[] = {
            {"###0 360.0014", integer, 360.0014, "360"},
            {"###0 123.5", integer, 123.5, "124"},
            {"###0 123.4", integer, 123.4, "123"},
            {"###0 0.4", integer, 0.4, "0"},
            {"###0 50000.4", integer, 50000.4, "50000"},
            {"###0 0", integer, 0.0, "0"},
            {"###0 2.5 half up", integer, 2.5, "3"},
            {"###0 -2.5 half away", integer, -2.5, "-3"},
            {"###0 9.5 carries", integer, 9.5, "10"},
            {"###0 -0.4 no minus", integer, -0.4, "0"},
            {"###0 minus zero", integer, -0.0, "0"},
            {"###0 -17.2", integer, -17.2, "-17"},
            {"###0 1e300 all digits", integer, 1e300, digits301},
            {"###0 smallest subnormal", integer, std::numeric_limits<double>::denorm_min(), "0"},
            {"##0.00 1", twoDecimals, 1.0, "1.00"},
            {"##0.00 0.125", twoDecimals, 0.125, "0.13"},
            {"##0.00 1000.5", twoDecimals, 1000.5, "1000.50"},
            {"##0.00 0", twoDecimals, 0.0, "0.00"},
            {"##0.00 12.345 by 15 digits", twoDecimals, 12.345, "12.35"},
            {"##0.00 1.005 by 15 digits", twoDecimals, 1.005, "1.01"},
            {"##0.00 999.995 carries", twoDecimals, 999.995, "1000.00"},
            {"##0.00 0.005", twoDecimals, 0.005, "0.01"},
            {"##0.00 -0.004 no minus", twoDecimals, -0.004, "0.00"},
            {"##0.00 -0.005", twoDecimals, -0.005, "-0.01"},
            {"##0.00 2.2014", twoDecimals, 2.2014071473793955, "2.20"},
            {"##0.00 1e300", twoDecimals, 1e300, digits301 + ".00"},
            {"###0% 0", percent, 0.0, "0%"},
            {"###0% 0.125", percent, 0.125, "13%"},
            {"###0% 0.123", percent, 0.123, "12%"},
            {"###0% -0.5", percent, -0.5, "-50%"},
            {"###0% 2.5", percent, 2.5, "250%"},
            {"###0% 0.29", percent, 0.29, "29%"},
            {"###0% 1.1985", percent, 1.1984503080130171, "120%"},
            {"###0% -0.004 no minus", percent, -0.004, "0%"},
            {"###0% -0.005", percent, -0.005, "-1%"},
            {"###0% overflows", percent, largest, "∞%"},
            {"###0 inf", integer, infinity, "∞"},
            {"###0 -inf", integer, -infinity, "-∞"},
            {"##0.00 inf", twoDecimals, infinity, "∞"},
            {"###0% inf", percent, infinity, "∞%"},
            {"###0% -inf", percent, -infinity, "-∞%"},
            {"###0 NaN", integer, std::nan(""), "?"},
            {"##0.00 NaN", twoDecimals, std::nan(""), "?"},
            {"###0% NaN", percent, std::nan(""), "?"},
        };
        for (const auto& row : rows) {
            // Each row is added once per separator. The text is copied first because replace()
            // changes it in place, and the row name goes through %s since it may itself contain a
            // percent sign.
            for (const QByteArray& separator : {QByteArray("."), QByteArray(",")}) {
                QByteArray text = row.text;
                QTest::addRow("%s [%s]", row.name, separator.constData())
                    << row.pattern << row.value << separator << text.replace('.', separator);
            }
        }
    }

    // Around every kind of half, and at random over the magnitudes a run shows, the readouts are
    // what their definition gives.
    void readoutAgreesWithDefinition()
    {
        std::vector<double> values;
        const double halves[] = {0.5,     1.5,    2.5,   9.5,    123.5,  999999.5, 12345678.5, 1099511627776.5,
                                 0.125,   0.005,  1.005, 2.675,  12.345, 999.995,  0.295,      1.2015,
                                 0.00495, 0.0125, 4.355, 1.0e13, 0.1,    0.29,     1.1985,     360.0014};
        for (const double half : halves) {
            for (double scale = 1e-4; scale < 1e12; scale *= 10) {
                // The half as it stands, scaled up, scaled down and negated. The first repeats at
                // each scale, which costs time but changes nothing.
                for (const double base : {half, half * scale, half / scale, -half * scale}) {
                    double v = base;
                    // Steps four doubles down, so that the nine values pushed next run from four
                    // below the base to four above it. Those neighbours are where rounding to 15
                    // digits first and rounding directly can differ.
                    for (int i = 0; i < 4; ++i)
                        v = std::nextafter(v, -infinity);
                    for (int i = 0; i < 9; ++i, v = std::nextafter(v, infinity))
                        values.push_back(v);
                }
            }
        }
        std::mt19937_64 random(0x2e4d0u);
        std::uniform_real_distribution<double> mantissa(1.0, 10.0);
        std::uniform_int_distribution<int> exponent(-8, 15);
        // Signs alternate, and the exponents reach past the limit below, so some of these values
        // are left out there.
        for (int i = 0; i < 200'000; ++i)
            values.push_back((i % 2 ? -1.0 : 1.0) * mantissa(random) * std::pow(10.0, exponent(random)));

        for (const double value : values) {
            for (const ReadoutPattern pattern : {ReadoutPattern::Integer, ReadoutPattern::TwoDecimals, ReadoutPattern::Percent}) {
                // Keeps the scaled value within what readoutByDefinition can hold in 64 bits. The
                // factor 100 covers both the percent scaling and the two decimals, and it is
                // applied to all patterns alike, so values from about 1e15 up are not compared.
                if (!(std::fabs(value) * 100.0 < 1e17))
                    continue;
                const QByteArray got = QByteArray::fromStdString(formatReadout(value, pattern, "."));
                if (got != readoutByDefinition(value, pattern))
                    QFAIL(qPrintable(QString("%1, pattern %2: got %3, expected %4")
                                         .arg(exact(value).constData())
                                         .arg(int(pattern))
                                         .arg(got.constData(), readoutByDefinition(value, pattern).constData())));
            }
        }
    }

    void readout()
    {
        QFETCH(int, pattern);
        QFETCH(double, value);
        QFETCH(QByteArray, separator);
        QFETCH(QByteArray, text);
        // The separator is passed as a view into the fetched QByteArray, which lives until the
        // slot returns.
        QCOMPARE(QByteArray::fromStdString(formatReadout(value, ReadoutPattern(pattern), view(separator))), text);
    }
};

// No application object is created, as these tests need neither an event loop nor a window.
QTEST_APPLESS_MAIN(NumberTextTest)
#include "test_number_text.moc"
