#include "ui/editor/EditorCanvas.h"

#include "core/FassadenSatz.h"

#include <QContextMenuEvent>
#include <QImage>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>
#include <algorithm>
#include <cmath>
#include <limits>

namespace vitrano {

namespace {

// Canvas sizes are kept within what a widget and a painter can address.
constexpr qint64 MaxCanvasPixel = 1 << 20;

int Gezoomt(double pixel, double zoom) {
    const double wert = std::round(pixel * zoom);
    return static_cast<int>(std::clamp(wert, 0.0, static_cast<double>(MaxCanvasPixel)));
}

} // namespace

TEditorCanvas::TEditorCanvas(QWidget* parent)
    : QAbstractScrollArea(parent) {
    setObjectName(QStringLiteral("jvsgCanvas"));
    setAccessibleName(QStringLiteral("Elemente"));
    setFocusPolicy(Qt::StrongFocus);
    viewport()->setBackgroundRole(QPalette::Base);
    viewport()->setAutoFillBackground(true);
}

void TEditorCanvas::SetDatensatz(TFassadenSatz* satz) {
    FDatensatz = satz;
    FAktuelleZeile = -1;
    FAktuelleSpalte = -1;
    LayoutCanvas();
}

void TEditorCanvas::SetZoomProzent(int prozent) {
    FZoomProzent = std::clamp(prozent, MinZoomProzent, MaxZoomProzent);
    LayoutCanvas();
}

void TEditorCanvas::LayoutCanvas() {
    FZeilen = 0;
    FSpalten = 0;
    FZelle = QSize();
    if (FDatensatz != nullptr) {
        const TElement* erstes = FDatensatz->GetElement(1, 1);
        if (erstes != nullptr && !erstes->FBildEditor.isNull() &&
            FDatensatz->BildProblem() == PictureProblem::None) {
            FZeilen = std::max(FDatensatz->AnzahlVertikal, 0);
            FSpalten = std::max(FDatensatz->AnzahlHorizontal, 0);
            FZelle = QSize(std::max(Gezoomt(erstes->FBildEditor.width(), ZoomFactor()), 1),
                           std::max(Gezoomt(erstes->FBildEditor.height(), ZoomFactor()), 1));
        }
    }
    ScrollbarsAnpassen();
    viewport()->update();
}

void TEditorCanvas::FitToWindow() {
    if (FDatensatz == nullptr) {
        return;
    }
    double breite = 0.0;
    double hoehe = 0.0;
    // A grid with more cells than elements has no pictures; the loops stay within the
    // elements whatever the grid declares.
    const int anzahl = FDatensatz->Elemente.Count();
    for (int spalte = 1; spalte <= std::min(FDatensatz->AnzahlHorizontal, anzahl); ++spalte) {
        if (const TElement* element = FDatensatz->GetElement(1, spalte)) {
            breite += element->FBildEditor.width();
        }
    }
    for (int zeile = 1; zeile <= std::min(FDatensatz->AnzahlVertikal, anzahl); ++zeile) {
        if (const TElement* element = FDatensatz->GetElement(zeile, 1)) {
            hoehe += element->FBildEditor.height();
        }
    }
    if (breite <= 0.0 || hoehe <= 0.0) {
        LayoutCanvas();
        return;
    }
    const QSize flaeche = maximumViewportSize();
    const double faktor = std::min(flaeche.width() / breite, flaeche.height() / hoehe);
    // Rounded down: a percentage rounded up would make the cells a little larger than the
    // visible area and bring up scroll bars for nothing.
    const double prozent = std::floor(100.0 * faktor);
    SetZoomProzent(static_cast<int>(std::clamp(prozent, static_cast<double>(MinZoomProzent),
                                               static_cast<double>(MaxZoomProzent))));
}

void TEditorCanvas::SetAktuelleZelle(int zeile, int spalte) {
    FAktuelleZeile = zeile;
    FAktuelleSpalte = spalte;
}

void TEditorCanvas::ScrollbarsAnpassen() {
    const qint64 breite = static_cast<qint64>(FSpalten) * FZelle.width();
    const qint64 hoehe = static_cast<qint64>(FZeilen) * FZelle.height();
    const QSize sicht = viewport()->size();
    const auto bereich = [](qint64 inhalt, int sichtbar) {
        return static_cast<int>(std::clamp<qint64>(inhalt - sichtbar, 0, MaxCanvasPixel));
    };
    horizontalScrollBar()->setRange(0, bereich(breite, sicht.width()));
    horizontalScrollBar()->setPageStep(sicht.width());
    verticalScrollBar()->setRange(0, bereich(hoehe, sicht.height()));
    verticalScrollBar()->setPageStep(sicht.height());
}

QPoint TEditorCanvas::Versatz() const {
    return {horizontalScrollBar()->value(), verticalScrollBar()->value()};
}

TElement* TEditorCanvas::ElementBei(QPoint viewportPunkt) const {
    if (FDatensatz == nullptr || FZelle.isEmpty()) {
        return nullptr;
    }
    const QPoint punkt = viewportPunkt + Versatz();
    const double zoom = ZoomFactor();
    const QPoint bildPunkt(static_cast<int>(std::round(punkt.x() / zoom)),
                           static_cast<int>(std::round(punkt.y() / zoom)));
    return FDatensatz->GetElementImBild(bildPunkt);
}

void TEditorCanvas::Zeichnen(QPainter& painter, const QRect& sichtbar) {
    if (FDatensatz == nullptr || FZelle.isEmpty() || FZeilen <= 0 || FSpalten <= 0) {
        return;
    }
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    const int ersteSpalte = std::max(sichtbar.left() / FZelle.width(), 0);
    const int letzteSpalte = std::min(sichtbar.right() / FZelle.width(), FSpalten - 1);
    const int ersteZeile = std::max(sichtbar.top() / FZelle.height(), 0);
    const int letzteZeile = std::min(sichtbar.bottom() / FZelle.height(), FZeilen - 1);
    const double zoom = ZoomFactor();
    QPen rot(QColor(255, 0, 0));
    rot.setWidth(MarkierungsBreite);
    rot.setJoinStyle(Qt::MiterJoin);
    for (int zeile = ersteZeile; zeile <= letzteZeile; ++zeile) {
        for (int spalte = ersteSpalte; spalte <= letzteSpalte; ++spalte) {
            const TElement* element = FDatensatz->GetElement(zeile + 1, spalte + 1);
            if (element == nullptr || element->FBildEditor.isNull()) {
                continue;
            }
            const QRect zelle(spalte * FZelle.width(), zeile * FZelle.height(), FZelle.width(),
                              FZelle.height());
            painter.drawImage(zelle, element->FBildEditor);
        }
    }
    // The marks follow the elements' own rectangles, which a merged or resized field does not
    // share with its cell.
    painter.setPen(rot);
    painter.setBrush(Qt::NoBrush);
    for (const TElement& element : FDatensatz->Elemente) {
        if (!element.Checked || element.FBild.isNull()) {
            continue;
        }
        const int links = Gezoomt(element.FTopLeft.x(), zoom);
        const int oben = Gezoomt(element.FTopLeft.y(), zoom);
        const int breite = Gezoomt(element.FBild.width(), zoom);
        const int hoehe = Gezoomt(element.FBild.height(), zoom);
        // Inset 2 pixels at the left, top and bottom and 3 at the right; the pen is centred on
        // the outline.
        const int halb = MarkierungsBreite / 2;
        const QRect rahmen(links + 2 + halb, oben + 2 + halb, std::max(breite - 5 - 2 * halb, 1),
                           std::max(hoehe - 4 - 2 * halb, 1));
        if (rahmen.intersects(sichtbar.adjusted(-MarkierungsBreite, -MarkierungsBreite,
                                                MarkierungsBreite, MarkierungsBreite))) {
            painter.drawRect(rahmen);
        }
    }
}

void TEditorCanvas::paintEvent(QPaintEvent*) {
    QPainter painter(viewport());
    const QPoint versatz = Versatz();
    painter.translate(-versatz);
    Zeichnen(painter, QRect(versatz, viewport()->size()));
}

QImage TEditorCanvas::Rendern() {
    const QSize groesse(FSpalten * FZelle.width(), FZeilen * FZelle.height());
    QImage bild(groesse.isEmpty() ? QSize(1, 1) : groesse, QImage::Format_RGB32);
    bild.fill(Qt::white);
    QPainter painter(&bild);
    Zeichnen(painter, QRect(QPoint(0, 0), bild.size()));
    return bild;
}

void TEditorCanvas::resizeEvent(QResizeEvent* event) {
    QAbstractScrollArea::resizeEvent(event);
    ScrollbarsAnpassen();
    Q_EMIT resized();
}

void TEditorCanvas::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton && event->button() != Qt::MiddleButton) {
        return;
    }
    if (TElement* element = ElementBei(event->position().toPoint())) {
        Q_EMIT elementClicked(element, event->modifiers());
    }
}

