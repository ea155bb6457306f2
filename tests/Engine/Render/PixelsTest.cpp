/*
 * Builds small scenes on the fixture's stage, draws them and checks the outcome, mostly as single
 * pixels whose values can be worked out by hand. Where the saving of work is the point, the tests
 * look into the passes that engine.paint() returns instead, counting batches, vertices or
 * scissors. Pictures come from drawPicture, which writes a file, or from engine.textures().add,
 * which takes the bytes. Several tests render twice on purpose, since the pixels of a picture are
 * known to the painter only after a first frame. Others drive a Renderer of their own, alternating
 * draw and awaitPictures as a window would.
 */
#include "Engine/Host/GlWindow.hpp"
#include "Engine/Render/DrawList.hpp"
#include "Engine/Render/Painter.hpp"
#include "Engine/Render/RenderTest.hpp"
#include "Engine/Render/Renderer.hpp"

#include <fmt/core.h>

namespace engine {
namespace {

using Drawing = RenderTest;

TEST_F(Drawing, BlendsOnNodesAndOnGroups) {
    drawPicture("veil.png", 4, 4, [](Vec2) { return Color{1, 0.5f, 0, 0.5f}; });
    stage.add<Rectangle>(engine.screen(), Color{0.4f, 0.4f, 0.8f});
    auto& group = stage.add<Group>();
    auto& veil = group.add<Image>({.path = "veil.png", .width = 100, .height = 100});
    // The backdrop is (102, 102, 204) and the veil adds (0.5, 0.25, 0) once premultiplied by its
    // alpha of 0.5. In red, normal gives 0.5 + 0.4 * 0.5 = 0.7 or 179, add gives 0.9 or 230,
    // screen gives 0.5 + 0.4 - 0.2 = 0.7, and multiply gives 0.4 * 0.5 + 0.5 * 0.4 = 0.4 or 102.
    const std::pair<Blend, std::array<int, 3>> cases[] = {{Blend::normal, {179, 115, 102}},
                                                          {Blend::add, {230, 166, 204}},
                                                          {Blend::screen, {179, 140, 204}},
                                                          {Blend::multiply, {102, 77, 102}}};
    for (const auto& [blend, rgb] : cases)
        for (Node* node : std::initializer_list<Node*>{&veil, &group}) {
            // The mode is put back to normal afterwards, so that the image and its group are tried
            // one at a time; both must give the same colour.
            node->blend = blend;
            EXPECT_THAT(render().at(10, 10), IsRgb(rgb[0], rgb[1], rgb[2]));
            node->blend = Blend::normal;
        }

    // The tint multiplies the picture's colour to (0, 0.5, 0), and the group halves its alpha to
    // 0.25. That leaves three quarters of the backdrop: green is 0.125 + 0.3 = 0.425, or 108.
    veil.color = green;
    group.alpha = 0.5f;
    EXPECT_THAT(render().at(10, 10), IsRgb(77, 108, 153));
}

TEST_F(Drawing, MasksTurnWithTheirNodeAndNest) {
    drawPicture("left.png", 100, 100,
                [](Vec2 uv) { return uv.x < 0.5f ? colors::white : colors::black; });
    drawPicture("grey.png", 100, 100, [](Vec2) { return Color{0.5f, 0.5f, 0.5f}; });
    auto& group = stage.add<Group>({.x = 200, .y = 200});
    auto& box = group.add<Rectangle>({.width = 400, .height = 400, .color = red});
    // At scale 2 the mask covers 100 to 300 on both axes around the box's centre. Its white left
    // half shows the box, from x = 100 to 200, and its black right half hides it.
    box.setMask("left.png", 2);
    Pixels picture = render();
    EXPECT_THAT(picture.at(110, 250), IsRgb(255, 0, 0));
    EXPECT_THAT(picture.at(250, 150), IsRgb(0, 0, 0));
    EXPECT_THAT(picture.at(90, 250), IsRgb(0, 0, 0)) << "beyond the mask";

    // The quarter turn carries the white half to the top, y = 100 to 200. The group's grey mask
    // does not turn with the box: it covers x = 180 to 280 and y = 150 to 250. The first point
    // lies in both and is halved to 128, the second is in the black half, and the third is outside
    // the grey mask.
    box.rotation = 90;
    group.setMask("grey.png").position = {30, 0};
    picture = render();
    EXPECT_THAT(picture.at(270, 170), IsRgb(128, 0, 0));
    EXPECT_THAT(picture.at(190, 230), IsRgb(0, 0, 0));
    EXPECT_THAT(picture.at(170, 170), IsRgb(0, 0, 0));
}

TEST_F(Drawing, ContainersClipUprightNestedAndTurned) {
    auto& outer = stage.add<Container>({.x = 200, .y = 200, .width = 100, .height = 100});
    // A child's position counts from its parent's centre, so the inner box spans x = 200 to 300
    // and y = 100 to 300. Cut by the outer box, 150 to 250 on both axes, it leaves x = 200 to 250
    // and y = 150 to 250, with the far edges excluded.
    auto& inner = outer.add<Container>({.x = 50, .width = 100, .height = 200});
    inner.add<Rectangle>({.width = 4000, .height = 4000, .color = green});
    // Lies outside both containers and is drawn after them, so it shows that their clipping ends
    // with them.
    stage.add<Rectangle>({.x = 400, .y = 400, .width = 10, .height = 10, .color = red});
    Pixels picture = render();
    for (const auto& [x, y] : {std::pair{200, 150}, {249, 249}})
        EXPECT_THAT(picture.at(x, y), IsRgb(0, 255, 0));
    for (const auto& [x, y] : {std::pair{199, 200}, {250, 200}, {220, 149}, {220, 250}})
        EXPECT_THAT(picture.at(x, y), IsRgb(0, 0, 0));
    EXPECT_THAT(picture.at(400, 400), IsRgb(255, 0, 0));

    // In the turned container's own axes, (262, 200) is about (44, -44) from the centre and stays
    // inside. (245, 245) is about (64, 0), past the edge at 50, though it lies within the upright
    // box around the turned one.
    outer.rotation = 45;
    picture = render();
    EXPECT_THAT(picture.at(262, 200), IsRgb(0, 255, 0));
    EXPECT_THAT(picture.at(245, 245), IsRgb(0, 0, 0));
}

TEST_F(Drawing, ASnapshotHasHolesThatFollowItsChildren) {
    stage.add<Rectangle>(engine.screen(), colors::white);
    auto& veil = stage.add<Snapshot>({.x = 200, .y = 200, .width = 400, .height = 400});
    veil.add<Rectangle>(veil.localBounds(), colors::black.withAlpha(0.8f));
    // Erasing works on the snapshot's own picture, not on the white behind it: the circle takes
    // the veil away around (200, 100), and elsewhere the veil lets a fifth of the white through,
    // 51.
    auto& hole = veil.add<Circle>({.y = -100, .radius = 50, .blend = Blend::erase});
    // The second frame has no change to draw, and must look the same as the first.
    for (int frame = 0; frame < 2; ++frame) {
        const Pixels picture = render();
        EXPECT_THAT(picture.at(200, 100), IsRgb(255, 255, 255));
        EXPECT_THAT(picture.at(200, 300), IsRgb(51, 51, 51));
    }
    // Moving a child must renew the snapshot, while its alpha applies to the finished picture: 0.8
    // * 0.5 = 0.4 of black leaves 0.6 of the white, or 153, and the hole is now at (200, 300).
    hole.y = 100;
    veil.alpha = 0.5f;
    const Pixels picture = render();
    EXPECT_THAT(picture.at(200, 100), IsRgb(153, 153, 153));
    EXPECT_THAT(picture.at(200, 300), IsRgb(255, 255, 255));
}

TEST_F(Drawing, MovedCornersShowThePictureInPerspective) {
    drawPicture("halves.png", 64, 64, [](Vec2 uv) { return uv.y < 0.5f ? red : blue; });
    // The corners are offsets from the unmoved ones, starting at the top left, so the top edge
    // runs from x = 75 to 225 and the bottom edge keeps its 300. Without perspective the colours
    // would meet at y = 150 instead of 100.
    stage
        .add<Image>({.path = "halves.png", .width = 300, .height = 300, .anchor = anchors::topLeft})
        .corners = {{{75, 0}, {-75, 0}}};
    // The far edge is half as long, so the middle of the picture lies a third of the way down.
    const Pixels picture = render();
    for (const int x : {70, 150, 230}) {
        EXPECT_THAT(picture.at(x, 95), IsRgb(255, 0, 0));
        EXPECT_THAT(picture.at(x, 105), IsRgb(0, 0, 255));
    }
}

TEST_F(Drawing, EffectsGetTheirInputsParametersAndTime) {
    using Type = EffectParameter::Type;
    engine.textures().add("red", {1, 1, 4, {255, 0, 0, 255}});
    engine.textures().add("green", {1, 1, 4, {0, 255, 0, 255}});
    engine.effects().define({
        .category = EffectDefinition::Category::composite,
        .name = "mixer",
        .isTimeDependent = true,
        .parameters = {{"cells", Type::matrix3},
                       {"share", Type::scalar, {1}},
                       {"glow", Type::color, {0, 0, 1}}},
        .source = R"(vec4 effect(vec2 uv) {
            vec4 sum = texture(image, uv) * share + texture(image2, uv) * cells[1][0] + glow * time;
            return vec4(sum.rgb, 1.0);
        })",
    });
    // Each box shows one term of the sum in each channel: share is 50 / 250 = 0.2 or 150 / 250 =
    // 0.6 of red, giving 51 and 153. The fourth number of the column-major matrix is cells[1][0],
    // so green gets 0.4, or 102. The glow keeps its default blue and is multiplied by the time.
    for (const float x : {50.f, 150.f}) {
        auto& box = stage.add<Rectangle>({.x = x, .width = 100, .height = 100});
        box.setImages("red", "green");
        box.setEffect("composite.custom.mixer")
            .set("share", x / 250)
            .set("cells", std::vector<float>{0, 0, 0, 0.4f});
    }
    // Half a second of running makes time 0.5, hence the blue of 128.
    engine.run(500ms);
    const Pixels picture = render();
    EXPECT_THAT(picture.at(50, 10), IsRgb(51, 102, 128));
    EXPECT_THAT(picture.at(150, 10), IsRgb(153, 102, 128));
}

