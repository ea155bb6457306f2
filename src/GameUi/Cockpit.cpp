/*
 * Builds the canopy frame from ten pictures, each pinned to an edge or corner of a box around the
 * screen's centre. createIlluPanel makes one enlarged group and gives drawFrame to followScreen,
 * which runs it at once and again at each change of the screen's shape, so a drawing has to start
 * from an empty group.
 */
#include "GameUi/Cockpit.hpp"

#include "GameUi/Fade.hpp"
#include "Utils/ui/ImageRect.hpp"

namespace orbivane::gameui {
namespace {

/// The frame is drawn larger than the screen, so that only its inner rim is seen.
constexpr float enlargement = 1.2f;
// In the group's units, so 24 on the screen once the group is scaled.
constexpr float lift = 20;
/// A length that follows the screen.
constexpr float stretched = 0;

struct Piece {
    const char* name = nullptr;
    engine::Size size;
    /// The edge or corner that it keeps to.
    Vec2 anchor;
};

/// Back to front.
constexpr Piece pieces[] = {
    {"down_horizont", {stretched, 174.4f}, anchors::bottom},
    {"up_horizont", {stretched, 162.6f}, anchors::top},
    {"left_plus", {133.6f, stretched}, anchors::left},
    {"right_plus", {143.2f, stretched}, anchors::right},
    {"down_centrum", {441.8f, 174.4f}, anchors::bottom},
    {"up_centrum", {681.4f, 162.6f}, anchors::top},
    {"left-1", {670.8f, 828.6f}, anchors::topLeft},
    {"left-down-angular", {430.6f, 240}, anchors::bottomLeft},
    {"right-1", {502.6f, 826.8f}, anchors::topRight},
    {"right-down-angular", {430.6f, 240}, anchors::bottomRight},
};

void drawFrame(Group& frame) {
    frame.clear();
    // Scaled by 1.2, the width comes to 1.2 * screenW - 2 * originX(). The origin's part is
    // divided first and so keeps its true length, while the screen's part grows by a tenth of
    // screenW on each side.
    const Bounds box = Bounds::centered(
        {screenW - 2 * originX() / enlargement, screenH - 2 * originY() / enlargement});
    for (const Piece& piece : pieces) {
        // The anchor serves twice, for the spot on the box and for the picture's own alignment, so
        // a top piece hangs down from the top edge.
        const Vec2 place = box.pointAt(piece.anchor);
        ui::createImageRect(
            {.group = frame,
             .image = ui::interfaceImage(std::string("galaxy/cabin-") + piece.name),
             .x = place.x,
             .y = place.y - lift,
             .width = piece.size.width == stretched ? box.width() : piece.size.width,
             .height = piece.size.height == stretched ? box.height() : piece.size.height,
             .align = piece.anchor});
    }
}

} // namespace

Group& createIlluPanel(Group& group) {
    auto& frame = group.add<Group>({.x = centerX, .y = centerY, .name = "cockpit"});
    frame.setScale(enlargement);
    followScreen(frame, [&frame] { drawFrame(frame); });
    return frame;
}

} // namespace orbivane::gameui
