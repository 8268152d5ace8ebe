/*
 * Draws a facade record's element pictures as a zoomable, scrollable grid and turns mouse and key
 * input into element signals. LayoutCanvas derives rows, columns and the zoomed cell size from the
 * first element's editor picture. Scroll ranges, painting, hit testing and the keyboard cursor all
 * rely on these values, so LayoutCanvas must run after every change of record or zoom. Mouse hits
 * go through the pictures' own geometry and keys through the grid cells, and both emit
 * elementClicked or elementDoubleClicked. The current cell is reported to assistive technology as
 * child index row × columns + column.
 */
#include "ui/editor/EditorCanvas.h"

#include "core/DecimalRounding.h"
#include "core/FassadenSatz.h"
#include "l10n/FRStringResource.h"
#include "ui/editor/EditorCanvasAccessible.h"

#include <QContextMenuEvent>
#include <QImage>
#include <QKeyEvent>
#include <QLocale>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionFocusRect>
#include <algorithm>
#include <cmath>
#include <limits>

namespace vitrano {

namespace {

// Canvas sizes are kept within what a widget and a painter can address.
constexpr qint64 MaxCanvasPixel = 1 << 20;

// Rounds to the nearest pixel and clamps to 0 … MaxCanvasPixel, so large zooms cannot overflow
// int. For example, 120 pixels at zoom 1.5 gives 180.
int Gezoomt(double pixel, double zoom) {
    const double wert = std::round(pixel * zoom);
    return static_cast<int>(std::clamp(wert, 0.0, static_cast<double>(MaxCanvasPixel)));
}

} // namespace

TEditorCanvas::TEditorCanvas(QWidget* parent)
    : QAbstractScrollArea(parent) {
    // A function-local static is initialised only once, so the accessibility factory is installed
    // once, however many canvases are created.
    static const bool factoryInstalled = [] {
        QAccessible::installFactory(&TEditorCanvasAccessible::Factory);
        return true;
    }();
    Q_UNUSED(factoryInstalled);
    setObjectName(QStringLiteral("jvsgCanvas"));
    setAccessibleName(QStringLiteral("Elemente"));
    setAccessibleDescription(Msg(u"strEditorRasterTasten"));
    setFocusPolicy(Qt::StrongFocus);
    viewport()->setBackgroundRole(QPalette::Base);
    viewport()->setAutoFillBackground(true);
}

// A new record makes the old cursor meaningless, so the cursor goes back to -1 (no current cell)
// before the grid is laid out again.
void TEditorCanvas::SetDatensatz(TFassadenSatz* satz) {
    FDatensatz = satz;
    FAktuelleZeile = -1;
    FAktuelleSpalte = -1;
    LayoutCanvas();
}

// Values outside MinZoomProzent … MaxZoomProzent are clamped, and the grid is laid out again at
// the new zoom.
void TEditorCanvas::SetZoomProzent(int prozent) {
    FZoomProzent = std::clamp(prozent, MinZoomProzent, MaxZoomProzent);
    LayoutCanvas();
}

// All sizes are reset first, so a record without a usable first picture, or with a picture
// problem, ends up as an empty grid with no scroll range. Every cell takes the size of element
// (1,1)'s picture, zoomed and at least 1 pixel each way, so divisions by the cell size never
// divide by zero. For example, a 200 x 150 picture at zoom 0.5 gives 100 x 75 cells.
void TEditorCanvas::LayoutCanvas() {
    FZeilen = 0;
    FSpalten = 0;
    FZelle = QSize();
    FBildZelle = QSize();
    if (FDatensatz != nullptr) {
        const TElement* erstes = FDatensatz->GetElement(1, 1);
        if (erstes != nullptr && !erstes->FBildEditor.isNull() &&
            FDatensatz->BildProblem() == PictureProblem::None) {
            FZeilen = std::max(FDatensatz->AnzahlVertikal, 0);
            FSpalten = std::max(FDatensatz->AnzahlHorizontal, 0);
            FBildZelle = erstes->FBildEditor.size();
            FZelle = QSize(std::max(Gezoomt(FBildZelle.width(), ZoomFactor()), 1),
                           std::max(Gezoomt(FBildZelle.height(), ZoomFactor()), 1));
        }
    }
    ScrollbarsAnpassen();
    viewport()->update();
}

// Sums the picture widths of the first row and the heights of the first column, then picks the
// largest whole percentage at which both fit. For example, 600 x 300 pixels in a 450 x 400
// viewport gives min(0.75, 1.33) = 0.75, which is 75 %.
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
    // No measurable pictures means there is nothing to fit, so the grid is only laid out again at
    // the current zoom.
    if (breite <= 0.0 || hoehe <= 0.0) {
        LayoutCanvas();
        return;
    }
    // The size the viewport would have without scroll bars, so fitting does not depend on whether
    // scroll bars are currently shown.
    const QSize flaeche = maximumViewportSize();
    const double faktor = std::min(flaeche.width() / breite, flaeche.height() / hoehe);
    // Rounded down: a percentage rounded up would make the cells a little larger than the
    // visible area and bring up scroll bars for nothing.
    const double prozent = std::floor(100.0 * faktor);
    SetZoomProzent(static_cast<int>(std::clamp(prozent, static_cast<double>(MinZoomProzent),
                                               static_cast<double>(MaxZoomProzent))));
}