TEST_F(Drawing, ABrokenEffectOrPictureIsReportedAndDrawsNothing) {
    engine.effects().define(
        {.name = "broken", .source = "vec4 effect(vec2 uv) { return nonsense; }"});
    stage.add<Rectangle>(engine.screen(), red).setEffect("generator.custom.broken");
    drawPicture("cut.png", 64, 64, [](Vec2) { return red; });
    const std::string file = resources.path() + "/cut.png";
    // The picture is first written whole and then cut to its first 40 bytes, so that the file
    // exists but cannot be decoded.
    ASSERT_FALSE(writeFile(file, readFile(file)->substr(0, 40)));
    stage.add<Image>({.path = "cut.png"});
    EXPECT_THAT(render().at(10, 10), IsRgb(0, 0, 0));
    // The order of the two reports is left open; both must be there, and nothing else.
    EXPECT_THAT(takeProblems(), testing::UnorderedElementsAre(testing::HasSubstr("nonsense"),
                                                              testing::HasSubstr("cut.png")));
}

TEST_F(Drawing, PicturesThatAppearTogetherAreAllDrawnAndABrokenOneIsReported) {
    const Color colors[] = {red, green, blue, {1, 1, 0}, {0, 1, 1}, {1, 0, 1}};
    for (int i = 0; i < 6; ++i) {
        const std::string path = fmt::format("tile-{}.png", i);
        drawPicture(path, 16, 16, [&](Vec2) { return colors[i]; });
        stage.add<Image>({.path = path, .x = 50 + 100 * float(i), .y = 50});
    }
    // Only the fourth tile is damaged, after all six files are written, so its neighbours show
    // whether one failure holds up the others in the same frame.
    const std::string broken = resources.path() + "/tile-3.png";
    ASSERT_FALSE(writeFile(broken, readFile(broken)->substr(0, 40)));
    const Pixels picture = render();
    for (const int i : {0, 1, 2, 4, 5}) {
        const Color& c = colors[i];
        EXPECT_THAT(picture.at(50 + 100 * i, 50), IsRgb(c.r * 255, c.g * 255, c.b * 255)) << i;
    }
    // The broken tile would be centred here, at 50 + 100 * 3, and leaves the background black.
    EXPECT_THAT(picture.at(350, 50), IsRgb(0, 0, 0));
    EXPECT_THAT(takeProblems(), testing::ElementsAre(testing::HasSubstr("tile-3.png")));
}

