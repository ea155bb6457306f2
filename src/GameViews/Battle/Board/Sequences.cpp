/*
 * Plays what happens to figures and squares on the board, one event at a time, and calls `done`
 * when the next may begin. Each entry point looks up the view of the object concerned, starts its
 * animation and sound, and leaves the ending to a timer or callback. A missing view skips the
 * picture but still leads to `done`, so a chain of events goes on. `done` may run before the call
 * returns, as for an instant step or a hurt without damage, so callers must have their state ready
 * beforehand.
 */
#include "GameViews/Battle/Board/Sequences.hpp"

#include "GameModel/Globals.hpp"
#include "GameUi/WeaponEffects.hpp"
#include "GameViews/Battle/BattleViewModel.hpp"
#include "GameViews/Battle/Board/BoardView.hpp"
#include "Utils/audio.hpp"

#include <cmath>

namespace orbivane::battle {
namespace {

constexpr Millis stepTime = 1000ms;
constexpr Millis jumpTime = 1000ms;
/// A polzun may act before it has fully come up.
constexpr double emergingShare = 0.7;

using Figure = Handle<UnitView>;

void playUnitSound(const std::string& name) {
    playSound(sounds::battle::named(name));
}

// The common end of every kind of step. It sets the exact footing, which also undoes any scale
// left by the movement, and only then stacks the badges, which depends on where the figures now
// stand.
void putDown(BoardView& board, UnitView& view, Position square) {
    view.place(board.footing(square));
    view.carryBadges(false);
    board.moveToRow(view, square.y);
    board.stackBadges();
    board.revealActor();
}

// A step to the same or a higher y changes row before it starts; one to a lower y keeps its old
// row until `putDown`. From y 3 to 4 the figure joins row 4 at once, from 3 to 2 it stays in row 3
// while it moves.
void walk(BoardView& board, UnitView& view, const Step& step, Callback done) {
    if (step.to.y >= step.tileUnit.position.y)
        board.moveToRow(view, step.to.y);
    board.revealActor(&step);
    const Millis time = stepTime * (board.staging().walksBriskly ? GLOBALS().battlespeedk : 1);
    const Vec2 way = board.footing(step.to).centre - view.footing().centre;
    // Distance per second, so that the stride matches the ground covered: 100 units in 500ms give
    // 200.
    view.walk(way.length() * float(1000ms / time));
    view.carryBadges(true);
    playUnitSound(step.tileUnit.unit->soundParams().walk);
    board.animate(
        {.time = time,
         .onUpdate = view.whileAlive([&view, from = view.footing(), to = board.footing(step.to)](
                                         float share) { view.place(mix(from, to, share)); }),
         .onComplete = [&board, figure = Figure(view), step, done = std::move(done)] {
             // The figure may be gone by now, hence the handle; `done` is called either way.
             if (figure)
                 putDown(board, *figure, step.to);
             // Between the steps of one path the figure doesn't fall back to idling.
             if (figure && step.theLastMovement)
                 figure->idle();
             done();
         }});
}

/// A polzun sinks into the ground and comes up elsewhere.
void burrow(BoardView& board, UnitView& view, const Step& step, Callback done) {
    playUnitSound(step.tileUnit.unit->soundParams().walk);
    board.after(view.playOnce(unitAnimations::walk),
                [&board, figure = Figure(view), step, done = std::move(done)] {
                    // Stays zero if the figure vanished while sinking, so `done` then follows
                    // without a further wait.
                    Millis emerging{};
                    if (figure) {
                        putDown(board, *figure, step.to);
                        emerging = figure->playOnce(unitAnimations::walk2);
                    }
                    board.after(emerging * emergingShare, done);
                });
}

/// The figure thins to nothing, crosses unseen and takes shape again.
void jump(BoardView& board, UnitView& view, const Step& step, Callback done) {
    board.announce(step.tileUnit, WeaponEffect::teleport);
    const auto fly = [&view, from = view.footing(), to = board.footing(step.to)](float share) {
        view.place(mix(from, to, share));
        // The opacity runs from 1 through 0 halfway to 1 again, and the even power keeps it
        // positive: a quarter of the way gives 0.5 to the fourth, about 0.06.
        view.alpha = std::pow(2 * share - 1, 4.0f);
        // Narrows the figure as it fades. `place` sets the scale afresh on each update, so the
        // factor doesn't build up.
        view.xScale *= view.alpha;
    };
    board.animate({.time = jumpTime,
                   .easing = Easing::inOutQuad,
                   .onUpdate = view.whileAlive(fly),
                   .onComplete = [&board, figure = Figure(view), step, done = std::move(done)] {
                       if (figure)
                           putDown(board, *figure, step.to);
                       done();
                   }});
}

void hurtSquare(BoardView& board, TileView& view, const Hurt& hurt, Callback done) {
    if (hurt.willKilled) {
        playSound(sounds::battle::damage_3);
        view.onDied();
    } else {
        view.updateHp();
        view.shake();
    }
    board.stackBadges();
    board.after(0ms, std::move(done));
}

/// Answers how long the unit reels.
Millis reel(const BoardView& board, UnitView& view, const TileUnit& unit) {
    const Staging& staging = board.staging();
    if (!staging.actorIsHurtSilently || &unit != board.model().selectedUnit())
        playUnitSound(unit.unit->soundParams().damage);
    view.flash();
    const Millis length = view.playOnce(unitAnimations::damage);
    // A figure whose damage animation has no length still holds up the sequence for the staging's
    // plain time.
    return length > 0ms ? length : staging.plainHurtTime;
}

void hurtUnit(BoardView& board, UnitView& view, const Hurt& hurt, Callback done) {
    const TileUnit& unit = *hurt.attackedObject.asUnit();
    // A unit struck down reels and falls without its badge: a "0" would stand where its reeling
    // head and rotor swing, and the fall says it all.
    if (hurt.willKilled || (unit.isTrubaTile() && unit.getHp().kHpArmor == 1))
        view.hideHp();
    else
        view.updateHp();
    // A satellite's badge that grows shorter or goes lets the badge of the flier above it rise.
    board.stackBadges();

    // With `forHill` there is no flash, sound or reeling, and the wait is zero.
    const Millis length = hurt.forHill ? 0ms : reel(board, view, unit);
    if (hurt.willKilled) {
        // The fall waits for the reeling to end, on the view's own timer, apart from the one that
        // calls `done`.
        view.after(length, [&view, &unit] {
            playUnitSound(unit.unit->soundParams().death);
            view.die();
        });
    }
    // A self-bomb's hurt lets the sequence go on early: of 800ms of reeling, `done` comes after
    // 200, while a killed unit still falls at 800.
    board.after(hurt.selfBombShoot ? length / 4 : length, std::move(done));
}

} // namespace

// The figure turns towards its goal before any kind of step, so the movements themselves needn't
// care about facing.
void playStep(BoardView& board, const Step& step, Callback done) {
    UnitView* view = board.unitViewOf(step.tileUnit);
    if (!view)
        return done();
    view->turnToX(step.to.x);
    switch (step.kind) {
    case StepKind::walk:
        return walk(board, *view, step, std::move(done));
    case StepKind::teleport:
        return (step.tileUnit.isPolzun() ? burrow : jump)(board, *view, step, std::move(done));
    case StepKind::instant:
        putDown(board, *view, step.to);
        view->idle();
        return done();
    }
}

// Units are looked up before squares, and `hurtUnit` relies on this, as it takes the object for a
// unit unchecked.
void playHurt(BoardView& board, const Hurt& hurt, Callback done) {
    if (!hurt.willDamage)
        done();
    else if (UnitView* unit = board.unitViewOf(hurt.attackedObject))
        hurtUnit(board, *unit, hurt, std::move(done));
    else if (TileView* square = board.tileViewOf(hurt.attackedObject))
        hurtSquare(board, *square, hurt, std::move(done));
    else
        board.after(0ms, std::move(done));
}

void playRobbery(BoardView& board, const TileUnit& robber, const TileData& container,
                 Callback done) {
    playSound(sounds::battle::attack_17);
    Millis length{};
    if (UnitView* view = board.unitViewOf(robber)) {
        view->turnToX(container.position.x);
        length = view->playOnce(unitAnimations::attack1);
    }
    // Without a view of the robber the length is zero, and only the sound marks the robbery.
    board.after(length, std::move(done));
}

// The blast itself calls `done` when it completes; no timer of the board is involved.
void playAlarmBlast(BoardView& board, const TileData& container, Callback done) {
    const Vec2 point = board.footing(container.position).centre;
    gameui::createSelfbombBang(
        {.group = board.effects(), .x2 = point.x, .y2 = point.y, .oncomplete = std::move(done)})
        .launch();
}

} // namespace orbivane::battle
