/*
 * Turns a plan, in which everything is known by name, into a skeleton whose parts refer to each
 * other by index. Bones are made first, then slots, reaches, skins and animations, because each
 * step looks up what earlier ones have added. Slots and skins also fill the figure's list of
 * pictures, through one shared step that gives equal pictures the same region. Curves are read
 * against the finished rest pose, so animations come last. A name that cannot be found throws, and
 * locate ties the steps to their place in the source.
 */
#include "bake/rigs/Assembly.hpp"

#include "bake/rigs/Curve.hpp"

#include <fmt/format.h>

#include <algorithm>

namespace bake {
namespace {

using namespace engine::rig;
using Kind = CurveBasis::Kind;

// One word of a plan may drive several properties, which then all get the same curve. The kind
// tells how written numbers relate to the rest pose.
struct BoneProperty {
    std::vector<Property> properties;
    Kind kind;
};

// A turn of 10 on a bone resting at 5 gives 15, a width of 1.5 on a rest of 2 gives 3, and a fade
// of 0.5 is 0.5 whatever the rest.
const std::map<std::string, BoneProperty> boneProperties = {
    {"x", {{Property::x}, Kind::offset}},
    {"y", {{Property::y}, Kind::offset}},
    {"turn", {{Property::rotation}, Kind::offset}},
    {"width", {{Property::xScale}, Kind::factor}},
    {"height", {{Property::yScale}, Kind::factor}},
    {"size", {{Property::xScale, Property::yScale}, Kind::factor}},
    {"fade", {{Property::alpha}, Kind::absolute}},
};

// Found by pointer distance from the start of the list, so findNamed must return an element of
// that very vector. Throws for an unknown name and does not return -1; the kind serves the
// message.
template <typename T>
int indexOf(const std::vector<T>& list, const std::string& name, std::string_view kind) {
    if (const T* found = findNamed(list, name))
        return static_cast<int>(found - list.data());
    throw std::runtime_error(fmt::format("there is no {} \"{}\"", kind, name));
}

// Position, size and turn fall back separately, first to the twin and then to a default. A bone
// that sets just its position to 3, 4 and has a twin turned by 30 gets that position, that turn
// and a size of 1, 1.
BonePose toPose(const Placement& own, const Placement& twin = {}) {
    const engine::Vec2 position = own.position.value_or(twin.position.value_or(engine::Vec2{}));
    const engine::Vec2 size = own.size.value_or(twin.size.value_or(engine::Vec2{1, 1}));
    return {position.x, position.y, own.turn.value_or(twin.turn.value_or(0)), size.x, size.y};
}

// Works directly on the figure and keeps references to it and to the plan, so both must outlive
// it.
class Assembler {
public:
    Assembler(const Plan& plan, Figure& figure)
        : _plan(plan), _figure(figure), _skeleton(figure.skeleton) {}

    void run() {
        _skeleton.scale = _plan.scale;
        for (const BonePlan& bone : _plan.bones)
            addBone(bone, 0);
        for (const SlotPlan& slot : _plan.slots)
            locate(slot.place, [&] { addSlot(slot); });
        for (const ReachPlan& reach : _plan.reaches)
            locate(reach.place, [&] { addReach(reach); });
        // A copy, because adding skins appends to the figure's pictures. Each skin must be made
        // from the plain ones, not from those of the skins before it.
        const std::vector<Element> plainPictures = _figure.pictures;
        for (const SkinPlan& skin : _plan.skins)
            addSkin(skin, plainPictures);
        for (const AnimationPlan& animation : _plan.animations)
            addAnimation(animation);
    }

private:
    int boneIndex(const std::string& name) const { return indexOf(_skeleton.bones, name, "bone"); }

    // Searches the plan, so it also finds bones that are not in the skeleton yet, unlike
    // boneIndex.
    const BonePlan& bonePlan(const std::string& name) const {
        return _plan.bones[indexOf(_plan.bones, name, "bone")];
    }