TEST_F(Drawing, ABrokenPictureDrawnBelowItsSizeLetsAWindowsFrameThroughAtOnce) {
    drawPicture("cut.png", 64, 64, [](Vec2) { return red; });
    const std::string file = resources.path() + "/cut.png";
    ASSERT_FALSE(writeFile(file, readFile(file)->substr(0, 40)));
    stage.add<Image>({.path = "cut.png", .width = 16, .height = 16});
    const DrawList list = engine.paint();
    // As a window does: each try waits a little for the decoders, and none is overdue.
    Renderer renderer;
    constexpr int enoughTries = 50;
    int tries = 1;
    // A draw that returns false is not finished, and is tried again after a short wait. The count
    // starts at 1 for the draw in the condition itself and reaches 50 only if the first 49 draws
    // all failed, so a broken picture that never settles ends the loop and fails the check below.
    for (; !renderer.draw(list, false) && tries < enoughTries; ++tries)
        renderer.awaitPictures(stepTime);
    EXPECT_LT(tries, enoughTries);
    EXPECT_THAT(takeProblems(), testing::ElementsAre(testing::HasSubstr("cut.png")));
}

TEST_F(Drawing, APictureThatShrinksIsDrawnAtOnceWhileItsMipmapsAreMade) {
    drawPicture("big.png", 1024, 1024, [](Vec2 uv) { return Color{uv.x, uv.y, 0}; });
    auto& image = stage.add<Image>({.path = "big.png", .x = 512, .y = 512});
    Renderer renderer;
    const TextureRef& picture = engine.textures().get("big.png");
    // Draws at full size until the picture is on the device. The picture must be there before the
    // scale changes, as otherwise the last draw would be waiting for the upload and not for the
    // mipmaps.
    for (int tries = 0; tries < 100 && !renderer.textures().isOnDevice(*picture, false); ++tries) {
        renderer.draw(engine.paint(renderer.pictureCheck()));
        renderer.awaitPictures(stepTime);
    }
    // The scale makes 1024 pixels about 51, so the batch must be marked as minified. The single
    // draw that follows must succeed at its first try, with no wait between the change and the
    // frame.
    image.setScale(0.05f);
    const DrawList smaller = engine.paint(renderer.pictureCheck());
    ASSERT_FALSE(smaller.passes.back().batches.empty());
    EXPECT_TRUE(smaller.passes.back().batches.back().state.isMinified);
    EXPECT_TRUE(renderer.draw(smaller));
}

