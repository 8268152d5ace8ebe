/*
 * Turns doubles into short decimal text and reads real, integer and Boolean texts back, raising
 * EConvertError on anything malformed. Writing goes from the value through ToDigits (15 rounded
 * significant digits and a power of ten) to FixedText or ScientificText, which write UTF-16
 * through a TextWriter into the caller's fixed buffer; FloatToText only wraps that buffer in a
 * QString. Reading a real first checks the text and rewrites it with NormalisedFloat into ASCII
 * with '.' as separator, then hands it to std::from_chars, so the locale never enters the parsing.
 */
#include "files/NumberFormat.h"

#include <QLocale>
#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstring>
#include <limits>
#include <string>

namespace vitrano {

namespace {

// Caps both the digits written and the size of DecimalDigits::digits; to_chars is asked for
// SignificantDigits - 1 places after the first digit, which gives exactly this many.
constexpr int SignificantDigits = 15;

QChar FirstChar(const QString& text, QChar fallback) {
    return text.isEmpty() ? fallback : text.front();
}

// E.g. -0.00123 gives negative, digits "123", count 3, exponent -3.
struct DecimalDigits {
    bool negative = false;
    char digits[SignificantDigits]; // significant digits without trailing zeros
    int count = 0;                  // at least one
    int exponent = 0; // value = 0.d1d2... x 10^(exponent + 1), i.e. d1 is at 10^exponent
};

// Expects a finite, nonzero value, as FloatToChars ensures. For 1500, to_chars writes
// "1.50000000000000e+03": the 15 digits before 'e' are copied without the point, trailing zeros
// are dropped to leave "15", and the exponent 3 is read after the skipped '+'; from_chars reads a
// '-' itself.
DecimalDigits ToDigits(double value) {
    char buffer[64];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value,
                                      std::chars_format::scientific, SignificantDigits - 1);
    DecimalDigits d;
    const char* pos = buffer;
    if (*pos == '-') {
        d.negative = true;
        ++pos;
    }
    const char* e = std::find(pos, static_cast<const char*>(result.ptr), 'e');
    for (; pos < e; ++pos) {
        if (*pos != '.') {
            d.digits[d.count++] = *pos;
        }
    }
    while (d.count > 1 && d.digits[d.count - 1] == '0') {
        --d.count;
    }
    const char* exponent = e + 1;
    if (*exponent == '+') {
        ++exponent;
    }
    std::from_chars(exponent, result.ptr, d.exponent);
    return d;
}

// Appends to a character buffer of FloatTextCapacity characters.
struct TextWriter {
    // Nothing is bounds-checked: the longest texts made are 22 characters, such as a signed "0",
    // separator, four zeros and 15 digits, or a signed 15-digit mantissa with "E-324", well within
    // FloatTextCapacity.
    char16_t* out;

    void Put(char16_t character) { *out++ = character; }
    void Put(const char* digits, int count) {
        for (int i = 0; i < count; ++i) {
            *out++ = static_cast<char16_t>(digits[i]);
        }
    }
    void Zeros(int count) {
        for (int i = 0; i < count; ++i) {
            *out++ = u'0';
        }
    }
};

void FixedText(const DecimalDigits& d, char16_t separator, TextWriter& text) {
    if (d.negative) {
        text.Put(u'-');
    }
    const int integerDigits = d.exponent + 1;
    if (integerDigits <= 0) {
        text.Put(u'0');
        text.Put(separator);
        text.Zeros(-integerDigits);
        text.Put(d.digits, d.count);
        return;
    }
    text.Put(d.digits, std::min(integerDigits, d.count));
    text.Zeros(integerDigits - std::min(integerDigits, d.count));
    if (d.count > integerDigits) {
        text.Put(separator);
        text.Put(d.digits + integerDigits, d.count - integerDigits);
    }
}

// With ',' as separator, 1.5e-6 gives "1,5E-6" and 2e20 gives "2E20": no '+' and no leading zeros
// in the exponent.
void ScientificText(const DecimalDigits& d, char16_t separator, TextWriter& text) {
    if (d.negative) {
        text.Put(u'-');
    }
    text.Put(d.digits, 1);
    if (d.count > 1) {
        text.Put(separator);
        text.Put(d.digits + 1, d.count - 1);
    }
    text.Put(u'E');
    char exponent[8];
    const auto result = std::to_chars(exponent, exponent + sizeof exponent, d.exponent);
    text.Put(exponent, static_cast<int>(result.ptr - exponent));
}

[[noreturn]] void NotAFloat(QStringView text) {
    throw EConvertError(QStringLiteral("'%1' is not a valid floating point value").arg(text));
}

bool IsDigit(QChar c) {
    return c >= QLatin1Char('0') && c <= QLatin1Char('9');
}

// Checks the shape of a real text and writes it to out with '.' as separator
// and without a leading '+'; out has room for text.size() characters. Returns
// the end of what was written, or nullptr where the shape is wrong.
char* NormalisedFloat(QStringView text, QChar separator, char* out) {
    // Each character read yields at most one written, and a '+' none, so out never overflows. With
    // ',' as separator, "+1,5e3" becomes "1.5e3"; "", "-", ",", "1e", "1,5,0" and "1 000" all
    // return nullptr, a second separator or a blank ending the mantissa and then failing the final
    // check.
    qsizetype i = 0;
    const qsizetype n = text.size();
    if (i < n && (text[i] == QLatin1Char('+') || text[i] == QLatin1Char('-'))) {
        if (text[i] == QLatin1Char('-')) {
            *out++ = '-';
        }
        ++i;
    }
    int mantissaDigits = 0;
    bool separatorSeen = false;
    for (; i < n; ++i) {
        if (IsDigit(text[i])) {
            *out++ = static_cast<char>(text[i].unicode());
            ++mantissaDigits;
        } else if (text[i] == separator && !separatorSeen) {
            *out++ = '.';
            separatorSeen = true;
        } else {
            break;
        }
    }
    if (mantissaDigits == 0) {
        return nullptr;
    }
    if (i < n && (text[i] == QLatin1Char('E') || text[i] == QLatin1Char('e'))) {
        *out++ = 'e';
        ++i;
        if (i < n && (text[i] == QLatin1Char('+') || text[i] == QLatin1Char('-'))) {
            *out++ = static_cast<char>(text[i].unicode());
            ++i;
        }
        int exponentDigits = 0;
        for (; i < n && IsDigit(text[i]); ++i) {
            *out++ = static_cast<char>(text[i].unicode());
            ++exponentDigits;
        }
        if (exponentDigits == 0) {
            return nullptr;
        }
    }
    return i == n ? out : nullptr;
}

} // namespace