// Asking for the current cell again changes nothing, so there is no repaint and no repeated screen
// reader announcement.
void TEditorCanvas::SetAktuelleZelle(int zeile, int spalte) {
    if (zeile == FAktuelleZeile && spalte == FAktuelleSpalte) {
        return;
    }
    FAktuelleZeile = zeile;
    FAktuelleSpalte = spalte;
    viewport()->update();
    AktuellesFeldMelden(QAccessible::Focus);
}

// -1 when there is no cursor, or when it lies outside the grid after the grid shrank. Otherwise it
// is row-major: row 1, column 2 of 4 columns gives 6.
int TEditorCanvas::AktuellerZellenIndex() const {
    if (FAktuelleZeile < 0 || FAktuelleSpalte < 0 || FAktuelleZeile >= FZeilen ||
        FAktuelleSpalte >= FSpalten) {
        return -1;
    }
    return FAktuelleZeile * FSpalten + FAktuelleSpalte;
}

// The cell is zero-based, while GetElement counts from 1. Numbers are written with 3 decimals and
// the locale's separator, and then trailing zeros and a bare separator are removed: 1.100 becomes
// "1.1" and 2.000 becomes "2". The parts are joined with commas into something like "field…,
// marked, Ug 1.1, U 1.3".
QString TEditorCanvas::FeldAnsage(int zeile, int spalte) const {
    const TElement* element =
        FDatensatz != nullptr ? FDatensatz->GetElement(zeile + 1, spalte + 1) : nullptr;
    if (element == nullptr) {
        return {};
    }
    const QChar trenner = QLocale().decimalPoint().at(0);
    const auto zahl = [trenner](double wert) {
        QString text = FormatFixed(wert, 3, trenner);
        while (text.endsWith(u'0')) {
            text.chop(1);
        }
        if (text.endsWith(trenner)) {
            text.chop(1);
        }
        return text;
    };
    QStringList teile{Msg(u"strEditorFeld").arg(element->FZeile + 1).arg(element->FSpalte + 1)};
    if (element->Checked) {
        teile << Msg(u"strEditorFeldMarkiert");
    }
    teile << QStringLiteral("Ug ") + zahl(element->Fuellung.UWert)
          << QStringLiteral("U ") + zahl(element->Uwert);
    return teile.join(QStringLiteral(", "));
}

bool TEditorCanvas::FeldMarkiert(int zeile, int spalte) const {
    const TElement* element =
        FDatensatz != nullptr ? FDatensatz->GetElement(zeile + 1, spalte + 1) : nullptr;
    return element != nullptr && element->Checked;
}

