#include "Engine/Display/Covering.hpp"

#include "Engine/Display/Text.hpp"
#include "Engine/Display/Texture.hpp"
#include "Engine/Engine.hpp"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <map>
#include <unordered_map>

namespace engine {
namespace {

/// From this opacity on, what lies below is hard to read: a window's soft shadow is fainter.
constexpr float hidingOpacity = 0.5f;
/// Over a control's face even a ghost counts, as a figure faded out that still seems to stand on a
/// square of a board.
constexpr float ghostOpacity = 0.15f;
/// Points at each edge of a text's line that something may touch, as a frame's rim meets a
/// caption's line gap.
constexpr float edgeAllowance = 2;
/// The share of a text's line above and below its letters that another line may touch.
constexpr float lineMargin = 0.15f;
/// Points at each edge of a control that a neighbour's rim may touch without hiding what it is.
constexpr float controlEdgeAllowance = 6;
/// A little further in than the allowance, so that what ends exactly there only touches.
constexpr float beyondTouch = 0.5f;
/// Points between the places at which a box is looked at.
constexpr float sampleSpacing = 3;
/// Beyond this many places across or down a box is looked at more sparsely.
constexpr int mostSamplesAcross = 32;

/// The nodes that are shown, in the order that they are drawn, each with its place in it.
struct DrawOrder {
    std::vector<const Node*> nodes;
    std::unordered_map<const Node*, std::size_t> places;

    explicit DrawOrder(const Group& stage) {
        stage.walk([this](const Node& node) {
            if (!node.isShown())
                return;
            places.emplace(&node, nodes.size());
            nodes.push_back(&node);
        });
    }
};

bool spansScreen(const Bounds& box) {
    const Bounds screen = Engine::current().screen().grown(-1);
    return box.contains({screen.left, screen.top}) && box.contains({screen.right, screen.bottom});
}

/// Where the last veil that spans the screen and keeps the touches lies in the order; 0 if none.
std::size_t topLayer(const DrawOrder& order) {
    std::size_t first = 0;
    for (std::size_t place = 0; place < order.nodes.size(); ++place) {
        const Node& node = *order.nodes[place];
        if (node.blocksTouches && spansScreen(node.stageBounds()))
            first = place;
    }
    return first;
}

/// A node left at `normal` takes the blend of its group.
Blend blendOnStage(const Node& node) {
    for (const Node* above = &node; above; above = above->parent())
        if (above->blend != Blend::normal)
            return above->blend;
    return Blend::normal;
}

/// Light that adds to what lies below, and a hole cut into a snapshot, hide nothing.
bool hidesNothing(const Node& node) {
    const Blend blend = blendOnStage(node);
    return blend == Blend::add || blend == Blend::screen || blend == Blend::erase;
}

float alphaOnStage(const Node& node) {
    float alpha = 1;
    for (const Node* above = &node; above; above = above->parent())
        alpha *= above->alpha;
    return alpha;
}

/// Something drawn above, ready to be asked at many places.
struct Cover {
    const Node* node = nullptr;
    Bounds seen;
    Transform toLocal;
    float alpha = 1;
    /// What cuts holes into it later on the canvas of its snapshot, as a guide's window does.
    std::vector<Cover> holes = {};