TEST_F(Drawing, LargePicturesWhoseRoomIsMadeOnAnotherThreadAreDrawnWhole) {
    // Each takes 4 MB, which is worth the trip; the third goes while its room may be made.
    const Color colors[] = {red, green, blue};
    for (int i = 0; i < 3; ++i)
        drawPicture(fmt::format("large-{}.png", i), 1024, 1024, [&](Vec2 uv) {
            // The top half names the picture by its colour, and the grey ramp in the bottom half
            // shows whether the rest arrived in its place.
            return uv.y < 0.5f ? colors[i] : Color{uv.x, uv.x, uv.x};
        });
    // The hidden window is there for its shared context. The order of these declarations matters:
    // they are destroyed in reverse, so the renderer goes before the context it uses, and that
    // before the window.
    GlWindow window("", 16, 16, SDL_WINDOW_HIDDEN);
    const SharedContext rooms = window.sharedContext();
    ASSERT_TRUE(rooms);
    Renderer renderer(rooms);
    // The return type is spelled out because a lambda would otherwise return a copy, and dropped
    // must refer to the node on the stage.
    const auto add = [&](int i) -> Image& {
        return stage.add<Image>({.path = fmt::format("large-{}.png", i),
                                 .x = 100 + 200 * float(i),
                                 .y = 100,
                                 .width = 100,
                                 .height = 100});
    };
    add(0);
    add(1);
    auto& dropped = add(2);
    renderer.draw(engine.paint(renderer.pictureCheck()));
    // Removed after just one draw, so work begun for the third picture may finish when no node
    // wants it any more.
    dropped.remove();
    // As a window does: each try waits a little for the decoders and the rooms.
    const auto isShown = [&](const std::string& path) {
        return renderer.textures().isOnDevice(*engine.textures().get(path), true);
    };
    for (int tries = 0; tries < 200 && !(isShown("large-0.png") && isShown("large-1.png"));
         ++tries) {
        renderer.draw(engine.paint(renderer.pictureCheck()));
        renderer.awaitPictures(stepTime);
    }
    const DrawList list = engine.paint(renderer.pictureCheck());
    // With nothing left to come, the picture below cannot depend on an upload still under way.
    ASSERT_TRUE(list.upcoming.empty());
    const Pixels picture = renderer.drawToPixels(list);
    EXPECT_THAT(picture.at(100, 70), IsRgb(255, 0, 0));
    // The picture spans x = 50 to 150, so the centre of pixel 100 lies at 50.5 / 100 of the ramp:
    // 0.505 * 255 is 129. The last check, at x = 500, is where the dropped picture would have
    // been.
    EXPECT_THAT(picture.at(100, 130), IsRgb(129, 129, 129));
    EXPECT_THAT(picture.at(300, 70), IsRgb(0, 255, 0));
    EXPECT_THAT(picture.at(500, 70), IsRgb(0, 0, 0));
}

TEST_F(Drawing, PicturesDecodedAheadAreDrawnLikeOthersAndTheirFaultsReported) {
    drawPicture("ahead.png", 16, 16, [](Vec2) { return green; });
    drawPicture("broken.png", 16, 16, [](Vec2) { return red; });
    const std::string broken = resources.path() + "/broken.png";
    ASSERT_FALSE(writeFile(broken, readFile(broken)->substr(0, 40)));
    // Decoding is asked for before any node shows the pictures, and the second of running gives it
    // time to take place.
    engine.textures().decodesAhead = true;
    engine.textures().decodeAhead("ahead.png");
    engine.textures().decodeAhead("broken.png");
    engine.run(1s);
    stage.add<Image>({.path = "ahead.png", .x = 50, .y = 50});
    stage.add<Image>({.path = "broken.png", .x = 150, .y = 50});
    const Pixels picture = render();
    EXPECT_THAT(picture.at(50, 50), IsRgb(0, 255, 0));
    EXPECT_THAT(picture.at(150, 50), IsRgb(0, 0, 0));
    // The fault is found ahead of the frame that shows the picture, yet must be reported exactly
    // once.
    EXPECT_THAT(takeProblems(), testing::ElementsAre(testing::HasSubstr("broken.png")));
}