    /// Adds its ancestors first.
    void addBone(const BonePlan& bone, std::size_t depth) {
        // The bone may be there already as the ancestor of an earlier one. Since parents go in
        // first, a parent's index is lower than its child's, and the first bone has no parent.
        if (findNamed(_skeleton.bones, bone.name))
            return;
        locate(bone.place, [&] {
            // Without a loop, a plan of three bones never gets deeper than 2. A depth above the
            // number of bones therefore proves a loop, and stops the recursion.
            if (depth > _plan.bones.size())
                throw std::runtime_error(fmt::format("\"{}\" is its own ancestor", bone.name));
            if (!bone.parent.empty())
                addBone(bonePlan(bone.parent), depth + 1);
            // Read from the plan, so the twin may come later in the order. A twin's own twin is
            // not consulted.
            const Placement twin = bone.twin.empty() ? Placement{} : bonePlan(bone.twin).placement;
            _skeleton.bones.push_back({.name = bone.name,
                                       .parent = bone.parent.empty() ? -1 : boneIndex(bone.parent),
                                       .rest = toPose(bone.placement, twin),
                                       .isRigid = bone.isRigid});
        });
    }

    // Drawings from a kit do not count here, though a slot that names such an id outright can
    // still find it.
    bool drawsItself(const std::string& id) const {
        const auto& drawings = _figure.scope.drawings();
        return std::any_of(drawings.begin(), drawings.end(), [&](const Drawing* drawing) {
            return !drawing->isKit() && drawing->byId.contains(id);
        });
    }

    // The first rule that applies wins: an emptied slot, pictures named outright, a drawing with
    // the slot's own name, the twin's pictures, and last an optional slot that may stay bare.
    std::vector<std::string> pictureIds(const SlotPlan& slot) const {
        if (slot.isEmpty)
            return {};
        if (!slot.pictures.empty())
            return slot.pictures;
        if (drawsItself(slot.name))
            return {slot.name};
        // A twin that has a twin itself is passed over, so this goes one step at most and two
        // slots that name each other cannot recurse for ever. If the twin has no picture either,
        // the error names the twin.
        if (const SlotPlan* twin = findNamed(_plan.slots, slot.twin); twin && twin->twin.empty())
            return pictureIds(*twin);
        if (slot.isOptional)
            return {};
        throw std::runtime_error(
            fmt::format(R"(draw a part with the id "{0}", or say "omit {0}")", slot.name));
    }

    /// Equal pictures share a region.
    int regionOf(Element picture) {
        // The picture's whole XML is the key, so drawings that differ just in colour or class get
        // separate regions. The size of the list is the index the new picture will have, so it
        // must be appended at once.
        const auto [entry, isNew] = _regions.emplace(picture.toXml(), std::ssize(_figure.pictures));
        if (isNew)
            _figure.pictures.push_back(std::move(picture));
        return entry->second;
    }

    void addSlot(const SlotPlan& plan) {
        Slot slot{.name = plan.name,
                  .bone = boneIndex(plan.bone),
                  .placement = toPose(plan.placement).transform(),
                  .alpha = plan.alpha,
                  .isAdditive = plan.isAdditive};
        for (const std::string& id : pictureIds(plan)) {
            // Checked here so that a wrong id is reported at the slot's line.
            if (!_figure.scope.find(id))
                throw std::runtime_error(fmt::format("nothing has the id \"{}\"", id));
            Element picture{.name = "use", .attributes = {{"href", '#' + id}}};
            if (!plan.cssClass.empty())
                picture.attributes["class"] = plan.cssClass;
            if (!plan.color.empty())
                picture.attributes["color"] = plan.color;
            if (plan.isSoft)
                picture.attributes[softMark] = "true";
            slot.pictures.push_back(regionOf(std::move(picture)));
        }
        _skeleton.slots.push_back(std::move(slot));
    }

    void addReach(const ReachPlan& reach) {
        // Looked up before the test for a target, so that a misspelt bone is reported even when
        // the reach is switched off.
        const int end = boneIndex(reach.name);
        if (reach.target.empty())
            return;
        // Index 0 is a bone without a parent, and -1 means none. In a chain of bones 0, 1, 2 and
        // 3, bone 3 can reach, as 2 and 1 lie between it and the root. Bone 2 cannot, because the
        // parent of 1 is 0.
        const int lower = _skeleton.bones[end].parent;
        if (lower <= 0 || _skeleton.bones[lower].parent <= 0)
            throw std::runtime_error("a bone that reaches needs two bones between it and the root");
        _skeleton.reaches.push_back({end, boneIndex(reach.target)});
    }

