// A shot: the attacker's animation, and the effect that its class of weapon sends to the target.
#include "Engine/Core/Runtime.hpp"
#include "GameUi/WeaponEffects.hpp"
#include "GameViews/Battle/Board/BoardView.hpp"
#include "GameViews/Battle/Board/LooseShot.hpp"
#include "GameViews/Battle/Board/Sequences.hpp"
#include "GameViews/Battle/Rules/TimedEffect.hpp"
#include "Utils/audio.hpp"

namespace orbivane::battle {
namespace {

using EffectOptions = gameui::WeaponEffectOptions;
using EffectBuilder = gameui::WeaponEffect& (*)(const EffectOptions&);

/// How far a second barrel's shot flies above the first, on a figure with one fire point.
constexpr float secondBarrelLift = 30;
// A fixed delay, where the other looks wait for a share of the animation's length.
constexpr Millis treatmentDelay = 100ms;

/// Lives in the board's layer of effects from the first movement to the completion.
class ShotSequence final : public Group {
public:
    ShotSequence(BoardView& board, const Shot& shot, Callback onHit, Callback onComplete);

private:
    // Both stay zero when no animation plays, so the launch and the animation's end fall due
    // together.
    struct Timing {
        Millis animation = {};
        Millis launch = {};
    };

    // True for a self-blast whose variant is none of the three that have an effect of their own,
    // so the attacker's animation is all there is to see.
    bool isBodyBlast() const;
    bool attackerStandsStill() const;
    Timing animateAttacker();

    bool fliesWide() const;
    Vec2 startPoint();
    Vec2 endPoint() const;
    Vec2 bodyOf(const BoardObject& object) const;
    float scaleOf(const BoardObject& object) const;
    void playShotSound() const;

    void launch();
    void fire(EffectBuilder build, EffectOptions options);
    void fireSecondBarrel(EffectBuilder build, EffectOptions options, bool hasOwnFirePoint) const;
    void fireRocket(EffectOptions options);
    void fireSelfBomb(EffectOptions options);
    void fireSelfBlast(const EffectOptions& options);

    void hit();
    void reachEnd();

