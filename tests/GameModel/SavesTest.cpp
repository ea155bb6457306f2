/*
 * Damages, removes, replaces and locks the save files, and checks that the game starts, keeps what
 * it could not read and loses nothing else. The fixture makes progress that reaches the listed
 * files, and later tests count on its numbers. The usual path is quit(), a snapshot from
 * allSaves(), a change to a file, launch(), a look at the model, quit() and a look at the
 * documents. Where kill() stands instead of quit(), the question is what had already been saved.
 * Limits and folder rights that a test changes are put back before its checks, so that a failed
 * check does not leave them behind.
 */
#include "BusinessLayer/GameObjects/GameResources/GameWeapon.hpp"
#include "BusinessLayer/GameObjects/GameSpaceBodies/GameGalaxy.hpp"
#include "Engine/Core/Cipher.hpp"
#include "Engine/Core/Strings.hpp"
#include "Engine/Native/Native.hpp"
#include "GameModel/Helpers.hpp"
#include "support/Damage.hpp"
#include "support/StandIns.hpp"

#include <csignal>
#include <filesystem>
#include <fstream>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

namespace orbivane {
namespace {

using engine::Directory;
using testing::ElementsAre;
using testing_support::describeEntry;

// allSaves(), restore() and the random tests work on this list. It leaves out preferences.json, so
// a test that changes the preferences has to put them back itself.
const std::string saveFiles[] = {"MainResources", "GameShips",       "GameGalaxy",
                                 "Events",        "UserCircsEvents", "GamePlanetSystem_1"};

/// A game with some progress in each of its files.
class SavesTest : public GameTest {
protected:
    // Later tests rest on these steps: metals fall from 120 to 100, the hole's researched value is
    // 1, component 4 is in the stock and an armor upgrade is finished. A change here has to be
    // carried over to their expectations.
    SavesTest() {
        startFlight({.planetSystemId = "1"}, 0);
        goTo({.planetSystemId = "1", .planetId = "2", .holeIds = true, .holeId = "1"});
        model().getGalaxy()->hole->setCurrentValueForOption(1, features::researched);
        model().events.updateUserCircsEventsWithParams({"landing", "1", "1"},
                                                       json(R"({"count": 0})"));
        model().incMainResources({{features::metals, -20}});
        stock().finishUpdateForOptionType(features::armor);
        give(lists::components, {.id = "4", .typeId = "1"});
        model().saveAll();
    }

    // A missing file and an empty one both read as empty text, so a comparison with "" also serves
    // to say that there is no copy.
    std::string bytesOf(const std::string& file) const {
        return files().read(Directory::documents, file).value_or("");
    }

    std::map<std::string, std::string> allSaves() const {
        std::map<std::string, std::string> saves;
        for (const std::string& file : saveFiles)
            saves[file] = bytesOf(file);
        return saves;
    }

    // A fatal failure in here leaves this method, not the test that called it. Files outside the
    // snapshot stay as they are.
    void restore(const std::map<std::string, std::string>& saves) const {
        for (const auto& [file, bytes] : saves)
            ASSERT_FALSE(files().write(file, bytes));
    }

    std::string documents() const {
        const std::string file = files().path(Directory::documents, "Events");
        return file.substr(0, file.rfind('/'));
    }

    /// Puts a stand-in where the save was.
    std::string replaceWith(const testing_support::StandIn& standIn, const std::string& file) {
        const std::string path = documents() + "/" + file;
        std::filesystem::remove(path);
        standIn.make(path);
        return describeEntry(path);
    }

    std::vector<std::string> idsIn(ResourceType list) {
        std::vector<std::string> ids;
        for (const auto& object : stock().objects(list))
            ids.push_back(object->id());
        return ids;
    }

