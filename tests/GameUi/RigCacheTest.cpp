// The figures that the game reads ahead on another thread at its start.
#include "GameUi/RigObject.hpp"

#include "BusinessLayer/ObjectFactory.hpp"
#include "Engine/Core/Record.hpp"
#include "Utils/FileStore.hpp"
#include "support/game/TestGame.hpp"

#include <thread>

namespace orbivane::gameui {
namespace {

using namespace std::chrono_literals;

// The game itself is not started, so the figures are read by the tests' own calls and not by a
// start of the game.
class RigCacheTest : public GameTest {
protected:
    RigCacheTest() : GameTest({.startsGame = false}) {}

    /// Takes in the figures as the game's frames would, until all have been read.
    void keepAll() {
        // At least 5 ms pass between tries, so 4000 tries wait 20 s or more before the test gives
        // up. A failed assertion leaves just this helper, and the calling test goes on.
        constexpr int patience = 4000;
        for (int tries = 0; cache.keepReadAhead(); ++tries) {
            ASSERT_LT(tries, patience) << "the figures were never all read";
            std::this_thread::sleep_for(5ms);
        }
    }

    // Loads the figure straight from its files, past the cache, so that a test has something
    // independent to compare with.
    static engine::Record skeletonRead(const RigData& rig) {
        return engine::RigAsset::load(rig.fileName, rig.jsonFile, rig.atlasFile, fileCipher())
            ->skeleton.toRecord();
    }

    RigCache cache;
};

TEST_F(RigCacheTest, HandsOutEachFigureAsReadAhead) {
    const std::vector<RigData> rigs = ObjectFactory::rigsToPreload();
    cache.readAhead(rigs);
    keepAll();
    for (const RigData& rig : rigs) {
        SCOPED_TRACE(rig.fileName + rig.jsonFile);
        const auto asset = RigCache::loadRigSkeletonData(rig);
        ASSERT_NE(asset, nullptr);
        EXPECT_EQ(asset->folder, rig.fileName);
        EXPECT_EQ(asset->skeleton.toRecord(), skeletonRead(rig));
        // A second request must give the very same object, not an equal one read anew.
        EXPECT_EQ(RigCache::loadRigSkeletonData(rig), asset);
    }
}

TEST_F(RigCacheTest, ReportsAMissingFigureOnceAndReadsTheRest) {
    const RigData missing{.fileName = "GameResources/units/ships/99/"};
    const RigData present = ObjectFactory::rigsToPreload().back();
    // The missing figure goes first, so its failure comes before the other has been read.
    cache.readAhead({missing, present});
    keepAll();
    EXPECT_THAT(takeProblems(), testing::ElementsAre(engine::Problem{
                                    engine::Fault::missingAsset, missing.fileName + "ani.json"}));
    // Asking again for the missing figure gives null and must not add a second problem to the one
    // already taken.
    EXPECT_EQ(RigCache::loadRigSkeletonData(missing), nullptr);
    EXPECT_NE(RigCache::loadRigSkeletonData(present), nullptr);
    EXPECT_THAT(takeProblems(), testing::IsEmpty());
}

TEST_F(RigCacheTest, AFigureAskedForBeforeItIsReadIsReadAtOnce) {
    const std::vector<RigData> rigs = ObjectFactory::rigsToPreload();
    cache.readAhead(rigs);
    // The last figure is asked for right after the reading starts, when the other thread has
    // hardly come to it. What is handed out here must survive the reading ahead, so the pointer is
    // compared again after keepAll.
    const auto asset = RigCache::loadRigSkeletonData(rigs.back());
    ASSERT_NE(asset, nullptr);
    keepAll();
    EXPECT_EQ(RigCache::loadRigSkeletonData(rigs.back()), asset);
}

TEST_F(RigCacheTest, EndsWhileReading) {
    auto early = std::make_unique<RigCache>();
    early->readAhead(ObjectFactory::rigsToPreload());
    // Destroys the cache inside the test, most likely with figures still unread, so that problems
    // raised by the broken-off reading would show below.
    early.reset();
    EXPECT_THAT(takeProblems(), testing::IsEmpty());
}

} // namespace
} // namespace orbivane::gameui
