/// Images that survive a missing file, and the paths of the interface's own pictures.
#pragma once

#include "Utils/ui/Parent.hpp"

namespace orbivane::ui {

/// "lstar-f" gives "GameResources/interface/lstar-f@2x.png".
std::string interfaceImage(std::string_view name);
/// The same in the folder "buttons".
std::string buttonImage(std::string_view name);

/// A fully transparent picture.
inline constexpr const char* blankImage = "GameResources/interface/null@2x.png";

/// Asks without reporting the picture as missing.
bool imageExists(const std::string& path);

struct ImageRectOptions {
    Parent group = {};
    std::string image = {};
    float x = 0;
    float y = 0;
    /// Without both, the picture's own size; with one, the other keeps the proportions.
    std::optional<float> width = {};
    std::optional<float> height = {};
    Vec2 align = anchors::center;
    Vec2 scale = {1, 1};
    float rotation = 0;
    float alpha = 1;
    Color tint = colors::white;
    Blend blend = {};
    bool hide = false;
    /// A portrait or an icon of a thing, which announcements keep clear of; not a backdrop.
    bool showsAThing = false;
    std::string name = {};
};

/// A missing file is reported, and a blank image of that size stands at the group's origin.
Image& createImageRect(const ImageRectOptions& options);

} // namespace orbivane::ui
