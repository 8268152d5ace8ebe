#pragma once

#include <QDialog>

namespace vitrano {

class TNumericEdit;

// Takes one psi value, W/(mK), for a special element of the editor.
class TfrPsi : public QDialog {
    Q_OBJECT

public:
    explicit TfrPsi(QWidget* parent = nullptr);

    TNumericEdit* NEpsi;
};

} // namespace vitrano
