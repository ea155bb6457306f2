/*
 * Checks how texts are chosen by language and how their placeholders are filled. The fixture
 * writes JSON tables into a temporary directory and then starts a runtime on it; booting again
 * stands for a new launch with a possibly different system language. That directory also serves as
 * the documents directory, so a language once chosen outlives a boot.
 */
#include "Utils/Locales.hpp"

#include "Engine/Core/Runtime.hpp"
#include "Utils/FileStore.hpp"

#include <gtest/gtest.h>

namespace orbivane {
namespace {

class LocalesTest : public ::testing::Test {
protected:
    LocalesTest() {
        ship("Interface", R"({"en": {"price": "%@ or %@"}, "de": {"price": "%@ oder %@"}})");
        boot("en");
    }

    void boot(const char* systemLanguage) {
        runtime.reset();
        runtime.emplace(engine::Environment{.language = systemLanguage,
                                            .resourceDirectory = root.path(),
                                            .documentsDirectory = root.path()});
        engine::diagnostics().setQuiet(true);
    }

    void ship(const std::string& name, const char* json, FileForm form = FileForm::plain) {
        ASSERT_FALSE(engine::writeFile(root.path() + "/initData/Locales/" + name + ".json",
                                       encodeRecord(*Record::parse(json), form)));
    }

    engine::TemporaryDirectory root;
    std::optional<engine::Runtime> runtime;
};

TEST_F(LocalesTest, FollowsTheSystemUntilThePlayerChooses) {
    // A full name, a bare code and a code with a region all lead to a language; "pt-BR" and an
    // empty name end at English.
    const std::pair<const char*, const char*> cases[] = {
        {"Russian", "ru"}, {"pl", "pl"}, {"ko-KR", "ko"}, {"pt-BR", "en"}, {"", "en"}};
    for (const auto& [system, expected] : cases) {
        boot(system);
        EXPECT_EQ(Locales().language(), expected) << system;
    }
    Locales().setLanguage("de");
    boot("ru");
    const Locales locales;
    EXPECT_EQ(LOC("price", 7), "7 oder 7");
}

TEST_F(LocalesTest, AParameterIsTakenLiterallyAndAMissingTextIsReported) {
    const Locales locales;
    // The parameter itself contains a placeholder, which must not be filled in turn.
    EXPECT_EQ(LOC("price", "5%@"), "5%@ or 5%@");
    EXPECT_EQ(LOC("price"), "%@ or %@");
    EXPECT_FALSE(hasText("absent"));
    EXPECT_TRUE(engine::diagnostics().problems().empty());

    // Asking with hasText above reported nothing; LOC returns the key itself and records the
    // problem.
    EXPECT_EQ(LOC("absent"), "absent");
    const std::vector<engine::Problem> expected = {{engine::Fault::missingText, "absent"}};
    EXPECT_EQ(engine::diagnostics().problems(), expected);
}

TEST_F(LocalesTest, DialogTextsAreCipheredAndNeverFallBackToEnglish) {
    ship("Dialogs/Dialog_3", R"({"en": {"who": "$1 100%"}})", FileForm::ciphered);
    Locales locales;
    const TextTable texts = loadDialogsLocales("3");
    // "$1" and "100%" must come through unchanged, and a name that the table lacks keeps its
    // braces.
    EXPECT_EQ(constructLocalizedData("${who} and ${who}, ${else}", {&texts}),
              "$1 100% and $1 100%, ${else}");
    EXPECT_TRUE(loadDialogsLocales("4").texts().empty());

    // Dialog_3 has English texts alone, so Korean gets an empty table.
    locales.setLanguage("ko");
    EXPECT_TRUE(loadDialogsLocales("3").texts().empty());
}

} // namespace
} // namespace orbivane
