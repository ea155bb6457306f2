/*
 * Chooses the picture behind the board and lays it out by one of two rules: scaled evenly to cover
 * the screen, or stretched to its width. One test of the planet type picks the rule and also
 * decides whether the board is lifted. Picture and board therefore have to keep using the same
 * test.
 */
#include "GameViews/Battle/Board/Backdrop.hpp"

#include "BusinessLayer/BaseObjects/BaseSpaceBodies/PlanetType.hpp"
#include "GameUi/Fade.hpp"
#include "GameViews/Battle/BattleViewModel.hpp"
#include "Utils/ui/ImageRect.hpp"

namespace orbivane::battle {
namespace {

constexpr engine::Size pictureSize{1334, 1024};
constexpr float landscapeDrop = 50;
constexpr float platformLift = 100;

std::string picturePath(const BattleViewModel& model) {
    const auto type = model.planetType();
    // Tested before the map names, so a board without a planet shows the nebula whatever its map
    // is.
    if (!type || type->id() == "empty")
        return "GameResources/interface/galaxy/nebula@2x.jpg";
    if (model.map() == "graystock")
        return "GameResources/planets/graypomp_battle-bg@2x.jpg";
    if (model.map() == "upiter")
        return "GameResources/planets/14_texture@2x.jpg";
    return type->battleBg();
}

/// A stretched sea would show it.
bool keepsProportions(const BattleViewModel& model) {
    const auto type = model.planetType();
    return type && (type->id() == "13" || type->id() == "27" || type->id() == "sea");
}

} // namespace

void createBackdrop(Group& group, const BattleViewModel& model) {
    Image& picture =
        ui::createImageRect({.group = group, .image = picturePath(model), .x = centerX});
    const bool isProportional = keepsProportions(model);
    const float drop = landscapeDrop - (model.map() == "platform" ? platformLift : 0);
    gameui::followScreen(picture, [&picture, isProportional, drop] {
        if (isProportional) {
            // The larger ratio leaves no bare edge: a 2001 by 1024 screen gives 1.5 and 1, so the
            // picture becomes 2001 by 1536 and overhangs above and below.
            const float scale =
                std::max(visibleW() / pictureSize.width, visibleH() / pictureSize.height);
            picture.size = {pictureSize.width * scale, pictureSize.height * scale};
            picture.y = centerY;
        } else {
            picture.size = {visibleW(), pictureSize.height - 2 * originY()};
            picture.y = centerY + drop;
        }
    });
}

float boardLift(const BattleViewModel& model) {
    return keepsProportions(model) ? -originY() / 4 : 0;
}

} // namespace orbivane::battle
