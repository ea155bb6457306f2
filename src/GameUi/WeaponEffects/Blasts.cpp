/// The effects that happen at the target.
#include "Engine/Core/Runtime.hpp"
#include "GameModel/Globals.hpp"
#include "GameUi/WeaponEffects/Pieces.hpp"
#include "Utils/audio.hpp"

#include <algorithm>
#include <optional>

namespace orbivane::gameui {

using namespace effects;

namespace {

// Plays once, while the three rigs below loop. Those are ended by the effect's own timing and not
// by their animation.
constexpr EffectRig blastRig{"rocket", "rocket_bang", "bang", 0.5f, false, false};
constexpr EffectRig scarsRig{"scars", "scars", "damage_2", 0.2f};
constexpr EffectRig healRig{"hill", "hill", "heal", 0.08f};
constexpr EffectRig teslaRig{"teslabang", "teslabang", "bang", 0.8f, true};

// The diagonals are not shortened to unit length, so at a reach of 150 they fly about 212.
constexpr Vec2 fragmentDirections[] = {{0, 1}, {0, -1},  {1, 0},  {-1, 0},
                                       {1, 1}, {-1, -1}, {1, -1}, {-1, 1}};
constexpr float fragmentReach = 150;
constexpr int shortestWait = 50, longestWait = 100;
constexpr Millis fragmentFlight = 600ms;
// The longest that a fragment can last from the moment it is thrown: 100 + 600 = 700 ms. An effect
// that throws fragments must stay at least this long, or they vanish in flight.
constexpr Millis sprayTime = Millis(longestWait) + fragmentFlight;

struct Spray {
    float side;
    Color color;
    int leastShift, mostShift;
    float grownScale = 1.5f, finalScale = 0.3f;
};

/// Throws a fragment in each direction, behind whatever else the effect shows.
void throwFragments(engine::Group& effect, Vec2 origin, const Spray& spray) {
    for (const Vec2 direction : fragmentDirections) {
        const Millis wait{engine::random().between(shortestWait, longestWait)};
        // One shift serves both axes, so goals move along a diagonal: direction (1, 0) with a
        // shift of 50 ends at (200, 50) from the origin.
        const float shift = float(engine::random().between(spray.leastShift, spray.mostShift));
        const Vec2 goal = origin + direction * fragmentReach + Vec2{shift, shift};
        const Millis half = fragmentFlight / 2;

        auto& fragment = addImage(effect, "bang/b-bang3", origin, {spray.side, spray.side});
        fragment.color = spray.color;
        fragment.toBack();
        // Delays count from the throw, so the second half adds the first to its own. With a wait
        // of 80 the fragment grows from 80 to 380 ms and shrinks from 380 to 680, while the flight
        // below spans both and removes it at the end.
        fragment.animate({.time = half, .delay = wait, .scale = spray.grownScale});
        fragment.animate(
            {.time = half, .delay = wait + half, .scale = spray.finalScale, .alpha = 0});
        fragment.animate({.time = fragmentFlight,
                          .delay = wait,
                          .x = goal.x,
                          .y = goal.y,
                          .onComplete = [&fragment] { fragment.remove(); }});
    }
}

Spray debris(Color color) {
    // In video mode the fragments grow to 5 times their size and end at 2, in place of 1.5 and
    // 0.3.
    return GLOBALS().videoMode ? Spray{80, color, -10, 50, 5, 2} : Spray{80, color, -10, 50};
}

void explode(WeaponEffect& effect, const WeaponEffectOptions& options) {
    const Vec2 target{options.x2, options.y2};
    const PlayingRig blast = playRig(effect, blastRig, target, options.finscale);
    if (options.playSoundBang.value_or(false))
        playSound(sounds::battle::bang);

    if (options.area == 0) {
        // Target and colour are copied, because the script that holds the options is gone once
        // `launch` returns, before this timer fires. Only the attacked tile throws debris.
        effect.after(blast.length / 4, [&effect, target, color = options.bangColor] {
            throwFragments(effect, target, debris(color));
        });
    }
    // The capture binds to the node itself and not to the local `blast`, which ends with this
    // function.
    effect.after(blast.length, [&effect, &figure = blast.figure] {
        figure.remove();
        effect.hit();
    });
    // Waits for the later of blast and debris. A blast of 800 ms throws at 200 and hits at 800,
    // but its debris may last until 900, so the effect ends then.
    effect.after(std::max(blast.length, blast.length / 4 + sprayTime),
                 [&effect] { effect.finish(); });
}

/// A blast that is smaller on each ring of neighbours.
WeaponEffectOptions areaBlast(WeaponEffectOptions options, bool sounds) {
    // Replaces whatever size the caller set: 1 on the attacked tile, 0.8 on the first ring, 0.6 on
    // the second.
    options.finscale = 1 - float(options.area) / 5;
    options.playSoundBang = sounds;
    return options;
}

/// An effect that is one run of a rig at the target.
struct RigStrike {
    EffectRig rig;
    /// Of the shot's own scale.
    float scale = 1;
    /// When the target is hit, as a share of the run; a heal hits nothing.
    std::optional<double> hitShare = {};
    /// The effect ends this much before the run does.
    Millis endsEarlier = {};
};

WeaponEffect& strikeWithRig(const WeaponEffectOptions& options, const RigStrike& strike) {
    // The options are copied into the script, since it runs only at launch.
    return addEffect(options, [options, strike](WeaponEffect& effect) {
        const Millis length =
            playRig(effect, strike.rig, {options.x2, options.y2}, strike.scale * options.finscale)
                .length;
        // Without a share the callback comes from `finish`, at the end. With one, the call in
        // `finish` finds it already used.
        if (strike.hitShare)
            effect.after(*strike.hitShare * length, [&effect] { effect.hit(); });
        // The floor keeps the delay from going negative when the run is shorter than the cut.
        effect.after(std::max(length - strike.endsEarlier, Millis{}),
                     [&effect] { effect.finish(); });
    });
}

} // namespace

WeaponEffect& createRocketBang(const WeaponEffectOptions& options) {
    return addEffect(options, [options](WeaponEffect& effect) { explode(effect, options); });
}

WeaponEffect& createRocketNeighbourBang(const WeaponEffectOptions& options) {
    // Silent whatever the caller asked for, unlike the bomb below, which sounds unless told not
    // to.
    return createRocketBang(areaBlast(options, false));
}

WeaponEffect& createSelfbombBang(const WeaponEffectOptions& options) {
    return createRocketBang(areaBlast(options, options.playSoundBang.value_or(true)));
}

WeaponEffect& createRadiationbombBang(const WeaponEffectOptions& options) {
    // Works on a copy, so the caller's colour stays as it was.
    WeaponEffectOptions green = options;
    green.bangColor = pColor::bgreen;
    auto& effect = createSelfbombBang(green);
    throwFragments(effect, {options.x2, options.y2}, {60, pColor::bgreen, -30, 30});
    return effect;
}

WeaponEffect& createHandStrike(const WeaponEffectOptions& options) {
    return strikeWithRig(options, {.rig = scarsRig, .hitShare = 0.5});
}

WeaponEffect& createRepairHilling(const WeaponEffectOptions& options) {
    return strikeWithRig(options, {.rig = healRig, .scale = 2});
}

WeaponEffect& createTeslaBang(const WeaponEffectOptions& options) {
    // For a run of 1000 ms the hit comes at 700 and the end at 900.
    return strikeWithRig(options, {.rig = teslaRig, .hitShare = 0.7, .endsEarlier = 100ms});
}

} // namespace orbivane::gameui
