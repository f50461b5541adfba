// The numeric text helpers, each against its own promises:
// ParseNumber fails or gives a number that ReadNumber agrees with;
// RoundToInteger succeeds exactly for values that round into 16 bits;
// NumberText is read back to within its seven significant digits;
// FormatScientific changes nothing of its pattern outside the field and
// renders the value to the field's precision.

#include "check.h"
#include "fuzz_input.h"

#include "calc/numeric_text.h"

#include <QRegularExpression>

#include <cmath>
#include <cstddef>
#include <cstdint>

using namespace calc;

namespace {

const QString OneDigitField = QStringLiteral("0.00E+00");
const QString FiveDigitField = QStringLiteral("00000.E+00");

bool inInt16Range(double rounded) { return rounded >= -32768.0 && rounded <= 32767.0; }

void CheckRounding(std::optional<std::int16_t> result, std::optional<double> value, const QString& what)
{
    const bool expected = value && !std::isnan(*value) && inInt16Range(std::nearbyint(*value));
    FUZZ_CHECK(result.has_value() == expected, what);
    if (result)
        FUZZ_CHECK(*result == std::nearbyint(*value), what);
}

void CheckTextReading(const QString& text)
{
    const double read = ReadNumber(text);
    FUZZ_CHECK(!std::isnan(read), text);
    const std::optional<double> parsed = ParseNumber(text);
    if (parsed) {
        FUZZ_CHECK(!std::isnan(*parsed), text);
        FUZZ_CHECK(*parsed == read, text + QStringLiteral(" → %1 / %2").arg(*parsed).arg(read));
    }
    CheckRounding(RoundToInteger(text), parsed, text);
}

void CheckFloatText(float value)
{
    const QString text = NumberText(value);
    FUZZ_CHECK(!text.isEmpty(), QString());
    if (!std::isfinite(value))
        return;
    FUZZ_CHECK(!text.startsWith(u' '), text);
    FUZZ_CHECK(!text.contains(QStringLiteral("nan"), Qt::CaseInsensitive)
                   && !text.contains(QStringLiteral("inf"), Qt::CaseInsensitive),
               text);
    const std::optional<double> parsed = ParseNumber(text);
    FUZZ_CHECK(parsed.has_value(), text);
    FUZZ_CHECK(*parsed == ReadNumber(text), text);
    // Seven significant digits: half a unit of the seventh digit, and a hair
    // more where rounding carried into a new leading digit.
    const double exact = value;
    FUZZ_CHECK(std::fabs(*parsed - exact) <= 5.0001e-7 * std::fabs(exact),
               text + QStringLiteral(" for %1").arg(exact, 0, 'g', 17));
    // The mantissa carries no trailing zero of a fraction and no bare point.
    const QString mantissa = text.section(u'E', 0, 0);
    if (mantissa.contains(u'.'))
        FUZZ_CHECK(!mantissa.endsWith(u'0') && !mantissa.endsWith(u'.'), text);
}

void CheckIntegerText(std::int16_t value)
{
    const QString text = NumberText(value);
    FUZZ_CHECK(ReadNumber(text) == value && ParseNumber(text) == double(value), text);
    FUZZ_CHECK(RoundToInteger(text) == value, text);
}

void CheckScientific(double value, const QString& pattern)
{
    const QString result = FormatScientific(value, pattern);
    qsizetype at = pattern.indexOf(FiveDigitField);
    const bool five = at >= 0;
    if (!five)
        at = pattern.indexOf(OneDigitField);
    if (at < 0) {
        FUZZ_CHECK(result == pattern, result);
        return;
    }
    const QString prefix = pattern.left(at);
    const QString suffix = pattern.mid(at + (five ? FiveDigitField : OneDigitField).size());
    FUZZ_CHECK(result.size() >= prefix.size() + suffix.size() && result.startsWith(prefix) && result.endsWith(suffix),
               pattern + QStringLiteral(" → ") + result);
    const QString field = result.mid(prefix.size(), result.size() - prefix.size() - suffix.size());
    if (!std::isfinite(value))
        return;

    static const QRegularExpression fiveShape(QStringLiteral("^-?[0-9]{5}\\.E[+-][0-9]{2,}$"));
    static const QRegularExpression oneShape(QStringLiteral("^-?[0-9]\\.[0-9]{2}E[+-][0-9]{2,}$"));
    FUZZ_CHECK((five ? fiveShape : oneShape).match(field).hasMatch(), field);
    const QString digits = field.startsWith(u'-') ? field.mid(1) : field;
    if (value == 0.0) {
        FUZZ_CHECK(digits == (five ? FiveDigitField : OneDigitField), field);
        return;
    }
    FUZZ_CHECK(digits[0] != u'0', field);  // the mantissa has exactly the field's integer digits
    FUZZ_CHECK(field.startsWith(u'-') == (value < 0), field);
    const double tolerance = five ? 5.0001e-5 : 5.0001e-3;
    const double back = ReadNumber(field);
    FUZZ_CHECK(std::fabs(back - value) <= tolerance * std::fabs(value) || !std::isfinite(back),
               field + QStringLiteral(" for %1").arg(value, 0, 'g', 17));
}

// A pattern from the input, with a field put in at a chosen place unless
// the input asks for none, so that most patterns have one.
QString PatternFrom(FuzzInput& in)
{
    const std::uint8_t choice = in.byte();
    QString pattern = in.text();
    const qsizetype place = pattern.isEmpty() ? 0 : in.byte() % (pattern.size() + 1);
    if (choice % 3 == 1)
        pattern.insert(place, OneDigitField);
    else if (choice % 3 == 2)
        pattern.insert(place, FiveDigitField);
    return pattern;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    FuzzInput in(data, size);
    switch (in.byte() % 4) {
    case 0: CheckTextReading(in.text()); break;
    case 1:
        CheckFloatText(in.bits<float>());
        CheckIntegerText(in.bits<std::int16_t>());
        break;
    case 2: {
        const double value = in.bits<double>();
        CheckScientific(value, PatternFrom(in));
        break;
    }
    case 3: {
        const double value = in.bits<double>();
        CheckRounding(RoundToInteger(value), value, QString::number(value, 'g', 17));
        break;
    }
    }
    return 0;
}