TEST_F(Drawing, TheContentIsCentredAndTheMarginsAreDrawnInto) {
    // The content is 375 high here, so (575 - 375) / 2 = 100 rows are left above and below it. The
    // points checked are the last row of one colour and the first of the other at both borders.
    engine.setDisplaySize(667, 575);
    stage.add<Rectangle>(engine.screen(), blue);
    stage.add<Rectangle>(engine.content(), red);
    const Pixels picture = render();
    EXPECT_THAT(picture.at(0, 99), IsRgb(0, 0, 255));
    EXPECT_THAT(picture.at(0, 100), IsRgb(255, 0, 0));
    EXPECT_THAT(picture.at(666, 474), IsRgb(255, 0, 0));
    EXPECT_THAT(picture.at(666, 574), IsRgb(0, 0, 255));
}

TEST_F(Drawing, TexturesAreReleasedSomeTimeAfterTheirLastNode) {
    for (const char* path : {"kept.png", "dropped.png"})
        drawPicture(path, 8, 8, [](Vec2) { return red; });
    auto& kept = stage.add<Image>({.path = "kept.png"});
    auto& dropped = stage.add<Image>({.path = "dropped.png"});
    render();
    // Hiding a node does not give up its texture, as the node still holds it; removing the node
    // does. After 1 s both textures are still resident, and after 10 s more only the hidden node's
    // is.
    kept.isVisible = false;
    dropped.remove();
    engine.run(1s);
    render();
    EXPECT_EQ(host.residentTextures(), 2u);
    engine.run(10s);
    render();
    EXPECT_EQ(host.residentTextures(), 1u);
    // Showing the picture again after its release must bring it back to the device.
    stage.add<Image>({.path = "dropped.png"});
    EXPECT_THAT(render().at(1, 1), IsRgb(255, 0, 0));
}

TEST_F(Drawing, TexturesThatNoNodeHoldsGoAtOnceWhileTheDeviceHoldsMuch) {
    // 26 MB each: four of them are over what the device keeps of pictures that nothing shows.
    constexpr int side = 2560;
    const auto show = [&](const std::string& path) {
        auto& image = stage.add<Image>({.path = path, .x = 300, .y = 300});
        render();
        image.remove();
        // A tenth of a second is far less than the second for which the test above sees an unheld
        // texture stay, so only the amount of memory can make one go.
        engine.run(100ms);
    };
    for (const char* path : {"first", "second", "third", "fourth"}) {
        engine.textures().add(
            path, {side, side, 4, std::vector<std::uint8_t>(std::size_t{side} * side * 4, 255)});
        show(path);
    }
    render();
    // The fourth picture brings the total to about 105 MB, and letting one go is enough.
    EXPECT_EQ(host.residentTextures(), 3u);
    stage.add<Image>({.path = "first", .x = 300, .y = 300});
    EXPECT_THAT(render().at(300, 300), IsRgb(255, 255, 255)) << "sent to the device again";
}

TEST_F(Drawing, GlyphsAddedLaterLookAsIfAllWereSentAtOnce) {
    stage.add<Text>({.text = "Early words", .x = 40, .y = 20, .size = 30});
    render();
    // Each size adds glyphs further down the page that is on the device already.
    for (const float size : {31.f, 44.f, 60.f})
        stage.add<Text>({.text = "Later words", .x = 40, .y = 4 * size, .size = size});
    const Pixels sentInParts = render();
    // A new host has nothing on its device, so it sends the glyph page in one go; the fixture's
    // host has sent it in parts over two frames.
    const Pixels sentWhole = OffscreenHost().render(engine);
    EXPECT_TRUE(sentInParts.bytes == sentWhole.bytes);
}

TEST_F(Drawing, LikeDrawsAreBatchedAndUnseenOnesLeftOut) {
    engine.textures().add("dot", {1, 1, 4, {9, 9, 9, 9}});
    stage.add<Text>({.text = "Behind the backdrop", .x = 300, .y = 300});
    stage.add<Rectangle>(engine.screen(), blue);
    for (int i = 0; i < 100; ++i)
        stage.add<Image>({.path = "dot", .x = 100.f * float(i), .y = 50});
    const Pass screen = engine.paint().passes.at(0);
    ASSERT_EQ(screen.batches.size(), 2u);
    EXPECT_TRUE(screen.batches[0].state.isOpaque);
    // The backdrop hides the text, and only the dots at x = 0 to 1300 lie on the screen. That
    // makes 1 + 14 quads of four vertices, in one batch for the backdrop and one for the dots.
    EXPECT_EQ(screen.vertices.size(), 4u * (1 + 14));
}

