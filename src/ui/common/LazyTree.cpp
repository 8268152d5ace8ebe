/*
 * Keeps each node's object and a pending-children flag in item data roles. The first expansion, or
 * a LoadChildren call, clears the flag and runs the loader, so children are created at most once
 * per node.
 */
#include "ui/common/LazyTree.h"

namespace vitrano {

namespace {

constexpr int ObjectRole = Qt::UserRole;
// Set by AddNode from hasChildren; cleared by the first load.
constexpr int PendingChildrenRole = Qt::UserRole + 1;

} // namespace

TLazyTree::TLazyTree(QWidget* parent)
    : QTreeWidget(parent) {
    setHeaderHidden(true);
    connect(this, &QTreeWidget::itemExpanded, this,
            [this](QTreeWidgetItem* node) { LoadChildren(*node); });
}

void TLazyTree::SetChildrenLoader(TChildrenLoader loader) {
    FLoader = std::move(loader);
}

QTreeWidgetItem* TLazyTree::AddNode(QTreeWidgetItem* parent, const QString& text,
                                    const QVariant& object, bool hasChildren) {
    auto* node = parent != nullptr ? new QTreeWidgetItem(parent) : new QTreeWidgetItem(this);
    node->setText(0, text);
    node->setData(0, ObjectRole, object);
    node->setData(0, PendingChildrenRole, hasChildren);
    node->setChildIndicatorPolicy(hasChildren ? QTreeWidgetItem::ShowIndicator
                                              : QTreeWidgetItem::DontShowIndicator);
    return node;
}

QVariant TLazyTree::NodeObject(const QTreeWidgetItem& node) {
    return node.data(0, ObjectRole);
}

void TLazyTree::LoadChildren(QTreeWidgetItem& node) {
    if (!node.data(0, PendingChildrenRole).toBool()) {
        return;
    }
    // Cleared before the loader runs, so a loader that expands this node does not load it twice.
    node.setData(0, PendingChildrenRole, false);
    if (FLoader) {
        FLoader(node);
    }
    // A node whose loader added nothing loses its expander.
    node.setChildIndicatorPolicy(QTreeWidgetItem::DontShowIndicatorWhenChildless);
}

} // namespace vitrano
