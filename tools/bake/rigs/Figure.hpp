/// Figures: SVG files below rigs/ that hold a script and the drawings of their parts.
#pragma once

#include "Engine/Rig/Skeleton.hpp"
#include "bake/Report.hpp"
#include "bake/art/Scope.hpp"

namespace bake {

/// Marks a picture smooth enough to be baked at `softDensityShare` of the figure's density and
/// stretched where it is drawn, such as a shade over the whole figure: it looks the same, and takes
/// a sixteenth of the page.
inline constexpr const char* softMark = "data-soft";
inline constexpr float softDensityShare = 0.25f;

struct Figure {
    /// Its file's path below rigs/, without ".svg": "soldiers/lancer".
    std::string name = {};
    std::string source = {};
    std::vector<std::string> targets = {};
    float density = 2;
    /// The livery: what `currentColor` is in its parts.
    std::string color = {};
    Scope scope = {};
    engine::rig::Skeleton skeleton = {};
    /// What each region of the atlas shows, to be drawn in `scope` and `color`.
    std::vector<Element> pictures = {};
};

/// Reads each figure once.
class FigureLibrary {
public:
    explicit FigureLibrary(DrawingLibrary& drawings) : _drawings(drawings) {}

    /// Throws when there is no such figure or it has a fault.
    const Figure& figure(const std::string& name);
    /// Every figure that has no fault; the others are reported.
    std::vector<const Figure*> all(Report& report);

private:
    DrawingLibrary& _drawings;
    std::map<std::string, Figure> _figures;
};

} // namespace bake
