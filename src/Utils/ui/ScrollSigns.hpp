/// The signs that a list goes on: a chevron beyond each cut edge of a scroll view while there is
/// more of it on that side.
#pragma once

#include "Utils/ui/Parent.hpp"

namespace engine {
class Node;
class ScrollView;
} // namespace engine

namespace orbivane::ui {

struct ScrollSignOptions {
    /// Of the chevron, whose art is drawn for the dialog's answers.
    float scale = 0.6f;
    /// How far the chevron reaches into the list, where its rows end short of the edge.
    float overlap = 0;
    /// Between the chevron and the list on one side, and what lies beyond the list on the other:
    /// the chevron keeps a strip of its own, on no row's picture and no frame.
    float gap = 8;
    /// Moves the chevrons off the list's middle line across its axis, in the list's own units: a
    /// list that spans the screen lays them beside its rows, as on a title bar above them, where
    /// they would otherwise lie over its pictures.
    std::optional<float> crossShift = {};
};

/// The depth of the strip that a sign keeps beyond its list's edge, the chevron in its middle: a
/// list leaves this much room at each end that scrolls, and what lies beyond it, as a title bar or
/// a button, keeps this much further off.
float scrollSignDepth(ScrollSignOptions options = {});

/// Whether the node is one of those signs, which the player reads as surely as a text.
bool isScrollSign(const engine::Node& node);

/// A list cut between two rows looks whole, so every scrolling list adds these. They lie beside
/// the list, in its group and above it, and follow its scrolling, its length and its visibility.
void addScrollSigns(engine::ScrollView& list, ScrollSignOptions options = {});

} // namespace orbivane::ui
