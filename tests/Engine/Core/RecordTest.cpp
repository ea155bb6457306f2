/*
 * Takes records through JSON and back and checks how they are read, edited, replaced and ordered,
 * then tries the number and UTF-8 helpers. Most cases compare exact texts, so key order, spacing
 * and number spelling are part of what is fixed here.
 */
#include "Engine/Core/Record.hpp"

#include "Engine/Core/Numbers.hpp"
#include "Engine/Core/Strings.hpp"

#include <gtest/gtest.h>

namespace engine {
namespace {

TEST(Record, SurvivesJsonAndKeepsTextsApartFromNumbers) {
    // Keys stand in sorted order and without spaces because toJson() must give back this very
    // text.
    const std::string json = R"({"count":2,"id":"2","list":[0.1,true,[],{}],"name":"Ёж 고슴도치"})";
    const Record record = Record::parse(json).value();
    EXPECT_EQ(record.toJson(), json);
    EXPECT_NE(record["id"], record["count"]);
    // number() does not convert, so the text "2" yields nothing, while toNumber() reads it as 2.
    EXPECT_FALSE(record["id"].number());
    EXPECT_EQ(record["id"].toNumber(), 2);
    EXPECT_EQ(record["count"].toText(), "2");
}

TEST(Record, WritesWhatNeedsEscapingOrSpellingAsJsonReadsItBack) {
    Record onlyHoles = Record::map();
    onlyHoles.edit("made but never set");
    // 9007199254740993 is 2^53 + 1, which a double cannot hold: the literal is already ...992
    // before Record sees it.
    const struct {
        Record record;
        std::string json;
    } cases[] = {
        {"say \"hi\" \\ to\tall", R"("say \"hi\" \\ to\tall")"},
        {std::string("\x01\n"), R"("\u0001\n")"},
        {Record::list({0.5, -2, 1e20, 2.5e-5, 9007199254740993.0}),
         "[0.5,-2,1e+20,2.5e-05,9.007199254740992e+15]"},
        {Record::list({Record(), Record::map(), Record::list()}), "[null,{},[]]"},
    };
    for (const auto& [record, json] : cases) {
        EXPECT_EQ(record.toJson(), json);
        EXPECT_EQ(Record::parse(json), record) << json;
    }
    // A key without a value is left out, and a text that is no UTF-8 is mended.
    EXPECT_EQ(onlyHoles.toJson(), "{}");
    // The literal is split because "\xffb" would be read as a single hex escape.
    EXPECT_EQ(Record("a\xff"
                     "b")
                  .toJson(),
              "\"a\xEF\xBF\xBD"
              "b\"");
    const Record nested = Record::map({{"a", Record::list({1, Record::map()})}, {"b", "x"}});
    EXPECT_EQ(nested.toIndentedJson(), "{\n  \"a\": [\n    1,\n    {}\n  ],\n  \"b\": \"x\"\n}");
}

TEST(Record, ReadsWhatIsMissingAsNullWithoutMakingIt) {
    // An empty optional adds no key, so "absent" is missing from the JSON below.
    Record record = Record::map({{"a", 1}, {"absent", std::optional<int>()}});
    EXPECT_TRUE(record["a"]["b"].at(3)["c"].isNull());
    EXPECT_TRUE(record["other"].elements().empty());
    EXPECT_EQ(record.toJson(), R"({"a":1})");
}

TEST(Record, CanBeReplacedByItsOwnPart) {
    Record record = Record::map({{"inner", Record::map({{"inner", "deep"}})}});
    // The source lives inside the target, so assignment must not destroy the old map before the
    // part is taken out.
    record = record["inner"];
    EXPECT_EQ(record["inner"].text(), "deep");
}

TEST(Record, RefusesWhatIsNoJsonAndSaysWhy) {
    // 1e999 is too large for a double, and the 5000 nested lists are well formed but refused for
    // their depth.
    for (const std::string& text :
         {std::string(), std::string("{\"a\":"), std::string("1 2"), std::string("1e999"),
          std::string(5000, '[') + std::string(5000, ']')}) {
        std::string error;
        EXPECT_FALSE(Record::parse(text, &error)) << text;
        EXPECT_FALSE(error.empty());
    }
}

TEST(Record, OrdersKeysAsNumbers) {
    const Record record = Record::map({{"10", 0}, {"any", 0}, {"2", 0}});
    // As texts "10" would come before "2"; keys that are no numbers follow the numbers.
    EXPECT_EQ(record.keysInNumericOrder(), (std::vector<std::string>{"2", "10", "any"}));
}

TEST(Numbers, RoundHalvesUpAndParseWholeTextsOnly) {
    EXPECT_EQ(roundHalfUp(2.5), 3);
    // Halves go towards positive infinity, unlike std::round, which would give -3.
    EXPECT_EQ(roundHalfUp(-2.5), -2);
    EXPECT_EQ(parseNumber(" +1.5 "), 1.5);
    for (const char* text : {"", "1:2", "x2", "nan", "inf"})
        EXPECT_FALSE(parseNumber(text)) << text;
}

TEST(Utf8, CountsCharacters) {
    EXPECT_EQ(utf8::slice("aЖ한글", 1, 2), "Ж한");
    // One letter may become two, as ß does, so upper() can lengthen a text.
    EXPECT_EQ(utf8::upper("żółć Straße"), "ŻÓŁĆ STRASSE");
    EXPECT_EQ(utf8::length("a\xFFz"), 3u);
}

} // namespace
} // namespace engine