TEST_F(Drawing, ADrawJoinsAnEarlierBatchOnlyOverWhatItDoesNotOverlap) {
    engine.textures().add("red", {1, 1, 4, {255, 0, 0, 255}});
    engine.textures().add("blue", {1, 1, 4, {0, 0, 255, 255}});
    // Rows of red and blue squares in turn; in the second row each square covers half the last.
    for (const float y : {100.f, 300.f}) {
        const float step = y == 100 ? 100 : 20;
        for (int i = 0; i < 6; ++i)
            stage.add<Image>({.path = i % 2 ? "blue" : "red",
                              .x = 100 + step * float(i),
                              .y = y,
                              .width = 40,
                              .height = 40});
    }
    const Pass screen = engine.paint().passes.at(0);
    // The first row takes two batches, which the second row's first two squares join; each
    // later square must then follow the one below it.
    EXPECT_EQ(screen.batches.size(), 2u + 4u);
    const Pixels pixels = render();
    EXPECT_THAT(pixels.at(100 + 100 * 4, 100), IsRgb(255, 0, 0));
    // The point lies 5 pixels inside the left edge of square i, where it covers the square before
    // it and where the next one does not reach. Square 1 spans x = 100 to 140 and is checked at
    // 105. A square drawn too early would show the other colour here.
    for (int i = 1; i < 6; ++i)
        EXPECT_THAT(pixels.at(100 + 20 * i - 15, 300), i % 2 ? IsRgb(0, 0, 255) : IsRgb(255, 0, 0))
            << "square " << i;
}

TEST_F(Drawing, APictureIsFilledOnlyWhereItShowsOnceItsPixelsAreKnown) {
    // A band of green across the middle of a transparent picture.
    drawPicture("band.png", 20, 20, [](Vec2 uv) {
        return uv.y > 0.4f && uv.y < 0.6f ? Color{0, 1, 0} : Color{0, 0, 0, 0};
    });
    stage.add<Rectangle>(engine.screen(), blue);
    auto& band =
        stage.add<Image>({.path = "band.png", .x = 200, .y = 200, .width = 200, .height = 200});
    // Measures the height between the highest and lowest corners drawn with a texture, which
    // leaves out the plain backdrop.
    const auto filledHeight = [this] {
        const Pass screen = engine.paint().passes.at(0);
        float top = 1e9f;
        float bottom = -1e9f;
        for (const Batch& batch : screen.batches)
            for (std::size_t i = 0; batch.state.texture && i < batch.indexCount; ++i) {
                const float y = screen.vertices[screen.indices[batch.firstIndex + i]].position.y;
                top = std::min(top, y);
                bottom = std::max(bottom, y);
            }
        return bottom - top;
    };
    // Before the first render the painter does not know which pixels are transparent, so the whole
    // height of 200 is filled.
    EXPECT_FLOAT_EQ(filledHeight(), 200);
    const Pixels first = render();
    // Four rows of the band, and the texel that filtering reads on either side.
    EXPECT_FLOAT_EQ(filledHeight(), 200 * 6 / 20.f);
    EXPECT_EQ(render().bytes, first.bytes);
    EXPECT_THAT(first.at(200, 200), IsRgb(0, 255, 0));
    EXPECT_THAT(first.at(200, 120), IsRgb(0, 0, 255));

    // Turned, the band is still cut to the part that shows.
    band.rotation = 30;
    const Pixels turned = render();
    // A strip of 200 by 60 turned by 30 degrees is 60 * cos 30 + 200 * sin 30 high, about 152.
    EXPECT_FLOAT_EQ(filledHeight(), 200 * 6 / 20.f * std::cos(30 * 3.14159265f / 180) +
                                        200 * std::sin(30 * 3.14159265f / 180));
    EXPECT_THAT(turned.at(200, 200), IsRgb(0, 255, 0));
}

