#pragma once

#include <QDialog>

class QLabel;

namespace vitrano {

// Shows the information picture on psi values of a window or of a facade.
class TFRinfoPSI : public QDialog {
    Q_OBJECT

public:
    explicit TFRinfoPSI(QWidget* parent = nullptr);

    // Show the picture modally when its file exists; a missing picture shows nothing.
    void ShowFensterInfo();
    void ShowFassadenInfo();

    // Whether the information picture of a facade or a window is installed; its button is
    // hidden otherwise.
    static bool InfoVorhanden(bool fassade);
    // The information picture of a facade or a window in the language folder.
    static QString InfoDatei(bool fassade);

    // Loads the picture; false when the file is missing or unreadable.
    bool LadeBild(const QString& dateiName);

private:
    void ZeigeBild(const QString& dateiName);

    QLabel* iPsiInfo;
};

} // namespace vitrano