    /// The file is kept aside, the game runs and saves, and no other file is given up.
    void expectSetAside(const std::string& file, const std::string& damaged) {
        // The game has to be closed and the other saves whole when this is called, because the
        // check at the end takes a copy of another file for a failure.
        SCOPED_TRACE(file + ": " + decodeRecord(damaged).toJson().substr(0, 100));
        ASSERT_FALSE(files().write(file, damaged));
        launch();
        goTo({.planetSystemId = "1"});
        run(2s);
        quit();
        EXPECT_FALSE(readSave(file).isNull());
        EXPECT_EQ(bytesOf(file + ".damaged-1"), damaged);
        // This copy goes before the names are checked, as its own name holds "damaged". That also
        // frees number 1 for the next case.
        files().remove(file + ".damaged-1");
        for (const std::string& name : files().list(Directory::documents))
            EXPECT_EQ(name.find("damaged"), std::string::npos) << name;
    }
};

TEST_F(SavesTest, AReloadedGameSavesTheSameAgain) {
    const auto before = allSaves();
    quit();
    launch();
    EXPECT_FALSE(model().isNewGame());
    EXPECT_EQ(model().getGalaxy()->hole->currentValue(features::researched), 1);
    model().startGame();
    quit();
    for (const auto& [file, bytes] : before)
        EXPECT_EQ(readSave(file).toJson(), decodeRecord(bytes).toJson()) << file;
    // The name of a resource must not be readable in the stored bytes, which are enciphered; the
    // loop above compared the content after decoding.
    EXPECT_EQ(bytesOf("MainResources").find("metals"), std::string::npos);
}

TEST_F(SavesTest, NoShipOrSystemThatTheGameSavedIsTakenForDamaged) {
    // The number serves both as a ship id and as a planet system id, so each round tries another
    // pair.
    for (int number = 1; number <= GameGalaxy::countOfPlanetSystems(); ++number) {
        const std::string id = std::to_string(number);
        model().changeShip(id);
        goTo({.planetSystemId = id});
        restart();
        ASSERT_EQ(model().events.space.planetSystemId, id);
    }
    // As the options leave it when they clear the events
    quit();
    writeSave("Events", json(R"({"storage": {}})"));
    launch();
    EXPECT_THAT(files().list(Directory::documents),
                testing::Each(testing::Not(testing::HasSubstr("damaged"))));
}

TEST_F(SavesTest, AnyDamagedSaveIsSetAsideAndTheGameGoesOn) {
    quit();
    const auto sound = allSaves();
    for (const auto& [file, bytes] : sound) {
        std::string garbled = bytes;
        // Overwrites 8 bytes from position 20. std::string::replace throws when the text is
        // shorter than 20, so a listed save must be at least that long.
        garbled.replace(20, 8, "AAAAAAAA");
        // The last three hold sound JSON: one without the cipher, one with a list where a map
        // belongs, and one whose map has a key that the save does not use.
        for (const std::string& damaged :
             {std::string(), bytes.substr(0, bytes.size() / 2), garbled, std::string("\xff{?"),
              decodeRecord(bytes).toJson(), encodeRecord(json("[1, 2]")),
              encodeRecord(json(R"({"other": 1})"))}) {
            restore(sound);
            expectSetAside(file, damaged);
        }
    }
}

TEST_F(SavesTest, WhatStandsInASavesPlaceIsAGameThatIsSetAsideWhenLoadedOrReplaced) {
    quit();
    const auto sound = allSaves();
    for (const std::string& file : saveFiles)
        for (const auto& standIn : testing_support::standIns()) {
            SCOPED_TRACE(file + " is " + standIn.kind);
            restore(sound);
            const std::string standing = replaceWith(standIn, file);
            // With startsGame off, launch() stops short of loading, so isNewGame() is asked before
            // startGame() has dealt with the saves.
            options.startsGame = false;
            launch();
            EXPECT_FALSE(model().isNewGame()) << "the menu would start over without asking";
            model().startGame();
            goTo({.planetSystemId = "1"});
            run(2s);
            quit();
            EXPECT_TRUE(readSave(file).isMap());
            EXPECT_EQ(describeEntry(documents() + "/" + file + ".damaged-1"), standing);
            std::filesystem::remove_all(documents() + "/" + file + ".damaged-1");

            // A new game over it, at once or after the question, keeps it too
            restore(sound);
            replaceWith(standIn, file);
            launch();
            model().restoreUnitsForNewgame();
            quit();
            EXPECT_EQ(describeEntry(documents() + "/" + file + ".damaged-1"), standing);
            std::filesystem::remove_all(documents() + "/" + file + ".damaged-1");
            options.startsGame = true;
        }
}

TEST_F(SavesTest, ANewGameSetsAsideASaveThatCannotBeReadAndRemovesOnlyItsOwn) {
    quit();
    ASSERT_FALSE(files().write("GameGalaxy", "garbled"));
    // Without Events the game counts as new, although GameShips and a garbled GameGalaxy are still
    // there. An Events file that is present but garbled does not have this effect, as
    // ALostShipComesBackFromItsCopyAndLostEventsStillResume shows.
    files().remove("Events");
    options.startsGame = false;
    launch();
    ASSERT_TRUE(model().isNewGame());
    model().removeGameData();
    EXPECT_EQ(bytesOf("GameGalaxy.damaged-1"), "garbled");
    EXPECT_FALSE(files().exists(Directory::documents, "GameShips"));
}

TEST_F(SavesTest, ASecondCopyOnTheSameDocumentsEndsBeforeItReadsOrWritesAnything) {
    quit();
    // What a launch would change: a temporary file of its own, and a damaged journal
    ASSERT_FALSE(files().write("Events.tmp", "half"));
    ASSERT_FALSE(files().write("saves.journal", "remove Events\n"));
    // Unlike allSaves(), this reads whatever the folder holds, the temporary file and the journal
    // included, and reads it afresh at each call.
    const auto before = [this] {
        std::map<std::string, std::string> all;
        for (const std::string& name : files().list(Directory::documents))
            all[name] = bytesOf(name);
        return all;
    };
    const auto found = before();

    {
        // As a copy of the game that runs already holds them
        const engine::DocumentsLock running(documents());
        EXPECT_THROW(launch(), engine::AlreadyRunning);
        EXPECT_EQ(before(), found);
    }
    // The lock went with its scope. The same launch now clears the temporary file and sets the
    // journal aside, which shows that there was work to do and that the lock alone held it back.
    launch();
    EXPECT_FALSE(files().exists(Directory::documents, "Events.tmp"));
    EXPECT_EQ(bytesOf("saves.journal.damaged-1"), "remove Events\n");
}

TEST_F(SavesTest, ASaveOfTheWrongShapeCountsAsDamaged) {
    // Cipher and JSON are sound in these; what is wrong is a value's type, sign or size, or an id.
    // An id of "../1" is text as it should be and still refused, and so is a startTime of 1e30,
    // though it is a number.
    const std::pair<const char*, const char*> cases[] = {
        {"MainResources", R"({"energy": "9", "food": 1, "metals": 1, "minerals": 1})"},
        {"MainResources", R"({"energy": -9, "food": 1, "metals": 1, "minerals": 1})"},
        {"GameGalaxy", R"({"currentId": "1", "galaxy": {"1": {"id": "../1"}}})"},
        {"GameGalaxy", R"({"currentId": "1", "galaxy": {"1": {"id": "1", "params": 5}}})"},
        {"GameGalaxy", R"({"currentId": "1", "galaxy": {"1": {"id": "1", "params":
                           {"capacity": {"planetSystems": {"1": 3}}}}}})"},
        {"GamePlanetSystem_1", R"({"id": "1", "capacity": {"2": 7}})"},
        {"GamePlanetSystem_1", R"({"capacity": {"2": {"params": {"capacity": {"holes": 7}}}}})"},
        {"Events", R"({"events": {"t": "fly"}})"},
        {"Events", R"({"events": [{"t": "fly", "times": "soon"}]})"},
        {"Events",
         R"({"events": [{"t": "fly", "times": {"startTime": 1e30, "progressTime": 1}}]})"},
        {"Events", R"({"storage": {"space": 3}})"},
        {"UserCircsEvents", R"({"galaxy": {"1": {"planetSystems": {"1": {"fly": [1]}}}}})"},
    };
    quit();
    const auto sound = allSaves();
    for (const auto& [file, content] : cases) {
        restore(sound);
        expectSetAside(file, encodeRecord(json(content)));
    }
}

