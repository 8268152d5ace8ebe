#pragma once

#include <QTreeWidget>
#include <QVariant>
#include <functional>

namespace vitrano {

// A tree whose nodes each carry an object of the dialog (a manufacturer, a window system) and
// whose children are created only when a node is first expanded, so that a large catalogue
// opens at once.
class TLazyTree : public QTreeWidget {
    Q_OBJECT

public:
    // Fills the children of a node that was expanded for the first time.
    using TChildrenLoader = std::function<void(QTreeWidgetItem& node)>;

    explicit TLazyTree(QWidget* parent = nullptr);

    void SetChildrenLoader(TChildrenLoader loader);
    // A node under the parent (nullptr: at the top). A node with children shows its expander
    // before they exist.
    QTreeWidgetItem* AddNode(QTreeWidgetItem* parent, const QString& text, const QVariant& object,
                             bool hasChildren);
    static QVariant NodeObject(const QTreeWidgetItem& node);
    // Creates the children now, as expanding would (for a dialog that selects a deep node).
    void LoadChildren(QTreeWidgetItem& node);

private:
    TChildrenLoader FLoader;
};

} // namespace vitrano