    // Gives the skin one region for each plain picture, in the same order, so that a region of the
    // skin stands in for the plain region of the same index.
    void addSkin(const SkinPlan& plan, const std::vector<Element>& plainPictures) {
        Skin skin{.name = plan.name};
        for (Element picture : plainPictures) {
            // For the picture "#arm" and a skin named "gold" this looks for "arm--gold". Where
            // there is no such drawing, the plain one stays.
            const std::string own = picture.get("href").substr(1) + "--" + plan.name;
            if (_figure.scope.find(own))
                picture.attributes["href"] = '#' + own;
            // emplace leaves an existing colour alone, so the colour given by a slot wins over the
            // skin's.
            if (!plan.color.empty())
                picture.attributes.emplace("color", plan.color);
            skin.regions.push_back(regionOf(std::move(picture)));
        }
        _skeleton.skins.push_back(std::move(skin));
    }

    // An alias contributes just its name. Length, tracks and direction come from the animation at
    // the end of the chain.
    void addAnimation(const AnimationPlan& named) {
        const AnimationPlan* plan = &named;
        // Each aliasOf must name an animation of the plan, and aliases must not form a circle.
        while (!plan->aliasOf.empty())
            plan = findNamed(_plan.animations, plan->aliasOf);
        Animation animation{.name = named.name, .length = plan->length};
        for (const TrackPlan& track : plan->tracks)
            locate(track.place, [&] { addTracks(track, animation.tracks); });
        // Reversed after all tracks are read, since reverse works on finished keys.
        if (plan->isReversed)
            std::for_each(animation.tracks.begin(), animation.tracks.end(), reverse);
        _skeleton.animations.push_back(std::move(animation));
    }

    // Adds one track for each property the plan's word drives, so "size" adds two with equal keys
    // but each measured from its own rest.
    void addTracks(const TrackPlan& plan, std::vector<Track>& tracks) const {
        const auto add = [&](Property property, int target, const CurveBasis& basis) {
            Track& track = tracks.emplace_back(readCurve(plan.words, basis));
            track.property = property;
            track.target = target;
        };
        if (const auto found = boneProperties.find(plan.property); found != boneProperties.end()) {
            const int bone = boneIndex(plan.target);
            BonePose rest = _skeleton.bones[bone].rest;
            for (const Property property : found->second.properties)
                add(property, bone, {found->second.kind, rest[property]});
        } else if (plan.property == "alpha") {
            const int slot = indexOf(_skeleton.slots, plan.target, "slot");
            // The slot's own alpha is the rest value, from which a track starts if its first key
            // comes later than 0.
            add(Property::slotAlpha, slot, {Kind::absolute, _skeleton.slots[slot].alpha});
        } else if (plan.property == "show") {
            add(Property::picture, indexOf(_skeleton.slots, plan.target, "slot"), {Kind::index});
        } else if (plan.property == "hold") {
            // A figure may have switched off a reach that its plan's animations loosen.
            const int end = boneIndex(plan.target);
            // The track's target is the index of the reach, not of the bone. A rest of 1 makes a
            // track with a late first key begin fully held. If no reach ends at this bone, nothing
            // is added and nothing is reported.
            for (int reach = 0; reach < std::ssize(_skeleton.reaches); ++reach) {
                if (_skeleton.reaches[reach].end == end)
                    add(Property::hold, reach, {Kind::absolute, 1});
            }
        } else {
            throw std::runtime_error(fmt::format("nothing can move \"{}\"", plan.property));
        }
    }

    const Plan& _plan;
    Figure& _figure;
    Skeleton& _skeleton;
    std::map<std::string, int> _regions;
};

} // namespace

// The figure's scope must be set before this call, because slots and skins look their drawings up
// in it.
void assemble(const Plan& plan, Figure& figure) {
    figure.targets = plan.targets;
    figure.density = plan.density;
    Assembler(plan, figure).run();
}

} // namespace bake
