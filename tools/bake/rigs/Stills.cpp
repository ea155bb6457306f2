/*
 * Turns a posed rig back into vector art and hangs it into an element of a picture. drawFigureInto
 * looks up the figure, has poseOf read the pose, and lets posedParts wrap the picture of each slot
 * that shows in a group with its own matrix. The whole drawing is then scaled into a frame,
 * shifted so that a bone lies on the origin, or left in place. All of this placing is done in
 * drawn units, not in the skeleton's scale.
 */
#include "bake/rigs/Stills.hpp"

#include "bake/art/Bitmap.hpp"

#include <fmt/format.h>

#include <algorithm>

namespace bake {
namespace {

using engine::Bounds;
using engine::Transform;
using engine::Vec2;
using engine::rig::findNamed;
using engine::rig::Pose;

// Returns a reference into the list itself, not to a copy; focusing relies on that to work out an
// index.
template <typename T>
const T& named(const std::vector<T>& list, const std::string& name, std::string_view kind) {
    if (const T* found = findNamed(list, name))
        return *found;
    throw std::runtime_error(fmt::format("the figure has no {} \"{}\"", kind, name));
}

// Wraps the content in a new group, so a transform that it already carries still applies inside
// this one.
Element transformed(Element content, const Transform& t) {
    const std::string matrix = fmt::format("matrix({:.4f} {:.4f} {:.4f} {:.4f} {:.2f} {:.2f})", t.a,
                                           t.b, t.c, t.d, t.tx, t.ty);
    return {.name = "g", .attributes = {{"transform", matrix}}, .children = {std::move(content)}};
}

/// The parts in their places, in the units in which they were drawn.
Element posedParts(const Figure& figure, const Pose& pose, const Element& request) {
    const auto& skeleton = figure.skeleton;
    const auto* skin = request.has("data-skin")
                           ? &named(skeleton.skins, request.get("data-skin"), "skin")
                           : nullptr;
    const std::vector<std::string> omitted = words(request.get("data-omit"));
    // Poses are in the skeleton's scale, and this undoes it: at a scale of 0.5, an offset of 10
    // becomes 20.
    const Transform toUnits = Transform::of({}, 0, Vec2{1, 1} / skeleton.scale);

    Element parts{.name = "g", .attributes = {{"color", request.get("color", figure.color)}}};
    for (int slot = 0; slot < std::ssize(skeleton.slots); ++slot) {
        const auto region = pose.slotRegion(slot);
        if (!region || matchesAny(omitted, skeleton.slots[slot].name))
            continue;
        // A skin swaps pictures by index: its regions map the pose's region to the picture shown
        // instead.
        Element& part = parts.children.emplace_back(
            transformed(figure.pictures[skin ? skin->regions[*region] : *region],
                        toUnits * pose.slotTransform(slot)));
        if (pose.slotAlpha(slot) < 1)
            part.attributes["opacity"] = fmt::format("{:.3f}", pose.slotAlpha(slot));
        if (skeleton.slots[slot].isAdditive)
            part.attributes["style"] = "mix-blend-mode:screen";
    }
    return parts;
}

/// The box round what is solid in a drawing; halos may spill over it.
Bounds solidBox(const Element& drawing, const Cache& cache) {
    constexpr float density = 0.4f;
    constexpr unsigned solidAlpha = 128;
    // The edges are cached as whole pixels in text, under the drawing's XML, so an unchanged
    // drawing is not rendered again.
    const Products edges = cache.fetch(Cache::keyOf("box " + drawing.toXml()), [&] {
        const Cutout sketch = Cutout::render(drawing, density);
        const PixelBox box = sketch.bitmap.inkBox(solidAlpha);
        if (box.width == 0)
            throw std::runtime_error("the figure has nothing solid to fit");
        const int left = sketch.left + box.x;
        const int top = sketch.top + box.y;
        return Products{std::to_string(left), std::to_string(top), std::to_string(left + box.width),
                        std::to_string(top + box.height)};
    });
    // Back from pixels to units: at 0.4 pixels to the unit, pixel 10 lies at 25.
    const auto edge = [&](std::size_t index) { return toNumber(edges.at(index)) / density; };
    return {edge(0), edge(1), edge(2), edge(3)};
}

/// Makes `box` as large as fits "x y width height", centred on its lower edge.
Transform fitting(const Bounds& box, const std::string& frame) {
    const std::vector<std::string> numbers = words(frame);
    if (numbers.size() != 4)
        throw std::runtime_error("data-fit takes x, y, width and height");
    const Vec2 size{toNumber(numbers[2]), toNumber(numbers[3])};
    const Vec2 foot{toNumber(numbers[0]) + size.x / 2, toNumber(numbers[1]) + size.y};
    // The tighter side decides. A box of 50 by 50 in the frame "0 0 100 200" could grow 2 or 4
    // times, so it grows 2 times and stands on the point (50, 200).
    const float scale = std::min(size.x / box.width(), size.y / box.height());
    return Transform::of(foot - box.pointAt(engine::anchors::bottom) * scale, 0, {scale, scale});
}

// Moves the bone's origin to (0, 0). With a scale of 0.5, a bone at (30, -60) gives a shift of
// (-60, 120).
Transform focusing(const Figure& figure, const Pose& pose, const std::string& bone) {
    const auto& bones = figure.skeleton.bones;
    const auto index = static_cast<int>(&named(bones, bone, "bone") - bones.data());
    return Transform::of(pose.boneTransform(index).apply(Vec2{}) / -figure.skeleton.scale);
}

} // namespace

Pose poseOf(const engine::rig::Skeleton& skeleton, const std::string& pose) {
    const std::vector<std::string> parts = words(pose);
    if (parts.empty())
        return Pose(skeleton);
    // "attack1 40" becomes 0.4 of the animation; without a number it is the start.
    const float percent = parts.size() > 1 ? toNumber(parts[1]) : 0;
    return {skeleton, named(skeleton.animations, parts[0], "animation"), percent / 100};
}

void drawFigureInto(Element& element, const std::string& sheet, FigureLibrary& figures,
                    const Cache& cache) {
    const std::string name = element.get("data-figure");
    const Figure& figure = figures.figure(name == "self" ? between(sheet, "rigs/", ".svg") : name);
    const Pose pose = poseOf(figure.skeleton, element.get("data-pose"));

    std::string mark = "figure-" + figure.name;
    // Taking unsigned char matters, since std::isalnum is undefined for negative values.
    std::replace_if(
        mark.begin(), mark.end(), [](unsigned char c) { return std::isalnum(c) == 0; }, '-');
    Element drawing = figure.scope.isolated(posedParts(figure, pose, element), mark);

    Transform placement;
    // The frame wins if both attributes are present. The box must be measured before the drawing
    // is moved away below.
    if (element.has("data-fit"))
        placement = fitting(solidBox(drawing, cache), element.get("data-fit"));
    else if (element.has("data-focus"))
        placement = focusing(figure, pose, element.get("data-focus"));
    element.children.push_back(transformed(std::move(drawing), placement));
}

} // namespace bake