TEST_F(SavesTest, OneBadAmountCostsOnlyItselfAndTooLargeOnesAreHeldToTheirCaps) {
    quit();
    const auto sound = allSaves();
    // Marks an amount that is expected at its cap. No case expects a negative amount, so -1 cannot
    // be mistaken for one.
    constexpr double full = -1;
    // Energy, food, metals and minerals
    using Amounts = std::array<double, 4>;
    // A bad or absent amount falls back to the first one of a new game: metals of -7 give 120, not
    // the 100 that the fixture had saved. An amount above its cap is cut without a copy being
    // kept, such as 2147483648 minerals to 100000.
    const struct {
        const char* saved;
        Amounts amounts;
        bool isKept;
    } cases[] = {
        {R"({"energy": 30, "food": 40, "metals": -7, "minerals": 60})", {30, 40, 120, 60}, true},
        {R"({"energy": "x", "food": 40, "metals": 50, "minerals": 60})", {200, 40, 50, 60}, true},
        {R"({"energy": 30, "food": [], "metals": 50, "other": 1})", {30, 120, 50, 50}, true},
        {R"({"energy": 1e300, "food": 2147483648, "metals": 1e300, "minerals": 2147483648})",
         {full, full, full, 100000},
         false},
    };
    const ResourceType types[] = {features::energy, features::food, features::metals,
                                  features::minerals};
    for (const auto& [saved, amounts, isKept] : cases) {
        SCOPED_TRACE(saved);
        restore(sound);
        const std::string damaged = encodeRecord(json(saved));
        ASSERT_FALSE(files().write("MainResources", damaged));
        launch();
        Amounts held{};
        for (std::size_t index = 0; index < held.size(); ++index) {
            held[index] = amount(types[index]);
            if (amounts[index] == full)
                EXPECT_EQ(held[index], model().mainResourceCap(types[index])) << index;
            else
                EXPECT_EQ(held[index], amounts[index]) << index;
        }
        quit();
        // The closing game must save the amounts it held, so a replaced or cut amount is mended in
        // the file as well.
        for (std::size_t index = 0; index < held.size(); ++index)
            EXPECT_EQ(readSave("MainResources")[types[index].name()].number(), held[index]);
        EXPECT_EQ(bytesOf("MainResources.damaged-1"), isKept ? damaged : "");
        files().remove("MainResources.damaged-1");
    }
}

