/// Nodes that own other nodes and draw them in order, the last one on top.
#pragma once

#include "Engine/Display/Node.hpp"

#include <type_traits>
#include <vector>

namespace engine {

struct GroupOptions {
    float x = 0;
    float y = 0;
    std::string name = {};
};

class Group : public Node {
public:
    using Options = GroupOptions;

    Group() = default;
    explicit Group(const GroupOptions& options);
    Group(const Group&) = delete;
    Group& operator=(const Group&) = delete;
    ~Group() override;

    /// False: the children's origin sits at the group's position and `anchor` is ignored.
    /// True: the box around the children is anchored, as an image's is.
    bool anchorsChildren = false;

    /// Builds a node on top of the others: `add<Image>({.path = "a.png"})`, `add<Badge>(unit, 3)`.
    template <class T, class... Arguments>
    T& add(Arguments&&... arguments) {
        return adopt(std::make_unique<T>(std::forward<Arguments>(arguments)...));
    }
    template <class T>
    requires std::is_constructible_v<T, const typename T::Options&> T&
    add(const typename T::Options& options) {
        return adopt(std::make_unique<T>(options));
    }

    /// Takes over a node that was built outside the tree.
    template <class T>
    T& adopt(std::unique_ptr<T> node) {
        T& adopted = *node;
        attach(std::move(node), _children.size());
        return adopted;
    }

    /// Moves a node here from its group (or within this one), keeping its x and y. A removed node
    /// stays removed.
    void insert(Node& node) { insert(_children.size(), node); }
    /// As above, at a place in the order; 0 is the back.
    void insert(std::size_t index, Node& node);
    /// Removes every child.
    void clear();

    std::size_t childCount() const { return _children.size(); }
    Node& child(std::size_t index) const { return *_children.at(index); }
    /// A copy of the list, back to front, that may be walked while children are removed.
    std::vector<Node*> children() const;
    /// The place of a child in the order; `childCount()` for any other node.
    std::size_t indexOf(const Node& node) const;

    /// Visits every descendant, back to front, a group before its children.
    void walk(const std::function<void(Node&)>& visit) const;
    /// The frontmost descendant of that name, or null.
    Node* find(const std::string& wanted) const;

    using Node::asGroup;
    Group* asGroup() final { return this; }
    std::optional<Bounds> extent() const override;
    void draw(Painter& painter) override;
    /// A group is hit only through its children.
    bool covers(Vec2) const override { return false; }

protected:
    Vec2 pivot() const override { return anchorsChildren ? anchorPoint() : Vec2{}; }

private:
    friend class Node;

    void attach(std::unique_ptr<Node> node, std::size_t index);
    std::unique_ptr<Node> detach(Node& node);

    std::vector<std::unique_ptr<Node>> _children;
};

struct ContainerOptions {
    float x = 0;
    float y = 0;
    float width = 100;
    float height = 100;
    Vec2 anchor = anchors::center;
    std::string name = {};
};

/// A group that shows only what lies inside its box. The children's origin is the box's centre.
class Container : public Group {
public:
    using Options = ContainerOptions;

    explicit Container(const ContainerOptions& options);

    Size size;

    std::optional<Bounds> extent() const override { return Bounds::centered(size); }
    std::optional<Bounds> clipBounds() const override { return Bounds::centered(size); }

protected:
    Vec2 pivot() const override { return anchorPoint(); }
};

/// A container whose children are drawn on a transparent canvas of its own, which is then drawn as
/// one picture: a child with `Blend::erase` cuts a hole into those before it. The canvas is redrawn
/// only when they change.
class Snapshot : public Container {
public:
    using Container::Container;

    void draw(Painter& painter) override;

private:
    std::shared_ptr<Texture> _canvas;
};

} // namespace engine
