/*
 * Puts a picture in the middle of the screen and keeps it scaled to the visible width.
 */
#include "GameViews/Story/Pictures.hpp"

#include "GameUi/Fade.hpp"
#include "Utils/ui/ImageRect.hpp"

namespace orbivane::story {

void addBackdrop(Group& group, const std::string& path, float height) {
    Image& picture = ui::createImageRect({.group = group,
                                          .image = path,
                                          .x = centerX,
                                          .y = centerY,
                                          .width = screenW,
                                          .height = height,
                                          .name = "backdrop"});
    // Both axes take the same scale, so the proportions hold: where the visible width is 1.25
    // times screenW, a height of 1024 becomes 1280.
    gameui::followScreen(picture,
                         [&picture] { picture.xScale = picture.yScale = visibleW() / screenW; });
}

void addMenuBackdrop(Group& group) {
    addBackdrop(group, "GameResources/interface/mainmenu@2x.jpg", 1024);
}

} // namespace orbivane::story
