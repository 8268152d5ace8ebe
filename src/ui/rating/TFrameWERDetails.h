#pragma once

#include <QFrame>
#include <array>

class QLabel;

namespace vitrano {

class TFassadenSatz;

// The values of a rated window: Uf, frame width and gasket protrusion of its seven profile
// positions, the air leakage and the results of the rating. Embedded in the editor.
class TFrameWERDetails : public QFrame {
    Q_OBJECT

public:
    static constexpr int Positionen = 7;

    explicit TFrameWERDetails(QWidget* parent = nullptr);

    // Shows the values of a rated record; no record clears them; a record that is not rated
    // leaves them as they are.
    void SetDatensatz(const TFassadenSatz* satz);
    // The window U-value as shown in the results.
    QString UwText() const;

private:
    void Leeren();

    std::array<QLabel*, Positionen> lblUf{};
    std::array<QLabel*, Positionen> lblBf{};
    std::array<QLabel*, Positionen> lblGasket{};
    QLabel* lblAirLeakage;
    QLabel* lblRating;
    QLabel* lblUw;
    QLabel* lblSolarFactor;
    QLabel* lblLFactor;
};

} // namespace vitrano