// Only the first character of each locale text is kept, with '.' and ',' where the locale gives
// none.
TNumberFormat TNumberFormat::Current() {
    const QLocale locale = QLocale::system();
    return {FirstChar(locale.decimalPoint(), QLatin1Char('.')),
            FirstChar(locale.groupSeparator(), QLatin1Char(','))};
}

// The form follows the exponent after rounding to 15 digits: fixed from 1E-5 up to below 1E15,
// else scientific, so 0.00001 gives "0,00001", 0.000001 gives "1E-6" and 1E15 gives "1E15". Both
// zeros write "0", since -0.0 == 0.0.
qsizetype FloatToChars(double value, QChar separator, char16_t (&buffer)[FloatTextCapacity]) {
    TextWriter text{buffer};
    if (!std::isfinite(value)) {
        // These names hold no digit, so TextToFloat refuses them when read back.
        const char* name = std::isnan(value) ? "NAN" : (value < 0 ? "-INF" : "INF");
        text.Put(name, static_cast<int>(std::strlen(name)));
    } else if (value == 0.0) {
        text.Put(u'0');
    } else {
        const DecimalDigits d = ToDigits(value);
        if (d.exponent >= -5 && d.exponent < SignificantDigits) {
            FixedText(d, separator.unicode(), text);
        } else {
            ScientificText(d, separator.unicode(), text);
        }
    }
    return text.out - buffer;
}

QString FloatToText(double value, const TNumberFormat& format) {
    char16_t buffer[FloatTextCapacity];
    const qsizetype length = FloatToChars(value, format.DecimalSeparator, buffer);
    return QStringView(buffer, length).toString();
}

// The rewritten text goes into the 64-byte stack buffer or, for longer input, a string of the
// input's length, which suffices because NormalisedFloat never writes more than it reads.
double TextToFloat(QStringView text, const TNumberFormat& format) {
    const QStringView trimmed = text.trimmed();
    // Texts as files hold them fit the buffer on the stack.
    char shortText[64];
    std::string longText;
    char* begin = shortText;
    if (trimmed.size() > static_cast<qsizetype>(sizeof shortText)) {
        longText.resize(static_cast<std::size_t>(trimmed.size()));
        begin = longText.data();
    }
    const char* end = NormalisedFloat(trimmed, format.DecimalSeparator, begin);
    if (end == nullptr) {
        NotAFloat(trimmed);
    }
    double value = 0.0;
    // A value beyond the range of double, such as "1e400", makes from_chars report an error and is
    // refused like a malformed text.
    const auto result = std::from_chars(begin, end, value);
    if (result.ec != std::errc() || result.ptr != end || !std::isfinite(value)) {
        NotAFloat(text);
    }
    return value;
}

// Besides toLongLong's own check, the text must end in a digit and hold no blank, and the value
// must fit an int: "-2147483648" passes, "2147483648" and an empty text are refused.
int TextToInt(QStringView text) {
    const QStringView trimmed = text.trimmed();
    bool ok = false;
    const long long value = trimmed.toLongLong(&ok, 10);
    const bool plainDecimal =
        !trimmed.isEmpty() && (IsDigit(trimmed.back())) && !trimmed.contains(QLatin1Char(' '));
    if (!ok || !plainDecimal || value < std::numeric_limits<int>::min() ||
        value > std::numeric_limits<int>::max()) {
        throw EConvertError(QStringLiteral("'%1' is not a valid integer value").arg(text));
    }
    return static_cast<int>(value);
}

// Not trimmed: "TRUE" and "false" are read, " True" is refused.
bool TextToBool(QStringView text) {
    if (text.compare(QStringView(u"True"), Qt::CaseInsensitive) == 0) {
        return true;
    }
    if (text.compare(QStringView(u"False"), Qt::CaseInsensitive) == 0) {
        return false;
    }
    throw EConvertError(QStringLiteral("Invalid property value: '%1'").arg(text));
}

} // namespace vitrano