    BoardView& _board;
    // A copy, because the timers read it after playShot has returned.
    const Shot _shot;
    // Stays none for a class that the staging's table lacks; such a shot draws nothing and hits as
    // soon as it launches.
    ShotLook _look = ShotLook::none;
    Callback _onHit;
    Callback _onComplete;
    /// The hit, and the attacker's animation.
    int _openEnds = 2;
};

// The animation starts first because it yields both delays. The two timers may then end in either
// order, since reachEnd only counts them.
ShotSequence::ShotSequence(BoardView& board, const Shot& shot, Callback onHit, Callback onComplete)
    : _board(board), _shot(shot), _onHit(std::move(onHit)), _onComplete(std::move(onComplete)) {
    const ShotLooks& looks = board.staging().shotLooks;
    if (const auto look = looks.find(shot.weapon.id()); look != looks.end())
        _look = look->second;

    const Timing timing = animateAttacker();
    after(timing.launch, [this] { launch(); });
    after(timing.animation, [this] { reachEnd(); });
}

bool ShotSequence::isBodyBlast() const {
    const std::string& variant = _shot.weapon.typeId();
    return _look == ShotLook::selfBlast && variant != blastVariant::radiation &&
           variant != blastVariant::spores && variant != blastVariant::tesla;
}

// Such a shot gets zero timing and launches without a wind-up: a self-bomb in every case, a rocket
// or body blast only where it spreads to the neighbours.
bool ShotSequence::attackerStandsStill() const {
    const bool spreadsByItself = _shot.weapon.id() == weaponClass::rocket || isBodyBlast();
    return _look == ShotLook::selfBomb || (_shot.shootOnNeighbours && spreadsByItself);
}

// Starts the animation and derives the launch from its length: for 1000 ms, an ordinary shot
// leaves at 500 ms, lightning at 300 ms and a body blast at 800 ms. An attacker without a view
// gets zero for both.
ShotSequence::Timing ShotSequence::animateAttacker() {
    UnitView* view = _board.unitViewOf(_shot.unitAttacker);
    if (!view || attackerStandsStill())
        return {};
    // The first of these animations with a length above zero is used; if none has one, the healer
    // falls through to the ordinary attack below.
    if (_look == ShotLook::treatment)
        for (const char* name :
             {unitAnimations::heal, unitAnimations::repair, unitAnimations::attack1})
            if (const Millis length = view->playOnce(name); length > 0ms)
                return {length, treatmentDelay};

    // Relies on an object that has a unit view also being a unit.
    const TileUnit& attacker = *_shot.unitAttacker.asUnit();
    const int weapon = _board.staging().attacksByWeapon ? attacker.currentWeaponIndex() : 1;
    const Millis length = view->playOnce(attacker.unit->attackAnimationType(weapon));
    const double windUp = isBodyBlast() ? 0.8 : _look == ShotLook::lightning ? 0.3 : 0.5;
    return {length, length * windUp};
}

// An unset willDamage counts as a miss only where the staging scatters blast shots; a set value
// decides for itself, and a shot with forHill never strays.
bool ShotSequence::fliesWide() const {
    return !_shot.forHill && !_shot.willDamage.value_or(!_board.staging().scattersBlastShots);
}

// Falls back from the figure's body to the centre of its square, and for an object off the board
// to a point at the scene's upper edge.
Vec2 ShotSequence::bodyOf(const BoardObject& object) const {
    if (const ObjectView* view = _board.viewOf(object))
        return view->bodyPoint();
    if (object.position.isOnBoard())
        return _board.footing(object.position).centre;
    // The ship fires from above its target, and its rockets come in from the corner.
    const float across = _board.footing(_shot.attackedObject.position).centre.x;
    return {_look == ShotLook::shipRocket ? originX() : across, originY()};
}

float ShotSequence::scaleOf(const BoardObject& object) const {
    return object.position.isOnBoard() ? _board.footing(object.position).figureScale : 1;
}

// Not const, since it may move the view on to its next fire point; a second call for the same shot
// would skip a barrel.
Vec2 ShotSequence::startPoint() {
    // Compared by identity: a shot that leaves some other object than the attacker starts at that
    // object's body and uses no barrel.
    UnitView* view = &_shot.from == &_shot.unitAttacker ? _board.unitViewOf(_shot.from) : nullptr;
    if (!view)
        return bodyOf(_shot.from);
    const std::size_t barrel = _board.staging().alternatesFirePoints ? view->nextFirePoint() : 0;
    return view->firePoint(barrel).value_or(view->bodyPoint());
}

// A stray shot rolls the dice on each call, so launch asks once and keeps the answer.
Vec2 ShotSequence::endPoint() const {
    if (!fliesWide())
        return bodyOf(_shot.attackedObject);
    engine::Random& dice = engine::random();
    // Y grows downwards, so a stray shot lands a little below the square's centre: rolls of -40
    // and 20 turn (300, 200) into (260, 220).
    const Vec2 astray{float(dice.between(-100, 100)), float(dice.between(15, 35))};
    return _board.footing(_shot.attackedObject.position).centre + astray;
}

// A shot that neither strays nor has willDamage set to true makes no sound here.
void ShotSequence::playShotSound() const {
    const SoundParams& names = _shot.weapon.soundParams();
    const bool borrowsHitSound = _board.staging().scattersBlastShots && names.attackMissed.empty();
    if (fliesWide())
        playSound(sounds::battle::named(borrowsHitSound ? names.attackHit : names.attackMissed));
    else if (_shot.willDamage == true)
        playSound(sounds::battle::named(names.attackHit));
}

// Every branch must lead to hit() exactly once, directly or through fire(); without it the count
// in reachEnd never runs out and onComplete never comes.
void ShotSequence::launch() {
    const Vec2 start = startPoint();
    const Vec2 end = endPoint();
    const Vec2 body = bodyOf(_shot.attackedObject);
    playShotSound();

    EffectOptions flight{.group = _board.effects(),
                         .x1 = start.x,
                         .y1 = start.y,
                         .x2 = end.x,
                         .y2 = end.y,
                         .type = beamColor(_shot.weapon),
                         .scale = scaleOf(_shot.unitAttacker),
                         .finscale = scaleOf(_shot.attackedObject)};
    // Both ends lie on the target's body, so the effect plays in place, even when the shot itself
    // would stray.
    EffectOptions onTarget = flight;
    onTarget.x1 = onTarget.x2 = body.x;
    onTarget.y1 = onTarget.y2 = body.y;

    using enum ShotLook;
    switch (_look) {
    case none:
        return hit();
    case blueBeam:
    case greenBeam:
        flight.type = _look == blueBeam ? 'b' : 'g';
        [[fallthrough]];
    case beam:
        return fire(gameui::createBeam, flight);
    case doubleBeam:
    case stackedBeam:
        // Goes first and reports nothing; only the main beam brings the hit, which would otherwise
        // come twice.
        fireSecondBarrel(gameui::createBeam, flight, _look == doubleBeam);
        return fire(gameui::createBeam, flight);
    case shipBeam:
        return fire(gameui::createShipBeam, flight);
    case rocket:
    case singleRocket:
        return fireRocket(_shot.shootOnNeighbours ? onTarget : flight);
    case shipRocket:
        return fire(gameui::createRocket, flight);
    case wave:
        // An attacker that is no unit leaves the colour at its default, while a colour name that
        // can't be found gives white.
        if (const TileUnit* attacker = _shot.unitAttacker.asUnit())
            flight.color = findColor(attacker->unit->rigData().weaponColor).value_or(colors::white);
        return fire(gameui::createEmi, flight);
    case treatment:
    case mending:
        return fire(gameui::createRepairHilling, onTarget);
    case strike:
        return fire(gameui::createHandStrike, onTarget);
    case sting:
        return fire(gameui::createSting, flight);
    case selfBomb:
        return fireSelfBomb(onTarget);
    case selfBlast:
        // The spore beam that reaches a neighbour needs a path from the attacker; the blasts on a
        // single target play in place.
        return fireSelfBlast(_shot.shootOnNeighbours ? flight : onTarget);
    case returningBrainBlast:
        // Only the far end moves, so the effect runs from the target back to where the shot came
        // from.
        onTarget.x2 = bodyOf(_shot.from).x;
        onTarget.y2 = bodyOf(_shot.from).y;
        [[fallthrough]];
    case brainBlast:
        return fire(gameui::createBrainbang, onTarget);
    case lightning:
        return fire(gameui::createLightning, flight);
    }
}

// The effect is drawn in the board's layer and not in this group, so whileAlive guards against its
// ending after the sequence has gone.
void ShotSequence::fire(EffectBuilder build, EffectOptions options) {
    options.oncomplete = whileAlive([this] { hit(); });
    build(options).launch();
}

void ShotSequence::fireSecondBarrel(EffectBuilder build, EffectOptions options,
                                    bool hasOwnFirePoint) const {
    const UnitView* view = _board.unitViewOf(_shot.unitAttacker);
    const bool leavesFigure = view != nullptr && &_shot.from == &_shot.unitAttacker;
    // Without a second fire point, or when the shot doesn't leave the attacker's figure, the whole
    // path is raised instead: by 24 at a scale of 0.8.
    if (const auto point = hasOwnFirePoint && leavesFigure ? view->firePoint(1) : std::nullopt) {
        options.x1 = point->x;
        options.y1 = point->y;
    } else {
        options.y1 -= secondBarrelLift * options.scale;
        options.y2 -= secondBarrelLift * options.scale;
    }
    build(options).launch();
}

void ShotSequence::fireRocket(EffectOptions options) {
    if (_shot.shootOnNeighbours) {
        options.area = 1;
        return fire(gameui::createRocketNeighbourBang, options);
    }
    // The singleRocket look sends one rocket even for the twin launcher.
    if (_look == ShotLook::rocket && _shot.weapon.typeId() == twinLauncher)
        fireSecondBarrel(gameui::createRocket, options, true);
    fire(gameui::createRocket, options);
}

// On a neighbour the hit waits for the silent blast to end; on the main target it comes at once,
// while the blast still plays.
void ShotSequence::fireSelfBomb(EffectOptions options) {
    if (_shot.shootOnNeighbours) {
        options.area = 1;
        options.playSoundBang = false;
        return fire(gameui::createSelfbombBang, options);
    }
    gameui::createSelfbombBang(options).launch();
    hit();
}

void ShotSequence::fireSelfBlast(const EffectOptions& options) {
    const std::string& variant = _shot.weapon.typeId();
    if (_shot.shootOnNeighbours) {
        if (variant == blastVariant::spores)
            return fire(gameui::createSporeBeam, options);
    } else if (variant == blastVariant::radiation) {
        gameui::createRadiationbombBang(options).launch();
    } else if (variant == blastVariant::tesla) {
        gameui::createTeslaBang(options).launch();
    }
    // Reached at once by all but the spore beam, whose hit waits for its end; radiation and tesla
    // blasts play on past the hit.
    hit();
}

void ShotSequence::hit() {
    const Position attacker = _shot.unitAttacker.position;
    UnitView* target = _board.unitViewOf(_shot.attackedObject);
    // One that is struck faces its attacker; one that is mended keeps facing the enemy, since
    // nothing turns it back before it acts again.
    const bool isMended = _shot.forHill || isMending(_shot.weapon);
    // In the same column the figure keeps its facing, because turnToX would take a difference of
    // zero as a turn to the right.
    if (target && !isMended && attacker.isOnBoard() &&
        attacker.x != _shot.attackedObject.position.x)
        target->turnToX(attacker.x);
    // Comes before reachEnd, so that onHit precedes onComplete even when the animation ended
    // earlier.
    callIfSet(_onHit);
    reachEnd();
}

// Called once by the hit and once by the animation's timer. If the hit falls at 900 ms and the
// animation ends at 1000 ms, the first call leaves one end open and the second completes the shot.
void ShotSequence::reachEnd() {
    if (--_openEnds > 0)
        return;
    remove();
    callIfSet(_onComplete);
}

} // namespace

ShotLooks battleShotLooks() {
    using enum ShotLook;
    // An id that isn't listed, such as "5", gets no look. The looks greenBeam, stackedBeam and
    // singleRocket appear only if a staging brings its own table.
    return {{"1", beam},       {"2", shipBeam},    {"3", rocket},
            {"4", wave},       {"6", treatment},   {"7", treatment},
            {"8", strike},     {"9", sting},       {"10", selfBomb},
            {"11", blueBeam},  {"15", selfBomb},   {"16", mending},
            {"19", blueBeam},  {"20", doubleBeam}, {"21", shipRocket},
            {"22", selfBlast}, {"23", doubleBeam}, {"24", returningBrainBlast},
            {"25", lightning}, {"26", brainBlast}, {"27", brainBlast}};
}

// Returns without waiting for the shot; the layer of effects holds the sequence, which removes
// itself at the end.
void playShot(BoardView& board, const Shot& shot, Callback onHit, Callback onComplete) {
    board.effects().add<ShotSequence>(board, shot, std::move(onHit), std::move(onComplete));
}

} // namespace orbivane::battle
