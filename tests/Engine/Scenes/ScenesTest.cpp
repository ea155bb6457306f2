/*
 * Checks how one scene gives way to the next by having scenes write each step of their life into a
 * shared log, which the tests compare with the order they expect. The fixture puts a first scene,
 * "menu", on the stage and empties the log, so a test sees just what its own requests cause. Time
 * passes only through step and run, which lets a test stop in the middle of a fade. Other tests
 * cover overlays, work that is spread over steps and scenes that fail.
 */
#include "Engine/EngineTest.hpp"

namespace engine {
namespace {

using testing::ElementsAre;
using Log = std::vector<std::string>;

class LoggedScene : public Scene {
public:
    // The log is passed as a pointer but kept as a reference, so it must be there and must outlive
    // the scene, whose destructor still writes to it.
    LoggedScene(std::string title, Log* log) : _log(*log) { name = std::move(title); }
    ~LoggedScene() override { note("gone"); }

private:
    void create() override {
        // The manager already names this scene as the current one while it is being built.
        EXPECT_EQ(Engine::current().scenes().current(), this);
        note("create");
        add<Rectangle>(Engine::current().screen(), colors::white).onTap([this] { note("tap"); });
    }
    void willShow() override { note("willShow"); }
    void didShow() override { note("didShow"); }
    void willHide() override { note("willHide"); }
    void didHide() override { note("didHide"); }
    void note(const std::string& event) { _log.push_back(name + " " + event); }

    Log& _log;
};

class Scenes : public EngineTest {
protected:
    // Without a fade, a single step is enough to bring "menu" up.
    Scenes() {
        scenes.go<LoggedScene>(0ms, "menu", &log);
        engine.step();
        log.clear();
    }
    // The log is a member of this class and is destroyed before the engine in the base class.
    // Shutting down here makes the last scene write its "gone" while the log still exists.
    ~Scenes() override { engine.shutDown(); }

    Log log;
    SceneManager& scenes = engine.scenes();
};

TEST_F(Scenes, TheOldOneIsGoneBeforeTheNewOneIsBuiltAndTouchesWait) {
    // The request comes from a timer of the very scene that it replaces, so that scene must
    // outlive its own callback.
    scenes.current()->after(0ms, [&] { scenes.go<LoggedScene>(200ms, "space", &log); });
    engine.run(200ms);
    engine.tap({10, 10});
    // The tap on the fading scene left no "menu tap" behind. Exchanging the log for an empty one
    // lets the next check begin afresh.
    EXPECT_THAT(std::exchange(log, {}), ElementsAre("menu willHide"));
    engine.run(200ms);
    engine.tap({10, 10});
    EXPECT_THAT(std::exchange(log, {}),
                ElementsAre("menu didHide", "menu gone", "space create", "space willShow"));
    engine.step();
    engine.tap({10, 10});
    EXPECT_THAT(log, ElementsAre("space didShow", "space tap"));
    EXPECT_FALSE(engine.isBusy());
}

TEST_F(Scenes, TheLastRequestHoldsAndOneMadeWhileFadingInFollows) {
    scenes.go<LoggedScene>(200ms, "skipped", &log);
    engine.run(100ms);
    // "skipped" is still waiting for the fade-out, 100ms into 200ms, so it is replaced before it
    // is built. The request for "battle" comes 200ms later, and "landing" still gets its turn
    // first.
    scenes.go<LoggedScene>(200ms, "landing", &log);
    engine.run(200ms);
    scenes.go<LoggedScene>(200ms, "battle", &log);
    engine.run(1s);
    EXPECT_THAT(log, testing::Not(testing::Contains("skipped create")));
    EXPECT_THAT(log, testing::IsSupersetOf({"landing didShow", "landing gone", "battle didShow"}));
}

TEST_F(Scenes, OverlaysStayAboveLaterContentCloseInAnyOrderAndGoWithTheScene) {
    Scene& scene = *scenes.current();
    auto& shop = scene.addOverlay<Rectangle>(engine.screen(), colors::black);
    const Handle<Node> dialog = scene.addOverlay<Rectangle>(engine.screen(), colors::black);
    auto& question = scene.addOverlay<Group>();
    scene.add<Rectangle>(engine.screen(), colors::white);
    // The white rectangle was added last but lies below the overlays. The group on top has no
    // content to touch, so the hit goes to the dialog.
    EXPECT_EQ(engine.touches().hitTest({10, 10}).front(), dialog.get());

    shop.remove();
    EXPECT_EQ(scene.topOverlay(), &question);
    question.remove();
    EXPECT_EQ(scene.topOverlay(), dialog.get());

    scenes.go<LoggedScene>(0ms, "space", &log);
    engine.step();
    // A Handle turns false once its node is gone, which a plain reference could not tell.
    EXPECT_FALSE(dialog);
    EXPECT_EQ(scenes.current()->topOverlay(), nullptr);
}

TEST_F(Scenes, WorkForTheNextIsDoneAPartAStepBehindTheVeilAndNeverLeftHalfDone) {
    int parts = 0;
    const auto space = [this] { return std::make_unique<LoggedScene>("space", &log); };
    // Longer than the fade of twelve steps
    scenes.go(space, 200ms, [&parts] { return ++parts == 20; });
    engine.step();
    EXPECT_EQ(parts, 1);
    // Twelve steps to 200ms make 18 steps in 300ms. With the one before, that gives 19 parts, so
    // the next scene is not built yet although the fade is long over.
    engine.run(300ms);
    EXPECT_EQ(parts, 19);
    EXPECT_THAT(std::exchange(log, {}), ElementsAre("menu willHide"));
    engine.step();
    EXPECT_THAT(log, testing::Contains("space create"));

    parts = 0;
    scenes.go(space, 200ms, [&parts] { return ++parts == 20; });
    engine.step();
    // A new request while work is under way finishes that work within the call: one part was done,
    // and the other 19 follow before go returns.
    scenes.go<LoggedScene>(200ms, "battle", &log);
    EXPECT_EQ(parts, 20);
}

TEST_F(Scenes, OneThatRemovesItselfOrFailsToBuildDoesNotStopTheNext) {
    // Two troubles at once: the current scene takes itself away, and the builder of the next one
    // throws. The exception ends up among the problems, and a later request still works.
    scenes.current()->after(0ms, [&] { scenes.current()->remove(); });
    scenes.go([]() -> std::unique_ptr<Scene> { throw std::runtime_error("broken"); }, 200ms);
    engine.run(1s);
    EXPECT_THAT(takeProblems(), ElementsAre("scene: broken"));
    scenes.go<LoggedScene>(200ms, "space", &log);
    engine.run(1s);
    EXPECT_EQ(log.back(), "space didShow");
}

} // namespace
} // namespace engine
