/*
 * Builds paths of interface pictures and adds images to a group, with a blank one standing in for
 * a picture that cannot be loaded.
 */
#include "Utils/ui/ImageRect.hpp"

#include "Engine/Engine.hpp"

namespace orbivane::ui {

std::string interfaceImage(std::string_view name) {
    return "GameResources/interface/" + std::string(name) + "@2x.png";
}

std::string buttonImage(std::string_view name) {
    return interfaceImage("buttons/" + std::string(name));
}

bool imageExists(const std::string& path) {
    return engine::Engine::current().textures().find(path) != nullptr;
}

Image& createImageRect(const ImageRectOptions& options) {
    auto& image = options.group->add<Image>({.path = options.image,
                                             .width = options.width,
                                             .height = options.height,
                                             .name = options.name});
    if (!image.hasImage()) {
        image.setImage(blankImage);
        return image;
    }
    image.moveTo({options.x, options.y});
    image.anchor = options.align;
    image.xScale = options.scale.x;
    image.yScale = options.scale.y;
    image.rotation = options.rotation;
    image.alpha = options.alpha;
    image.color = options.tint;
    image.blend = options.blend;
    image.isVisible = !options.hide;
    image.showsAThing = options.showsAThing;
    return image;
}

} // namespace orbivane::ui
