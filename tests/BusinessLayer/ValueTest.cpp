/*
 * Checks how a value written as text turns into numbers, ranges and random draws, and how resource
 * types are found by group and name. Most tests are tables of texts with the results expected of
 * them.
 */
#include "BusinessLayer/ObjectsTest.hpp"

namespace orbivane {
namespace {

using Values = ObjectsTest;

TEST_F(Values, TextsReadByTheirSeparator) {
    // A tilde gives the middle of its bounds, so "20~10" reads as 15, while a colon or comma list
    // reads as its first number. Text without a number reads as 0, as does an empty value.
    const std::pair<Value, double> cases[] = {
        {7, 7},       {"7", 7},          {" -0.5 ", -0.5}, {"7,7,7", 7},  {"3:3", 3},
        {"3~4", 3.5}, {"x1.5", 1.5},     {"box5", 5},      {"20~10", 15}, {"1:2,3", 1},
        {"4~", 4},    {"@insurance", 0}, {Value(), 0},
    };
    for (const auto& [value, expected] : cases)
        EXPECT_EQ(value.read(), expected) << value.text();

    // The x makes a factor, 5 * 2 = 10, while a plain number is added, 5 + 2 = 7.
    EXPECT_EQ(Value("x2").parse()->appliedTo(5), 10);
    EXPECT_EQ(Value(2).parse()->appliedTo(5), 7);
    EXPECT_FALSE(Value("@insurance").parse());
}

TEST_F(Values, RandomTextsDrawAnewOnEveryRead) {
    const auto drawsOf = [](const Resource& resource) {
        std::set<double> seen;
        // Two hundred reads make it all but certain that each possible number turns up.
        for (int read = 0; read < 200; ++read)
            seen.insert(resource.getValue());
        return seen;
    };
    EXPECT_THAT(drawsOf({features::food, "2:6"}), ElementsAre(2, 3, 4, 5, 6));
    EXPECT_THAT(drawsOf({features::food, "6:4"}), ElementsAre(4, 5, 6));
    EXPECT_THAT(drawsOf({features::food, "1,5"}), ElementsAre(1, 5));
}

TEST_F(Values, RangesPutTheLowBoundFirstAndStretchASingleNumber) {
    EXPECT_EQ(Value("20~10").range(), (Range{10, 20}));
    EXPECT_EQ(Value(7).range(), (Range{7, 7}));
    EXPECT_EQ(Value("7~").range(), (Range{7, 7}));
    EXPECT_FALSE(Value("sharp").range());
}

TEST_F(Values, AnUnknownNameGivesAResourceWithoutTypeOrTitle) {
    EXPECT_EQ(ResourceTypes::find("ore", "flora"), ResourceTypes::ore::flora);
    EXPECT_NE(ResourceTypes::find("units", "flora"), ResourceTypes::ore::flora);
    EXPECT_EQ(Resource(features::armor).title(), "features.armor");

    // A name that is not known still gives a usable resource, one with an empty type and title.
    const Resource unknown(ResourceTypes::feature("luck"));
    EXPECT_FALSE(unknown.type());
    EXPECT_EQ(unknown.title(), "");
    EXPECT_FALSE(unknown.type().infoView());
}

TEST_F(Values, EveryMissionHasItsOwnPlaceOnThePage) {
    std::set<int> places;
    // The set drops duplicates, so its size equals the number of missions only when no two share
    // an index.
    for (ResourceType mission : missions::types)
        places.insert(mission.sortIndex());
    EXPECT_EQ(places.size(), std::size(missions::types));
    EXPECT_EQ(*places.begin(), 1);
}

} // namespace
} // namespace orbivane