// The cell's place in content coordinates, shifted by the scroll offset into viewport coordinates.
QRect TEditorCanvas::ZellenRechteck(int zeile, int spalte) const {
    return QRect(QPoint(spalte * FZelle.width(), zeile * FZelle.height()) - Versatz(), FZelle);
}

// Negative points are rejected before dividing, because integer division rounds toward zero and
// -50/100 would otherwise land in row 0. For example, with 100 x 75 cells, no scrolling and 4
// columns, the point (250, 160) is row 2, column 2 and index 10.
int TEditorCanvas::ZellenIndexBei(QPoint viewportPunkt) const {
    if (FZelle.isEmpty()) {
        return -1;
    }
    const QPoint punkt = viewportPunkt + Versatz();
    if (punkt.x() < 0 || punkt.y() < 0) {
        return -1;
    }
    const int zeile = punkt.y() / FZelle.height();
    const int spalte = punkt.x() / FZelle.width();
    return zeile < FZeilen && spalte < FSpalten ? zeile * FSpalten + spalte : -1;
}

// The index check keeps the lookup inside the grid. A grid with rows and columns only exists with
// a record, so FDatensatz is set when it is used here.
TElement* TEditorCanvas::AktuellesElement() const {
    const int index = AktuellerZellenIndex();
    return index < 0 ? nullptr : FDatensatz->GetElement(FAktuelleZeile + 1, FAktuelleSpalte + 1);
}

// Scrolls so that the current cell is in view.
void TEditorCanvas::AktuellesFeldZeigen() {
    if (AktuellerZellenIndex() < 0) {
        return;
    }
    // Shifted back into content coordinates to compare with the scroll values, and scrolled only
    // as far as needed. For example, a cell at 500 with width 100 in a 450-pixel view at value 0
    // moves the scroll value to 150.
    const QRect zelle = ZellenRechteck(FAktuelleZeile, FAktuelleSpalte).translated(Versatz());
    const QSize sicht = viewport()->size();
    const auto nachziehen = [](QScrollBar* leiste, int anfang, int laenge, int sichtbar) {
        if (anfang < leiste->value()) {
            leiste->setValue(anfang);
        } else if (anfang + laenge > leiste->value() + sichtbar) {
            leiste->setValue(anfang + laenge - sichtbar);
        }
    };
    nachziehen(horizontalScrollBar(), zelle.left(), zelle.width(), sicht.width());
    nachziehen(verticalScrollBar(), zelle.top(), zelle.height(), sicht.height());
}

void TEditorCanvas::AktuellesFeldMelden(QAccessible::Event art) {
    const int index = AktuellerZellenIndex();
    // Only the focused canvas announces its cell, so a grid the user is not in stays silent. The
    // child is the cell's index.
    if (index < 0 || !hasFocus()) {
        return;
    }
    QAccessibleEvent event(this, art);
    event.setChild(index);
    QAccessible::updateAccessibility(&event);
}

void TEditorCanvas::AktuellesFeldGeaendert() {
    AktuellesFeldMelden(QAccessible::NameChanged);
}