TEST_F(Drawing, LightsThatAddUpShareBatchesOverEachOther) {
    drawPicture("dim.png", 8, 8, [](Vec2) { return Color{0.2f, 0.1f, 0, 1}; });
    drawPicture("faint.png", 8, 8, [](Vec2) { return Color{0, 0.1f, 0.2f, 1}; });
    // Overlapping lights of two pictures in turn, as the stars of a map are.
    for (int i = 0; i < 6; ++i)
        stage.add<Image>({.path = i % 2 ? "faint.png" : "dim.png",
                          .x = 100 + 10.f * float(i),
                          .y = 100,
                          .width = 100,
                          .height = 100,
                          .blend = Blend::add});
    // Sums do not depend on order, so the lights of each picture can share a batch although they
    // overlap. All six cover x = 125: three of each add up to 0.6 in every channel, or 153.
    EXPECT_EQ(engine.paint().passes.at(0).batches.size(), 2u);
    EXPECT_THAT(render().at(125, 100), IsRgb(153, 153, 153));
    // A light must still wait for a plain picture that it overlaps.
    stage.add<Image>({.path = "dim.png", .x = 100, .y = 100, .width = 30, .height = 30});
    // Joining the earlier batch of faint lights would put this one beneath the plain picture,
    // which would hide it. It takes a batch of its own, after the plain picture's, and the two add
    // up to 0.2 in every channel, or 51.
    stage.add<Image>({.path = "faint.png", .x = 100, .y = 100, .width = 30, .blend = Blend::add});
    EXPECT_EQ(engine.paint().passes.at(0).batches.size(), 4u);
    EXPECT_THAT(render().at(100, 100), IsRgb(51, 51, 51));
}

TEST_F(Drawing, ARoundShapeFillsOnlyAnOctagonAroundItsDisc) {
    stage.add<Rectangle>(engine.screen(), blue);
    auto& globe = stage.add<Rectangle>({.x = 200, .y = 200, .width = 200, .height = 100});
    globe.color = red;
    globe.isRound = true;
    const Pixels picture = render();
    // The disc spans x = 100 to 300 and y = 150 to 250. These points lie just inside its rim,
    // where a cut made too tight would show first; the two further down lie in corners of the box,
    // outside the disc.
    for (const auto& [x, y] : {std::pair{200, 200}, {101, 200}, {298, 200}, {200, 151}})
        EXPECT_THAT(picture.at(x, y), IsRgb(255, 0, 0)) << x << "," << y;
    for (const auto& [x, y] : {std::pair{103, 152}, {297, 248}})
        EXPECT_THAT(picture.at(x, y), IsRgb(0, 0, 255)) << x << "," << y;
}

TEST(ShownParts, TileTheCellsThatFilteringMayReadAsShown) {
    constexpr int side = 96;
    constexpr int cell = 32;
    Pixels pixels{side, side, 4, std::vector<std::uint8_t>(std::size_t{side} * side * 4, 0)};
    // Sets the alpha byte to 1, the least that is not fully transparent.
    const auto show = [&](int x, int y) { pixels.bytes[(std::size_t(y) * side + x) * 4 + 3] = 1; };
    // A column down the middle cells, and a pixel on the top edge of the bottom right cell: its
    // neighbour above, across the edge, is read by filtering too.
    for (int y = 0; y < side; ++y)
        show(40, y);
    show(95, 64);
    // The shown cells are the three of the middle column, the bottom right one, and the one above
    // that. The lower two rows cover the same columns, 32 to 96, and come out as one part; the top
    // row is narrower and stays apart.
    EXPECT_THAT(pixels.shownParts(cell),
                testing::ElementsAre(Bounds{32, 0, 64, 32}, Bounds{32, 32, 96, 96}));
}

/// Two blobs in opposite corners of a large, mostly transparent picture, as a frame has.
Color cornerBlobs(Vec2 uv) {
    // The blobs cover 4 % and 4.5 % of the picture and differ in shape, and their colour changes
    // with the position, so a part drawn in the wrong place or size would not go unseen.
    const bool isShown = (uv.x < 0.2f && uv.y < 0.2f) || (uv.x > 0.85f && uv.y > 0.7f);
    return isShown ? Color{uv.x, 1 - uv.y, 0.5f} : Color{0, 0, 0, 0};
}

TEST_F(Drawing, ASparsePictureIsFilledOnlyOnItsShownPartsAndLooksTheSame) {
    drawPicture("corners.png", 320, 320, cornerBlobs);
    stage.add<Rectangle>(engine.screen(), blue);
    stage.add<Image>({.path = "corners.png", .x = 300, .y = 300, .width = 470, .height = 470});
    // Adds up the areas of the textured triangles, each half the cross product of two of its
    // sides; three indices make a triangle.
    const auto filledArea = [this] {
        const Pass screen = engine.paint().passes.at(0);
        float area = 0;
        for (const Batch& batch : screen.batches)
            for (std::size_t i = 0; batch.state.texture && i < batch.indexCount; i += 3) {
                const auto at = [&](std::size_t k) {
                    return screen.vertices[screen.indices[batch.firstIndex + i + k]].position;
                };
                area += std::abs(cross(at(1) - at(0), at(2) - at(0))) / 2;
            }
        return area;
    };
    // The first frame has to fill the whole square. Once the pixels are known, less than 40 % of
    // it may be filled, and the result must match the first frame to the byte.
    EXPECT_FLOAT_EQ(filledArea(), 470 * 470);
    const Pixels whole = render();
    EXPECT_LT(filledArea(), 470 * 470 * 0.4f);
    EXPECT_EQ(render().bytes, whole.bytes);
}

