#pragma once
// One item of an outline: its text, its place in the tree and whether its children show. Items
// belong to their outline (TCustomOutline), which numbers them from 1 in display order.
#include <QString>

#include <memory>
#include <vector>

class QTreeWidgetItem;

namespace ui {

class TCustomOutline;

class TOutlineNode {
public:
    TOutlineNode(const TOutlineNode&) = delete;
    TOutlineNode& operator=(const TOutlineNode&) = delete;
    ~TOutlineNode();

    // The item's index in display order, from 1.
    int Index() const { return m_index; }
    QString NodeText() const { return m_text; }
    // Cut to 255 characters; repaints the item.
    void SetNodeText(const QString& text);
    // 1 for a top-level item.
    int NodeLevel() const;
    // nullptr for a top-level item.
    TOutlineNode* ParentNode() const { return m_parent; }
    // The index of the top-level item the item belongs to (its own at the top level).
    int TopAncestorIndex() const;
    bool IsExpanded() const { return m_expanded; }
    bool HasChildNodes() const { return !m_children.empty(); }
    int ChildCount() const { return int(m_children.size()); }
    TOutlineNode* Child(int i) const { return m_children.at(std::size_t(i)).get(); }
    // Shows the children. Does nothing for an expanded item; otherwise EOutlineError "Parent
    // must be expanded" unless every ancestor is expanded.
    void ExpandNode();
    // Hides the children (the item keeps its own place).
    void CollapseNode();
    // Every ancestor expanded: the item has a line of its own.
    bool IsShown() const;

private:
    friend class TCustomOutline;
    TOutlineNode(TCustomOutline& outline, TOutlineNode* parent, const QString& text);

    TCustomOutline& m_outline;
    TOutlineNode* m_parent;
    QString m_text;
    bool m_expanded = false;
    int m_index = 0;
    QTreeWidgetItem* m_item = nullptr;
    std::vector<std::unique_ptr<TOutlineNode>> m_children;
};

} // namespace ui
