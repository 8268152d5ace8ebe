#pragma once

#include <QDialog>

class QGroupBox;
class QPushButton;

namespace vitrano {

class TElement;
class TStringGrid;

// The values of one element beside the editor: areas, glass-edge length, infill, spacer and
// U-values, and per frame side width, lengths, area, U- and psi value. A tool window that stays
// on top; the editor feeds it the element of the selected cell while its values mode is on.
class TfrmElementInfo : public QDialog {
    Q_OBJECT

public:
    explicit TfrmElementInfo(QWidget* parent = nullptr);

    // Fills the grids for the element (not owned; none empties them).
    void SetElement(const TElement* element);
    const TElement* Element() const { return FElement; }

    TStringGrid* sgAllgemein;
    TStringGrid* sgDetails;
    QGroupBox* gbDetails;
    QPushButton* BDetails;
    QPushButton* BSchliessen;

Q_SIGNALS:
    // The user closed the window with its button: the editor leaves its values mode.
    void schliessenGeklickt();

private:
    void DetailsClick();
    void SchliessenClick();

    const TElement* FElement = nullptr;
};

} // namespace vitrano
