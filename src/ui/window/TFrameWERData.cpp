/*
 * Shows a copied window-system catalogue as a two-level tree and turns the user's pick into a
 * TWERWindowSystem. Each node carries a QPoint of manufacturer index and system index into FData,
 * where system -1 marks a manufacturer node; KnotenVon reads that pair back as a TKnoten. SetData
 * adds only the manufacturer nodes, and SystemeLaden, handed to the tree as its children loader,
 * adds the systems under one manufacturer node. Clicks on system nodes and the apply button emit
 * SystemGewaehlt, after which GetSelection resolves the selected node against FData.
 */
#include "ui/window/TFrameWERData.h"

#include "ui/common/LazyTree.h"

#include <QEvent>
#include <QHeaderView>
#include <QMouseEvent>
#include <QStyle>
#include <QToolButton>
#include <QVBoxLayout>

namespace vitrano {

namespace {

// What a node stands for: a manufacturer (System < 0) or one of its systems, as indices into
// the catalogue held by the frame.
struct TKnoten {
    int Hersteller = -1;
    int System = -1;
};

// Packs the pair as a QPoint, x the manufacturer and y the system; for example, manufacturer 2,
// system 0 becomes QPoint(2, 0), and a manufacturer node is QPoint(2, -1).
QVariant KnotenWert(int hersteller, int system) {
    return QVariant(QPoint(hersteller, system));
}

std::optional<TKnoten> KnotenVon(const QTreeWidgetItem* node) {
    if (node == nullptr) {
        return std::nullopt;
    }
    // Nodes whose stored value is not a QPoint, such as items not made by this frame, give no
    // TKnoten, so every caller treats them like an empty click.
    const QVariant wert = TLazyTree::NodeObject(*node);
    if (!wert.canConvert<QPoint>()) {
        return std::nullopt;
    }
    const QPoint punkt = wert.toPoint();
    return TKnoten{punkt.x(), punkt.y()};
}

bool IstSystem(const QTreeWidgetItem* node) {
    const std::optional<TKnoten> knoten = KnotenVon(node);
    // Only nodes with a system index of 0 or more count; manufacturer nodes carry -1 and are
    // rejected.
    return knoten.has_value() && knoten->System >= 0;
}

} // namespace

TFrameWERData::TFrameWERData(QWidget* parent)
    : QFrame(parent) {
    FTree = new TLazyTree(this);
    FTree->setObjectName(QStringLiteral("vstWERData"));
    FTree->setColumnCount(1);
    FTree->setHeaderLabels({QStringLiteral("Name")});
    FTree->setHeaderHidden(false);
    FTree->header()->setStretchLastSection(true);
    FTree->setRootIsDecorated(true);
    FTree->setSelectionBehavior(QAbstractItemView::SelectRows);
    FTree->setAllColumnsShowFocus(true);
    FTree->setAccessibleName(QStringLiteral("Name"));
    FTree->setMouseTracking(true);
    // The viewport, not the tree, receives the mouse moves, so the filter sits there; mouse
    // tracking above makes moves arrive with no button held.
    FTree->viewport()->installEventFilter(this);
    // The loader gets each manufacturer node to fill; SystemeLaden reads FData, so it depends on
    // SetData having run first.
    FTree->SetChildrenLoader([this](QTreeWidgetItem& node) { SystemeLaden(node); });

    sbUbernehmen = new QToolButton(this);
    sbUbernehmen->setObjectName(QStringLiteral("sbUbernehmen"));
    sbUbernehmen->setAutoRaise(true);
    sbUbernehmen->setIcon(style()->standardIcon(QStyle::SP_ArrowLeft));
    sbUbernehmen->setToolTip(QStringLiteral("Apply system values"));
    sbUbernehmen->setAccessibleName(QStringLiteral("Apply system values"));

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(sbUbernehmen, 0, Qt::AlignLeft);
    layout->addWidget(FTree, 1);

    connect(FTree, &QTreeWidget::itemClicked, this, [this](QTreeWidgetItem* node) {
        // A click on a manufacturer node only opens or selects it; the choice is reported for
        // system nodes alone.
        if (IstSystem(node)) {
            Q_EMIT SystemGewaehlt();
        }
    });
    // The button reports unconditionally, so a receiver must check GetSelection for an empty
    // result.
    connect(sbUbernehmen, &QToolButton::clicked, this, [this] { Q_EMIT SystemGewaehlt(); });
    setTabOrder(sbUbernehmen, FTree);
}

void TFrameWERData::SetData(const TWERSystem& katalog) {
    // The old nodes go first, because their indices point into the catalogue that is about to be
    // replaced.
    FTree->clear();
    try {
        // Keeps its own copy so the indices stored in the nodes stay valid whatever the caller
        // does with its catalogue afterwards.
        FData = katalog;
        const QIcon icon = style()->standardIcon(QStyle::SP_DirIcon);
        for (int h = 0; h < FData.Manufacturers.Count(); ++h) {
            const TWERManufacturer& hersteller = FData.Manufacturers.GetItem(h);
            // Passes whether the manufacturer has any systems, so a manufacturer with none gets no
            // child nodes to load.
            QTreeWidgetItem* node = FTree->AddNode(nullptr, hersteller.Name, KnotenWert(h, -1),
                                                   hersteller.Systems.Count() > 0);
            node->setIcon(0, icon);
        }
    } catch (...) {
        // On any exception the tree and the data are both emptied together, so no node is left
        // pointing at a partial catalogue.
        FTree->clear();
        FData = TWERSystem();
    }
}

void TFrameWERData::SystemeLaden(QTreeWidgetItem& hersteller) {
    const std::optional<TKnoten> knoten = KnotenVon(&hersteller);
    // Ignores system nodes and manufacturer indices beyond the current catalogue, e.g. index 5
    // when FData now holds three manufacturers.
    if (!knoten || knoten->System >= 0 || knoten->Hersteller >= FData.Manufacturers.Count()) {
        return;
    }
    const QIcon icon = style()->standardIcon(QStyle::SP_FileIcon);
    const TWERWindowSystems& systeme = FData.Manufacturers.GetItem(knoten->Hersteller).Systems;
    for (int s = 0; s < systeme.Count(); ++s) {
        QTreeWidgetItem* node = FTree->AddNode(&hersteller, systeme.GetItem(s).Name,
                                               KnotenWert(knoten->Hersteller, s), false);
        node->setIcon(0, icon);
    }
}

// Resolves only the first selected item; each index is checked against FData again, so a stale or
// manufacturer node gives nothing instead of an out-of-range read.
std::optional<TWERWindowSystem> TFrameWERData::GetSelection() const {
    const QList<QTreeWidgetItem*> auswahl = FTree->selectedItems();
    if (auswahl.isEmpty()) {
        return std::nullopt;
    }
    const std::optional<TKnoten> knoten = KnotenVon(auswahl.front());
    if (!knoten || knoten->System < 0 || knoten->Hersteller < 0 ||
        knoten->Hersteller >= FData.Manufacturers.Count()) {
        return std::nullopt;
    }
    const TWERManufacturer& hersteller = FData.Manufacturers.GetItem(knoten->Hersteller);
    if (knoten->System >= hersteller.Systems.Count()) {
        return std::nullopt;
    }
    TWERWindowSystem system = hersteller.Systems.GetItem(knoten->System);
    // The system record is a copy, so filling in the manufacturer's name leaves FData unchanged.
    system.Hersteller = hersteller.Name;
    return system;
}

bool TFrameWERData::eventFilter(QObject* watched, QEvent* event) {
    if (watched == FTree->viewport() && event->type() == QEvent::MouseMove) {
        const auto* bewegung = static_cast<QMouseEvent*>(event);
        // itemAt returns null over empty space, which IstSystem rejects, so the cursor falls back
        // to the arrow there.
        const bool ueberSystem = IstSystem(FTree->itemAt(bewegung->position().toPoint()));
        FTree->viewport()->setCursor(ueberSystem ? Qt::PointingHandCursor : Qt::ArrowCursor);
    }
    // Returning the base result lets the mouse move reach the tree as usual; the filter only
    // changes the cursor.
    return QFrame::eventFilter(watched, event);
}

} // namespace vitrano
