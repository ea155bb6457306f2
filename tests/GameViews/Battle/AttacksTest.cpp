/*
 * Runs attacks through a whole battle on a fake stage and checks damage, previews, misses, bursts,
 * blasts, answers, mending and what a kill counts for. A test sets up a position with open(),
 * fixes damage with arm() or luck with scripted rolls, shoots, and reads the outcome from the
 * units, the marks on the squares and the stage's lists of shots, losses and previews. A first tap
 * on a target previews and a second one fires. References to units are taken after open(), since a
 * new battle brings its own units.
 */
#include "BusinessLayer/GameObjects/GameSpaceBodies/GameSpaceBody.hpp"
#include "GameViews/Battle/BattleTest.hpp"
#include "GameViews/Battle/Rules/Damage.hpp"

namespace orbivane::battle {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

class Attacks : public BattleTest {
protected:
    /// The weapon of that class, dealing exactly that much.
    std::shared_ptr<GameWeapon> weapon(const char* id, int damage) {
        // Equal ends of the range take the chance out of the damage, so the table below can expect
        // exact points.
        auto built = model().objects.build<GameWeapon>({.id = id, .typeId = "1"}, "weapons");
        built->setBaseValueForOption(Value(Range{1.0 * damage, 1.0 * damage}), features::damage);
        return built;
    }