void TEditorCanvas::ScrollbarsAnpassen() {
    // Computed in 64 bits so that columns × cell width cannot overflow before the clamp. For
    // example, 8 columns × 100 pixels in a 450-pixel view gives the range 0 … 350 with a page step
    // of 450.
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

QPointF TEditorCanvas::Skalierung() const {
    if (FBildZelle.isEmpty()) {
        return {ZoomFactor(), ZoomFactor()};
    }
    // The real stretch of the whole-pixel cells, for example a 200-pixel picture in a 67-pixel
    // cell gives 0.335. Without a picture it falls back to the zoom factor.
    return {static_cast<double>(FZelle.width()) / FBildZelle.width(),
            static_cast<double>(FZelle.height()) / FBildZelle.height()};
}

TElement* TEditorCanvas::ElementBei(QPoint viewportPunkt) const {
    if (FDatensatz == nullptr || FZelle.isEmpty()) {
        return nullptr;
    }
    // Through the cells' own stretch, not the zoom: the cells are whole pixels, and across
    // many of them the rounding would add up to a neighbouring field.
    const QPoint punkt = viewportPunkt + Versatz();
    const QPointF skalierung = Skalierung();
    const QPoint bildPunkt(static_cast<int>(std::floor(punkt.x() / skalierung.x())),
                           static_cast<int>(std::floor(punkt.y() / skalierung.y())));
    return FDatensatz->GetElementImBild(bildPunkt);
}

void TEditorCanvas::Zeichnen(QPainter& painter, const QRect& sichtbar) {
    // sichtbar is given in content coordinates, and only the cells it touches are drawn, clamped
    // to the grid. For example, with 100-pixel cells a visible span of 0 … 449 draws columns 0 to
    // 4.
    if (FDatensatz == nullptr || FZelle.isEmpty() || FZeilen <= 0 || FSpalten <= 0) {
        return;
    }
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    const int ersteSpalte = std::max(sichtbar.left() / FZelle.width(), 0);
    const int letzteSpalte = std::min(sichtbar.right() / FZelle.width(), FSpalten - 1);
    const int ersteZeile = std::max(sichtbar.top() / FZelle.height(), 0);
    const int letzteZeile = std::min(sichtbar.bottom() / FZelle.height(), FZeilen - 1);
    const QPointF skalierung = Skalierung();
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
        const int links = Gezoomt(element.FTopLeft.x(), skalierung.x());
        const int oben = Gezoomt(element.FTopLeft.y(), skalierung.y());
        const int breite = Gezoomt(element.FBild.width(), skalierung.x());
        const int hoehe = Gezoomt(element.FBild.height(), skalierung.y());
        // Inset 2 pixels at the left, top and bottom and 3 at the right; the pen is centred on
        // the outline.
        const int halb = MarkierungsBreite / 2;
        // The frame is placed on the element's rectangle scaled by the cells' stretch, and its
        // sides are pulled in by half the pen width so the stroke stays inside. It is at least 1
        // pixel each way, so a tiny element still gets a mark.
        const QRect rahmen(links + 2 + halb, oben + 2 + halb, std::max(breite - 5 - 2 * halb, 1),
                           std::max(hoehe - 4 - 2 * halb, 1));
        // The visible rectangle is widened by the pen width, so a mark just outside it still has
        // its overlapping stroke drawn.
        if (rahmen.intersects(sichtbar.adjusted(-MarkierungsBreite, -MarkierungsBreite,
                                                MarkierungsBreite, MarkierungsBreite))) {
            painter.drawRect(rahmen);
        }
    }
}

void TEditorCanvas::paintEvent(QPaintEvent*) {
    QPainter painter(viewport());
    const QPoint versatz = Versatz();
    // The painter is shifted by the scroll offset so that Zeichnen works in content coordinates.
    // For the focus frame, the cell's viewport rectangle is therefore shifted back by the same
    // offset.
    painter.translate(-versatz);
    Zeichnen(painter, QRect(versatz, viewport()->size()));
    if (hasFocus() && AktuellerZellenIndex() >= 0) {
        // The keyboard's place, drawn as the style draws a focused item's frame.
        QStyleOptionFocusRect option;
        option.initFrom(this);
        option.rect = ZellenRechteck(FAktuelleZeile, FAktuelleSpalte).translated(versatz);
        option.rect.adjust(1, 1, -1, -1);
        option.backgroundColor = palette().color(QPalette::Base);
        style()->drawPrimitive(QStyle::PE_FrameFocusRect, &option, &painter, this);
    }
}

