/*
 * Keeps a group's children as an ordered list of owning pointers, back to front. Changes to the
 * list go through attach() and detach(), which keep it in step with each child's _parent. Walking,
 * measuring and drawing follow that same order.
 */
#include "Engine/Display/Group.hpp"

#include "Engine/Render/Painter.hpp"

#include <algorithm>
#include <stdexcept>

namespace engine {

Group::Group(const GroupOptions& options) {
    moveTo({options.x, options.y});
    name = options.name;
}

Group::~Group() {
    endLifetime();
    // The newest first, as with members: it may refer to those that were there before it.
    while (!_children.empty())
        detach(*_children.back());
}

void Group::attach(std::unique_ptr<Node> node, std::size_t index) {
    Node& child = *node;
    child._parent = this;
    // The index is clamped because insert(node) takes the child count before detaching: in a group
    // of three, moving a child to the front asks for place 3 when only two are left, and gets 2.
    _children.insert(_children.begin() + std::ptrdiff_t(std::min(index, _children.size())),
                     std::move(node));
    // Without a parent, remove() could only retire the node; called again now, it moves it to the
    // engine's list.
    if (child.isRemoved())
        child.remove(); // It removed itself while it was being built.
    else if (isRemoved())
        child.retire();
}

std::unique_ptr<Node> Group::detach(Node& node) {
    // The node must be a child of this group: for any other, indexOf() gives the end, where there
    // is nothing to move.
    const auto place = _children.begin() + std::ptrdiff_t(indexOf(node));
    std::unique_ptr<Node> detached = std::move(*place);
    _children.erase(place);
    node._parent = nullptr;
    return detached;
}

void Group::insert(std::size_t index, Node& node) {
    if (node.isRemoved())
        return;
    if (!node._parent)
        throw std::logic_error("a node that no group owns must be adopted, not inserted");
    if (isWithin(node))
        throw std::logic_error("a group cannot be put inside itself");
    attach(node._parent->detach(node), index);
}

void Group::clear() {
    const std::vector<Node*> all = children();
    std::for_each(all.rbegin(), all.rend(), [](Node* child) { child->remove(); });
}

std::vector<Node*> Group::children() const {
    std::vector<Node*> all(_children.size());
    std::ranges::transform(_children, all.begin(), [](const auto& child) { return child.get(); });
    return all;
}

std::size_t Group::indexOf(const Node& node) const {
    for (std::size_t index = _children.size(); index-- > 0;)
        if (_children[index].get() == &node)
            return index;
    return _children.size();
}

void Group::walk(const std::function<void(Node&)>& visit) const {
    for (Node* child : children()) {
        // A visitor may remove() the node, which then lives on in the engine's list, but must not
        // destroy it: it is used again below.
        visit(*child);
        if (const Group* group = child->asGroup())
            group->walk(visit);
    }
}

Node* Group::find(const std::string& wanted) const {
    Node* found = nullptr;
    // Later matches overwrite earlier ones, so the frontmost is left at the end.
    walk([&](Node& node) {
        if (node.name == wanted)
            found = &node;
    });
    return found;
}

std::optional<Bounds> Group::extent() const {
    std::optional<Bounds> all;
    for (const auto& child : _children)
        if (const auto own = child->extent()) {
            const Bounds box = child->transform().apply(*own);
            all = all ? all->united(box) : box;
        }
    return all;
}

void Group::draw(Painter& painter) {
    for (const auto& child : _children)
        painter.node(*child);
}

Container::Container(const ContainerOptions& options)
    : Group({options.x, options.y, options.name}), size{options.width, options.height} {
    anchor = options.anchor;
}

void Snapshot::draw(Painter& painter) {
    if (!_canvas)
        _canvas = std::make_shared<Texture>();
    // Group::draw is named outright, as a plain draw() would call this function again.
    painter.offscreen(_canvas, localBounds(), [&] { Group::draw(painter); });
}

} // namespace engine
