/*
 * Lays out battles from short descriptions, opens them on a fake stage and plays them by stepping
 * game time. One open turns a layout into an event record, and the other builds the view model
 * from that event once the earlier battle is closed. The playing helpers act on the view model
 * and, answer apart, step the game through settle until the player is asked something or the
 * battle is settled.
 */
#include "GameViews/Battle/BattleTest.hpp"

#include "drive/BattlePlayer.hpp"

namespace orbivane::battle {

namespace {

// The limit for one settle, 36000 steps, so a battle that never comes back to the player fails the
// test instead of looping forever.
constexpr int mostSteps = 60 * 600;
constexpr int mostMoves = 5000;

// The piece's own JSON is the base and the position joins it as text. With the default "{}" the
// params hold the position alone.
Record entryOf(const Piece& piece) {
    Record params = Record::parse(piece.params).value();
    params.set("position", piece.at.text());
    return Record::map({{"id", piece.id}, {"params", params}});
}

} // namespace

void BattleTest::open(const Layout& layout) {
    Record params = Record::map({{"gameType", layout.gameType}});
    if (!layout.map.empty())
        params.set("map", layout.map);
    for (const Piece& piece : layout.army) {
        const auto unit = model().objects.gameUnit({.id = piece.id}, piece.kind);
        const ResourceType list = ResourceTypes::find("stock", piece.kind);
        // A kind that has no stock list of its own goes among the partners.
        stock().addObjectForOption(unit, list ? list : ResourceTypes::stock::partners);
        Record entry = entryOf(piece);
        // Ties the entry on the board to the unit just put into the hold. Enemies and squares get
        // no such id.
        entry.set("uniqId", unit->uniqId());
        params.edit("army").edit(piece.kind).push(entry);
        if (!params.has("currentUnitUniqId"))
            params.set("currentUnitUniqId", unit->uniqId());
    }
    for (const Piece& piece : layout.enemies)
        params.edit(piece.kind == "tiles" ? "unittiles" : "enemies")
            .edit(piece.kind)
            .push(entryOf(piece));
    // The square's type travels as the id. The kind stays empty because entryOf does not read it.
    for (const auto& [type, position] : layout.squares)
        params.edit("tiles").push(entryOf({"", type, position}));

    const InitParams origin{.circsEventsKey = "1",
                            .fromType = "battle",
                            .planetSystemKey = "1",
                            .count = 1,
                            .circs = Record::parse(layout.circs).value()};
    // Comes after the hold is filled, since the event refers to those units by their uniqId.
    model().saveShip();
    open(model().events.addEvent(GameEvent::create(
        EventType::battle, Record::map({{"params", params}, {"initParams", origin.toRecord()}}))));
}

// The stage must exist before the view model, which is built on a reference to it. navigate is set
// before build, so that requests made while building are collected too.
void BattleTest::open(std::shared_ptr<GameEvent> battleEvent) {
    closeBattle();
    event = std::move(battleEvent);
    stage = std::make_unique<FakeStage>();
    battle = std::make_unique<BattleViewModel>(event, *stage);
    battle->navigate = [this](ShowRequest request) { requests.push_back(std::move(request)); };
    battle->build();
}

// The battle goes before the stage it was built on. Calling this with nothing open does no harm,
// as open and TearDown both may.
void BattleTest::closeBattle() {
    requests.clear();
    battle.reset();
    stage.reset();
    event.reset();
}

void BattleTest::resumeAfterRestart() {
    closeBattle();
    kill();
    launch();
    const auto saved = model().events.activeEvent();
    ASSERT_TRUE(saved);
    open(saved);
}

void BattleTest::emptyHold() {
    for (const ResourceType list : ResourceTypes::stock::types)
        stock().objects(list).clear();
}

// A unit may stand where another fell, so the living one is looked for first, and the fallen only
// if there is none.
TileUnit& BattleTest::at(Position position) {
    if (TileUnit* living = rules().board.otherUnitInTile(position))
        return *living;
    for (TileUnit* unit : rules().board.getUnits()) {
        if (unit->position == position)
            return *unit;
    }
    throw std::logic_error("nobody is at " + position.text());
}

std::vector<Position> BattleTest::marked(Marks::Flag flag) {
    std::vector<Position> positions;
    for (const TileData& tile : rules().board.tiles()) {
        if (tile.marks.*flag)
            positions.push_back(tile.position);
    }
    return positions;
}

std::vector<std::string> BattleTest::opened() const {
    std::vector<std::string> names;
    for (const ShowRequest& request : requests) {
        if (request.view != views::dialog) {
            names.emplace_back(request.view);
            continue;
        }
        const Record& quest = request.data.gameEvent->data();
        names.push_back(quest["dialogId"].textOr("") + "/" + quest["conversationId"].textOr(""));
    }
    return names;
}

// The range runs from damage to damage, which leaves the roll no spread.
void BattleTest::arm(TileUnit& unit, int damage) {
    for (const auto* slots : {&unit.tileWeaponStandarts, &unit.tileWeaponSpecials}) {
        for (const TileWeapon& slot : *slots)
            slot.weapon->setBaseValueForOption(Value(Range{1.0 * damage, 1.0 * damage}),
                                               features::damage);
    }
    unit.unit->setCurrentValueForOption(1000, features::accuracy);
    unit.unit->setCurrentValueForOption(0, features::response);
}

void BattleTest::afflict(TileUnit& unit, WeaponEffect effect, double damagePercent, int turns) {
    unit.currentTilesDamageData.push_back({{effect, turns, {.damage = damagePercent}}});
}

void BattleTest::settle() {
    // A finished battle counts only once its settlement is through, and an alarm only once
    // something was requested to be shown. Both are asked before the general case, which would
    // stop too early.
    const auto isWaiting = [this] {
        if (battle->prompt() == Prompt::finished)
            return rules().settlement.isSettled();
        if (rules().robbery.isAlarmed())
            return !requests.empty();
        return battle->prompt() != Prompt::nothing || rules().gameIsPaused;
    };
    for (int step = 0; !isWaiting(); ++step) {
        if (step == mostSteps)
            throw std::runtime_error("the battle hangs");
        run(engine::stepTime);
    }
}

void BattleTest::tap(Position position) {
    battle->onReleaseTouch(position);
    settle();
}

// Releases twice on the same square with no step run between, and settles after the second.
void BattleTest::shoot(Position position) {
    battle->onReleaseTouch(position);
    tap(position);
}

void BattleTest::wait() {
    battle->onActionSkipTurn();
    settle();
}

void BattleTest::passUntilRound(int round) {
    while (battle->turns() < round && battle->prompt() != Prompt::finished) {
        // Marks the unit as having waited already, so that skipping ends its activation instead of
        // putting it off. Rounds count from 0: passUntilRound(1) plays round 0 out.
        rules().selectedUnit->waitedTurn = battle->prompt() == Prompt::unit;
        wait();
    }
}

void BattleTest::playOut() {
    // The comma makes settle run before each look at the prompt, the first included.
    for (int moves = 0; settle(), battle->prompt() != Prompt::finished; ++moves) {
        if (moves == mostMoves)
            throw std::runtime_error("the battle does not end");
        if (rules().robbery.isAlarmed())
            answer("robberBattle");
        else if (rules().gameIsPaused)
            answer("battleFinishDeviation");
        else
            drive::perform(*battle, drive::nextBattleMove(*battle).value());
    }
}

// Sets the deaths directly, without a shot or a hurt, so the turn order has to be told to look
// again.
void BattleTest::wipeOut(Side side) {
    for (TileUnit* unit : rules().board.getUnits(side)) {
        unit->setHp({0, 0});
        unit->died = true;
    }
    rules().turnOrder.checkForMoreUnits();
    settle();
}

// Answers as the dialog would, with a record such as {"finish": true}. It runs no time, so the
// caller settles.
void BattleTest::answer(std::string_view key) {
    battle->handleAnswer(
        {.fromView = views::dialog,
         .transitionData = TransitionData{.data = Record::map({{std::string(key), true}})}});
}

void PrintTo(const Position& position, std::ostream* out) {
    *out << position.text();
}

// GoogleTest finds this by the argument's namespace and uses it in failure messages. A part that
// the unit lacks prints as -1.
void PrintTo(const Hp& hp, std::ostream* out) {
    *out << "armour " << hp.kHpArmor.value_or(-1) << ", life " << hp.kHpLife.value_or(-1);
}

} // namespace orbivane::battle
