/// The group that a builder puts its widget into, and the display names that all screens use.
#pragma once

#include "Engine/Display/Group.hpp"
#include "Engine/Display/Shapes.hpp"
#include "Engine/Display/Text.hpp"
#include "Utils/Common.hpp"
#include "Utils/Constants.hpp"

namespace orbivane {

using engine::Blend;
using engine::Bounds;
using engine::Easing;
using engine::Group;
using engine::Image;
using engine::Node;
using engine::Rectangle;
using engine::TextAlign;
using engine::Touch;
using engine::Vec2;
namespace anchors = engine::anchors;
namespace colors = engine::colors;

namespace ui {

/// Lets `.group =` take a reference, a pointer or a handle.
class Parent {
public:
    Parent() = default;
    Parent(Group& group) : _group(&group) {}
    Parent(Group* group) : _group(group) {}
    template <std::derived_from<Group> T>
    Parent(const Handle<T>& group) : _group(group.get()) {}

    /// These throw `std::logic_error` when the options named no group.
    Group& operator*() const;
    Group* operator->() const { return &**this; }

private:
    Group* _group = nullptr;
};

} // namespace ui
} // namespace orbivane