// The whole grid at the current zoom on white, independent of scrolling. An empty grid gives a 1 x
// 1 white image instead of a null one.
QImage TEditorCanvas::Rendern() {
    const QSize groesse(FSpalten * FZelle.width(), FZeilen * FZelle.height());
    QImage bild(groesse.isEmpty() ? QSize(1, 1) : groesse, QImage::Format_RGB32);
    bild.fill(Qt::white);
    QPainter painter(&bild);
    Zeichnen(painter, QRect(QPoint(0, 0), bild.size()));
    return bild;
}

// A new viewport size changes the scroll ranges, and resized lets listeners react to the new size,
// for example by fitting the grid again.
void TEditorCanvas::resizeEvent(QResizeEvent* event) {
    QAbstractScrollArea::resizeEvent(event);
    ScrollbarsAnpassen();
    Q_EMIT resized();
}

// Acts on release, not on press, and only for the left or middle button. The click passes on the
// element under the pointer with the modifiers held.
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
    // Without a grid, keys go to the scroll area's default handling. Otherwise the first key
    // without a current cell first makes cell (0,0) current.
    if (FDatensatz == nullptr || FZeilen <= 0 || FSpalten <= 0) {
        QAbstractScrollArea::keyPressEvent(event);
        return;
    }
    if (AktuellerZellenIndex() < 0) {
        SetAktuelleZelle(0, 0);
    }
    const int zeile = FAktuelleZeile;
    const int spalte = FAktuelleSpalte;
    switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        if (TElement* element = AktuellesElement()) {
            Q_EMIT elementDoubleClicked(element);
        }
        return;
    case Qt::Key_Space:
        if (TElement* element = AktuellesElement()) {
            const bool dazu = event->modifiers().testFlag(Qt::ControlModifier);
            // Space is sent as a plain click, and Ctrl+Space as a Shift click. The name change
            // lets the screen reader say the field's new marked state.
            Q_EMIT elementClicked(element, dazu ? Qt::ShiftModifier : Qt::NoModifier);
            AktuellesFeldGeaendert();
        }
        return;
    // The arrow keys stop at the edges: Up in row 0 or Right in the last column leaves the cursor
    // where it is.
    case Qt::Key_Up:
        SetAktuelleZelle(std::max(zeile - 1, 0), spalte);
        break;
    case Qt::Key_Down:
        SetAktuelleZelle(std::min(zeile + 1, FZeilen - 1), spalte);
        break;
    case Qt::Key_Left:
        SetAktuelleZelle(zeile, std::max(spalte - 1, 0));
        break;
    case Qt::Key_Right:
        SetAktuelleZelle(zeile, std::min(spalte + 1, FSpalten - 1));
        break;
    default:
        QAbstractScrollArea::keyPressEvent(event);
        return;
    }
    AktuellesFeldZeigen();
    // With Shift held, the arrow key also sends a Shift click for the field it reached and
    // announces its changed state.
    if (event->modifiers().testFlag(Qt::ShiftModifier)) {
        if (TElement* element = AktuellesElement()) {
            Q_EMIT elementClicked(element, Qt::ShiftModifier);
            AktuellesFeldGeaendert();
        }
    }
}

// The grid's first field becomes current when the grid is entered without one, so that the
// screen reader has a field to say and Space has a field to mark.
void TEditorCanvas::focusInEvent(QFocusEvent* event) {
    QAbstractScrollArea::focusInEvent(event);
    if (AktuellerZellenIndex() < 0 && FZeilen > 0 && FSpalten > 0) {
        SetAktuelleZelle(0, 0);
    } else {
        AktuellesFeldMelden(QAccessible::Focus);
    }
    viewport()->update();
}

void TEditorCanvas::focusOutEvent(QFocusEvent* event) {
    QAbstractScrollArea::focusOutEvent(event);
    viewport()->update();
}

void TEditorCanvas::contextMenuEvent(QContextMenuEvent* event) {
    Q_EMIT contextMenuRequested(event->globalPos());
}

// Scrolling repaints the whole viewport instead of moving its pixels, because painting reads the
// offset from the scroll bars.
void TEditorCanvas::scrollContentsBy(int, int) {
    viewport()->update();
}

} // namespace vitrano
