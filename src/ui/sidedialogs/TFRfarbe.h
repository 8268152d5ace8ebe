#pragma once

#include <QDialog>
#include <cstdint>

class QLabel;
class QPushButton;

namespace vitrano {

// The colours in which the element pictures mark manual infills, changed rows, changed columns
// and inserted windows. A choice holds for the program run and takes effect at the next drawing
// of the pictures; the standard glass colour is fixed.
class TFRfarbe : public QDialog {
    Q_OBJECT

public:
    explicit TFRfarbe(QWidget* parent = nullptr);

    // Each swatch takes its current colour.
    void FormShow();

    QLabel* shManuell;
    QLabel* shZeile;
    QLabel* shSpalte;
    QLabel* shElement;
    QLabel* shGlas;
    QPushButton* BManuell;
    QPushButton* BZeile;
    QPushButton* BSpalte;
    QPushButton* BElement;
    QPushButton* BOK;

protected:
    void showEvent(QShowEvent* event) override;

private:
    // Lets the user choose the colour of one swatch with the system colour dialog.
    void Waehlen(QLabel* swatch, std::uint32_t& farbe);
};

} // namespace vitrano
