#pragma once

#include "ui/common/InputField.h"

#include <QColor>
#include <QLineEdit>
#include <QString>
#include <optional>

namespace vitrano {

// The line edit behind every number input of the dialogs. It shows its value with a fixed number
// of decimals in the user's number format and takes a comma or a point as decimal separator
// whatever that format is. When editing finishes (focus out or Enter) a number within the range
// is reformatted and reported through valueChanged(); anything else is reported through
// invalidEntry() and the last valid value comes back. Input fields are yellow, read-only fields
// take the window colour.
class TNumericEdit : public QLineEdit {
    Q_OBJECT
    Q_PROPERTY(double value READ Value WRITE SetValue NOTIFY valueChanged)
    Q_PROPERTY(int decimals READ Decimals WRITE SetDecimals)
    Q_PROPERTY(bool thousandsSeparator READ ThousandsSeparator WRITE SetThousandsSeparator)

public:
    static constexpr int DefaultDecimals = 2;
    static constexpr int MaxDecimals = 10;
    static constexpr double DefaultLimit = 1e9;
    static inline const QColor InputColor = InputFieldColor;

    explicit TNumericEdit(QWidget* parent = nullptr);

    // Decimals outside 0..MaxDecimals are brought into it.
    int Decimals() const { return FDecimals; }
    void SetDecimals(int decimals);
    double Minimum() const { return FMinimum; }
    double Maximum() const { return FMaximum; }
    // The bounds may come in either order. The value is not changed.
    void SetRange(double minimum, double maximum);
    bool ThousandsSeparator() const { return FThousandsSeparator; }
    void SetThousandsSeparator(bool on);

    // The last value set, or the last one the user entered (rounded to the decimals).
    double Value() const { return FValue; }
    // Shows the value rounded to the decimals and keeps it unrounded until the user edits the
    // field; does not emit valueChanged().
    void SetValue(double value);
    // Whether the text in the field is a number within the range.
    bool HasValidValue() const;

    // An input field is editable and yellow, otherwise read-only in the window colour; the same
    // as setReadOnly(!input).
    bool IsInput() const { return !isReadOnly(); }
    void SetInput(bool input) { setReadOnly(!input); }

    // The number a text stands for, or nothing when it is no number; ignores the range.
    std::optional<double> Parse(const QString& text) const;
    // The value with the fixed decimals in the user's number format.
    QString Format(double value) const;

Q_SIGNALS:
    // The user finished editing with a new valid value.
    void valueChanged(double value);
    // The user finished editing with a text that is no number or lies outside the range; the
    // field already shows the last valid value again.
    void invalidEntry(const QString& text);

protected:
    void changeEvent(QEvent* event) override;

private:
    class TCharacterValidator;

    double Rounded(double value) const;
    bool InRange(double value) const;
    void EditingFinished();
    void UpdateColors();

    int FDecimals = DefaultDecimals;
    double FMinimum = -DefaultLimit;
    double FMaximum = DefaultLimit;
    bool FThousandsSeparator = false;
    double FValue = 0.0;
};

} // namespace vitrano