TEST_F(SavesTest, ThePlayerIsToldOnceOfEachFileKeptAsideWhatItMeansAndWhereItIs) {
    quit();
    const auto sound = allSaves();
    // Kept apart because the snapshot does not hold the preferences. They are written back at the
    // end of each round, whether or not they were the damaged file.
    const std::string preferences = bytesOf("preferences.json");
    const std::string unreadable = "garbled";
    const struct {
        std::string file;
        std::string damaged;
        const char* told;
        const char* meaning;
    } cases[] = {
        {"MainResources", unreadable, "could not be read", "first amounts"},
        {"MainResources", encodeRecord(json(R"({"energy": -7, "food": 1, "metals": 1})")),
         "could be read only in part", "first amounts"},
        {"GameShips", unreadable, "could not be read", "first ship"},
        {"GameGalaxy", unreadable, "could not be read", "Visits to planet systems"},
        {"Events", unreadable, "could not be read", "galaxy map"},
        {"UserCircsEvents", unreadable, "could not be read", "your choices"},
        {"GamePlanetSystem_1", unreadable, "could not be read", "that planet system"},
        // Where the ship is not, found when the game loads rather than on a flight there
        {"GamePlanetSystem_2", unreadable, "could not be read", "that planet system"},
        {"user", unreadable, "could not be read", "sign in again"},
        {"preferences.json", R"({"app": {"lang": []}})", "could be read only in part", "language"},
        {"saves.journal", unreadable, "could not be read", "last change"},
    };
    for (const auto& [file, damaged, told, meaning] : cases) {
        SCOPED_TRACE(file + ": " + told);
        restore(sound);
        ASSERT_FALSE(files().write(file, damaged));
        launch();
        run(100ms);
        const engine::Alert* alert = engine::native().currentAlert();
        ASSERT_TRUE(alert);
        EXPECT_EQ(alert->title, "A save was damaged");
        const std::filesystem::path folder =
            std::filesystem::path(files().path(Directory::documents, file)).parent_path();
        EXPECT_THAT(alert->message,
                    testing::AllOf(testing::HasSubstr(file + " " + told),
                                   testing::HasSubstr(meaning),
                                   testing::HasSubstr(" " + file + ".damaged-1, "),
                                   testing::EndsWith(":\n" + folder.lexically_normal().string())));
        EXPECT_EQ(bytesOf(file + ".damaged-1"), damaged);
        engine::native().answerAlert(0);
        // One damaged file is told of in one alert, so answering it must leave none. The streamed
        // texts are evaluated only when the check fails, so no null alert is read.
        EXPECT_FALSE(engine::native().currentAlert())
            << engine::native().currentAlert()->title << engine::native().currentAlert()->message;

        // Once: the next launch finds nothing new to tell.
        restart();
        run(100ms);
        EXPECT_FALSE(engine::native().currentAlert())
            << engine::native().currentAlert()->title << engine::native().currentAlert()->message;
        quit();
        files().remove(file + ".damaged-1");
        // The snapshot knows nothing of GamePlanetSystem_2, user or saves.journal, so restore()
        // would leave them for the next round. The preferences go here too and are written back
        // next.
        if (!sound.contains(file))
            files().remove(file);
        ASSERT_FALSE(files().write("preferences.json", preferences));
    }
}

TEST_F(SavesTest, ASaveIsWrittenThroughALinkToAFileAndALinkToAFolderIsToldOfAsNothingLost) {
    quit();
    const engine::TemporaryDirectory cloud;
    const std::string save = files().path(Directory::documents, "MainResources");
    const std::string elsewhere = cloud.path() + "/MainResources";
    std::filesystem::copy_file(save, elsewhere);
    std::filesystem::remove(save);
    std::filesystem::create_symlink(elsewhere, save);
    launch();
    // No saveAll() follows: the change itself saves, and that write has to go through the link
    // into the other folder.
    model().incMainResources({{features::food, -1}});
    run(100ms);
    EXPECT_FALSE(engine::native().currentAlert());
    EXPECT_TRUE(std::filesystem::is_symlink(save));
    EXPECT_EQ(readSave("MainResources")["food"].numberOr(0), amount(features::food));
    EXPECT_FALSE(files().exists(Directory::documents, "MainResources.damaged-1"));

    // A folder cannot take the bytes of a save, so this link is moved aside as it is and a file
    // takes its place. The game goes on from the amounts in memory.
    std::filesystem::remove(save);
    std::filesystem::create_directory_symlink(cloud.path(), save);
    model().incMainResources({{features::food, -1}});
    run(100ms);
    const engine::Alert* alert = engine::native().currentAlert();
    ASSERT_TRUE(alert);
    EXPECT_THAT(alert->message, testing::AllOf(testing::HasSubstr("MainResources stood a link"),
                                               testing::HasSubstr("nothing of the game was lost"),
                                               testing::HasSubstr("MainResources.damaged-1, ")));
    EXPECT_TRUE(std::filesystem::is_symlink(save + ".damaged-1"));
    EXPECT_FALSE(std::filesystem::is_symlink(save));
    EXPECT_EQ(readSave("MainResources")["food"].numberOr(0), amount(features::food));
}

TEST_F(SavesTest, AShipThatIsUnknownOrHasLostAModuleOrItsHeroCountsAsDamaged) {
    // The keys are paths into the save, split at '/'. An empty persons list leaves the ship
    // without its hero, so even a value of the right type can make the save unusable.
    const std::pair<const char*, Record> cases[] = {
        {"currentId", "2"},
        {"ships/1/id", "99"},
        {"ships/1/params/capacity/modules/jumper", 5},
        {"ships/1/params/capacity/modules/stock/params/capacity/soldiers", "none"},
        {"ships/1/params/capacity/modules/apartments/params/capacity/persons", Record::list()},
    };
    quit();
    const Record sound = readSave("GameShips");
    for (const auto& [path, value] : cases) {
        Record save = sound;
        Record* field = &save;
        // edit() hands out the nested field itself, so assigning through the pointer changes this
        // copy of the save and leaves sound alone.
        for (const std::string& key : engine::splitAt(path, '/'))
            field = &field->edit(key);
        *field = value;
        expectSetAside("GameShips", encodeRecord(save));
    }
}