    // Compares attackers by address, so the unit must be one of the current battle. Blasts are
    // left out, because they follow from a shot that is counted already.
    int shotsBy(const Combatant& attacker) {
        return int(std::ranges::count_if(stage->shots, [&](const auto& shot) {
            return shot.attacker == &attacker && !shot.isBlast;
        }));
    }
};

TEST_F(Attacks, DamageFallsOnArmourAndLifeAsTheWeaponSays) {
    open({.army = {{"soldiers", "1", {1, 1}}}, .enemies = {{"gray", "5", {2, 1}}}});
    TileUnit& attacker = at({1, 1});
    TileUnit& target = at({2, 1});
    using enum WeaponEffect;
    // An empty part in after means that the hit leaves that part alone, which differs from 0: 8
    // damage on {0, 20} gives {{}, 12}, but on {5, 20} it gives {0, 17}, as 5 go to armour and 3
    // break through. Weapon 4 halves its 16: 8 meet armour, of which 3 break through, and 8 go to
    // life, leaving 20 - 11 = 9.
    const struct {
        const char* what = nullptr;
        const char* weaponId = nullptr;
        int damage = 0;
        Hp before;
        Hp after;
        std::optional<WeaponEffect> shield = {};
        bool isAimed = false;
    } cases[] = {
        {"armour first", "1", 4, {5, 20}, {1, 20}},
        {"armour first, breaking through", "1", 8, {5, 20}, {0, 17}},
        {"no armour left", "1", 8, {0, 20}, {{}, 12}},
        {"shared, breaking through", "4", 16, {5, 20}, {0, 9}},
        {"shared, on life alone", "4", 16, {0, 20}, {{}, 4}},
        {"a fraction counts as one", "8", 4, {3, 20}, {1, 19}},
        {"life first", "24", 8, {5, 20}, {5, 12}},
        {"life first, killing", "24", 25, {5, 20}, {0, 0}},
        {"defence", "1", 9, {14, 20}, {9, 20}, defense},
        {"defence, then aim", "1", 9, {14, 20}, {6, 20}, defense, true},
        {"protection", "1", 9, {14, 20}, {14, 20}, protected_},
        {"repair, up to the maximum", "7", 8, {11, 20}, {14, {}}},
        {"healing, whatever the protection", "6", 5, {11, 20}, {{}, 25}, protected_},
    };
    // Rounding follows each factor in turn. In the row with defence and aim, 9 halved is 4.5,
    // taken as 5; half as much again is 7.5, taken as 8, so armour falls from 14 to 6. Aim before
    // defence would give 7 instead.
    for (const auto& test : cases) {
        // The same two units serve all rows, so health and conditions are reset first; a defence
        // left over from one row would halve the damage of the next.
        target.setHp(test.before);
        target.currentTilesDamageData.clear();
        attacker.currentTilesDamageData.clear();
        if (test.shield)
            afflict(target, *test.shield, -50);
        if (test.isAimed)
            afflict(attacker, aiming, 50);
        const auto used = weapon(test.weaponId, test.damage);
        EXPECT_EQ(calculateDamage(rules().rules, {attacker, *used, target}).hp, test.after)
            << test.what;
    }
}

TEST_F(Attacks, TheFirstTapPreviewsAndTheSecondFires) {
    open({.army = {{"soldiers", "1", {1, 1}}, {"soldiers", "3", {1, 5}}},
          .enemies = {{"gray", "5", {3, 2}}, post()}});
    TileUnit& target = at({3, 2});
    tap({3, 2});
    EXPECT_THAT(stage->shots, IsEmpty());
    // Accuracy 88 times 96 % at distance 2, less a response of 8.
    const AttackPreview preview = stage->previews.at(&target);
    // 88 times 0.96 is 84.48, less 8 is 76.48, and the preview shows that rounded up to 77.
    EXPECT_EQ(std::tuple(preview.accuracy, preview.low, preview.high), std::tuple(77, 8, 12));

    // The hit roll of 76 falls just within 77, and 12 is the top of the previewed damage. All of
    // it goes to armour, 14 to 2.
    engine::random().script({76, 12, 100});
    battle->onReleaseTouch({3, 2});
    run(FakeStage::beat * 3);
    EXPECT_EQ(target.getHp(), (Hp{2, 28}));
    EXPECT_EQ(target.unit->currentValue(features::armor), 14) << "kept until the settlement";
    EXPECT_EQ(mission(missions::sendDamage), 12);
    EXPECT_THAT(stage->previews, IsEmpty());
}

TEST_F(Attacks, AMissCanBeFollowedByOneExtraAttack) {
    open({.army = {{"soldiers", "4", {1, 1}}, {"soldiers", "3", {1, 5}}},
          .enemies = {post({3, 1})}});
    // 100 misses and 9 wins the extra attack. After the second miss even the lower roll of 1 must
    // win nothing, so the turn passes to the other soldier.
    engine::random().script({100, 9});
    shoot({3, 1});
    EXPECT_THAT(stage->alerts,
                ElementsAre(LOC("battle.shootNotHit"), LOC("battle.willRepeatAttack")));
    EXPECT_THAT(marked(&TileMarks::selectedForMovement), IsEmpty());
    engine::random().script({100, 1});
    shoot({3, 1});
    EXPECT_EQ(battle->selectedUnit(), &at({1, 5}));
}

TEST_F(Attacks, ABurstStopsAtTheKillWhichIsCountedOnce) {
    open({.army = {{"spacesuits", "3", {1, 1}}, {"soldiers", "2", {1, 5}}},
          .enemies = {{"gray", "19", {3, 1}}, post()}});
    hero().setCurrentValueForOption(2, features::shootsCount);
    arm(at({1, 1}), 13);
    // With completions reported twice, the rules have to ignore the repeat, or the death and the
    // mission counters would double.
    stage->completesTwice = true;
    const TileUnit* robot = &at({3, 1});
    // Read before the shooting, as the losses have to add up to it: damage beyond what the robot
    // had left must not be shown.
    const Hp before = robot->getHp();
    shoot({3, 1});
    run(2s);
    EXPECT_EQ(shotsBy(at({1, 1})), 2) << "of four";
    EXPECT_EQ(stage->deaths, 1);
    // The killing shot shows what it took, as every other shot does.
    ASSERT_THAT(stage->losses, SizeIs(2));
    double lost = 0;
    for (const auto& [object, amounts] : stage->losses) {
        EXPECT_EQ(object, robot);
        // Losses arrive as negative amounts, so subtracting them adds up what was taken.
        lost -= amountOf(amounts, features::armor) + amountOf(amounts, features::life);
    }
    EXPECT_EQ(lost, before.armor() + before.life());
    for (const auto counter :
         {missions::killingEnemies, missions::killingGraysRobots, missions::killingEnemiesCap})
        EXPECT_EQ(mission(counter), 1) << counter.name();
}

TEST_F(Attacks, EachShotOfAVolleyTellsItsTargetWhatThatShotTook) {
    open({.army = {{"spacesuits", "3", {1, 1}}, {"soldiers", "2", {1, 5}}},
          .enemies = {{"beast", "7", {3, 1}}, post()}});
    arm(at({1, 1}), 5);
    afflict(at({1, 1}), WeaponEffect::aiming, 50);
    stage->completesTwice = true;
    TileUnit& target = at({3, 1});
    const Hp before = target.getHp();
    // A spacesuit fires twice a turn, and each of its two messages is the target's own.
    shoot({3, 1});
    run(FakeStage::beat * 4);
    ASSERT_EQ(shotsBy(at({1, 1})), 2);
    ASSERT_THAT(stage->losses, SizeIs(2)) << "a message for each shot";
    double armour = 0;
    double life = 0;
    for (const auto& [object, lost] : stage->losses) {
        EXPECT_EQ(object, &target) << "not the shooter's, nor anyone else's";
        armour -= amountOf(lost, features::armor);
        life -= amountOf(lost, features::life);
    }
    // Armour and life are compared with the real change one by one, so neither message may repeat
    // the other's share or give the total of the volley.
    EXPECT_EQ(armour, before.armor() - target.getHp().armor());
    EXPECT_EQ(life, before.life() - target.getHp().life());
}

TEST_F(Attacks, ARocketsBlastStrikesFriendsAndObstaclesEvenAfterAMiss) {
    open({.army = {{"soldiers", "2", {1, 3}}, {"soldiers", "3", {3, 2}}},
          .enemies = {{"beast", "7", {4, 3}}, {"gray", "5", {5, 4}}},
          .squares = {{"mountain_0", {4, 4}}, {"stones_0", {4, 2}}}});
    arm(at({1, 3}), 20);
    // With no accuracy the direct shot misses, so the harm to the neighbours is the blast's doing.
    // Invisibility hides the grey on {5, 4} from aim but not from the blast.
    at({1, 3}).unit->setCurrentValueForOption(0, features::accuracy);
    afflict(at({5, 4}), WeaponEffect::invisible);
    battle->onActionAttack(2);
    tap({4, 3});
    EXPECT_THAT(marked(&TileMarks::selectedForNeighbourAttack),
                ElementsAre(Position{3, 2}, Position{4, 4}, Position{5, 4}));
    // The aimed square's preview is the shot's own; the blast's read as less.
    EXPECT_FALSE(stage->previews.at(&at({4, 3})).isSpread);
    EXPECT_TRUE(stage->previews.at(&at({3, 2})).isSpread);
    EXPECT_TRUE(stage->previews.at(&at({5, 4})).isSpread);
    // Only the friend's reads as a harm to one's own.
    EXPECT_TRUE(stage->previews.at(&at({3, 2})).harmsOwnSide);
    EXPECT_FALSE(stage->previews.at(&at({4, 3})).harmsOwnSide);
    EXPECT_FALSE(stage->previews.at(&at({5, 4})).harmsOwnSide);
    battle->onReleaseTouch({4, 3});
    // The aim goes as the shot leaves, so that the board reads as the shot will leave it.
    EXPECT_THAT(marked(&TileMarks::selectedForAttack), IsEmpty());
    EXPECT_THAT(marked(&TileMarks::selectedForNeighbourAttack), IsEmpty());
    EXPECT_THAT(stage->previews, IsEmpty());
    run(FakeStage::beat * 6);
    EXPECT_EQ(at({4, 3}).getHp().life(), 56);
    EXPECT_EQ(at({3, 2}).getHp().armor(), 24);
    // Half of the rocket's 20 reaches a neighbour: armour 14 becomes 4.
    EXPECT_EQ(at({5, 4}).getHp().armor(), 4);
    EXPECT_EQ(square({4, 4}).tileType, &grassTile());
    EXPECT_EQ(mission(missions::killingMountains), 1);
}

TEST_F(Attacks, AnAreaShotsKillIsKnownBeforeTheVictoryTest) {
    open({.army = {{"soldiers", "2", {1, 3}}},
          .enemies = {{"beast", "5", {4, 3}}},
          .squares = {{"mountain_0", {4, 4}}}});
    arm(at({1, 3}), 50);
    // The stage completes within the call, which leaves no later frame in which the kill could
    // still be noted before the result is made up.
    stage->completesAtOnce = true;
    battle->onActionAttack(2);
    shoot({4, 3});
    ASSERT_TRUE(stage->result);
    EXPECT_THAT(stage->result->resultItems, IsEmpty()) << "a rocket leaves no trophy";
}

TEST_F(Attacks, ADefenderAnswersOnceAndAMarksmanShootsFirst) {
    // Returns who fired first, then the attacker's armour and the enemy's. A defending enemy takes
    // 10 halved, 36 to 31, and answers with 4, 30 to 26. An aiming one fires first and then takes
    // the full 10, 36 to 26. With 40 damage it strips the attacker before the shot, and its own 36
    // stay untouched.
    const auto duel = [&](WeaponEffect effect, int enemyDamage) {
        open({.army = {{"soldiers", "4", {1, 1}}, {"soldiers", "1", {1, 5}}},
              .enemies = {{"gray", "28", {3, 1}}}});
        arm(at({1, 1}), 10);
        arm(at({3, 1}), enemyDamage);
        afflict(at({3, 1}), effect, effect == WeaponEffect::defense ? -50 : 0);
        shoot({3, 1});
        // The condition is used up in the exchange, so it gives no second answer.
        EXPECT_THAT(at({3, 1}).currentTilesDamageData, IsEmpty());
        return std::tuple(stage->shots.front().attacker->owner, at({1, 1}).getHp().armor(),
                          at({3, 1}).getHp().armor());
    };
    EXPECT_EQ(duel(WeaponEffect::defense, 4), std::tuple(Side::me, 26, 31));
    EXPECT_EQ(duel(WeaponEffect::aiming, 4), std::tuple(Side::enemy, 26, 26));
    EXPECT_EQ(duel(WeaponEffect::aiming, 40), std::tuple(Side::enemy, 0, 36));
}

TEST_F(Attacks, ParalysisSparesMothersAndNobodyAimsAtTheInvisible) {
    open({.army = {{"soldiers", "32", {3, 3}}, {"soldiers", "2", {1, 5}}},
          .enemies = {{"gray", "18", {4, 2}}, {"gray", "14", {4, 3}}, {"gray", "11", {4, 4}}}});
    arm(at({3, 3}), 2);
    afflict(at({4, 4}), WeaponEffect::invisible);
    battle->onActionAttack(2);
    // Of the three greys in reach, 18 is spared as a mother and 11 for being invisible, which
    // leaves one square on offer.
    EXPECT_THAT(marked(&TileMarks::selectedForAttack), ElementsAre(Position{4, 3}));
    TileUnit& target = at({4, 3});
    tap({4, 3});
    EXPECT_EQ(stage->previews.at(&target).effect, WeaponEffect::paralyzed);
    tap({4, 3});
    EXPECT_FALSE(target.canAct());
}

TEST_F(Attacks, AMenderOpensItsTurnInTheModeThatHasSomebodyToMend) {
    const struct {
        const char* what;
        const char* woundedKind;
        const char* woundedId;
        const char* hp;
        int opensWith;
    } cases[] = {
        {"a living ally hurt: heal", "spacesuits", "1", R"({"hp": {"kHpLife": 10}})", 1},
        {"only a droid hurt: shield", "soldiers", "1", R"({"hp": {"kHpArmor": 10}})", 2},
        {"nobody hurt: the first mode", "soldiers", "1", "{}", 1},
    };
    // The hp record sets the wound, and {} leaves the ally whole. The enemy on {6, 5} is far away,
    // so the choice of mode rests on the allies.
    for (const auto& [what, kind, id, hp, opensWith] : cases) {
        open({.army = {{"soldiers", "31", {1, 1}}, {kind, id, {2, 1}, hp}},
              .enemies = {post({6, 5})}});
        EXPECT_EQ(at({1, 1}).currentWeaponIndex(), opensWith) << what;
    }
}

TEST_F(Attacks, AUnitWhoseOnlyWoundedAllyIsItselfIsOfferedItsOwnSquare) {
    // The suit's first aid heals life, read with a heart; the mender's repair mends armour,
    // read with a wrench.
    const struct {
        const char* kind;
        const char* id;
        const char* hp;
        int weapon;
        bool isLife;
    } cases[] = {
        {"spacesuits", "1", R"({"hp": {"kHpLife": 10}})", 2, true},
        {"soldiers", "3", R"({"hp": {"kHpArmor": 5}})", 1, false},
    };
    for (const auto& [kind, id, hp, weapon, isLife] : cases) {
        open({.army = {{kind, id, {1, 1}, hp}, {"soldiers", "1", {2, 1}}},
              .enemies = {post({6, 5})}});
        TileUnit& mender = at({1, 1});
        if (mender.currentWeaponIndex() != weapon)
            battle->onActionAttack(weapon);
        EXPECT_THAT(marked(&TileMarks::selectedForHill), ElementsAre(Position{1, 1})) << kind;
        tap({1, 1});
        ASSERT_TRUE(stage->previews.contains(&mender)) << kind;
        EXPECT_TRUE(stage->previews.at(&mender).isMending) << kind;
        EXPECT_EQ(stage->previews.at(&mender).mendsLifeOnly, isLife) << kind;
    }
}

TEST_F(Attacks, AMenderIsOfferedOnlyThoseItCanHelp) {
    open({.army = {{"soldiers", "31", {1, 1}},
                   {"soldiers", "1", {2, 1}, R"({"hp": {"kHpArmor": 10}})"},
                   {"spacesuits", "1", {1, 2}, R"({"hp": {"kHpLife": 10}})"}},
          .enemies = {post({6, 5})}});
    // With mending fixed at 9, the soldier's 10 armour becomes 19 at the end. The first mode heals
    // life and so offers the suit alone; the second mends armour and offers the soldier alone.
    arm(at({1, 1}), 9);
    EXPECT_THAT(marked(&TileMarks::selectedForHill), ElementsAre(Position{1, 2}));
    tap({1, 2});
    // Life reads with a heart, armour with a wrench, as on the units' cards.
    EXPECT_TRUE(stage->previews.at(&at({1, 2})).isMending);
    EXPECT_TRUE(stage->previews.at(&at({1, 2})).mendsLifeOnly);
    battle->onActionAttack(2);
    EXPECT_THAT(marked(&TileMarks::selectedForHill), ElementsAre(Position{2, 1}));
    tap({2, 1});
    EXPECT_TRUE(stage->previews.at(&at({2, 1})).isMending);
    EXPECT_FALSE(stage->previews.at(&at({2, 1})).mendsLifeOnly);
    tap({2, 1});
    EXPECT_EQ(at({2, 1}).getHp().armor(), 19);
    EXPECT_TRUE(at({2, 1}).hasTileDamageDataOption(WeaponEffect::protected_));
}

TEST_F(Attacks, ThePlayersBomberStaysArmedAfterItsWalkAndDiesInItsBlast) {
    open({.army = {{"soldiers", "10", {1, 3}}, {"soldiers", "1", {1, 5}}},
          .enemies = {post({5, 3})}});
    arm(at({1, 3}), 30);
    // Three squares bring the bomber beside the post. From then on its target is its own square,
    // since the bomb goes off where it stands.
    tap({4, 3});
    EXPECT_THAT(marked(&TileMarks::selectedForAttack), ElementsAre(Position{4, 3}));
    tap({4, 3});
    EXPECT_TRUE(at({4, 3}).died);
    EXPECT_EQ(at({5, 3}).getHp().life(), 470);
}

TEST_F(Attacks, ContainersYieldLessOnASiteThatWasVisitedBefore) {
    goTo({.planetSystemId = "1", .planetId = "2", .holeIds = true, .holeId = "1"});
    const auto crack = [&](const char* type, int visits) {
        // Visits are set before the battle opens, and the metals go to 0 before the shot, so that
        // the returned amount is this container's yield alone.
        model().getGalaxy()->hole->setCurrentValueForOption(visits, features::visits);
        open({.army = {{"soldiers", "1", {1, 1}}},
              .enemies = {post()},
              .squares = {{type, {2, 1}}}});
        arm(at({1, 1}), 20);
        setAmount(features::metals, 0);
        shoot({2, 1});
        EXPECT_EQ(square({2, 1}).tileType, &grassTile());
        return amount(features::metals);
    };
    EXPECT_THAT(crack("kontainer_0", 0), testing::AllOf(testing::Ge(15), testing::Le(30)));
    EXPECT_THAT(crack("kontainer_3", 1), testing::AllOf(testing::Ge(1), testing::Le(5)));
    // After two earlier visits the yield is down to exactly 1, against 15 to 30 for the same type
    // on an unvisited site.
    EXPECT_EQ(crack("kontainer_0", 2), 1);
    crack("kontainer_8", 2);
    ASSERT_THAT(stock().objects(ResourceTypes::stock::reagents), SizeIs(1));
    EXPECT_EQ(stock().objects(ResourceTypes::stock::reagents).front()->id(), "7");
    EXPECT_EQ(mission(missions::collectContainers), 4);
}

TEST_F(Attacks, ThePipeBurstsAtOneArmourAndPoisonsTheGrassAround) {
    open({.army = {{"soldiers", "6", {2, 1}}, {"soldiers", "1", {1, 5}}},
          .enemies = {{"tiles", "1", {1, 1}}, post({6, 5})},
          .squares = {{"mountain_0", {1, 2}}}});
    arm(at({2, 1}), 50);
    arm(at({1, 1}), 10);
    shoot({1, 1});
    // The shooter still has a shot left, which must not go to a pipe that is already bursting.
    EXPECT_EQ(shotsBy(at({2, 1})), 1) << "the second is not wasted on it";
    EXPECT_TRUE(at({1, 1}).died);
    // Armour starts at 38 and the blast takes 10. The bound is strict because the radiation on the
    // shooter's own square then takes more.
    EXPECT_LT(at({2, 1}).getHp().armor(), 38 - 10) << "the blast, then the radiation";
    // {1, 1} is a corner, so these squares and {1, 2} are all that the burst can reach. The
    // mountain there is no grass and keeps its type.
    for (const Position position : {Position{1, 1}, Position{2, 1}, Position{2, 2}})
        EXPECT_EQ(square(position).tileType, &radiationTile());
    EXPECT_EQ(square({1, 2}).tileType->name, "mountain_0");
}

TEST_F(Attacks, APipeWhoseBombFailsStillEndsItsTurn) {
    open({.army = {{"soldiers", "1", {1, 5}}},
          .enemies = {{"tiles", "1", {4, 1}, R"({"hp": {"kHpArmor": 1}})"}, post()}});
    // Protection keeps the bomb from harming the pipe itself. It has to die all the same and hand
    // on the turn, so that round 1 is reached.
    afflict(at({4, 1}), WeaponEffect::protected_);
    passUntilRound(1);
    EXPECT_TRUE(at({4, 1}).died);
}

} // namespace
} // namespace orbivane::battle
