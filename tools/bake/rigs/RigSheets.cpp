/*
 * Draws baked rigs as pictures for a contact sheet, using the page and the atlas regions instead
 * of the SVG. addAnimationRows steps through animations, and addToLineUp shows single poses; both
 * hand a pose and a view to drawFrame. That sets up a camera from rig units to frame pixels, which
 * drawSprite and drawBones share, so that sprites and joints line up.
 */
#include "bake/rigs/RigSheets.hpp"

#include "bake/rigs/Stills.hpp"

#include <fmt/format.h>

#include <cmath>

namespace bake {
namespace {

using engine::Bounds;
using engine::Transform;
using engine::Vec2;
using engine::rig::Pose;

void drawSprite(cairo_t* painter, const Bitmap& page, const engine::rig::Sprite& sprite,
                const Transform& camera) {
    const auto& [pixels, place] = sprite.region;
    // Read from right to left: a page pixel is scaled to units and moved to the region's place,
    // then the sprite's own transform and the camera follow. A region 32 pixels wide that covers
    // 16 units is scaled by 0.5. The width sets the scale for both axes.
    const Transform t =
        camera * sprite.transform *
        Transform::of({place.left, place.top}, 0, Vec2{1, 1} * (place.width() / pixels.width()));
    // Cairo gives up for good on a transform that it cannot invert.
    if (std::abs(t.a * t.d - t.b * t.c) < 1e-4f)
        return;
    const cairo_matrix_t matrix{t.a, t.b, t.c, t.d, t.tx, t.ty};
    cairo_save(painter);
    cairo_transform(painter, &matrix);
    // The whole page is the source, shifted so that the region's corner falls on the origin.
    // Without the clip its neighbours would be painted as well.
    cairo_rectangle(painter, 0, 0, pixels.width(), pixels.height());
    cairo_clip(painter);
    cairo_set_source_surface(painter, page.surface(), -pixels.left, -pixels.top);
    cairo_set_operator(painter, sprite.isAdditive ? CAIRO_OPERATOR_ADD : CAIRO_OPERATOR_OVER);
    cairo_paint_with_alpha(painter, sprite.alpha);
    cairo_restore(painter);
}

/// A dot on each joint, joined to its parent's; those of empty slots are red.
void drawBones(cairo_t* painter, const engine::rig::Skeleton& skeleton, const Pose& pose,
               const Transform& camera) {
    const auto joint = [&](int bone) { return (camera * pose.boneTransform(bone)).apply(Vec2{}); };
    const auto dot = [&](int bone) {
        cairo_arc(painter, joint(bone).x, joint(bone).y, 2.5, 0, 2 * engine::pi);
        cairo_fill(painter);
    };
    cairo_set_source_rgb(painter, 0.4, 1, 0.3);
    cairo_set_line_width(painter, 1);
    for (int bone = 0; bone < std::ssize(skeleton.bones); ++bone) {
        dot(bone);
        // Bones that hang on bone 0 get a dot but no line to it.
        if (const int parent = skeleton.bones[bone].parent; parent > 0) {
            cairo_move_to(painter, joint(parent).x, joint(parent).y);
            cairo_line_to(painter, joint(bone).x, joint(bone).y);
            cairo_stroke(painter);
        }
    }
    // Painted after the green dots, so that red covers them.
    cairo_set_source_rgb(painter, 1, 0.1, 0.2);
    for (const auto& slot : skeleton.slots) {
        if (slot.pictures.empty())
            dot(slot.bone);
    }
}

Bitmap drawFrame(const BakedRig& rig, const Pose& pose, const Bounds& view, float zoom,
                 const RigSheetOptions& options) {
    // The extra pixel makes up for the fraction that the cast cuts off, and keeps a tiny view from
    // giving an empty bitmap.
    const auto pixels = [&](float units) { return static_cast<int>(units * zoom) + 1; };
    Bitmap frame(pixels(view.width()), pixels(view.height()));
    // Puts the view's top left corner at pixel 0, 0. With view.left at -30 and a zoom of 2, tx is
    // 60, which is also where the origin's tick goes.
    const Transform camera = Transform::of(Vec2{view.left, view.top} * -zoom, 0, {zoom, zoom});
    const Painter painter = frame.painter();

    // The ground, with a tick at the origin.
    cairo_set_source_rgba(painter.get(), 1, 1, 1, 0.35);
    cairo_rectangle(painter.get(), 0, camera.ty, frame.width(), 1);
    cairo_rectangle(painter.get(), camera.tx, camera.ty, 1, 6);
    cairo_fill(painter.get());

    const auto& skeleton = rig.asset.skeleton;
    rig.asset.forEachSprite(
        pose, engine::rig::findNamed(skeleton.skins, options.skin),
        [&](const auto& sprite) { drawSprite(painter.get(), rig.page, sprite, camera); });
    if (options.showsBones)
        drawBones(painter.get(), skeleton, pose, camera);
    return frame;
}

} // namespace

void addAnimationRows(const BakedRig& rig, const RigSheetOptions& options, int width,
                      ContactSheet& sheet) {
    constexpr int roomBetweenFrames = 10;
    // A width of 800 with 8 frames gives 800 / 8 - 10 = 90 pixels. options.frames must not be 0,
    // and the width must leave more than 10 pixels for each frame.
    const int framePixels = width / options.frames - roomBetweenFrames;
    const auto frameWidth = static_cast<float>(framePixels);
    const float tallestFrame = 2 * frameWidth;
    for (const auto& animation : rig.asset.skeleton.animations) {
        if (!matchesAny(options.animations, animation.name))
            continue;
        // One view and one zoom serve the whole row, so that movement between frames is the
        // figure's own and not the camera's.
        const Bounds view = sweepOf(rig.asset, animation).grown(1);
        const float zoom = std::min(frameWidth / view.width(), tallestFrame / view.height());
        for (int frame = 0; frame < options.frames; ++frame) {
            // Eight frames stand at 0, 1/7 and so on up to 1, so the last one shows the end. A
            // single frame shows the start, where max avoids 0 / 0.
            const float progress = float(frame) / float(std::max(options.frames - 1, 1));
            const Pose pose(rig.asset.skeleton, animation, progress);
            sheet.add(drawFrame(rig, pose, view, zoom, options),
                      frame == 0 ? fmt::format("{}, {:g} s", animation.name, animation.length)
                                 : fmt::format("{:.0f}", 100 * progress));
        }
        sheet.endRow();
    }
}

void addToLineUp(const BakedRig& rig, const std::string& name, const RigSheetOptions& options,
                 float zoom, ContactSheet& sheet) {
    // The zoom comes from the caller and is not fitted to the view, so rigs added with the same
    // zoom can be compared in size.
    for (const std::string& poseName : options.poses) {
        const Pose pose = poseOf(rig.asset.skeleton, poseName);
        const Bounds view = rig.asset.boundsOf(pose).value_or(Bounds{}).united({}).grown(1);
        sheet.add(drawFrame(rig, pose, view, zoom, options), fmt::format("{} {}", name, poseName));
    }
}

} // namespace bake