TEST_F(SavesTest, ASaveThatLoadsOnlyInPartIsKeptAsItWasFound) {
    // Adds a soldier to spoil: the first case turns the id of the last one in the list into "999".
    give(lists::soldiers, {.id = "12"});
    quit();
    const auto sound = allSaves();
    const auto at = [](Record& save, std::string_view path) -> Record& {
        Record* field = &save;
        for (const std::string& key : engine::splitAt(path, '/'))
            field = &field->edit(key);
        return *field;
    };
    // Each is something that the game can no longer build, and would leave out.
    const std::pair<const char*, std::function<void(Record&)>> cases[] = {
        {"GameShips",
         [&](Record& save) {
             at(save, "ships/1/params/capacity/modules/stock/params/capacity/soldiers")
                 .editElements()
                 .back()
                 .set("id", "999");
         }},
        {"GameGalaxy",
         [&](Record& save) {
             at(save, "galaxy/1/params/capacity/planetSystems/2").set("id", "999");
         }},
        {"GamePlanetSystem_1",
         [&](Record& save) {
             Record& planets = at(save, "capacity");
             planets.set("99", planets["2"]);
             planets.erase("2");
         }},
        {"Events", [&](Record& save) { at(save, "storage").set("bookmark", "2"); }},
    };
    for (const auto& [file, damage] : cases) {
        restore(sound);
        Record save = readSave(file);
        damage(save);
        const std::string damaged = encodeRecord(save);
        ASSERT_FALSE(files().write(file, damaged));

        launch();
        goTo({.planetSystemId = "1", .planetId = "2"});
        run(2s);
        quit();
        // Compared inside EXPECT_TRUE, so that a failure prints the file's name and not two
        // enciphered saves.
        EXPECT_TRUE(bytesOf(std::string(file) + ".damaged-1") == damaged) << file << " is lost";
        EXPECT_TRUE(bytesOf(file) != damaged) << file << " is not mended";
        files().remove(std::string(file) + ".damaged-1");
    }
}

TEST_F(SavesTest, NoValueOfTheWrongKindAnywhereInASaveStopsTheGame) {
    // The upgrade and the flight are put in before the game quits, so that Events has entries
    // whose values can be replaced.
    model().events.addEvent(
        GameEvent::createJob(EventType::upgrade, stock(), 1, json(R"({"optionName": "armor"})")));
    startFlight({.planetSystemId = "2"}, 1);
    quit();
    const auto sound = allSaves();
    const Record strays[] = {"x", -1e18, 1e300, true, json("[[]]"), json(R"({"id": []})"), {}};
    engine::Random chance(7);
    for (int round = 0; round < 150; ++round) {
        restore(sound);
        const std::string& file = chance.pick(saveFiles);
        Record save = readSave(file);
        Record* victim = &save;
        // Walks down by random picks. The body runs once before the condition, so the save as a
        // whole is never the victim. empty() ends the walk where nothing is left to pick;
        // otherwise 7 of 8 draws go one level deeper. A third level is thus reached in 49 of 64
        // walks, if the save goes that deep.
        do {
            victim = victim->isMap() ? &chance.pick(victim->editItems()).second
                                     : &chance.pick(victim->editElements());
        } while (!victim->empty() && chance.between(1, 8) > 1);
        *victim = chance.pick(strays);
        writeSave(file, save);

        SCOPED_TRACE("round " + std::to_string(round) + " in " + file);
        launch();
        run(2s);
        EXPECT_TRUE(model().hero());
        quit();
    }
}

TEST_F(SavesTest, ASaveDamagedAtRandomIsSetAsideWholeOrLoaded) {
    quit();
    const auto sound = allSaves();
    engine::Random chance(11);
    std::map<std::string, int> tried;
    for (int round = 0; round < 120; ++round) {
        restore(sound);
        const std::string& file = chance.pick(saveFiles);
        const std::string& bytes = sound.at(file);
        std::string kind;
        std::string damaged;
        // Damage is done at one of three layers: the stored bytes, the JSON text before it is
        // enciphered, or the values of the record. The first word of kind names the layer, and the
        // tally counts by it.
        switch (chance.between(0, 2)) {
        case 0:
            damaged = testing_support::damageBytes(bytes, chance, &kind);
            kind.insert(0, "cipher, ");
            break;
        case 1:
            // A sound cipher around damaged JSON
            damaged = fileCipher().encrypt(
                testing_support::damageBytes(decodeRecord(bytes).toJson(), chance, &kind));
            kind.insert(0, "text, ");
            break;
        default:
            damaged =
                encodeRecord(testing_support::damageStructure(decodeRecord(bytes), chance, &kind));
            kind.insert(0, "structure, ");
        }
        ++tried[kind.substr(0, kind.find(','))];
        SCOPED_TRACE(testing::Message() << "round " << round << " in " << file << ": " << kind);
        ASSERT_FALSE(files().write(file, damaged));

        launch();
        goTo({.planetSystemId = "1"});
        run(2s);
        ASSERT_TRUE(model().hero());
        quit();
        if (files().exists(Directory::documents, file + ".damaged-1")) {
            EXPECT_EQ(bytesOf(file + ".damaged-1"), damaged);
            files().remove(file + ".damaged-1");
        } else {
            // The game reads every one of these saves, and one that does not decode cannot
            // have been loaded: it was overwritten.
            EXPECT_TRUE(decodeRecord(damaged).isMap()) << "an unreadable save is lost";
        }
        // The round's own copy is gone by now, so a name found here belongs to the copy of a file
        // that was not damaged.
        EXPECT_THAT(files().list(Directory::documents),
                    testing::Each(testing::Not(testing::HasSubstr("damaged"))));
    }
    for (const auto& [kind, count] : tried)
        std::printf("%4d saves damaged in their %s\n", count, kind.c_str());
}

