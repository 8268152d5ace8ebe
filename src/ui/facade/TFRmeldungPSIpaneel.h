#pragma once

#include <QDialog>

namespace vitrano {

// Hint after a manual infill of a facade: the construction needs a psi value of its own too.
// One OK button.
class TFRmeldungPSIpaneel : public QDialog {
    Q_OBJECT

public:
    explicit TFRmeldungPSIpaneel(QWidget* parent = nullptr);

    void BokClick();
};

} // namespace vitrano
