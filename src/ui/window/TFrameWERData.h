#pragma once

#include "core/WERSystem.h"

#include <QFrame>
#include <optional>

class QToolButton;
class QTreeWidgetItem;

namespace vitrano {

class TLazyTree;

// The window-system catalogue of the energy rating as a tree: the manufacturers at the top, each
// with its window systems below, created when the manufacturer is first opened. Clicking a
// system or the apply button reports the choice; the frame dialog then fills its profile fields
// from GetSelection().
class TFrameWERData : public QFrame {
    Q_OBJECT

public:
    explicit TFrameWERData(QWidget* parent = nullptr);

    // Shows a copy of the catalogue; the tree starts closed. A catalogue that cannot be shown
    // leaves the tree empty.
    void SetData(const TWERSystem& katalog);
    const TWERSystem& Data() const { return FData; }

    // The window system of the selected node with its manufacturer's name in Hersteller, or
    // nothing when no system is selected.
    std::optional<TWERWindowSystem> GetSelection() const;

    TLazyTree* Tree() const { return FTree; }
    QToolButton* sbUbernehmen = nullptr;

Q_SIGNALS:
    // A system node was clicked, or the apply button pressed.
    void SystemGewaehlt();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void SystemeLaden(QTreeWidgetItem& hersteller);

    TWERSystem FData;
    TLazyTree* FTree = nullptr;
};

} // namespace vitrano