TEST_F(SavesTest, ALostShipComesBackFromItsCopyAndLostEventsStillResume) {
    options.startsGame = false;
    quit();
    ASSERT_FALSE(files().write("GameShips", "garbled"));
    ASSERT_FALSE(files().write("Events", "garbled"));
    launch();
    ASSERT_FALSE(model().isNewGame()) << "the menu would offer only to wipe the rest";
    model().startGame();
    // Component 4 and the 100 metals come from the fixture: the ship returns from its copy among
    // the preferences, and MainResources was not harmed. The place in space was kept in Events and
    // is lost with it.
    EXPECT_THAT(idsIn(lists::components), ElementsAre("4"));
    EXPECT_EQ(amount(features::metals), 100);
    EXPECT_TRUE(model().events.space.empty());
}

TEST_F(SavesTest, APlaceThatDoesNotExistCountsAsNone) {
    // An unknown planet system gives no place at all. An unknown planet in a known system leaves
    // that system and drops the planet together with its hole.
    const std::pair<const char*, SpacePosition> cases[] = {
        {R"({"planetSystemId": "../Events", "planetId": "1"})", {}},
        {R"({"planetSystemId": "13"})", {}},
        {R"({"planetSystemId": "1", "planetId": "77", "holeIds": true})", {.planetSystemId = "1"}},
    };
    for (const auto& [saved, expected] : cases) {
        quit();
        writeSave("Events", Record::map({{"storage", Record::map({{"space", json(saved)}})}}));
        launch();
        EXPECT_EQ(model().events.space, expected) << saved;
    }
}

TEST_F(SavesTest, AFullDiskIsReportedAndLeavesTheOldSavesWhole) {
    const auto before = allSaves();
    rlimit normal{};
    getrlimit(RLIMIT_FSIZE, &normal);
    // A limit of 16 bytes per file makes a longer write fail. The hard limit stays as it was,
    // because without privileges it could not be raised again.
    const rlimit full{16, normal.rlim_max};
    // Going over the limit raises SIGXFSZ, which would end the process; once it is ignored, the
    // write returns an error instead.
    std::signal(SIGXFSZ, SIG_IGN);
    setrlimit(RLIMIT_FSIZE, &full);
    const bool changed = model().changeShip("2");
    model().incMainResources({{features::food, -1}});
    // The limit holds for the whole process, so it is lifted before anything else has to write.
    setrlimit(RLIMIT_FSIZE, &normal);

    // The change stands in memory although it could not be saved, and restart() then has the room
    // to save it.
    EXPECT_TRUE(changed);
    ASSERT_TRUE(engine::native().currentAlert());
    EXPECT_EQ(engine::native().currentAlert()->title, "File Error!");
    EXPECT_EQ(allSaves(), before);

    restart();
    EXPECT_EQ(ship().id(), "2");
}

TEST(SavesInTheirLanguage, AFailedSaveSaysWhyInThePlayersLanguageAndNamesTheFile) {
    TestGame game({.language = "de"});
    const std::string file = game.files().path(Directory::documents, "MainResources");
    const std::string folder = file.substr(0, file.rfind('/'));
    // The folder of the saves gone, as with a drive that was taken away, and a file in its place
    const auto replaceFolder = [&folder] {
        // Renaming keeps the saves for bringBackFolder, which has to remove the file first to free
        // the name. With a file in the folder's place, no path below it can be opened.
        std::filesystem::rename(folder, folder + "-away");
        std::ofstream(folder) << "not a folder";
    };
    const auto bringBackFolder = [&folder] {
        std::filesystem::remove(folder);
        std::filesystem::rename(folder + "-away", folder);
    };
    rlimit normal{};
    getrlimit(RLIMIT_FSIZE, &normal);
    const auto fillDisk = [&normal] {
        std::signal(SIGXFSZ, SIG_IGN);
        const rlimit full{16, normal.rlim_max};
        setrlimit(RLIMIT_FSIZE, &full);
    };
    const auto emptyDisk = [&normal] { setrlimit(RLIMIT_FSIZE, &normal); };
    struct Case {
        std::function<void()> damage;
        std::function<void()> mend;
        std::string says;
    };
    const Case cases[] = {
        {replaceFolder, bringBackFolder,
         file + " oder der Ordner, in dem es liegen sollte, fehlt."},
        // A cause without words of the game's own is given in the system's
        {fillDisk, emptyDisk, file + " konnte nicht gespeichert werden:\nFile too large"},
    };
    for (const auto& [damage, mend, says] : cases) {
        SCOPED_TRACE(says);
        damage();
        game.model().incMainResources({{features::food, -1}});
        // Mended before the checks: a failed ASSERT ends the test at once and would leave the
        // folder renamed or the limit set.
        mend();

        const engine::Alert* alert = engine::native().currentAlert();
        ASSERT_TRUE(alert);
        EXPECT_EQ(alert->title, "Dateifehler!");
        EXPECT_THAT(alert->message,
                    testing::AllOf(testing::HasSubstr(says),
                                   testing::HasSubstr("Die Spielstände auf der Festplatte sind "
                                                      "wie zuvor.")));
        engine::native().answerAlert(0);
    }
}

