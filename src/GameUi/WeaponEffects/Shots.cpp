/// The effects that travel from the shooter to the target.
#include "GameModel/Globals.hpp"
#include "GameUi/WeaponEffects/Pieces.hpp"

#include <algorithm>
#include <cmath>

namespace orbivane::gameui {

using namespace effects;

namespace {

constexpr float beamCap = 12;
// A scale close to nothing, used in place of 0 at both ends of a ray's life: it unfolds from this
// and folds back to it.
constexpr float foldedBeam = 0.01f;
constexpr float laserThickness = 6;
constexpr float shipBeamThickness = 20;
constexpr engine::Size impactSize{40, 40};

constexpr engine::Size stingSize{72.1f, 18.2f};

constexpr engine::Size rocketSize{76, 36};
constexpr float flashSide = 80;
// Added to a rocket's flight time, so that even a shot at very short range takes at least this
// long.
constexpr Millis rocketStart = 100ms;
constexpr float videoBlastScale = 4;

constexpr engine::Size waveSize{64, 145};
constexpr Millis waveInterval = 100ms;

/// The distance that the lightning's rig spans unstretched.
constexpr float lightningSpan = 100 / 0.6f;

constexpr EffectRig brainRig{"brainbang", "brainbang", "bang", 0.09f, true};
constexpr EffectRig sporeRig{"sporebang", "sporebang", "bang", 0.2f, true, true, 0.35f};
constexpr EffectRig lightningRig{"lightning", "lightning", "lightning", 0.2f, true};

/// Two caps and a stretch, reaching from the group's origin along its x axis.
engine::Group& addRay(engine::Group& effect, const std::string& stem, engine::Size size) {
    auto& ray = effect.add<engine::Group>();
    // A ray shorter than two full caps splits its length between them. A width of 100 gives caps
    // of 12 centred on 6 and 94 around a middle of 76, while a width of 10 gives two caps of 5 and
    // a middle of 0, never a negative one.
    const float cap = std::min(beamCap, size.width / 2);
    addImage(ray, stem + "l", {cap / 2, 0}, {cap, size.height});
    addImage(ray, stem + "c", {size.width / 2, 0}, {size.width - 2 * cap, size.height});
    addImage(ray, stem + "r", {size.width - cap / 2, 0}, {cap, size.height});
    return ray;
}

// Second half of a ray's life, started once it has reached full length. It shows the impact, folds
// the ray into the target and then finishes the effect.
void retractRay(WeaponEffect& effect, engine::Group& ray, const Course& course) {
    auto& impact = addImage(effect, "bang/b-bang2", course.to, impactSize);
    impact.blend = engine::Blend::add;
    // Two pulses of half the flight time each last as long as the ray takes to fold.
    impact.animate({.time = course.flightTime() / 2,
                    .scale = 0.5f,
                    .easing = Easing::thereAndBack,
                    .iterations = 2});

    // Scaling shrinks the ray towards its own origin, which has been at the shooter so far. Turned
    // by 180 degrees and moved to the target, the ray covers the same stretch but now folds into
    // the target.
    ray.rotation += 180;
    ray.moveTo(course.to);
    ray.animate({.time = course.flightTime(), .xScale = foldedBeam, .onComplete = [&effect] {
                     effect.finish();
                 }});
}

WeaponEffect& createRay(const WeaponEffectOptions& options, const std::string& stem,
                        float thickness) {
    // The course is worked out once, and the callbacks hold copies of it because they run after
    // this function has returned.
    return addEffect(options, [=, course = Course(options)](WeaponEffect& effect) {
        auto& ray = addRay(effect, stem, {course.distance, thickness});
        ray.moveTo(course.from);
        ray.rotation = course.heading();
        ray.xScale = foldedBeam;
        // The origin stays at the shooter, so growing the x scale to 1 pushes the far end out
        // until it touches the target.
        ray.animate({.time = course.flightTime(),
                     .xScale = 1,
                     .onComplete = [&effect, &ray, course] { retractRay(effect, ray, course); }});
    });
}

void flashMuzzle(engine::Group& effect, Vec2 place, float scale) {
    // At scale 1 the flash starts 80 wide and grows to 160 while it fades. It removes itself, so
    // the caller need not keep track of it.
    auto& flash = addImage(effect, "bang/b-bang1", place, {flashSide * scale, flashSide * scale});
    flash.animate(
        {.time = 300ms, .scale = 2, .alpha = 0, .onComplete = [&flash] { flash.remove(); }});
}

/// The two axes are eased differently, which bends the path.
void flyRocket(engine::Image& rocket, const Course& course, float finalScale, Callback onArrival) {
    // The axis with the larger value here gets inSine and moves off early, while the other gets
    // the slower-starting inQuart. From (0, 0) to (100, 50) this is (-100, -50), so with a
    // positive facing y leads and x lags. Equal values give both axes inSine and a straight path.
    const Vec2 back = course.from - course.to;
    Easing across = back.y <= back.x ? Easing::inSine : Easing::inQuart;
    Easing down = back.x <= back.y ? Easing::inSine : Easing::inQuart;
    if (course.facing < 0)
        std::swap(across, down);

    // One millisecond for each unit of distance on top of the start: 400 units take 500 ms, and
    // the turn towards the target is over after 300 ms.
    const Millis time = rocketStart + Millis(course.distance);
    rocket.animate({.time = rocketStart + Millis(course.distance / 2), .rotation = course.aim()});
    // The facing has to be multiplied in again here, or a mirrored rocket would flip over as it
    // changes size.
    rocket.animate({.time = time, .xScale = finalScale * course.facing, .yScale = finalScale});
    // A tween has one easing, so x and y need a tween each. Both last equally long, and only the y
    // tween carries the arrival callback, which therefore runs once.
    rocket.animate({.time = time, .x = course.to.x, .easing = across});
    rocket.animate(
        {.time = time, .y = course.to.y, .easing = down, .onComplete = std::move(onArrival)});
}

} // namespace

WeaponEffect& createBeam(const WeaponEffectOptions& options) {
    return createRay(options, std::string("laser/beam_") + options.type,
                     GLOBALS().videoMode ? 2 * laserThickness : laserThickness);
}

// Unlike the laser's, this stem takes no type, so each ship gun draws the same three pictures.
WeaponEffect& createShipBeam(const WeaponEffectOptions& options) {
    return createRay(options, "shipgun/gun_", shipBeamThickness);
}

WeaponEffect& createSting(const WeaponEffectOptions& options) {
    return addEffect(options, [course = Course(options)](WeaponEffect& effect) {
        auto& sting = addImage(effect, "sting/sting", course.from, stingSize);
        sting.rotation = course.aim();
        sting.xScale = course.facing;
        sting.animate({.time = course.flightTime(),
                       .x = course.to.x,
                       .y = course.to.y,
                       .onComplete = [&effect] { effect.finish(); }});
    });
}

WeaponEffect& createRocket(const WeaponEffectOptions& options) {
    return addEffect(options, [options, course = Course(options)](WeaponEffect& effect) {
        // Video mode enlarges the flash and the blast but not the rocket. At 4 the muzzle flash
        // starts 320 wide.
        const float blastScale = GLOBALS().videoMode ? videoBlastScale : options.scale;
        auto& rocket = addImage(effect, "rocket/rocket_t1", course.from, rocketSize);
        rocket.xScale = options.scale * course.facing;
        rocket.yScale = options.scale;
        flashMuzzle(effect, course.from, blastScale);

        // The blast is prepared before the rocket takes off but waits for launch(), which the
        // arrival callback calls.
        auto& blast = createRocketBang({.group = effect,
                                        .x2 = course.to.x,
                                        .y2 = course.to.y,
                                        .finscale = blastScale,
                                        .area = options.area,
                                        .playSoundBang = true});
        // The effect lasts until the blast is over, not just until the rocket lands. The
        // connection is made before the launch, so the signal can't be missed.
        blast.finished.connect(effect, [&effect] { effect.finish(); });
        flyRocket(rocket, course, options.finscale, [&] {
            rocket.remove();
            blast.launch();
            effect.hit();
        });
    });
}

WeaponEffect& createEmi(const WeaponEffectOptions& options) {
    return addEffect(options, [color = options.color, course = Course(options)](auto& effect) {
        // One wave for each full 64 units of horizontal distance: 200 units give 3 waves. Below 64
        // there are none, and the effect merely waits out the flight time.
        const int waves = int(std::abs(course.to.x - course.from.x) / waveSize.width);
        const Millis flight{2 * roundHalfUp(course.distance)};
        for (int index = 0; index < waves; ++index) {
            auto& wave = addImage(effect, "emi/emi", course.from, waveSize);
            wave.color = color;
            wave.rotation = course.aim();
            wave.setScale(0.05f);
            // Hidden until its own delay has passed. Otherwise the waves still waiting would be
            // seen piled up at the shooter.
            wave.isVisible = false;
            wave.animate({.time = flight,
                          .delay = waveInterval * index,
                          .x = course.to.x,
                          .y = course.to.y,
                          .scale = 0.4f,
                          .onStart = [&wave] { wave.isVisible = true; },
                          .onComplete = [&wave] { wave.remove(); }});
        }
        // A timer ends the effect, which also works with no waves. With 3 waves and a flight of
        // 460 ms, the last one starts at 200 and lands at 660, and the effect finishes at 760.
        effect.after(waveInterval * waves + flight, [&effect] { effect.finish(); });
    });
}

WeaponEffect& createBrainbang(const WeaponEffectOptions& options) {
    return addEffect(options, [options, course = Course(options)](WeaponEffect& effect) {
        const auto [figure, length] = playRig(effect, brainRig, course.from, 3 * options.finscale);
        // The figure stays put for the first quarter of the rig's run and flies during the second.
        // A run of 800 ms means take-off at 200 and the finish at 400.
        figure.animate({.time = length / 4,
                        .delay = length / 4,
                        .x = course.to.x,
                        .y = course.to.y,
                        .easing = Easing::inQuad,
                        .onComplete = [&effect] { effect.finish(); }});
    });
}

WeaponEffect& createSporeBeam(const WeaponEffectOptions& options) {
    return addEffect(options, [course = Course(options)](WeaponEffect& effect) {
        const auto [figure, length] = playRig(effect, sporeRig, course.from);
        figure.animate(
            {.time = 0.3 * length, .x = course.to.x, .y = course.to.y, .easing = Easing::inQuad});
        // Past one run the pod would swell a second time, so what is left of it fades.
        figure.animate({.time = 0.1 * length, .delay = 0.9 * length, .alpha = 0});
        // The hit is reported well before the end, so whoever waits for it need not wait for the
        // fade. For a run of 1000 ms, the pod arrives at 300, hits at 700, fades from 900 to 1000,
        // and the effect finishes at 1300.
        effect.after(0.7 * length, [&effect] { effect.hit(); });
        effect.after(1.3 * length, [&effect] { effect.finish(); });
    });
}

WeaponEffect& createLightning(const WeaponEffectOptions& options) {
    return addEffect(options, [course = Course(options)](WeaponEffect& effect) {
        const auto [figure, length] = playRig(effect, lightningRig, course.from);
        figure.rotation = course.aim();
        // Lightning doesn't travel; it is stretched to reach the target at once. The span is about
        // 166.7, so a distance of 500 gives a scale of 3, negative when the facing is.
        figure.xScale = course.facing * course.distance / lightningSpan;
        effect.after(0.8 * length, [&effect] { effect.finish(); });
    });
}

} // namespace orbivane::gameui
