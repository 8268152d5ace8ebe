#pragma once

#include <QAccessibleWidget>
#include <QPointer>
#include <vector>

namespace vitrano {

class TEditorCanvas;

// What a screen reader finds in the editor's grid: one child per cell, row by row, named after
// its field ("Element 2, 3, markiert, Ug 1,1, U 1,32"), selected when marked and focused when it
// is the current field of the focused grid.
class TEditorCanvasAccessible : public QAccessibleWidget {
public:
    explicit TEditorCanvasAccessible(TEditorCanvas* canvas);
    ~TEditorCanvasAccessible() override;

    // Creates the grid's interface for Qt's accessibility; installed once by the canvas.
    static QAccessibleInterface* Factory(const QString& className, QObject* object);

    int childCount() const override;
    QAccessibleInterface* child(int index) const override;
    int indexOfChild(const QAccessibleInterface* child) const override;
    QAccessibleInterface* childAt(int x, int y) const override;
    QAccessibleInterface* focusChild() const override;

private:
    TEditorCanvas* Canvas() const;

    // The cells' interfaces, made on first use and kept until the grid goes; a cell whose field
    // no longer exists reports itself invalid.
    mutable std::vector<QAccessible::Id> FZellen;
};

} // namespace vitrano