TEST_F(SavesTest, AReadOnlyDirectoryIsReportedAndLeavesTheOldSavesWhole) {
    const auto before = allSaves();
    const std::string file = files().path(Directory::documents, "Events");
    const std::string directory = file.substr(0, file.rfind('/'));
    chmod(directory.c_str(), S_IRUSR | S_IXUSR);
    // A user such as root may write regardless, and then the test proves nothing. This is asked
    // while the right is taken away, and the skip waits until it is given back.
    const bool isReadOnly = access(directory.c_str(), W_OK) != 0;
    model().incMainResources({{features::food, -1}});
    chmod(directory.c_str(), S_IRWXU);
    if (!isReadOnly)
        GTEST_SKIP() << "this user may write everywhere";

    ASSERT_TRUE(engine::native().currentAlert());
    EXPECT_EQ(engine::native().currentAlert()->title, "File Error!");
    EXPECT_EQ(allSaves(), before);
}

TEST_F(SavesTest, AFolderInTheJournalsPlaceIsReportedAndLeavesTheOldSavesWhole) {
    const auto before = allSaves();
    const std::string journal = files().path(Directory::documents, "saves.journal");
    std::filesystem::create_directory(journal);
    // step lives until the end of the lambda, so the changes to the ship and to the amounts belong
    // to one batch, which needs the journal.
    const auto changeShipAndPurse = [this] {
        const engine::Files::Batch step(engine::files());
        EXPECT_TRUE(model().changeShip("2"));
        model().incMainResources({{features::food, -1}});
    };
    changeShipAndPurse();
    ASSERT_TRUE(engine::native().currentAlert());
    EXPECT_EQ(engine::native().currentAlert()->title, "File Error!");
    EXPECT_EQ(allSaves(), before);

    // The next launch moves the folder out of the way, and the saves have their journal again.
    kill();
    launch();
    // The ship changed in memory went with kill(), so the change has to be made again.
    changeShipAndPurse();
    EXPECT_FALSE(engine::native().currentAlert());
    kill();
    launch();
    EXPECT_EQ(ship().id(), "2");
    EXPECT_TRUE(std::filesystem::is_directory(journal + ".damaged-1"));
}

TEST_F(SavesTest, ANewShipTakesCrewAndCargoAndStartsAtItsFirstLevels) {
    const auto model3 = model().objects.build<ShopGameShip>({.id = "3"}, "shopships");
    const std::string heroId = hero().uniqId();
    model().events.addEvent(GameEvent::createJob(EventType::upgrade, stock(), 5, {}))->start();
    // A refused change leaves the ship and its running upgrade alone.
    EXPECT_FALSE(model().changeShip("8"));
    EXPECT_TRUE(ship().checkActiveEvents().upgradeEvent);

    {
        // A screen that still holds the old ship must not keep its drive running.
        const auto oldShip = model().getShip();
        ASSERT_TRUE(model().changeShip("3"));
        setAmount(features::energy, 0);
        // In 61 seconds one payment of generate falls due. A drive still running on the old ship
        // would add a second one.
        run(61s);
        EXPECT_EQ(amount(features::energy), ship().jumper().currentValue(features::generate));
    }
    kill();
    launch();
    EXPECT_EQ(ship().id(), "3");
    EXPECT_EQ(hero().uniqId(), heroId);
    // The hero is the same by uniqId, yet the count of finished updates starts from 0 again.
    EXPECT_EQ(hero().currentValue(missions::doneUpdates), 0);
    EXPECT_THAT(idsIn(lists::components), ElementsAre("4"));
    EXPECT_EQ(stock().defaultOptionsIndexForOption(features::armor), 1);
    for (const auto& [type, module] : model3->modules())
        for (const auto option : {features::energy, features::food, features::metals})
            EXPECT_EQ(ship().moduleWithType(type)->currentValue(option),
                      module->currentValue(option));
    EXPECT_EQ(ship().weaponStandart()->currentValue(features::damage),
              model3->weaponStandart()->currentValue(features::damage));
}

TEST_F(SavesTest, RemovingTheGameLeavesOnlyThePreferences) {
    startFlight({.planetSystemId = "2"}, 3);
    model().removeGameData();
    // Time going on after a flight was begun and the game being put away are both occasions to
    // save; neither may bring a file back.
    run(31s);
    suspend();
    EXPECT_FALSE(model().getShip() || model().getGalaxy());
    EXPECT_TRUE(model().isNewGame());
    EXPECT_THAT(files().list(Directory::documents), ElementsAre("preferences.json"));

    model().startGame();
    // The preferences remain and can hold a copy of the ship, yet component 4 must not come back
    // from it.
    EXPECT_TRUE(idsIn(lists::components).empty());
    EXPECT_TRUE(model().events.space.empty());
}

