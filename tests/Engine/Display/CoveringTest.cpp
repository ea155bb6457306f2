#include "Engine/EngineTest.hpp"

#include "Engine/Display/Covering.hpp"

namespace engine {
namespace {

class Covering : public EngineTest {
protected:
    Covering() {
        // A panel's corner: transparent above and to the left of its rounded rim.
        drawPicture("corner.png", 100, 100, [](Vec2 at) {
            return (at - Vec2{1, 1}).length() < 1 ? colors::white : colors::clear;
        });
    }

    /// What hides the node, if anything.
    const Node* coverOf(const Node& node) {
        const Node* const looked[] = {&node};
        const std::vector<engine::Covering> found = findCoverings(engine.root(), looked);
        return found.empty() ? nullptr : found.front().cover;
    }

    Text& label(Group& group, float x = 100, float y = 100) {
        return group.add<Text>({.text = "Harrow", .x = x, .y = y, .size = 20});
    }
};

TEST_F(Covering, ATextIsHiddenOnlyByWhatIsDrawnAboveItWhereItsLinesAre) {
    Text& text = label(stage);
    EXPECT_EQ(coverOf(text), nullptr);

    auto& band = stage.add<Rectangle>(
        {.x = 100, .y = 110, .width = 400, .height = 20, .color = colors::black, .name = "band"});
    EXPECT_EQ(coverOf(text), &band);

    // A rim that only grazes the edge of the line.
    band.y = 100 + text.height() / 2 + 10 - 1.5f;
    EXPECT_EQ(coverOf(text), nullptr);
    band.y = 110;
    band.toBack();
    EXPECT_EQ(coverOf(text), nullptr);
}

TEST_F(Covering, WhatHidesNothingWhereItOverlapsDoesNotCount) {
    Text& text = label(stage);
    // Placed so, the corner's rim lies over the text; further off, its transparent part does.
    constexpr Vec2 overlapping{120, 120};
    const std::pair<const char*, std::function<void(Node&)>> harmless[] = {
        {"a transparent corner",
         [](Node& cover) {
             cover.moveTo({200, 200});
         }},
        {"added light", [](Node& cover) { cover.blend = Blend::add; }},
        {"a faint veil", [](Node& cover) { cover.alpha = 0.3f; }},
        {"a hidden window", [](Node& cover) { cover.isVisible = false; }},
    };
    for (const auto& [what, change] : harmless) {
        auto& corner = stage.add<Image>(
            {.path = "corner.png", .x = overlapping.x, .y = overlapping.y, .width = 200});
        change(corner);
        EXPECT_EQ(coverOf(text), nullptr) << what;
        corner.remove();
    }
    auto& opaque = stage.add<Image>(
        {.path = "corner.png", .x = overlapping.x, .y = overlapping.y, .width = 200});
    EXPECT_EQ(coverOf(text), &opaque);
}

TEST_F(Covering, APanelHidesWhereItsPixelsAreOpaqueNotWhereTheyAreFaint) {
    // A panel whose left half is a faint glass and whose right half is solid.
    drawPicture("glass.png", 100, 20, [](Vec2 at) {
        return at.x < 0.5f ? Color{0, 0, 0, 0.3f} : colors::black;
    });
    Text& text = label(stage);
    auto& panel = stage.add<Image>({.path = "glass.png", .width = 400, .height = 30});
    for (const auto& [x, hides] : {std::pair{text.stageBounds().left + 150, false},
                                   std::pair{text.stageBounds().right - 150, true}}) {
        panel.moveTo({x, text.y});
        EXPECT_EQ(coverOf(text), hides ? &panel : nullptr) << x;
    }
}

TEST_F(Covering, AControlsOwnFaceAndCaptionDoNotCountAndAnotherControlsDo) {
    auto& button = stage.add<Group>({.name = "button"});
    button.add<Rectangle>({.x = 100, .y = 100, .width = 160, .height = 60, .color = colors::white});
    Text& caption = label(button);
    button.add<Rectangle>({.x = 100, .y = 100, .width = 20, .height = 20, .color = colors::black});
    button.onTap([] {});
    EXPECT_EQ(coverOf(caption), nullptr);
    EXPECT_EQ(coverOf(button), nullptr);
    // Nor is a text's shadow hidden by the text, which shows the same words.
    Text& shadow = label(stage, 302, 302);
    label(stage, 300, 300);
    EXPECT_EQ(coverOf(shadow), nullptr);

    auto& neighbour = stage.add<Rectangle>(
        {.x = 100, .y = 150, .width = 160, .height = 60, .color = colors::white, .name = "next"});
    neighbour.onTap([] {});
    EXPECT_EQ(coverOf(button), &neighbour);
}

TEST_F(Covering, ABareTouchAreaHasItsGroupsPicturesForAFace) {
    // A square of a board: a touch area with its cell drawn above it.
    auto& square = stage.add<Group>();
    auto& area = square.add<Rectangle>(
        {.x = 100, .y = 100, .width = 200, .height = 100, .color = colors::clear});
    area.onTap([] {});
    auto& cell = square.add<Rectangle>(
        {.x = 100, .y = 100, .width = 200, .height = 100, .color = Color{0, 0.5f, 0, 0.8f}});
    EXPECT_EQ(coverOf(area), nullptr);
    // The figure that stands on it, in a layer above the board.
    auto& figures = stage.add<Group>();
    figures.add<Group>({.x = 100, .y = 100})
        .add<Rectangle>({.y = -30, .width = 60, .height = 90, .color = colors::black});
    EXPECT_EQ(coverOf(area), nullptr);

    auto& figure = figures.add<Rectangle>(
        {.x = 230, .y = 80, .width = 80, .height = 60, .color = colors::black, .name = "figure"});
    EXPECT_EQ(coverOf(area), &figure);
    // Faded out, it still seems to stand there, as a faint veil over a text would not.
    figure.alpha = 0.2f;
    EXPECT_EQ(coverOf(area), &figure);
    // Unmarked, its cell is too faint to be read as a face, and nothing there is looked at.
    cell.color.a = 0.25f;
    EXPECT_EQ(coverOf(area), nullptr);
}

TEST_F(Covering, AFigureIsHiddenOnlyByASolidFigureInFrontAndNotByItsGhost) {
    auto& board = stage.add<Group>();
    auto& unit = board.add<Group>({.x = 100, .y = 100});
    auto& figure = unit.add<Rectangle>({.width = 60, .height = 90, .color = colors::black});
    // What is drawn for it where it stands is its own.
    unit.add<Rectangle>({.width = 60, .height = 20, .color = colors::black});
    auto& front = board.add<Rectangle>(
        {.x = 110, .y = 110, .width = 60, .height = 90, .color = colors::black, .name = "front"});
    // A square's veil, off the board.
    auto& veil = stage.add<Rectangle>(
        {.x = 100, .y = 60, .width = 200, .height = 40, .color = colors::black, .name = "veil"});
    const auto onBoard = [&board](const Node& node) { return node.isWithin(board); };
    const auto coverOfFigure = [&] {
        const auto found = findCoveringOfFigure(engine.root(), figure, onBoard);
        return found ? found->cover : nullptr;
    };
    EXPECT_EQ(coverOfFigure(), &front);
    front.alpha = 0.4f;
    EXPECT_EQ(coverOfFigure(), nullptr);
    front.toBack();
    front.alpha = 1;
    EXPECT_EQ(coverOfFigure(), nullptr);
    EXPECT_TRUE(veil.stageBounds().overlaps(figure.stageBounds()));
}

TEST_F(Covering, AFiguresHeadAloneCanBeLookedAtAndAFaintVeilOverAFigureIsMeasured) {
    auto& board = stage.add<Group>();
    auto& figure = board.add<Rectangle>({.x = 100,
                                         .y = 100,
                                         .width = 60,
                                         .height = 90,
                                         .anchor = anchors::topLeft,
                                         .color = colors::black});
    // A neighbour's arm over the figure's waist, below its head.
    auto& arm = board.add<Rectangle>({.x = 90,
                                      .y = 160,
                                      .width = 80,
                                      .height = 20,
                                      .anchor = anchors::topLeft,
                                      .color = colors::black});
    const auto onBoard = [&board](const Node& node) { return node.isWithin(board); };
    const Bounds head{100, 100, 160, 130};
    EXPECT_TRUE(findCoveringOfFigure(engine.root(), figure, onBoard));
    EXPECT_FALSE(findCoveringOfFigure(engine.root(), figure, onBoard, head));
    arm.moveTo({90, 110});
    EXPECT_TRUE(findCoveringOfFigure(engine.root(), figure, onBoard, head));

    // A square's light veil, a third of which lies over the figure, above it or below.
    auto& veil = stage.add<Rectangle>({.x = 40,
                                       .y = 100,
                                       .width = 90,
                                       .height = 90,
                                       .anchor = anchors::topLeft,
                                       .color = colors::white.withAlpha(0.3f)});
    EXPECT_NEAR(shareOverlaid(veil, figure), 1.0f / 3, 0.05f);
    veil.toBack();
    EXPECT_NEAR(shareOverlaid(veil, figure), 1.0f / 3, 0.05f);
    // A ghost of the figure shows through it, but hides nothing.
    figure.alpha = 0.35f;
    EXPECT_EQ(shareOverlaid(veil, figure), 0);
}

TEST_F(Covering, WhatStandsWithAFigureInAnotherLayerIsItsOwnAndWhatStandsWithAnotherIsNot) {
    // A figure whose body, the touch area, stands on its feet at the group's origin.
    auto& figure = stage.add<Group>({.x = 200, .y = 200});
    figure.add<Rectangle>({.y = -45, .width = 60, .height = 90, .color = colors::black});
    auto& body = figure.add<Rectangle>(
        {.width = 60, .height = 90, .anchor = anchors::bottom, .color = colors::clear});
    body.onTap([] {});
    auto& badges = stage.add<Group>();
    auto& own = badges.add<Group>({.x = 200, .y = 200});
    own.add<Rectangle>({.y = -40, .width = 40, .height = 20, .color = colors::white});
    EXPECT_EQ(coverOf(body), nullptr);

    auto& neighbours = badges.add<Group>({.x = 260, .y = 200});
    auto& plate = neighbours.add<Rectangle>(
        {.x = -50, .y = -40, .width = 40, .height = 20, .color = colors::white});
    EXPECT_EQ(coverOf(body), &plate);
    // Nor does a badge's own square make a neighbour's badge over it its own.
    auto& badge = own.add<Group>({.x = 30, .y = 30});
    badge.add<Rectangle>({.width = 40, .height = 20, .color = colors::white});
    plate.moveTo({-20, 30});
    EXPECT_EQ(coverOf(badge), &plate);
    // Nor another badge on the same spot, as a unit's over the badge of the rock under it.
    badge.name = "badge";
    plate.moveTo({200, 200});
    auto& over = badges.add<Group>({.x = 230, .y = 230});
    auto& overBadge = over.add<Group>({.name = "badge"});
    auto& overPlate = overBadge.add<Rectangle>({.width = 40, .height = 20, .color = colors::white});
    EXPECT_EQ(coverOf(badge), &overPlate);
}

TEST_F(Covering, NothingBelowAModalVeilIsInPlay) {
    Text& text = label(stage);
    auto& window = stage.add<Group>();
    window.add<Rectangle>(engine.screen(), Color{0, 0, 0, 0.6f});
    window.add<Rectangle>({.x = 100, .y = 100, .width = 200, .height = 80, .color = colors::white});
    EXPECT_NE(coverOf(text), nullptr);
    window.blocksTouches = true;
    EXPECT_EQ(coverOf(text), nullptr);
}

TEST_F(Covering, AControlOrATextBelowAModalVeilPeeksOutFromUnderAWindowOverItOnlyInPart) {
    auto& button = stage.add<Rectangle>(
        {.x = 100, .y = 100, .width = 60, .height = 40, .color = colors::white, .name = "back"});
    button.onTap([] {});
    // A tab's caption, as wide as the button.
    Text& tab = stage.add<Text>({.text = "HEALTH", .x = 100, .y = 300, .size = 14});
    auto& modal = stage.add<Group>();
    modal.add<Rectangle>(engine.screen(), Color{0, 0, 0, 0.6f});
    auto& frame = modal.add<Rectangle>({.width = 120, .height = 400, .color = colors::white});
    modal.blocksTouches = true;
    const auto peeking = [&](const Node& node) {
        const Node* const looked[] = {&node};
        const std::vector<engine::Covering> found = findCoverings(engine.root(), looked);
        return found.empty() ? nullptr : found.front().peeksOut ? found.front().cover : &modal;
    };
    const struct {
        const char* where;
        float frameX;
        const Node* expected;
    } cases[] = {
        {"over its right half", 160, &frame},
        {"over all of it", 100, nullptr},
        {"beside it", 400, nullptr},
    };
    for (const auto& [where, frameX, expected] : cases) {
        frame.moveTo({frameX, 200});
        for (const Node* node : {static_cast<const Node*>(&button), static_cast<const Node*>(&tab)})
            EXPECT_EQ(peeking(*node), expected) << node->name << " and a window " << where;
    }
}

TEST_F(Covering, WhatACardsGroupDrawsLiesOnTheCardsFaceByDesign) {
    auto& card = stage.add<Group>({.x = 200, .y = 200});
    auto& face = card.add<Rectangle>({.width = 200, .height = 300, .color = colors::white});
    face.onTap([] {});
    auto& picture =
        card.add<Rectangle>({.y = -40, .width = 150, .height = 150, .color = colors::black});
    EXPECT_EQ(coverOf(face), &picture);
    face.isCardFace = true;
    EXPECT_EQ(coverOf(face), nullptr);
    // What another card or a panel lays over it still hides it.
    auto& panel = stage.add<Rectangle>(
        {.x = 200, .y = 260, .width = 300, .height = 60, .color = colors::black, .name = "panel"});
    EXPECT_EQ(coverOf(face), &panel);
}

TEST_F(Covering, WhatAGuidesWindowShowsOnlyInPartIsCutByItsVeil) {
    Text& text = label(stage);
    const Bounds screen = engine.screen();
    auto& guide = stage.add<Group>();
    guide.add<Rectangle>(screen, colors::clear).blocksTouches = true;
    auto& veil = guide.add<Snapshot>({.x = screen.center().x,
                                      .y = screen.center().y,
                                      .width = screen.width(),
                                      .height = screen.height()});
    auto& sheet = veil.add<Group>({.x = -screen.center().x, .y = -screen.center().y});
    auto& dark = sheet.add<Rectangle>(screen, colors::black.withAlpha(0.8f));
    auto& window = sheet.add<Rectangle>(text.stageBounds().grown(10), colors::white);
    window.blend = Blend::erase;
    EXPECT_EQ(coverOf(text), nullptr);
    window.x += text.width() / 2;
    EXPECT_EQ(coverOf(text), &dark);
    // What lies wholly under it is not in play.
    window.x += 2 * screen.width();
    EXPECT_EQ(coverOf(text), nullptr);
}

} // namespace
} // namespace engine
