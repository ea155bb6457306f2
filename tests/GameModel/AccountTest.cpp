/*
 * Plays the story of an account across devices, launches and outages against the real service,
 * started as a process with a folder of its own. The helpers log in, let requests end and turn the
 * game into a fresh installation, while the service keeps what it was sent. Most checks therefore
 * change something on one device, move to another and look at what arrives there. Tokens are made
 * invalid by editing the user save between two launches. A last test, apart from the account,
 * checks which outside services are called on which platform.
 */
#include "Engine/Native/Native.hpp"
#include "Engine/Network/HttpClient.hpp"
#include "GameModel/SaveFiles.hpp"
#include "server/ServiceProcess.hpp"
#include "support/game/TestGame.hpp"

#include <filesystem>
#include <thread>

namespace orbivane {
namespace {

namespace lists = ResourceTypes::stock;

class Account : public GameTest {
protected:
    Account() { connect(); }

    ManagerServer& server() { return model().server; }
    // The address belongs to the settings of the running game, and the tests that go on to use the
    // service set it again after a launch.
    void connect() { server().settings().address = service.address(); }

    void settle() {
        // The sleep gives the service process real time to answer, and run gives the game a step
        // to take the answer in.
        do {
            std::this_thread::sleep_for(1ms);
            run(engine::stepTime);
        } while (engine::Runtime::current().http().isBusy());
    }

    AccountResult logIn(const std::string& password = "open sesame") {
        // The result starts as a failure with a text of its own, so a block that is never called
        // cannot pass for a success or for an error of the service.
        AccountResult result{.error = "no answer"};
        server().doRegistration("juno", password,
                                [&](const AccountResult& given) { result = given; });
        settle();
        return result;
    }

    void moveToAnotherDevice() {
        // With every document gone and another seed, the launch starts like a new installation,
        // and what turns up afterwards must have come from the account. The game is ended first,
        // so that it does not write its saves again.
        kill();
        for (const std::string& name : files().list(engine::Directory::documents))
            files().remove(name);
        ++options.seed;
        launch();
        connect();
    }