TEST_F(SavesTest, ANewGameKeepsTheShipModelAndTheImmortalUnits) {
    // Restoring has to work on a loaded game and, with startsGame off, from the menu before the
    // game is loaded.
    for (const bool isLoaded : {true, false}) {
        model().removeGameData();
        model().startGame();
        model().changeShip("3");
        const std::string veteran = give(lists::soldiers, {.id = "27"})->uniqId();
        // Worn down to 1 so that the last check can tell that the armor was renewed and not just
        // carried over.
        stock().findObject(veteran)->setCurrentValueForOption(1, features::armor);
        give(lists::soldiers, {.id = "10"});
        give(lists::spacesuits, {.id = "8"});
        give(lists::spacesuits, {.id = "12"});
        options.startsGame = isLoaded;
        restart();

        model().restoreUnitsForNewgame();
        options.startsGame = true;
        // kill() follows at once, so restoreUnitsForNewgame() itself must have saved the new game.
        kill();
        launch();
        EXPECT_EQ(ship().id(), "3");
        // Soldiers 1 to 4 and spacesuit 1 belong to a new game; soldier 27 and spacesuit 8 are
        // kept, soldier 10 and spacesuit 12 are dropped.
        EXPECT_THAT(idsIn(lists::soldiers),
                    testing::UnorderedElementsAre("1", "2", "3", "4", "27"));
        EXPECT_THAT(idsIn(lists::spacesuits), ElementsAre("1", "8"));
        ASSERT_TRUE(stock().findObject(veteran));
        EXPECT_GT(stock().findObject(veteran)->currentValue(features::armor), 1);
    }
}

TEST(DebugMode, AlsoSavesTheShipInPlainText) {
    const TestGame game({.debugMode = true});
    EXPECT_EQ(game.files().read(Directory::documents, "GameShipsClean.txt"),
              game.readSave("GameShips").toJson());
}

/// Launches, and loads the saved game as far as that many parts.
bool loadInParts(TestGame& game, int parts) {
    game.launch();
    game.model().startGameInParts();
    bool isLeft = true;
    // The loop ends early once a part reports that nothing follows. With 0 parts it is skipped,
    // and the result is true.
    for (int done = 0; done < parts && isLeft; ++done)
        isLeft = game.model().continueStartingGame();
    return isLeft;
}

TEST(GameLoadedInParts, LosesNothingWhereverTheGameIsClosedOrPutAwayMeanwhile) {
    TestGame game({.startsGame = false});
    game.model().startGame();
    game.give(lists::soldiers, {.id = "9"});
    game.setAmount(features::minerals, 777);
    game.model().saveAll();
    game.quit();
    std::map<std::string, std::string> saved;
    for (const std::string& file : game.files().list(Directory::documents))
        saved[file] = game.files().read(Directory::documents, file).value_or("");

    constexpr int enoughParts = 20;
    for (int parts = 0; parts < enoughParts; ++parts) {
        SCOPED_TRACE("after " + std::to_string(parts) + " parts");
        // Nothing of the game is there before the last part, for what comes meanwhile, such as
        // an account's answer, to meet half loaded.
        if (loadInParts(game, parts)) {
            EXPECT_EQ(game.model().getShip(), nullptr);
            EXPECT_EQ(game.model().getGalaxy(), nullptr);
        }
        game.quit();
        for (const auto& [file, bytes] : saved)
            EXPECT_EQ(game.readSave(file).toJson(), decodeRecord(bytes).toJson()) << file;

        // Away for ten minutes, which pays ten minerals on top
        const bool isLeft = loadInParts(game, parts);
        game.suspend();
        game.skip(10min);
        game.resume();
        // Finishes the loading that was broken off. The total of 777 + 10 = 787 shows that the ten
        // minutes are paid once, whatever part the loading had reached.
        game.model().startGame();
        EXPECT_EQ(game.amount(features::minerals), 787);
        game.quit();
        // The clock goes back along with the saves; otherwise the next round would find more than
        // ten minutes to pay for.
        game.skip(-10min);
        for (const auto& [file, bytes] : saved)
            ASSERT_FALSE(game.files().write(file, bytes));
        // False means that the loading ended within this many parts, so further rounds would only
        // repeat this one. It must have taken at least 5.
        if (!isLeft) {
            EXPECT_GE(parts, 5);
            return;
        }
    }
    ADD_FAILURE() << "the game was still loading after " << enoughParts << " parts";
}

TEST(BrokenInstallation, IsNotTakenForADamagedSave) {
    // The ship data are empty while the save is well formed, so the ship cannot be built and the
    // cause is not the save. startsGame is off so that the exception comes from the startGame()
    // call below and not from the constructor.
    TestGame game({.startsGame = false, .dataFiles = {{"Units/Ships_v3", Record::map()}}});
    game.writeSave("GameShips", json(R"({"currentId": "1", "ships": {"1": {"id": "1"}}})"));
    EXPECT_THROW(game.model().startGame(), std::runtime_error);
    EXPECT_FALSE(game.readSave("GameShips").isNull());
}

} // namespace
} // namespace orbivane
