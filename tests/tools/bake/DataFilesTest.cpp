/*
 * Covers the data side of the bake in two ways. The Data tests write small source files into a
 * workshop, bake them and read the results or the errors. The Checks tests skip the bake and hand
 * a content built in memory to a checker, which writes its findings into a report.
 */
#include "BuildSettings.hpp"
#include "Engine/Core/Cipher.hpp"
#include "Workshop.hpp"
#include "bake/checks/Checks.hpp"

namespace bake {
namespace {

using engine::Record;
using testing::ElementsAre;
using testing::HasSubstr;

class Data : public Workshop {
protected:
    std::string plain(const std::string& file) const { return readFile(out() / "initData" / file); }
    // A file that cannot be deciphered gives an empty text, so the comparison fails instead of the
    // test program.
    std::string deciphered(const std::string& file) const {
        return engine::Cipher(orbivane::settings::passPhrase).decrypt(plain(file)).value_or("");
    }
};

// The files of the Interface folder are merged into one, with a branch for each language, while
// Manual and Dialog_3 keep files of their own. Units and dialogs come out ciphered, Interface and
// books plain.
TEST_F(Data, IsCipheredAndMergedAsTheGameExpects) {
    write("data/Units/Bears.json", R"({"id": "2", "count": 2})");
    write("text/en/Interface/a.json", R"({"a": "A"})");
    write("text/en/Interface/b.json", R"({"b": "B"})");
    write("text/ru/Interface/all.json", R"({"a": "Я"})");
    write("text/en/Books/Manual.json", R"({"t": "T"})");
    write("text/en/Dialogs/Dialog_3.json", R"({"q": "Q"})");
    bakeCleanly();
    EXPECT_EQ(deciphered("Units/Bears.json"), R"({"count":2,"id":"2"})");
    EXPECT_EQ(plain("Locales/Interface.json"), R"({"en":{"a":"A","b":"B"},"ru":{"a":"Я"}})");
    EXPECT_EQ(plain("Locales/Books/Manual.json"), R"({"en":{"t":"T"}})");
    EXPECT_EQ(deciphered("Locales/Dialogs/Dialog_3.json"), R"({"en":{"q":"Q"}})");
}

// "same" has equal texts in both files and causes no fault; "clash" differs, so the second file is
// blamed and the first one named.
TEST_F(Data, FaultsNameFileAndKey) {
    write("data/Shop.json", "{,}");
    write("text/en/Interface/a.json", R"({"same": "A", "clash": "A", "number": 1})");
    write("text/en/Interface/b.json", R"({"same": "A", "clash": "B"})");
    write("text/xx/Interface/a.json", "{}");
    bake();
    EXPECT_THAT(errors, ElementsAre(HasSubstr("data/Shop.json: bad JSON"),
                                    HasSubstr("a.json: number: not a text"),
                                    HasSubstr("b.json: clash: text/en/Interface/a.json"),
                                    HasSubstr("text/xx/Interface/a.json")));
}

TEST(Checks, NeedsAreMetByContentOrExcusedByTheMissingList) {
    const engine::rig::Skeleton skeleton{.slots = {{.name = "body"}},
                                         .animations = {{.name = "idle"}}};
    const Content content{.data = {{"Units", *Record::parse(R"({"objects": [{"id": 7}]})")}},
                          .outputs = {"GameResources/there.png"},
                          .rigs = {{"units/7/ani", &skeleton}},
                          .excuses = {"image  later/*  # soon", "# image gone.png"}};
    Report report;
    Checker check(content, report);
    const Field id = check.data("Units")["objects"].children().at(0)["id"];
    for (const char* path : {"there.png", "later/a/b.png", "gone.png"})
        check.needImage(id, path);
    // The rig has the animation idle and the slot body, so walk is the only fault.
    check.needRig(id, "units/" + id.text() + "/ani", {{"idle", "walk"}, {"body"}});
    EXPECT_THAT(report.errors(),
                ElementsAre("data/Units.json: objects.0.id: missing: image gone.png",
                            HasSubstr("units/7/ani has no animation \"walk\"")));
}

TEST(Checks, TranslationsFollowTheEnglish) {
    // Excuses the other languages, which have no texts here, so that Russian alone is judged.
    Content content{.excuses = {"text pl *", "text es *", "text ko *", "text de *"}};
    // In "a" the placeholders only change their order, which is allowed; in "b" the name inside
    // the braces differs. "c" lacks a translation, and "d" has no English source.
    content.texts["Interface"] = {
        {"en", {{"a", {"@hero pays %@", "en"}}, {"b", {"${name}", "en"}}, {"c", {"C", "en"}}}},
        {"ru", {{"a", {"%@: @hero!", "ru"}}, {"b", {"${imya}", "ru"}}, {"d", {"D", "ru"}}}}};
    Report report;
    Checker check(content, report);
    checkTranslations(check);
    EXPECT_THAT(report.errors(),
                ElementsAre("en: missing: text ru c", HasSubstr("ru: b: its placeholders"),
                            HasSubstr("ru: d: there is no English")));
}

} // namespace
} // namespace bake
