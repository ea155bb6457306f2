/// A stage that draws nothing: it takes time over each animation and notes what it was shown.
#pragma once

#include "GameViews/Battle/Rules/BattleStage.hpp"

#include <gtest/gtest.h>
#include <set>

namespace orbivane::battle {

// Methods that show an animation note it at once, then hand their callback to play, which calls it
// later and so lets the rules go on. Tests read the public fields, while the overrides are private
// and reached through BattleStage. Units and squares are kept as bare addresses, meant for
// comparing while their battle is open.
class FakeStage final : public BattleStage, public Owner {
public:
    // The unit of all durations here: a step takes one beat, and a hurt unit three, which is
    // 150ms.
    static constexpr Millis beat = 50ms;

    struct ShownShot {
        std::string weaponId;
        const Combatant* attacker;
        const BoardObject* target;
        bool isBlast;
    };

    // How it behaves
    bool completesAtOnce = false;
    // Calls each callback again 500ms after the first time, to try the rules against a repeated
    // completion.
    bool completesTwice = false;

    // What it shows now
    std::set<const TileUnit*> unitViews;
    // Holds the last tint given to each object. Entries are overwritten but not removed, unlike
    // the previews, which go when they are hidden.
    std::map<const BoardObject*, Tint> tints;
    std::map<const BoardObject*, AttackPreview> previews;
    std::map<Position, int> robberyChances;
    std::vector<const TileUnit*> arranging;
    // Empty while no menu is shown, else one flag for each weapon, telling whether it can shoot.
    std::optional<std::vector<bool>> menu;
    std::optional<ShipPrices> shipPanel;
    std::optional<BattleResult> result;
    bool isLocked = false;

    // What it has shown
    std::vector<ShownShot> shots;
    std::vector<std::pair<Position, StepKind>> steps;
    std::vector<std::string> alerts;
    /// What each message says was lost, and by whom.
    std::vector<std::pair<const BoardObject*, Resources>> losses;
    int deaths = 0;
    /// Outlives the stage, as the real changer does.
    std::shared_ptr<std::vector<ShowRequest>> sceneChanges =
        std::make_shared<std::vector<ShowRequest>>();

private:
    void play(Millis length, Callback done) {
        // Takes done by value, because it may run long after the call that passed it has returned.
        const Callback complete = [this, done] {
            done();
            if (completesTwice)
                after(10 * beat, done);
        };
        // Completing at once runs the callback inside the stage call itself, so the rules are
        // entered again before that call returns.
        if (completesAtOnce)
            complete();
        else
            after(length, complete);
    }

    void createTileView(const TileData&) override {}
    void createUnitView(const TileUnit& unit) override {
        // A view may be created only for a unit on the board, and only once until its death
        // removes it.
        EXPECT_TRUE(unit.position.isOnBoard() && unitViews.insert(&unit).second);
    }
    void updateTileTypeInfo(const TileData&, bool) override {}
    void updateHp(const BoardObject&) override {}
    void updateResponse(const TileData& tile, int chance) override {
        robberyChances[tile.position] = chance;
    }
    void setColorForObject(Tint tint, const BoardObject& object) override { tints[&object] = tint; }
    void turnToX(const TileUnit&, int) override {}
    void wakeUp(const TileUnit&) override {}
    void showAttackInfo(const BoardObject& defender, const AttackPreview& preview) override {
        previews[&defender] = preview;
    }
    void hideAttackInfo(const BoardObject& defender) override { previews.erase(&defender); }
    void selectUnitForTilesDamageData(const TileUnit&) override {}
    void showBattleResultAlert(const BoardObject& object, const ResultInfo& message) override {
        alerts.push_back(message.title);
        if (!message.resources.empty())
            losses.emplace_back(&object, message.resources);
    }

    void showActionMenuForUnit(const ActionMenu& shown) override { menu = shown.weaponsCanShoots; }
    void hideActionMenu() override { menu.reset(); }
    void lockControls(bool locked) override { isLocked = locked; }
    void showTopPanelView(const ShipPrices& prices) override { shipPanel = prices; }
    void hideTopPanelView() override { shipPanel.reset(); }
    void showArrangeWindow(const std::vector<const TileUnit*>& units) override {
        arranging = units;
    }
    void closeArrangeWindow() override { arranging.clear(); }
    void gameStarted() override {}
    void battleDidFinishGameWithParams(BattleResult shown) override {
        // exchange hands back the former result, which must still be empty.
        EXPECT_FALSE(std::exchange(result, std::move(shown))) << "a second result window";
    }

    void moveTileUnitToTileData(const Step& step, Callback done) override {
        steps.emplace_back(step.to, step.kind);
        play(beat, done);
    }
    void shootFromObjectToObject(const Shot& shot, Callback onHit, Callback onComplete) override {
        shots.push_back(
            {shot.weapon.id(), &shot.unitAttacker, &shot.attackedObject, shot.shootOnNeighbours});
        // The hit lands after one beat and the shot completes after another, at 50ms and 100ms.
        // Nesting keeps that order when completing at once. With completesTwice the outer part
        // repeats too, so onHit runs twice and onComplete four times.
        play(beat, [this, onHit, onComplete] {
            onHit();
            play(beat, onComplete);
        });
    }
    void doDamageToObject(const Hurt& hurt, Callback done) override {
        if (const TileUnit* unit = hurt.attackedObject.asUnit(); unit && hurt.willKilled) {
            // erase returns 0 when the view is already gone, which exposes a unit killed twice.
            EXPECT_TRUE(unitViews.erase(unit)) << "a second death";
            ++deaths;
        }
        // Anything but a unit takes no time, though its callback still goes through play and
        // follows both switches.
        play(hurt.attackedObject.asUnit() ? 3 * beat : 0ms, done);
    }
    void shootRobber(const TileUnit&, const TileData&, Callback done) override { play(beat, done); }
    void bombRobberContainer(const TileData&, Callback done) override { play(beat, done); }

    void restorePanels() override {}
    SceneChanger sceneChanger() const override {
        // Captures the shared list and not this, so the changer can still be called once the stage
        // is gone.
        return [changes = sceneChanges](ViewName view, ViewData data) {
            changes->push_back({.view = view, .data = std::move(data)});
        };
    }
};

} // namespace orbivane::battle
