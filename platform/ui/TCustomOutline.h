#pragma once
// An outline: a tree of text items shown one a line, numbered from 1 in display order (each item
// before its children, depth first). The selection is one of the shown lines; it is empty only
// when the outline is. Setting the selection to an item on another line runs OnClick, as a click
// or a key that moves the selection does. Errors are EOutlineError ("Invalid outline index",
// "Parent must be expanded", "File load error", "Line too long").
#include "ui/TOutlineNode.h"
#include "ui/TWinControl.h"

#include <vector>

namespace ui {

class TCustomOutline : public TWinControl {
public:
    explicit TCustomOutline(TWinControl* parent);
    ~TCustomOutline() override;

    int NodeCount() const { return int(m_order.size()); }
    // 0 for an empty outline, else the selected item's index.
    int SelectedIndex() const;
    // An item on a hidden line selects its nearest shown ancestor; another line than the
    // selected one runs OnClick before this returns.
    void SetSelectedIndex(int index);
    // Raises "Invalid outline index" for an index outside 1 .. NodeCount.
    TOutlineNode* NodeAt(int index) const;

    // A new item as the last sibling of item index (0: the end of the top level); returns its
    // index. Items behind it move one index up.
    int AddNode(int index, const QString& text);
    // A new item as the last child of item index (0: the end of the top level).
    int AddChildNode(int index, const QString& text);
    // Removes the item with its sub-items. When the selected item goes, the item that comes
    // onto its line is selected (the last line when it was the last); OnClick runs when that is
    // another line.
    void DeleteNode(int index);
    void ClearNodes();
    // Collapses every top-level item.
    void CollapseAll();

    QString ItemSeparator() const { return m_itemSeparator; }
    void SetItemSeparator(const QString& separator) { m_itemSeparator = separator; }

    // The outline file: one item a line, depth first, (level - 1) TABs before the text, CR LF
    // after it. Loading takes each leading TAB or blank as one level and ends at Ctrl-Z or NUL.
    void LoadOutlineFile(const QString& fileName);
    void SaveOutlineFile(const QString& fileName) const;
    // The same rules on bytes, for the file functions and their tests.
    void LoadOutlineBytes(const QByteArray& bytes);
    QByteArray OutlineBytes() const;

protected:
    bool ClicksOnMouseRelease() const override { return false; }

private:
    friend class TOutlineNode;

    TOutlineNode* NodeOrNull(int index) const;
    int AddUnder(TOutlineNode* parent, const QString& text);
    void Renumber();
    // The line (0-based, among shown items) of a node; -1 for none.
    int LineOf(const TOutlineNode* node) const;
    TOutlineNode* NodeOnLine(int line) const;
    int ShownLineCount() const;
    void Select(TOutlineNode* node, bool runClick);
    void ShowSelection();
    void NodeExpandedChanged(TOutlineNode& node);
    void UserSelected();
    void UserExpanded(QTreeWidgetItem* item, bool expanded);
    void TakeItemsOf(TOutlineNode& node) noexcept;

    std::vector<std::unique_ptr<TOutlineNode>> m_top;
    // Every item in display order; m_order[i] has index i + 1.
    std::vector<TOutlineNode*> m_order;
    TOutlineNode* m_selected = nullptr;
    QString m_itemSeparator = QStringLiteral("\\");
    bool m_syncing = false;
};

} // namespace ui
