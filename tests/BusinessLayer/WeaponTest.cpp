/*
 * Checks how a weapon turns its options, its attack table and the type laid over its entry into
 * damage, accuracy and reach. Damage comes either as a calculated average, when theoretical is
 * set, or as a random roll. Further tests follow upgrades and the numbers an owner mounts a weapon
 * with.
 */
#include "BusinessLayer/GameObjects/GameResources/GameWeapon.hpp"
#include "BusinessLayer/ObjectsTest.hpp"

namespace orbivane {
namespace {

class Weapons : public ObjectsTest {
protected:
    // Built anew for each test, so upgrades and changed options do not carry over.
    std::shared_ptr<GameWeapon> gun = build<GameWeapon>("weapons", {.id = "5", .typeId = "1"});
};

TEST_F(Weapons, DamageFallsWithDistanceAndRingAndIsSharedOut) {
    // The armour and life shares, 7.2 and 4.8, split 12 points per shot by 60 to 40. The
    // theoretical range covers both shots: the middle of 9.6 and 19.2 is 14.4, or 7.2 for each.
    const auto near =
        gun->calculateDamage({.distance = 2, .theoretical = true, .numberOfShoots = 2});
    EXPECT_DOUBLE_EQ(near.kHpArmor.value(), 7.2);
    EXPECT_DOUBLE_EQ(near.kHpLife.value(), 4.8);
    EXPECT_DOUBLE_EQ(near.theoreticalAttackInfo.kHpArmor.value().min, 9.6);
    EXPECT_DOUBLE_EQ(near.theoreticalAttackInfo.kHpArmor.value().max, 19.2);
    EXPECT_EQ(near.kHpSpecial.value().option, WeaponEffect::protected_);

    // At this distance and ring the armour share is half of the 7.2 above, and the special effect
    // no longer applies.
    const auto far = gun->calculateDamage({.distance = 5, .area = 3, .theoretical = true});
    EXPECT_DOUBLE_EQ(far.kHpArmor.value(), 3.6);
    EXPECT_FALSE(far.kHpSpecial);
}

TEST_F(Weapons, ARealAttackRollsWholeNumbersEvenFromAReversedRange) {
    gun->setCurrentValueForOption("20~10", features::damage);
    std::set<int> rolls;
    for (int attack = 0; attack < 300; ++attack) {
        const auto damage = gun->calculateDamage({.distance = 0, .area = 0});
        // Each share may be a fraction; only their sum is a whole number, hence the comparison
        // with a small tolerance.
        const double roll = *damage.kHpArmor + *damage.kHpLife;
        ASSERT_NEAR(roll, roundHalfUp(roll), 1e-9);
        rolls.insert(roundToInt(roll));
    }
    EXPECT_THAT(rolls, ElementsAre(10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20));
}

TEST_F(Weapons, WithoutAnAttackTableThereIsNoReachAndNoDamage) {
    const auto bare = build<GameWeapon>("weapons", {.id = "3", .typeId = "1"});
    EXPECT_EQ(bare->attackDistance(), 1);
    EXPECT_EQ(bare->attackArea(), 1);
    EXPECT_FALSE(bare->calculateDamage({}).kHpArmor);
    EXPECT_FALSE(bare->accuracyAtDistance(1));
    EXPECT_FALSE(bare->isAccuracyDecrementAtDistance());
}

TEST_F(Weapons, AccuracyStaysWithinItsList) {
    EXPECT_EQ(gun->accuracyAtDistance(0), 90);
    // A distance beyond the list takes its last entry.
    EXPECT_EQ(gun->accuracyAtDistance(9), 60);
    EXPECT_TRUE(gun->isAccuracyDecrementAtDistance());
}

TEST_F(Weapons, ATypeOverridesItsEntryForItselfAloneAndCannotSwitchAFlagOff) {
    const auto mender = build<GameWeapon>("weapons", {.id = "5", .typeId = "mender"});
    EXPECT_TRUE(mender->friendlyFire());
    EXPECT_TRUE(mender->info().prepareSelf);
    EXPECT_TRUE(mender->weaponOptions().canHillArmor);
    // Negative damage is healing: this type gives armour back and has no life share.
    EXPECT_EQ(mender->calculateDamage({.theoretical = true}).kHpArmor, -1.5);
    EXPECT_FALSE(mender->calculateDamage({}).kHpLife);

    // The same entry built with another type shows that the override did not touch the shared
    // data.
    EXPECT_FALSE(build<GameWeapon>("weapons", {.id = "5", .typeId = "1"})->friendlyFire());
    EXPECT_FALSE(build("weapons", {.id = "5"})->hasCurrentOption(features::damage));
}

TEST_F(Weapons, ConsumptionLiftsDamageAndEnergyAsFarAsTheyHaveLevels) {
    // Upgrading consumption alone also raises energy and both bounds of the damage.
    for (int upgrade = 0; upgrade < 3; ++upgrade)
        gun->finishUpdateForOptionType(features::consumption);
    EXPECT_EQ(gun->currentValue(features::consumption), 4);
    EXPECT_EQ(gun->currentValue(features::energy), 10);
    EXPECT_EQ(gun->damageRange(), (Range{16, 30}));
}

TEST_F(Weapons, AnOwnersMountSurvivesAReload) {
    const auto mounted = reloaded(build<GameUnit>("soldiers", {.id = "3"}))->weaponStandart();
    EXPECT_EQ(mounted->shoots(), 2);
    EXPECT_EQ(mounted->count(), 3);
    EXPECT_EQ(mounted->strikes(), 4);
    EXPECT_EQ(mounted->soundParams().attackHit, "attack_9");

    // This fixture does not board in SetUp, so the ship has to be made here.
    board();
    EXPECT_EQ(reloaded(ship, "ships")->weaponStandart()->count(), 2);
}

} // namespace
} // namespace orbivane
