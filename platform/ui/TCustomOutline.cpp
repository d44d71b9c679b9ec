/*
 * Keeps a tree of nodes beside the Qt tree widget that displays it. The nodes own the texts, the
 * expanded states and the structure; each Qt item carries its node's address and each node points
 * back to its item. Program calls change the widget with m_syncing set, so that its signals are
 * ignored, while user actions arrive by those same signals and are carried over into the nodes.
 * Indices and line numbers both come from m_order, which must be rebuilt after an item is added or
 * removed, before either is used again.
 */
#include "ui/TCustomOutline.h"

#include "os/DosPath.h"
#include "rtl/Exceptions.h"
#include "rtl/ShortString.h"
#include "rtl/TextCodec.h"
#include "rtl/TextFile.h"

#include <QHeaderView>
#include <QTreeWidget>

namespace ui {

namespace {

QTreeWidget* TreeOf(QWidget* widget)
{
    return static_cast<QTreeWidget*>(widget);
}

// Reads back the node address that AddUnder stored under Qt::UserRole. A null item, as when the
// tree has no current item, gives null.
TOutlineNode* NodeOfItem(const QTreeWidgetItem* item)
{
    return item ? reinterpret_cast<TOutlineNode*>(item->data(0, Qt::UserRole).value<quintptr>())
                : nullptr;
}

// The reader's line buffer: a line must fit with its terminating NUL.
constexpr qsizetype LineBufferSize = 4096;

} // namespace

// ---- TOutlineNode ----

TOutlineNode::TOutlineNode(TCustomOutline& outline, TOutlineNode* parent, const QString& text)
    : m_outline(outline), m_parent(parent), m_text(rtl::ShortString(text))
{
}

TOutlineNode::~TOutlineNode() = default;

void TOutlineNode::SetNodeText(const QString& text)
{
    m_text = rtl::ShortString(text);
    if (m_item) {
        // The old flag is put back rather than cleared, so a call made during another synchronised
        // change does not end that change's protection early.
        const bool syncing = m_outline.m_syncing;
        m_outline.m_syncing = true;
        m_item->setText(0, m_text);
        m_outline.m_syncing = syncing;
    }
}

int TOutlineNode::NodeLevel() const
{
    int level = 1;
    for (const TOutlineNode* p = m_parent; p; p = p->m_parent)
        ++level;
    return level;
}

// The result is a number in display order, not a position among the top-level items: with A
// holding B and C, followed by D, the answer for D is 4.
int TOutlineNode::TopAncestorIndex() const
{
    const TOutlineNode* top = this;
    while (top->m_parent)
        top = top->m_parent;
    return top->m_index;
}

// Only the ancestors count; a collapsed node is itself shown as long as everything above it is
// expanded.
bool TOutlineNode::IsShown() const
{
    for (const TOutlineNode* p = m_parent; p; p = p->m_parent)
        if (!p->m_expanded)
            return false;
    return true;
}

void TOutlineNode::ExpandNode()
{
    if (m_expanded)
        return;
    // An already expanded node has returned by now, even below a collapsed parent; only a real
    // change demands that the whole chain above is open.
    if (!IsShown())
        throw rtl::EOutlineError(QStringLiteral("Parent must be expanded"));
    m_expanded = true;
    m_outline.NodeExpandedChanged(*this);
}

void TOutlineNode::CollapseNode()
{
    if (!m_expanded)
        return;
    m_expanded = false;
    m_outline.NodeExpandedChanged(*this);
}

// ---- TCustomOutline ----

TCustomOutline::TCustomOutline(TWinControl* parent)
    : TWinControl(parent, new QTreeWidget(detail::ContainerOf(parent)))
{
    QTreeWidget* tree = TreeOf(Widget());
    tree->setColumnCount(1);
    tree->header()->hide();
    tree->setSelectionMode(QAbstractItemView::SingleSelection);
    tree->setUniformRowHeights(true);
    tree->setExpandsOnDoubleClick(false);
    // Qt emits these signals while the program's own call is still running, so testing m_syncing
    // on arrival separates program changes from the user's.
    QObject::connect(tree, &QTreeWidget::currentItemChanged, this, [this] {
        if (!m_syncing && !Dying())
            RunFromQt([this] { UserSelected(); });
    });
    QObject::connect(tree, &QTreeWidget::itemExpanded, this, [this](QTreeWidgetItem* item) {
        if (!m_syncing && !Dying())
            RunFromQt([this, item] { UserExpanded(item, true); });
    });
    QObject::connect(tree, &QTreeWidget::itemCollapsed, this, [this](QTreeWidgetItem* item) {
        if (!m_syncing && !Dying())
            RunFromQt([this, item] { UserExpanded(item, false); });
    });
    // Mouse events of a scroll area go to its viewport, not to the tree widget itself.
    WatchMouseOf(tree->viewport());
    SetBounds(0, 0, 121, 97);
}

TCustomOutline::~TCustomOutline()
{
    // The tree widget deletes its items itself.
    for (auto& node : m_top)
        TakeItemsOf(*node);
}

// Only forgets the pointers of a whole branch and deletes nothing. It is for items that the widget
// has deleted or is about to delete, so that no node keeps a dangling m_item.
void TCustomOutline::TakeItemsOf(TOutlineNode& node) noexcept
{
    node.m_item = nullptr;
    for (auto& child : node.m_children)
        TakeItemsOf(*child);
}

TOutlineNode* TCustomOutline::NodeOrNull(int index) const
{
    return index >= 1 && index <= NodeCount() ? m_order[std::size_t(index - 1)] : nullptr;
}

TOutlineNode* TCustomOutline::NodeAt(int index) const
{
    TOutlineNode* node = NodeOrNull(index);
    if (!node)
        throw rtl::EOutlineError(QStringLiteral("Invalid outline index"));
    return node;
}

int TCustomOutline::SelectedIndex() const
{
    return m_selected ? m_selected->m_index : 0;
}

// Walks the tree depth first with a stack of its own. Siblings are pushed in reverse so that the
// first one is popped first: A with children B and C, then D, gives A 1, B 2, C 3, D 4.
void TCustomOutline::Renumber()
{
    m_order.clear();
    std::vector<TOutlineNode*> stack;
    for (auto it = m_top.rbegin(); it != m_top.rend(); ++it)
        stack.push_back(it->get());
    while (!stack.empty()) {
        TOutlineNode* node = stack.back();
        stack.pop_back();
        m_order.push_back(node);
        node->m_index = int(m_order.size());
        for (auto it = node->m_children.rbegin(); it != node->m_children.rend(); ++it)
            stack.push_back(it->get());
    }
}

// Counts the shown nodes that come before this one in m_order, so collapsed branches take up no
// lines.
int TCustomOutline::LineOf(const TOutlineNode* node) const
{
    if (!node || !node->IsShown())
        return -1;
    int line = 0;
    for (const TOutlineNode* n : m_order) {
        if (n == node)
            return line;
        if (n->IsShown())
            ++line;
    }
    return -1;
}

TOutlineNode* TCustomOutline::NodeOnLine(int line) const
{
    // The count goes down only for shown nodes, because the && skips the decrement for hidden
    // ones. A line past the last shown one ends in null.
    for (TOutlineNode* n : m_order)
        if (n->IsShown() && line-- == 0)
            return n;
    return nullptr;
}

int TCustomOutline::ShownLineCount() const
{
    return int(std::count_if(m_order.begin(), m_order.end(),
                             [](const TOutlineNode* n) { return n->IsShown(); }));
}

void TCustomOutline::ShowSelection()
{
    QTreeWidget* tree = TreeOf(Widget());
    m_syncing = true;
    tree->setCurrentItem(m_selected ? m_selected->m_item : nullptr);
    m_syncing = false;
}

void TCustomOutline::Select(TOutlineNode* node, bool runClick)
{
    const bool otherLine = node != m_selected && LineOf(node) != LineOf(m_selected);
    m_selected = node;
    ShowSelection();
    if (runClick && otherLine)
        Fire(OnClick, this);
}

void TCustomOutline::SetSelectedIndex(int index)
{
    TOutlineNode* node = NodeAt(index);
    // The walk up always ends, since a top-level node has no ancestor that could hide it.
    while (!node->IsShown())
        node = node->m_parent;
    if (node == m_selected)
        return;
    const bool otherLine = LineOf(node) != LineOf(m_selected);
    m_selected = node;
    ShowSelection();
    if (otherLine)
        Fire(OnClick, this);
}

// Creates the node and its Qt item together and links them both ways. The node is held by a
// unique_ptr, so its address stays valid for the item and for m_order when the sibling list grows.
int TCustomOutline::AddUnder(TOutlineNode* parent, const QString& text)
{
    auto& siblings = parent ? parent->m_children : m_top;
    siblings.push_back(std::unique_ptr<TOutlineNode>(new TOutlineNode(*this, parent, text)));
    TOutlineNode* node = siblings.back().get();
    // The item shows the node's stored text, which has passed through ShortString, rather than the
    // argument.
    auto* item = new QTreeWidgetItem(QStringList{node->m_text});
    item->setData(0, Qt::UserRole, QVariant::fromValue(quintptr(node)));
    node->m_item = item;
    m_syncing = true;
    if (parent)
        parent->m_item->addChild(item);
    else
        TreeOf(Widget())->addTopLevelItem(item);
    m_syncing = false;
    // Needed before the return, which reads the new index, and because items behind the new one
    // have moved up.
    Renumber();
    // The first item of an empty outline takes the first line; no click, since no line changed.
    if (!m_selected) {
        m_selected = node;
        ShowSelection();
    }
    return node->m_index;
}

int TCustomOutline::AddNode(int index, const QString& text)
{
    // The parent is looked up, not the node itself, so the new item goes to the end of that
    // sibling list and not directly behind item index.
    TOutlineNode* parent = index == 0 ? nullptr : NodeAt(index)->m_parent;
    return AddUnder(parent, text);
}

int TCustomOutline::AddChildNode(int index, const QString& text)
{
    return AddUnder(index == 0 ? nullptr : NodeAt(index), text);
}

void TCustomOutline::DeleteNode(int index)
{
    TOutlineNode* node = NodeAt(index);
    bool selectedGoes = false;
    // The selection goes when the deleted node is the selected one or any of its ancestors.
    for (const TOutlineNode* s = m_selected; s; s = s->m_parent)
        selectedGoes = selectedGoes || s == node;
    // Has to be measured while the branch still exists, since the selected node may be destroyed
    // below.
    const int oldLine = LineOf(m_selected);

    m_syncing = true;
    delete node->m_item; // with the items below it
    TakeItemsOf(*node);
    auto& siblings = node->m_parent ? node->m_parent->m_children : m_top;
    if (selectedGoes)
        m_selected = nullptr;
    // Destroys the node with its whole branch; until Renumber runs, m_order still holds their old
    // addresses.
    siblings.erase(std::find_if(siblings.begin(), siblings.end(),
                                [node](const auto& n) { return n.get() == node; }));
    m_syncing = false;
    Renumber();

    if (!selectedGoes) {
        ShowSelection();
        return;
    }
    // The line stays where it was, on whatever item comes onto it.
    const int lines = ShownLineCount();
    if (lines == 0) {
        ShowSelection();
        return;
    }
    const int line = std::min(oldLine, lines - 1);
    m_selected = NodeOnLine(line);
    ShowSelection();
    if (line != oldLine)
        Fire(OnClick, this);
}

// Leaves the outline with no selection and does not run OnClick.
void TCustomOutline::ClearNodes()
{
    m_syncing = true;
    TreeOf(Widget())->clear();
    m_syncing = false;
    for (auto& node : m_top)
        TakeItemsOf(*node);
    m_selected = nullptr;
    m_top.clear();
    m_order.clear();
}

// Deeper nodes keep their expanded state, so a branch opened again looks as it did before.
void TCustomOutline::CollapseAll()
{
    for (auto& node : m_top)
        node->CollapseNode();
}

// Common end of program and user changes: brings the Qt item in line with the node, then repairs
// the selection without running OnClick.
void TCustomOutline::NodeExpandedChanged(TOutlineNode& node)
{
    m_syncing = true;
    if (node.m_item)
        node.m_item->setExpanded(node.m_expanded);
    m_syncing = false;
    // A collapsed branch takes the selection from a hidden line onto its own.
    if (m_selected && !m_selected->IsShown()) {
        TOutlineNode* shown = m_selected;
        while (!shown->IsShown())
            shown = shown->m_parent;
        m_selected = shown;
    }
    ShowSelection();
}

void TCustomOutline::UserSelected()
{
    TOutlineNode* node = NodeOfItem(TreeOf(Widget())->currentItem());
    // A current item that is already selected in the nodes is no change and runs no click.
    if (!node || node == m_selected)
        return;
    m_selected = node;
    Fire(OnClick, this);
}

void TCustomOutline::UserExpanded(QTreeWidgetItem* item, bool expanded)
{
    if (TOutlineNode* node = NodeOfItem(item)) {
        node->m_expanded = expanded;
        NodeExpandedChanged(*node);
    }
}

// Rebuilds the outline line by line, hanging each item below the last one or one of its ancestors.
// The old items go first, so an exception leaves the items of the lines read before it.
void TCustomOutline::LoadOutlineBytes(const QByteArray& bytes)
{
    ClearNodes();
    const QByteArray data = rtl::TextPart(bytes, true);
    TOutlineNode* last = nullptr;
    int lastLevel = 0;
    qsizetype start = 0;
    while (start < data.size()) {
        qsizetype end = start;
        while (end < data.size() && data[end] != '\r' && data[end] != '\n')
            ++end;
        const QByteArray line = data.mid(start, end - start);
        start = end;
        // CR LF counts as one line end, and so does a lone CR or a lone LF.
        if (start < data.size() && data[start] == '\r')
            ++start;
        if (start < data.size() && data[start] == '\n')
            ++start;
        if (line.size() >= LineBufferSize)
            throw rtl::EOutlineError(QStringLiteral("Line too long"));
        int level = 1;
        qsizetype at = 0;
        while (at < line.size() && (line[at] == '\t' || line[at] == ' ')) {
            ++level;
            ++at;
        }
        // A line may go only one level deeper than the one before it; lastLevel starts at 0, so
        // the first line must be at level 1.
        if (level > lastLevel + 1)
            throw rtl::EOutlineError(QStringLiteral("File load error"));
        TOutlineNode* parent = last;
        // Climbs from the last item to the new one's parent. After a level 3 item, a level 2 line
        // takes two steps up, to the level 1 item; a level 4 line takes none and becomes a child
        // of the last item.
        for (int l = lastLevel; parent && l >= level; --l)
            parent = parent->m_parent;
        const int added = AddUnder(parent, rtl::DecodeText(line.mid(at)));
        last = NodeAt(added);
        lastLevel = level;
    }
}

QByteArray TCustomOutline::OutlineBytes() const
{
    QByteArray bytes;
    // Walks m_order whether nodes are shown or not, so items in collapsed branches are written
    // too.
    for (const TOutlineNode* node : m_order) {
        bytes += QByteArray(node->NodeLevel() - 1, '\t');
        bytes += node->m_text.toUtf8();
        bytes += "\r\n";
    }
    return bytes;
}

void TCustomOutline::LoadOutlineFile(const QString& fileName)
{
    LoadOutlineBytes(rtl::ReadFileBytes(os::HostPathOf(fileName), fileName));
}

void TCustomOutline::SaveOutlineFile(const QString& fileName) const
{
    rtl::WriteFileBytes(os::HostPathOf(fileName), fileName, OutlineBytes());
}

} // namespace ui
