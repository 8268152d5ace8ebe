#pragma once

#include <QAbstractScrollArea>
#include <QAccessible>
#include <QPoint>
#include <QSize>

class QImage;

namespace vitrano {

class TElement;
class TFassadenSatz;

// The editor's picture of the grid: one cell per element, each showing the element's editor
// picture (its cut-out of the whole picture) stretched to the zoomed cell size. Marked elements
// get a red frame along their own rectangle. Only the visible cells are painted.
class TEditorCanvas : public QAbstractScrollArea {
    Q_OBJECT

public:
    static constexpr int MinZoomProzent = 1;
    static constexpr int MaxZoomProzent = 800;
    static constexpr int MarkierungsBreite = 5;

    explicit TEditorCanvas(QWidget* parent = nullptr);

    void SetDatensatz(TFassadenSatz* satz);
    TFassadenSatz* Datensatz() const { return FDatensatz; }

    int ZoomProzent() const { return FZoomProzent; }
    double ZoomFactor() const { return FZoomProzent / 100.0; }
    // Takes the percentage within the bounds and lays the cells out again.
    void SetZoomProzent(int prozent);
    // Rows and columns from the grid, cell size from the first element's editor picture.
    void LayoutCanvas();
    // The zoom at which the whole picture fits the visible area.
    void FitToWindow();

    int Zeilen() const { return FZeilen; }
    int Spalten() const { return FSpalten; }
    QSize ZellenGroesse() const { return FZelle; }
    // 0-based current cell; (-1, -1) when none. The current cell of the focused grid is framed
    // and announced to screen readers.
    int AktuelleZeile() const { return FAktuelleZeile; }
    int AktuelleSpalte() const { return FAktuelleSpalte; }
    void SetAktuelleZelle(int zeile, int spalte);
    // The current cell counted row by row; -1 when there is none.
    int AktuellerZellenIndex() const;

    // What a screen reader says of a cell: "Element 2, 3, markiert, Ug 1,1, U 1,32".
    QString FeldAnsage(int zeile, int spalte) const;
    bool FeldMarkiert(int zeile, int spalte) const;
    // A cell's rectangle in viewport coordinates, and the cell (row by row) under a point.
    QRect ZellenRechteck(int zeile, int spalte) const;
    int ZellenIndexBei(QPoint viewportPunkt) const;
    // Tells screen readers that the current cell's name or state changed (after marking).
    void AktuellesFeldGeaendert();

    // The element under a point of the viewport, or none.
    TElement* ElementBei(QPoint viewportPunkt) const;
    // The whole canvas drawn into an image at the current zoom (screenshots, benchmarks).
    QImage Rendern();

Q_SIGNALS:
    // Left or middle button released over an element.
    void elementClicked(vitrano::TElement* element, Qt::KeyboardModifiers modifiers);
    void elementDoubleClicked(vitrano::TElement* element);
    void contextMenuRequested(QPoint globalPos);
    void resized();

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    // The arrow keys move the current field (with Shift they also mark as a Shift-click does);
    // Space marks it as a click does, Ctrl+Space as a Shift-click; Enter opens it as a
    // double-click does.
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void scrollContentsBy(int dx, int dy) override;

private:
    void Zeichnen(QPainter& painter, const QRect& sichtbar);
    void ScrollbarsAnpassen();
    QPoint Versatz() const;
    // Canvas pixels per picture pixel, across and down, as the cells are drawn.
    QPointF Skalierung() const;
    TElement* AktuellesElement() const;
    void AktuellesFeldZeigen();
    void AktuellesFeldMelden(QAccessible::Event art);

    TFassadenSatz* FDatensatz = nullptr;
    int FZoomProzent = 100;
    int FZeilen = 0;
    int FSpalten = 0;
    QSize FZelle;
    // Size of a cell's picture; the cells are drawn stretched from it to FZelle.
    QSize FBildZelle;
    int FAktuelleZeile = -1;
    int FAktuelleSpalte = -1;
};

} // namespace vitrano