/// Draws a part of a picture turned over both ways, as a figure's pieces may.
class MirroredPart : public Node {
public:
    explicit MirroredPart(TextureRef picture) : _picture(std::move(picture)) {}

    void draw(Painter& painter) override {
        // The source box has its left beyond its right and its top beyond its bottom, which turns
        // the part over both ways. It cuts through both blobs, so the shown parts must be clipped
        // to it as well as mirrored.
        painter.quad(_picture, Bounds{0, 0, 300, 260}.corners(),
                     Bounds{0.93f, 0.9f, 0.12f, 0.05f}.corners());
    }

private:
    TextureRef _picture;
};

TEST_F(Drawing, ASparsePictureMirroredOrInPartLooksTheSameOnItsShownParts) {
    drawPicture("corners.png", 320, 320, cornerBlobs);
    stage.add<Rectangle>(engine.screen(), blue);
    auto& mirrored =
        stage.add<Image>({.path = "corners.png", .x = 250, .y = 300, .width = 410, .height = 390});
    // A negative scale mirrors the whole node, where MirroredPart mirrors through its texture
    // coordinates; the two must come out right independently.
    mirrored.xScale = -1;
    stage.add<MirroredPart>(engine.textures().get("corners.png")).moveTo({700, 150});
    const Pixels whole = render();
    // Three whole quads, the backdrop and the two pictures, would take 12 vertices; more than that
    // means that the pictures were split.
    EXPECT_GT(engine.paint().passes.at(0).vertices.size(), 4u * 3) << "filled on its parts";
    EXPECT_TRUE(render().bytes == whole.bytes);
}

TEST_F(Drawing, WhatAnOpaqueBandHidesIsNotFilled) {
    const Bounds screen = engine.screen();
    drawPicture("dot.png", 4, 4, [](Vec2) { return green; });
    stage.add<Rectangle>(screen, red.withAlpha(0.5f));
    stage.add<Image>({.path = "dot.png", .x = 100, .y = 250, .width = 40, .height = 40});
    auto& band = stage.add<Rectangle>(Bounds{0, 150, screen.right, 350}, blue);
    // The haze is drawn first.
    const auto scissorsOfHaze = [this] {
        std::vector<Bounds> scissors;
        const Pass screen = engine.paint().passes.at(0);
        for (const Batch& batch : screen.batches)
            if (batch.firstIndex == 0)
                scissors.push_back(batch.state.scissor);
        return scissors;
    };
    EXPECT_THAT(scissorsOfHaze(),
                testing::ElementsAre(Bounds{0, 0, screen.right, 150},
                                     Bounds{0, 350, screen.right, screen.bottom}));
    // The dot is hidden whole, and only its picture is kept, for when the band goes.
    const Pass pass = engine.paint().passes.at(0);
    // Two pieces of haze, the dot and the band make four batches, so the dot is at index 2. Its
    // empty scissor fills nothing, but the batch still names the texture.
    ASSERT_EQ(pass.batches.size(), 4u);
    EXPECT_TRUE(pass.batches[2].state.texture);
    EXPECT_FALSE(pass.batches[2].state.scissor.hasArea());
    const Pixels picture = render();
    EXPECT_THAT(picture.at(10, 149), IsRgb(128, 0, 0));
    EXPECT_THAT(picture.at(100, 250), IsRgb(0, 0, 255));
    EXPECT_THAT(picture.at(10, 350), IsRgb(128, 0, 0));

    // A band that lets something through hides nothing, so the haze is whole again and the dot's
    // green shows with a tenth of its strength.
    band.alpha = 0.9f;
    EXPECT_THAT(scissorsOfHaze(), testing::ElementsAre(screen));
    EXPECT_THAT(render().at(100, 250), IsRgb(0, 25, 230)) << "the dot shows through";

    // With its bottom right corner drawn in, the band no longer fills its box, and what it leaves
    // beside that corner shows.
    band.alpha = 1;
    // Corners run clockwise from the top left, so index 2 is the bottom right. Drawn in, it leaves
    // the point 20 pixels from the right edge at y = 340 outside the band but inside its old box,
    // where haze cut by that box would be missing.
    band.corners[2] = {-300, -100};
    EXPECT_THAT(scissorsOfHaze(), testing::ElementsAre(screen));
    EXPECT_THAT(render().at(int(screen.right) - 20, 340), IsRgb(128, 0, 0));
}

} // namespace
} // namespace engine
