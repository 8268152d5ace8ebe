#include "ui/common/NumericEdit.h"

#include "ui/common/InputField.h"

#include <QEvent>
#include <QLocale>
#include <QPalette>
#include <QRegularExpression>
#include <QValidator>
#include <algorithm>
#include <cmath>
#include <utility>

namespace vitrano {

namespace {

bool IsDigitAt(const QString& text, qsizetype index) {
    return index >= 0 && index < text.size() && text.at(index).isDigit();
}

// A thousands separator stands after a digit and before exactly three digits.
bool IsGroupSeparatorAt(const QString& text, qsizetype index) {
    return IsDigitAt(text, index - 1) && IsDigitAt(text, index + 1) && IsDigitAt(text, index + 2) &&
           IsDigitAt(text, index + 3) && !IsDigitAt(text, index + 4);
}

// The text with thousands separators dropped and "," or "." turned into ".".
QString PlainNumber(const QString& text, const QString& group) {
    QString plain;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (!group.isEmpty() && c == group.front() && IsGroupSeparatorAt(text, i)) {
            continue;
        }
        plain.append(c == QLatin1Char(',') ? QLatin1Char('.') : c);
    }
    return plain;
}

} // namespace

// Lets through only what can be part of a number in any of the accepted forms, so that letters
// cannot be typed; whether the whole text is a number is decided when editing finishes.
class TNumericEdit::TCharacterValidator : public QValidator {
public:
    using QValidator::QValidator;

    State validate(QString& input, int&) const override {
        const QString group = QLocale().groupSeparator();
        const bool allowed = std::all_of(input.cbegin(), input.cend(), [&group](QChar c) {
            return c.isDigit() || c.isSpace() || QStringLiteral("+-,.").contains(c) ||
                   group.contains(c);
        });
        return allowed ? Acceptable : Invalid;
    }
};

TNumericEdit::TNumericEdit(QWidget* parent)
    : QLineEdit(parent) {
    setValidator(new TCharacterValidator(this));
    setText(Format(FValue));
    UpdateColors();
    connect(this, &QLineEdit::editingFinished, this, &TNumericEdit::EditingFinished);
}

void TNumericEdit::SetDecimals(int decimals) {
    FDecimals = std::clamp(decimals, 0, MaxDecimals);
    SetValue(FValue);
}

void TNumericEdit::SetRange(double minimum, double maximum) {
    FMinimum = std::min(minimum, maximum);
    FMaximum = std::max(minimum, maximum);
}

void TNumericEdit::SetThousandsSeparator(bool on) {
    FThousandsSeparator = on;
    setText(Format(FValue));
}

// The field shows the value rounded but keeps it whole: a record's value that has more decimals
// than the field shows comes back unchanged unless the user edits it.
void TNumericEdit::SetValue(double value) {
    FValue = std::isfinite(value) ? value : 0.0;
    setText(Format(FValue));
}

bool TNumericEdit::HasValidValue() const {
    const std::optional<double> value = Parse(text());
    return value && InRange(Rounded(*value));
}

std::optional<double> TNumericEdit::Parse(const QString& text) const {
    static const QRegularExpression number(QStringLiteral(R"(^[+-]?(\d+\.?\d*|\.\d+)$)"));
    const QString group = FThousandsSeparator ? QLocale().groupSeparator() : QString();
    const QString plain = PlainNumber(text.trimmed(), group);
    if (!number.match(plain).hasMatch()) {
        return std::nullopt;
    }
    bool ok = false;
    const double value = plain.toDouble(&ok);
    return ok && std::isfinite(value) ? std::optional<double>(value) : std::nullopt;
}

QString TNumericEdit::Format(double value) const {
    QLocale locale;
    QLocale::NumberOptions options = locale.numberOptions();
    options.setFlag(QLocale::OmitGroupSeparator, !FThousandsSeparator);
    locale.setNumberOptions(options);
    const double shown = Rounded(value);
    return locale.toString(shown == 0.0 ? 0.0 : shown, 'f', FDecimals); // no "-0,00"
}

void TNumericEdit::changeEvent(QEvent* event) {
    QLineEdit::changeEvent(event);
    if (event->type() == QEvent::ReadOnlyChange || event->type() == QEvent::EnabledChange) {
        UpdateColors();
    }
}

double TNumericEdit::Rounded(double value) const {
    const double scale = std::pow(10.0, FDecimals);
    return std::round(value * scale) / scale;
}

bool TNumericEdit::InRange(double value) const {
    return value >= FMinimum && value <= FMaximum;
}

void TNumericEdit::EditingFinished() {
    const QString entered = text();
    if (entered == Format(FValue)) {
        return; // left as shown: the value stays what it was
    }
    const std::optional<double> parsed = Parse(entered);
    if (!parsed || !InRange(Rounded(*parsed))) {
        setText(Format(FValue));
        Q_EMIT invalidEntry(entered);
        return;
    }
    const double value = Rounded(*parsed);
    const bool changed = value != FValue;
    SetValue(value);
    if (changed) {
        Q_EMIT valueChanged(FValue);
    }
}

void TNumericEdit::UpdateColors() {
    ColourInputField(this);
}

} // namespace vitrano
