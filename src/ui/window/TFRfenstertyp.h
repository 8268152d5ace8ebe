#pragma once

#include <QDialog>
#include <array>

class QPushButton;
class QRadioButton;

namespace vitrano {

class TClickablePicture;

// Chooses one of the nine standard windows: a radio button with a picture for each, a click on
// the picture checks its button. OK ends with OK, "&Abbrechen" (and Escape) with Abort.
class TFRfenstertyp : public QDialog {
    Q_OBJECT

public:
    explicit TFRfenstertyp(QWidget* parent = nullptr);

    // Checks the button of the type; an unknown type checks type 1.
    void SetFenstertyp(int fenstertyp);
    // The type of the checked button.
    int GetFenstertyp() const;

    QRadioButton* TypButton(int fenstertyp) const;
    TClickablePicture* TypBild(int fenstertyp) const;

    void BokClick();
    void BabortClick();
    void reject() override;

private:
    void BuildWidgets();

    std::array<QRadioButton*, 9> FButtons{};
    std::array<TClickablePicture*, 9> FBilder{};
    QPushButton* FOK = nullptr;
    QPushButton* FAbort = nullptr;
};

} // namespace vitrano