    // The folder is declared before the service, which needs its path. Members are destroyed in
    // reverse order, so the service is gone before its folder.
    engine::TemporaryDirectory folder;
    accounts::ServiceProcess service{folder.path() + "/accounts"};
};

TEST_F(Account, BringsTheShipAndTheImmortalUnitsToAnotherDeviceOnce) {
    const std::string keeper = give(lists::soldiers, {.id = "12"})->uniqId();
    ASSERT_TRUE(logIn().success);
    model().changeShip("3");
    server().doUpdateGameData();
    settle();

    moveToAnotherDevice();
    // A wrong password must not leave a half-made registration behind.
    EXPECT_EQ(logIn("guess").error, "wrong password");
    EXPECT_FALSE(server().isUserRegistered());
    ASSERT_TRUE(logIn().success);
    // The second launch and the silent log-in bring the same account data once more. The count of
    // five soldiers below shows that the unit was not added twice.
    kill();
    launch();
    connect();
    server().doLogin();
    settle();

    EXPECT_EQ(ship().id(), "3");
    EXPECT_TRUE(stock().findObject(keeper));
    EXPECT_EQ(stock().objects(lists::soldiers).size(), 5u);
    EXPECT_EQ(server().userLogin(), "juno");
    // The password must not be found in the save.
    EXPECT_FALSE(readSave(saveFiles::user).has("pas"));
    using std::filesystem::perms;
    // The save holds the token, so other users of the machine may neither read nor write it.
    EXPECT_EQ(std::filesystem::status(files().path(engine::Directory::documents, saveFiles::user))
                  .permissions(),
              perms::owner_read | perms::owner_write);
}

TEST_F(Account, TakesOnlyWhatIsDefinedAndImmortalAndNeverAWorseShip) {
    model().changeShip("2");
    // "1" is a worse ship than "2", and the other two are not defined. The units include a
    // repeated uniq, an entry without one and a bare number, and "sp" is a map where a list
    // belongs. Three rounds with the same data still leave five soldiers, so nothing is added
    // again.
    for (const char* ship : {"1", "99", "../7"})
        server().processGameData(Record::parse(R"({
            "so": [{"id": "1", "uniq": "a"}, {"id": "12", "uniq": "b"}, {"id": "27", "uniq": "b"},
                   {"id": "12"}, 7],
            "sp": {"id": "8"}})")
                                     ->set("sh", Record::list({ship})));
    EXPECT_EQ(ship().id(), "2");
    EXPECT_EQ(stock().objects(lists::soldiers).size(), 5u);
}

TEST_F(Account, TheShipIsNotReplacedInMidBattle) {
    // While this event lasts the better ship is held back. It is taken over within two seconds
    // after the event has been deleted.
    const auto battle =
        model().events.addEvent(GameEvent::create(EventType::battle, Record::map()));
    server().processGameData(Record::map({{"sh", Record::list({"4"})}}));
    run(5s);
    EXPECT_EQ(ship().id(), "1");
    model().events.deleteEventAndSave(battle);
    run(2s);
    EXPECT_EQ(ship().id(), "4");
}

TEST_F(Account, APurchaseWhileABetterShipIsDueDoesNotTakeThatShipFromTheAccount) {
    model().changeShip("4");
    ASSERT_TRUE(logIn().success);

    moveToAnotherDevice();
    // The new device still flies its first ship because the battle delays the change to "4". The
    // purchase sends an update in just that state, and the account must keep "4" nonetheless. The
    // third device shows what the service really holds.
    const auto battle =
        model().events.addEvent(GameEvent::create(EventType::battle, Record::map()));
    ASSERT_TRUE(logIn().success);
    const std::string bought = give(lists::soldiers, {.id = "12"})->uniqId();
    server().doUpdateGameData();
    settle();
    model().events.deleteEventAndSave(battle);
    run(3s);
    settle();

    moveToAnotherDevice();
    ASSERT_TRUE(logIn().success);
    EXPECT_EQ(ship().id(), "4");
    EXPECT_TRUE(stock().findObject(bought));
}

TEST_F(Account, ARefusedTokenAsksForTheLoginAgainButAnOutageDoesNot) {
    ASSERT_TRUE(logIn().success);
    // Without an address the log-in cannot reach the service, which says nothing about the token,
    // so the player stays logged in.
    server().settings().address.clear();
    server().doLogin();
    settle();
    EXPECT_TRUE(server().isLoggedIn());

    // The game has to quit before the save is edited, or its own saving could overwrite the forged
    // token.
    quit();
    writeSave(saveFiles::user, readSave(saveFiles::user).set("token", "forged"));
    launch();
    connect();
    server().doLogin();
    settle();
    EXPECT_FALSE(server().isLoggedIn());
    EXPECT_TRUE(logIn().success);
    EXPECT_TRUE(server().isLoggedIn());
}

TEST_F(Account, ARemovalThatFailsSaysSoAndStillForgets) {
    ASSERT_TRUE(logIn().success);
    // The request stays open while the service hangs, so the second press comes while the first
    // removal is still under way. Killing the service then ends it with an error. Two presses
    // leave one message, not two.
    service.hang();
    std::vector<std::string> errors;
    for (int press = 0; press < 2; ++press)
        server().removeAccount(
            [&](const AccountResult& result) { errors.push_back(result.error); });
    run(1s);
    service.kill();
    settle();
    EXPECT_EQ(errors, std::vector<std::string>{"network error"});
    restart();
    EXPECT_EQ(server().userLogin(), "");
}

TEST_F(Account, ALapsedTokenIsToldOnceAndWhatWasBoughtMeanwhileReachesTheAccount) {
    ASSERT_TRUE(logIn().success);
    quit();
    writeSave(saveFiles::user, readSave(saveFiles::user).set("token", "lapsed"));
    launch();
    connect();
    const std::string bought = give(lists::soldiers, {.id = "12"})->uniqId();
    // Both requests carry the lapsed token. A single alert must come of it: once it has been
    // answered, no other is waiting.
    server().doUpdateGameData();
    server().doLogin();
    settle();
    const engine::Alert* told = engine::native().currentAlert();
    ASSERT_NE(told, nullptr);
    EXPECT_EQ(told->title, LOC("account.lapsed.title"));
    EXPECT_THAT(told->message, testing::HasSubstr("juno"));
    engine::native().answerAlert(0);
    EXPECT_EQ(engine::native().currentAlert(), nullptr);
    // The name stays ready for the log-in form, so that the player has to type only the password.
    EXPECT_EQ(server().typedLogin(), "juno");
    ASSERT_TRUE(logIn().success);

    // Bought while the service was out of reach, and sent with the next silent log-in.
    server().settings().address.clear();
    // This update has no service to go to. The suit must reach the account with the next log-in,
    // without another purchase to set it off.
    const std::string suit = give(lists::spacesuits, {.id = "8"})->uniqId();
    server().doUpdateGameData();
    settle();
    connect();
    server().doLogin();
    settle();

    moveToAnotherDevice();
    ASSERT_TRUE(logIn().success);
    EXPECT_TRUE(stock().findObject(bought));
    EXPECT_TRUE(stock().findObject(suit));
    EXPECT_EQ(engine::native().currentAlert(), nullptr);
}

TEST_F(Account, ARemovalIsASuccessOnlyWhenTheServiceKeepsNoAccount) {
    // Whatever the outcome, the device must have forgotten the account. The callers judge only
    // what the result says.
    const auto remove = [this] {
        AccountResult result{.error = "no answer"};
        server().removeAccount([&](const AccountResult& given) { result = given; });
        settle();
        EXPECT_FALSE(server().isUserRegistered());
        return result;
    };
    ASSERT_TRUE(logIn().success);
    EXPECT_TRUE(remove().success);

    ASSERT_TRUE(logIn().success);
    const Record user = readSave(saveFiles::user);
    quit();
    // The copy is changed and the constant original is left as it was read.
    writeSave(saveFiles::user, Record(user).set("token", "lapsed"));
    launch();
    connect();
    const AccountResult refused = remove();
    EXPECT_FALSE(refused.success);
    EXPECT_EQ(refused.trouble, AccountTrouble::keyLapsed);

    // Removed from another device meanwhile: nothing is left on the service.
    ASSERT_TRUE(logIn().success);
    // This save is kept from before the removal and put back after it, which makes the device hold
    // a key to an account that no longer exists.
    const Record second = readSave(saveFiles::user);
    ASSERT_TRUE(remove().success);
    quit();
    writeSave(saveFiles::user, second);
    launch();
    connect();
    EXPECT_TRUE(remove().success);
}

struct RecordingServices : OutsideServices {
    std::string calls;
    // Reports back at once, so that whatever waits for the network to start goes on within the
    // same call.
    void startSocialNetwork(Callback onInitialised) override { onInitialised(); }
    void publishInstall() override { calls += "install "; }
    void startAttribution(std::string_view, std::string_view) override { calls += "attribution "; }
    void requestTrackingConsent() override {
        calls += "consent ";
        // The base version still runs after the call has been noted.
        OutsideServices::requestTrackingConsent();
    }
};

TEST(OutsideServices, AreCalledOnlyOnTheirOwnPlatform) {
    const std::pair<const char*, const char*> cases[] = {
        {"linux", ""}, {"android", "install attribution "}, {"ios", "consent "}};
    for (const auto& [platform, calls] : cases) {
        // The runtime is declared first in each round, so the platform is set when the managers
        // are built and the runtime outlives them.
        const engine::Runtime runtime({.platform = platform});
        RecordingServices services;
        const ManagerAnalytics analytics(services);
        ManagerAds ads(services);
        // Asked twice on purpose: the expected text for "ios" holds "consent " once.
        ads.checkATTStatusIfNeeded();
        ads.checkATTStatusIfNeeded();
        EXPECT_EQ(services.calls, calls) << platform;
    }
}

} // namespace
} // namespace orbivane