void TEditorCanvas::mouseDoubleClickEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) {
        return;
    }
    if (TElement* element = ElementBei(event->position().toPoint())) {
        Q_EMIT elementDoubleClicked(element);
    }
}

void TEditorCanvas::keyPressEvent(QKeyEvent* event) {
    if (FDatensatz == nullptr || FZeilen <= 0 || FSpalten <= 0) {
        QAbstractScrollArea::keyPressEvent(event);
        return;
    }
    const int zeile = std::max(FAktuelleZeile, 0);
    const int spalte = std::max(FAktuelleSpalte, 0);
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        if (TElement* element = FDatensatz->GetElement(zeile + 1, spalte + 1)) {
            Q_EMIT elementDoubleClicked(element);
        }
        return;
    }
    int ziel[2] = {zeile, spalte};
    switch (event->key()) {
    case Qt::Key_Up:
        ziel[0] = std::max(zeile - 1, 0);
        break;
    case Qt::Key_Down:
        ziel[0] = std::min(zeile + 1, FZeilen - 1);
        break;
    case Qt::Key_Left:
        ziel[1] = std::max(spalte - 1, 0);
        break;
    case Qt::Key_Right:
        ziel[1] = std::min(spalte + 1, FSpalten - 1);
        break;
    default:
        QAbstractScrollArea::keyPressEvent(event);
        return;
    }
    if (TElement* element = FDatensatz->GetElement(ziel[0] + 1, ziel[1] + 1)) {
        Q_EMIT elementClicked(element, event->modifiers() & Qt::ShiftModifier);
        SetAktuelleZelle(ziel[0], ziel[1]);
    }
}

void TEditorCanvas::contextMenuEvent(QContextMenuEvent* event) {
    Q_EMIT contextMenuRequested(event->globalPos());
}

void TEditorCanvas::scrollContentsBy(int, int) {
    viewport()->update();
}

} // namespace vitrano
