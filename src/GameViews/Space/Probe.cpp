/*
 * Builds a probe from three pictures and plays its arrival as chained animations. Landing and
 * crashing share one flight, and what differs starts in that flight's completion callback. The
 * probe as a whole is moved and scaled, while the parts have scales of their own, so the two
 * multiply.
 */
#include "GameViews/Space/Probe.hpp"

#include "Engine/Core/Runtime.hpp"
#include "GameViews/Space/MapLayer.hpp"

namespace orbivane::space {
namespace {

// Scales of the parts once spread. The legs, 600 wide, go from 0.25 to 0.35, that is from 150 to
// 210 points.
constexpr float landedLegs = 0.35f;
constexpr float landedRotor = 0.45f;
constexpr float landedHub = 0.45f;
constexpr Color scorched = Color::hex(0x6b5566);

Image& addPart(Group& probe, const char* image, float side, float scaleInFlight) {
    auto& part = probe.add<Image>({.path = galaxyImage(image), .width = side, .height = side});
    part.setScale(scaleInFlight);
    return part;
}

// Above zero, so a crashed probe slides to the right and down, never back towards the corner it
// came from.
float skid() {
    return float(engine::random().between(20, 150));
}

} // namespace

Probe::Probe()
    : _legs(addPart(*this, "bolide-l0", 600, 0.25f)),
      _rotor(addPart(*this, "bolide-l1", 600, 0.4f)),
      _hub(addPart(*this, "bolide-l2", 147, 0.35f)) {}

void Probe::standAt(Vec2 site) {
    moveTo(site);
    _legs.setScale(landedLegs);
    _rotor.setScale(landedRotor);
    _hub.setScale(landedHub);
}

void Probe::flyTo(Vec2 site, float scale, Callback onArrived) {
    // It starts in the visible corner at double size, as if close to the viewer, and shrinks as it
    // descends.
    moveTo({originX(), originY()});
    setScale(2);
    // The rotor makes three turns and runs 200 ms longer than the flight, so it is still slowing
    // down on arrival.
    _rotor.animate({.time = 2s, .rotation = -1080, .easing = Easing::outQuad});
    animate({.time = 1800ms, .scale = scale, .easing = Easing::outQuad});
    // Apart from the scale because of the easing: the place overshoots the site a little and
    // settles, the size does not. Only this animation reports the arrival.
    animate({.time = 1800ms,
             .x = site.x,
             .y = site.y,
             .easing = Easing::outBack,
             .onComplete = std::move(onArrived)});
}

void Probe::landAt(Vec2 site, Callback onLanded) {
    flyTo(site, 1, [this, onLanded = std::move(onLanded)] {
        _hub.animate(
            {.time = 300ms, .delay = 700ms, .scale = landedHub, .easing = Easing::outQuad});
        _rotor.animate(
            {.time = 200ms, .delay = 200ms, .scale = landedRotor, .easing = Easing::outQuad});
        // `onLanded` hangs on the legs, 300 ms after arrival and 2.1 s after the start. The hub is
        // done only after a full second, so it is still spreading when the caller is told.
        _legs.animate({.time = 100ms,
                       .delay = 200ms,
                       .scale = landedLegs,
                       .easing = Easing::outBack,
                       .onComplete = onLanded});
    });
}

void Probe::crashNear(Vec2 site, Callback onCrashed) {
    flyTo(site, 1.5f, [this, onCrashed = std::move(onCrashed)] {
        for (Image* part : {&_legs, &_rotor, &_hub})
            part->animate({.time = 300ms, .delay = 200ms, .color = scorched});
        // `x` and `y` are read here, after arrival, so the skid is measured from the site. The
        // scale drops from 1.5 to 1 by 0.7, which flattens the tilted wreck.
        animate({.time = 300ms,
                 .delay = 100ms,
                 .x = x + skid(),
                 .y = y + skid(),
                 .xScale = 1,
                 .yScale = 0.7f,
                 .rotation = 35,
                 .easing = Easing::inQuad,
                 .onComplete = onCrashed});
    });
}

} // namespace orbivane::space
