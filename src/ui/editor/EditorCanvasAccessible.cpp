/*
 * Exposes the editor canvas to Qt's accessibility as a list with one list-item child per grid
 * cell, counted row by row. TEditorCanvasAccessible creates each cell interface on first request,
 * registers it with QAccessible, and keeps its id in FZellen; when destroyed, it deletes every id
 * it registered. A cell interface holds only a guarded canvas pointer and its index. On every call
 * it asks the canvas for its name, rectangle, selection, focus and visibility, so a change in grid
 * size shows up as cells turning invalid rather than as stale data.
 */
#include "ui/editor/EditorCanvasAccessible.h"

#include "ui/editor/EditorCanvas.h"

#include <QWidget>
#include <QWindow>

namespace vitrano {

namespace {

// One cell of the grid. It holds no field, only its place: name and state are read from the
// canvas each time, so that they follow every command, undo and new record.
class TEditorFieldAccessible : public QAccessibleInterface {
public:
    TEditorFieldAccessible(TEditorCanvas* canvas, int index)
        : FCanvas(canvas)
        , FIndex(index) {}

    bool isValid() const override {
        // A cell is valid only while the canvas exists and the index lies inside the current grid.
        // A grid with zero columns gives a product of 0, which makes every cell invalid, so
        // Zeile() and Spalte() are never reached with a division by zero.
        return !FCanvas.isNull() && FIndex < FCanvas->Zeilen() * FCanvas->Spalten();
    }
    QObject* object() const override { return nullptr; }
    QWindow* window() const override {
        return FCanvas.isNull() ? nullptr : FCanvas->window()->windowHandle();
    }
    QAccessibleInterface* parent() const override {
        // The parent is whatever interface Qt returns for the canvas.
        return FCanvas.isNull() ? nullptr : QAccessible::queryAccessibleInterface(FCanvas.data());
    }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }

    QString text(QAccessible::Text t) const override {
        if (!isValid() || t != QAccessible::Name) {
            return {};
        }
        return FCanvas->FeldAnsage(Zeile(), Spalte());
    }
    void setText(QAccessible::Text, const QString&) override {}

    QRect rect() const override {
        if (!isValid()) {
            return {};
        }
        // ZellenRechteck is in viewport coordinates, but screen readers expect screen coordinates,
        // so the top left corner is mapped to global and the size is kept.
        const QRect zelle = FCanvas->ZellenRechteck(Zeile(), Spalte());
        QWidget* viewport = FCanvas->viewport();
        return QRect(viewport->mapToGlobal(zelle.topLeft()), zelle.size());
    }

    QAccessible::Role role() const override { return QAccessible::ListItem; }

    QAccessible::State state() const override {
        QAccessible::State state;
        if (!isValid()) {
            state.invalid = true;
            return state;
        }
        state.focusable = true;
        state.selectable = true;
        state.multiSelectable = true;
        state.selected = FCanvas->FeldMarkiert(Zeile(), Spalte());
        const bool aktuell =
            FCanvas->AktuelleZeile() == Zeile() && FCanvas->AktuelleSpalte() == Spalte();
        state.active = aktuell;
        state.focused = aktuell && FCanvas->hasFocus();
        // A cell counts as offscreen only when its rectangle does not touch the viewport at all; a
        // cell that is partly scrolled in stays on screen.
        const QRect sichtbar(QPoint(0, 0), FCanvas->viewport()->size());
        state.offscreen = !sichtbar.intersects(FCanvas->ZellenRechteck(Zeile(), Spalte()));
        return state;
    }

private:
    // Index to row and column, row by row: with 3 columns, index 7 is row 2, column 1, both
    // 0-based.
    int Zeile() const { return FIndex / FCanvas->Spalten(); }
    int Spalte() const { return FIndex % FCanvas->Spalten(); }

    // QPointer turns null when the canvas is destroyed; isValid, window and parent check for that.
    QPointer<TEditorCanvas> FCanvas;
    int FIndex;
};

} // namespace

TEditorCanvasAccessible::TEditorCanvasAccessible(TEditorCanvas* canvas)
    : QAccessibleWidget(canvas, QAccessible::List) {}

TEditorCanvasAccessible::~TEditorCanvasAccessible() {
    // An id of 0 marks a slot that child() grew past but never filled.
    for (const QAccessible::Id id : FZellen) {
        if (id != 0) {
            QAccessible::deleteAccessibleInterface(id);
        }
    }
}

QAccessibleInterface* TEditorCanvasAccessible::Factory(const QString&, QObject* object) {
    if (auto* canvas = qobject_cast<TEditorCanvas*>(object)) {
        return new TEditorCanvasAccessible(canvas);
    }
    return nullptr;
}

TEditorCanvas* TEditorCanvasAccessible::Canvas() const {
    return static_cast<TEditorCanvas*>(widget());
}

int TEditorCanvasAccessible::childCount() const {
    return Canvas()->Zeilen() * Canvas()->Spalten();
}

QAccessibleInterface* TEditorCanvasAccessible::child(int index) const {
    if (index < 0 || index >= childCount()) {
        return nullptr;
    }
    const auto stelle = static_cast<std::size_t>(index);
    if (stelle >= FZellen.size()) {
        // The vector grows up to the requested slot and fills the gap with 0: asking for index 5
        // first leaves slots 0 to 4 empty.
        FZellen.resize(stelle + 1, 0);
    }
    if (FZellen[stelle] == 0) {
        FZellen[stelle] =
            QAccessible::registerAccessibleInterface(new TEditorFieldAccessible(Canvas(), index));
    }
    // Later calls return the same registered interface, so a screen reader sees one stable object
    // per cell index.
    return QAccessible::accessibleInterface(FZellen[stelle]);
}

int TEditorCanvasAccessible::indexOfChild(const QAccessibleInterface* child) const {
    for (std::size_t stelle = 0; stelle < FZellen.size(); ++stelle) {
        // A linear search over the cells made so far; a cell never created cannot be the one asked
        // about, so the search ends in -1.
        if (FZellen[stelle] != 0 && QAccessible::accessibleInterface(FZellen[stelle]) == child) {
            return static_cast<int>(stelle);
        }
    }
    return -1;
}

QAccessibleInterface* TEditorCanvasAccessible::childAt(int x, int y) const {
    // Qt passes screen coordinates, while the canvas answers in viewport coordinates.
    const QPoint punkt = Canvas()->viewport()->mapFromGlobal(QPoint(x, y));
    const int index = Canvas()->ZellenIndexBei(punkt);
    return index >= 0 ? child(index) : nullptr;
}

QAccessibleInterface* TEditorCanvasAccessible::focusChild() const {
    const int index = Canvas()->AktuellerZellenIndex();
    // There is no focus child while the grid lacks focus or has no current cell.
    return Canvas()->hasFocus() && index >= 0 ? child(index) : nullptr;
}

} // namespace vitrano
