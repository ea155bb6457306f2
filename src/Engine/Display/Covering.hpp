/// What hides what on the screen: of the texts and controls that a player reads and presses, those
/// that lie partly under something drawn above them, and what that is.
#pragma once

#include "Engine/Display/Group.hpp"

#include <functional>
#include <optional>
#include <span>
#include <vector>

namespace engine {

struct Covering {
    const Node* covered = nullptr;
    /// Of the things drawn above it, the one that hides most of it.
    const Node* cover = nullptr;
    /// Whether it is a control or a text below a veil that peeks out from under a window laid over
    /// the veil, as a button of the screen below shows beside the window's corner, or the end of a
    /// word beside its edge.
    bool peeksOut = false;
};

/// Looks at each of `nodes` where it shows: a text on its lines, any other node on its box. Only
/// what a node hides by its pixels counts (`Node::opacityAt`): a transparent corner, added light or
/// a faint shadow hides nothing; over a control's face, though, a ghost of a figure counts. What a
/// node is drawn with does not count either: a text is not hidden by the control that it is the
/// caption of, nor by a text of the same words (its shadow), nor at all where such a text is drawn
/// later in its place (a bar's fill shows its caption again), and a control not by its own face,
/// which is its parent's pictures when it draws nothing itself, as a bare touch area does (a
/// control is looked at only where its face shows), nor by what is drawn for it in another layer,
/// placed where it is placed, as a figure stands on a square of a board. Below a veil that spans
/// the screen and keeps the touches, as a modal window's does, nothing is in play but what shows
/// through a window in it, as a guide shows the square that it speaks of: the player is not reading
/// the rest. A text, or another node that is no control, that shows there only in part is cut by
/// the veil, as a number at a window's edge would read as another. A control or a text below the
/// veil that lies in part under a window laid over the veil, and in part outside it, peeks out
/// (`peeksOut`). What else the group of a card's face draws lies on the card by design
/// (`Node::isCardFace`).
std::vector<Covering> findCoverings(const Group& stage, std::span<const Node* const> nodes);

/// Looks at a figure where it draws itself, as the unit that a player gives orders to: it lies
/// under what `mayHide` takes for a figure in front of it wherever that is drawn at half opacity or
/// more, so that a ghost of one leaves it in sight. What is drawn for the figure where it stands
/// is its own, and a veil spans the screen as for `findCoverings`. With `part`, a box on the stage,
/// only what of the figure lies in it is looked at, as its head.
std::optional<Covering> findCoveringOfFigure(const Group& stage, const Node& figure,
                                             const std::function<bool(const Node&)>& mayHide,
                                             const std::optional<Bounds>& part = std::nullopt);

/// Of the places where `node` draws at all, however faintly, the share at which `other` draws at
/// half opacity or more, whichever of the two is drawn first: how much of a badge lies on another's
/// figure, or how much of a square's light veil lies over a figure that shows through it.
float shareOverlaid(const Node& node, const Node& other);

} // namespace engine
