/*
 * Damages the preferences file between runs and checks that the game still starts, and that
 * content it could not take as it stands survives in a .damaged-1 copy. The fixture fills the
 * preferences and quits; a test then writes a damaged version, launches, runs, quits and looks at
 * the documents. The game is closed while a file is swapped, and older copies are removed so that
 * their numbers start at 1 again.
 */
#include "GameModel/Helpers.hpp"
#include "GameModel/SaveFiles.hpp"
#include "support/Damage.hpp"

namespace orbivane {
namespace {

using engine::Directory;

constexpr const char* preferencesFile = "preferences.json";

/// As the game writes a preference
bool isWritten(const std::pair<const std::string, Record>& item) {
    // A number, a list, a map or a flag in this place makes the file one that the game did not
    // write.
    return item.second.isNull() || item.second.text();
}

/// A game whose preferences hold every kind of value that the game keeps there.
class DamagedPreferences : public GameTest {
protected:
    DamagedPreferences() {
        give(lists::spacesuits, {.id = "8"});
        model().saveShip();
        setPreference("lang", "pl");
        setPreference("rated", "yes");
        setPreference("objectId", "a1");
        suspend();
        resume();
        quit();
    }

    std::string bytesOf(const std::string& file) const {
        return files().read(Directory::documents, file).value_or("");
    }
};

TEST_F(DamagedPreferences, NeverStopTheGameAndAreSetAsideWhenUnreadable) {
    const std::string sound = bytesOf(preferencesFile);
    const std::string ship = bytesOf(saveFiles::ships);
    ASSERT_TRUE(Record::parse(sound)->has("app"));
    // The fixed seed repeats the same rounds, so a round named in a failure can be run again.
    engine::Random chance(31);
    std::map<std::string, int> tried;
    for (int round = 0; round < 200; ++round) {
        std::string kind;
        const std::string damaged =
            chance.between(0, 1) == 0
                ? testing_support::damageBytes(sound, chance, &kind)
                : testing_support::damageStructure(*Record::parse(sound), chance, &kind).toJson();
        ++tried[kind];
        // Now and then the ship must come back from its copy among the preferences.
        const bool isShipLost = chance.between(0, 2) == 0;
        SCOPED_TRACE("round " + std::to_string(round) + ": " + kind +
                     (isShipLost ? ", and the ship's save lost" : ""));
        for (const std::string& name : files().list(Directory::documents))
            if (name.find(".damaged-") != std::string::npos)
                files().remove(name);
        // write returns an error if there was one, so false means that the file was written.
        ASSERT_FALSE(files().write(preferencesFile, damaged));
        ASSERT_FALSE(files().write(saveFiles::ships, isShipLost ? "garbled" : ship));

        launch();
        run(2s);
        ASSERT_TRUE(model().hero());
        quit();

        // Whatever the game did not write as it stands is kept as it was found.
        const auto stored = Record::parse(damaged);
        // The order matters: stored is tested before it is read, and isMap before items. Damage
        // may leave the form intact, such as "pl" turned into "pm", and then no copy is expected.
        // An empty map passes too, since all_of holds for no items.
        const bool isAsWritten =
            stored && stored->isMap() &&
            std::ranges::all_of(stored->items(), [](const auto& group) {
                return group.second.isMap() && std::ranges::all_of(group.second.items(), isWritten);
            });
        if (isAsWritten)
            EXPECT_FALSE(files().exists(Directory::documents, "preferences.json.damaged-1"));
        else
            EXPECT_EQ(bytesOf("preferences.json.damaged-1"), damaged);
    }
    for (const auto& [kind, count] : tried)
        std::printf("%4d preferences with %s\n", count, kind.c_str());
}

TEST_F(DamagedPreferences, AValueOfAnotherKindIsKeptAsFoundBeforeTheFileIsWrittenAgain) {
    const Record sound = *Record::parse(bytesOf(preferencesFile));
    // None of these is text or null, the two kinds that a preference may have.
    const Record strays[] = {5, Record::list(), Record::map(), true, json(R"({"a": "b"})")};
    for (const auto& [key, value] : sound["app"].items()) {
        for (const Record& stray : strays) {
            Record damaged = sound;
            damaged.edit("app").set(key, stray);
            SCOPED_TRACE(damaged["app"].toJson());
            ASSERT_FALSE(files().write(preferencesFile, damaged.toIndentedJson()));
            launch();
            run(2s);
            ASSERT_TRUE(model().hero());
            quit();
            EXPECT_EQ(bytesOf("preferences.json.damaged-1"), damaged.toIndentedJson());
            EXPECT_TRUE(Record::parse(bytesOf(preferencesFile))) << "the preferences are lost";
            files().remove("preferences.json.damaged-1");
        }
    }
}

} // namespace
} // namespace orbivane