    float opacityAt(Vec2 onStage) const {
        if (!seen.contains(onStage))
            return 0;
        const Vec2 local = toLocal.apply(onStage);
        float opacity = alpha * node->opacityAt(local);
        if (const Mask* mask = node->mask(); mask && opacity > 0) {
            const Vec2 inMask = mask->transform().inverted().apply(local);
            const Bounds box = mask->bounds();
            opacity *= mask->texture->opacityAt(inMask - Vec2{box.left, box.top});
        }
        for (const Cover& hole : holes)
            opacity *= 1 - hole.opacityAt(onStage);
        return opacity;
    }
};

Cover coverOf(const Node& node, const Bounds& seen) {
    return {&node, seen, node.stageTransform().inverted(), alphaOnStage(node)};
}

/// As `coverOf`, with the holes that later parts of its snapshot cut into it.
Cover coverOf(const DrawOrder& order, const Node& node, const Bounds& seen) {
    Cover cover = coverOf(node, seen);
    const Node* canvas = node.parent();
    while (canvas && !dynamic_cast<const Snapshot*>(canvas))
        canvas = canvas->parent();
    if (!canvas)
        return cover;
    for (std::size_t place = order.places.at(&node) + 1;
         place < order.nodes.size() && order.nodes[place]->isWithin(*canvas); ++place)
        if (const Node& part = *order.nodes[place]; blendOnStage(part) == Blend::erase)
            if (const auto box = part.visibleBounds())
                cover.holes.push_back(coverOf(part, *box));
    return cover;
}

/// The places of the stage at which a node is looked at: on its lines or its box, inside what of
/// it is in sight, away from its edges.
std::vector<Vec2> samplesOf(const Node& node, const Bounds& seen) {
    const auto* text = dynamic_cast<const Text*>(&node);
    const std::vector<Bounds> boxes = text ? text->lineBoxes() : std::vector{node.localBounds()};
    const Transform toStage = node.stageTransform();
    const float magnification = std::max(toStage.magnification(), 1e-3f);
    const float allowance = (text ? edgeAllowance : controlEdgeAllowance) + beyondTouch;
    const float inset = allowance / magnification;
    const Bounds inSight = seen.grown(-allowance);
    std::vector<Vec2> samples;
    for (const Bounds& whole : boxes) {
        // A font's line holds room above its capitals and below its descenders.
        const float lineRoom = text ? lineMargin * whole.height() : 0;
        const Bounds box{whole.left + inset, whole.top + std::max(inset, lineRoom),
                         whole.right - inset, whole.bottom - std::max(inset, lineRoom)};
        if (!box.hasArea())
            continue;
        const auto countAlong = [&](float length) {
            return std::clamp(int(length * magnification / sampleSpacing) + 1, 2,
                              mostSamplesAcross);
        };
        const int across = countAlong(box.width());
        const int down = countAlong(box.height());
        for (int row = 0; row < down; ++row)
            for (int column = 0; column < across; ++column) {
                const Vec2 share{float(column) / float(across - 1), float(row) / float(down - 1)};
                const Vec2 local = box.pointAt(share);
                const Vec2 onStage = toStage.apply(local);
                if (inSight.contains(onStage) && (text || node.asGroup() || node.covers(local)))
                    samples.push_back(onStage);
            }
    }
    return samples;
}

/// The nearest control that holds the text, or the text itself.
const Node& ownerOfText(const Node& text) {
    for (const Node* above = &text; above; above = above->parent())
        if (above->isTouchable())
            return *above;
    return text;
}

float opacityOfOwnDrawing(const Node& node, Vec2 onStage) {
    float most = 0;
    const auto ask = [&](const Node& part) {
        if (part.isShown() && !hidesNothing(part))
            most = std::max(most, coverOf(part, part.stageBounds()).opacityAt(onStage));
    };
    ask(node);
    if (const Group* group = node.asGroup())
        group->walk(ask);
    return most;
}

/// A control is looked at where it draws itself. One that draws nothing of its own, as a bare
/// touch area, has its group's pictures for a face, and is looked at where they lie on it; one
/// without a face, or with a faint one, as a square of a board that is not marked, is not looked
/// at.
const Node& ownerOfControl(const Node& control, std::vector<Vec2>& samples) {
    const auto keepWhereDrawn = [&samples](const Node& face) {
        std::vector<Vec2> drawn;
        std::ranges::copy_if(samples, std::back_inserter(drawn), [&](Vec2 sample) {
            return opacityOfOwnDrawing(face, sample) >= hidingOpacity;
        });
        return drawn;
    };
    if (std::vector<Vec2> drawn = keepWhereDrawn(control); !drawn.empty() || !control.parent()) {
        samples = std::move(drawn);
        return control;
    }
    samples = keepWhereDrawn(*control.parent());
    return *control.parent();
}

bool showsSameWords(const Node& first, const Node& second) {
    const auto* one = dynamic_cast<const Text*>(&first);
    const auto* other = dynamic_cast<const Text*>(&second);
    return one && other && one->text() == other->text();
}

Vec2 placeOnStage(const Node& node) {
    return node.parent() ? node.parent()->toStage(node.position()) : node.position();
}

/// Whether the node, or a group that holds it, is placed where the owner is, as the figure that
/// stands on a square of a board and its badges are, each in a layer of its own. What is held by a
/// thing of the owner's own name is another such thing, as a unit's badge over the badge of the
/// rock under it: neither is the other's.
bool isPlacedWith(const Node& node, const Node& owner) {
    constexpr float sameSpot = 1;
    const Vec2 spot = placeOnStage(owner);
    const auto parts = [&node, &owner](const auto& isIt) {
        for (const Node* part = &node; part && !owner.isWithin(*part); part = part->parent())
            if (isIt(*part))
                return true;
        return false;
    };
    const bool isAnotherOfItsKind = !owner.name.empty() && parts([&owner](const Node& part) {
        return part.name == owner.name;
    });
    return !isAnotherOfItsKind && parts([spot](const Node& part) {
        return (placeOnStage(part) - spot).length() < sameSpot;
    });
}

/// Whether the node is part of the card whose face the covered control is: drawn by the card's
/// group, as its picture, title and buttons are.
bool isPartOfCard(const Node& node, const Node& covered) {
    return covered.isCardFace && covered.parent() && node.isWithin(*covered.parent());
}

/// How a node is looked at.
struct Looking {
    /// From this opacity on, what lies above hides it.
    float hiding = hidingOpacity;
    /// Whether it is read, as a text or a badge is, and so reads as cut where it shows only in part
    /// through a window of a veil.
    bool isRead = false;
    /// Whether it is pressed, and so reads as one more way out where it peeks out from under a
    /// window laid over the veil, beside the window's own buttons.
    bool isPressed = false;
    /// Of what is drawn above, only what this takes can hide it; anything, without it.
    const std::function<bool(const Node&)>* mayHide = nullptr;
};

/// What is drawn above the node, from just after it up to `end` of the order.
std::vector<Cover> coversAbove(const DrawOrder& order, const Node& covered, const Node& owner,
                               const Bounds& seen, std::size_t end, const Looking& looking) {
    std::vector<Cover> covers;
    for (std::size_t place = order.places.at(&covered) + 1; place < end; ++place) {
        const Node& node = *order.nodes[place];
        if (node.isWithin(owner) || hidesNothing(node) || showsSameWords(node, covered) ||
            isPlacedWith(node, covered) || isPartOfCard(node, covered) ||
            (looking.mayHide && !(*looking.mayHide)(node)))
            continue;
        const auto box = node.visibleBounds();
        if (box && box->overlaps(seen))
            covers.push_back(coverOf(order, node, *box));
    }
    return covers;
}

/// Whether a text of the same words is drawn later in the same place, as on a bar whose fill shows
/// its caption again in another colour: that copy is what is read over what covers this one.
bool isShownAgainAbove(const DrawOrder& order, const Text& text) {
    constexpr float samePlace = 2;
    const Vec2 place = text.stageBounds().center();
    for (std::size_t at = order.places.at(&text) + 1; at < order.nodes.size(); ++at)
        if (const auto* copy = dynamic_cast<const Text*>(order.nodes[at]);
            copy && copy->text() == text.text() &&
            (copy->stageBounds().center() - place).length() < samePlace)
            return true;
    return false;
}

/// Of the places counted by what hides them, what hides the most.
const Node* mostHiding(const std::vector<Cover>& veil, const std::map<std::size_t, int>& hidden) {
    if (hidden.empty())
        return nullptr;
    return veil[std::ranges::max_element(hidden, {}, [](const auto& entry) { return entry.second; })
                    ->first]
        .node;
}

/// Keeps the samples that show through a window of the veil. Of what is read, a text or a badge,
/// that shows only in part, as a number cut by a window's edge, answers what of the veil hides the
/// rest; a ghost is not read. A control or a text that peeks out from under a window laid over the
/// veil, dim as it is there, answers that window: beside the window's own buttons a control reads
/// as one more way out, and a word cut by the window's edge as a word of its own. The veil's own
/// edge, as a guide's window cuts a square, does not count for it.
std::optional<Covering> veilOverPart(const Node& node, const std::vector<Cover>& veil,
                                     std::vector<Vec2>& samples, bool isRead, bool isPressed) {
    std::vector<bool> isWindow;
    for (const Cover& cover : veil)
        isWindow.push_back(!spansScreen(cover.node->stageBounds()));
    std::map<std::size_t, int> hidden;
    std::map<std::size_t, int> underWindow;
    std::vector<Vec2> shown;
    bool peeksOut = false;
    for (const Vec2 sample : samples) {
        const auto most = std::ranges::max_element(
            veil, {}, [sample](const Cover& cover) { return cover.opacityAt(sample); });
        const auto place = std::size_t(most - veil.begin());
        const bool isHidden = most != veil.end() && most->opacityAt(sample) >= hidingOpacity;
        if (isHidden)
            ++hidden[place];
        else
            shown.push_back(sample);
        if (isHidden && isWindow[place])
            ++underWindow[place];
        else
            peeksOut = true;
    }
    const bool isCut = !hidden.empty() && !shown.empty();
    samples = std::move(shown);
    if (isRead && isCut)
        return Covering{&node, mostHiding(veil, hidden)};
    if ((isRead || isPressed) && peeksOut && !underWindow.empty())
        return Covering{&node, mostHiding(veil, underWindow), true};
    return std::nullopt;
}

/// Below the veil, only what shows through a window in it is in play, and only what lies between
/// it and the veil can hide it there; a text or a badge that shows in part reads as cut.
std::optional<Covering> coveringOf(const DrawOrder& order, const Node& node,
                                   std::size_t firstInPlay, const Looking& looking,
                                   std::vector<Vec2> samples, const Node& owner) {
    const auto seen = node.visibleBounds();
    const bool isBelowVeil = order.places.at(&node) < firstInPlay;
    if (isBelowVeil) {
        std::vector<Cover> veil;
        for (std::size_t place = firstInPlay; place < order.nodes.size(); ++place)
            if (const auto box = order.nodes[place]->visibleBounds();
                box && box->overlaps(*seen) && !hidesNothing(*order.nodes[place]))
                veil.push_back(coverOf(order, *order.nodes[place], *box));
        const bool isInSight = alphaOnStage(node) >= hidingOpacity;
        if (auto cut = veilOverPart(node, veil, samples, looking.isRead && isInSight,
                                    looking.isPressed && isInSight))
            return cut;
    }
    const std::vector<Cover> covers = coversAbove(
        order, node, owner, *seen, isBelowVeil ? firstInPlay : order.nodes.size(), looking);
    std::map<std::size_t, int> hidden;
    for (const Vec2 sample : samples)
        for (std::size_t i = 0; i < covers.size(); ++i)
            if (covers[i].opacityAt(sample) >= looking.hiding)
                ++hidden[i];
    if (hidden.empty())
        return std::nullopt;
    const auto most = std::ranges::max_element(
        hidden, [](const auto& one, const auto& other) { return one.second < other.second; });
    return Covering{&node, covers[most->first].node};
}

/// A text on its lines, a control where its face shows.
std::optional<Covering> coveringOf(const DrawOrder& order, const Node& node,
                                   std::size_t firstInPlay) {
    const auto seen = node.visibleBounds();
    const auto* text = dynamic_cast<const Text*>(&node);
    if (!seen || (text && isShownAgainAbove(order, *text)))
        return std::nullopt;
    std::vector<Vec2> samples = samplesOf(node, *seen);
    // A badge, which is no control, is read as a text is.
    const bool isRead = text || !node.isTouchable();
    const Node& owner = text ? ownerOfText(node) : ownerOfControl(node, samples);
    return coveringOf(
        order, node, firstInPlay,
        {.hiding = isRead ? hidingOpacity : ghostOpacity, .isRead = isRead, .isPressed = !isRead},
        std::move(samples), owner);
}

} // namespace

std::vector<Covering> findCoverings(const Group& stage, std::span<const Node* const> nodes) {
    const DrawOrder order(stage);
    const std::size_t firstInPlay = topLayer(order);
    std::vector<Covering> coverings;
    for (const Node* node : nodes) {
        if (!order.places.contains(node))
            continue;
        if (const auto covering = coveringOf(order, *node, firstInPlay))
            coverings.push_back(*covering);
    }
    return coverings;
}

std::optional<Covering> findCoveringOfFigure(const Group& stage, const Node& figure,
                                             const std::function<bool(const Node&)>& mayHide,
                                             const std::optional<Bounds>& part) {
    const DrawOrder order(stage);
    const auto seen = figure.visibleBounds();
    if (!seen || !order.places.contains(&figure))
        return std::nullopt;
    std::vector<Vec2> samples = samplesOf(figure, *seen);
    std::erase_if(samples, [&figure, &part](Vec2 sample) {
        return (part && !part->contains(sample)) ||
               opacityOfOwnDrawing(figure, sample) < hidingOpacity;
    });
    if (samples.empty())
        return std::nullopt;
    return coveringOf(order, figure, topLayer(order), {.mayHide = &mayHide}, std::move(samples),
                      figure);
}

float shareOverlaid(const Node& node, const Node& other) {
    const auto seen = node.visibleBounds();
    const auto otherSeen = other.visibleBounds();
    if (!seen || !otherSeen || !node.isShown() || !other.isShown() || !seen->overlaps(*otherSeen))
        return 0;
    int drawn = 0;
    int overlaid = 0;
    for (const Vec2 sample : samplesOf(node, *seen)) {
        if (opacityOfOwnDrawing(node, sample) <= 0)
            continue;
        ++drawn;
        if (otherSeen->contains(sample) && opacityOfOwnDrawing(other, sample) >= hidingOpacity)
            ++overlaid;
    }
    return drawn == 0 ? 0 : float(overlaid) / float(drawn);
}

} // namespace engine
