// One scene with everything that the engine can draw. The test leaves it in the build directory as
// engine-showcase.png, to be looked at after a change to the renderer.

#include "Engine/Render/RenderTest.hpp"
#include "support/TestDirectories.hpp"

namespace engine {
namespace {

// These colours are constexpr, so their hex values are turned into Color at compile time and no
// static initialiser has to run before the scene uses them.
constexpr Color amber = Color::hex(0xffb347), teal = Color::hex(0x2ec4b6),
                ink = Color::hex(0x141b3a);
constexpr const char* boldFont = "fonts/RobotoCondensed-Bold.ttf";

// The helper methods share the counter _cells, so the order of their calls in create, and of the
// cells inside each, decides where a drawing lands in the grid. A new cell moves all those after
// it by one place. There are 22 cells, which fill two rows and six places of the third; the texts
// begin below them at y 545.
class ShowcaseScene : public Scene {
    void create() override {
        // The background covers the whole screen and is added first, so that everything added
        // later is drawn over it.
        add<Rectangle>(Engine::current().screen(), colors::white).gradient = {ink,
                                                                              Color::hex(0x4a3a6a)};
        addShapes();
        addImages();
        addClipping();
        addBlends();
        addEffects();
        addTexts();
    }

    /// The next place in a grid of eight columns.
    Group& cell(const std::string& title) {
        // The counter is read before it grows, so places start at 0. "mask" is the tenth cell:
        // place 9, column 1, row 1, and its origin lies at x 262 and y 250. The casts to float are
        // needed because a braced initialiser does not accept a narrowing from int.
        const int place = _cells++;
        const int column = place % 8;
        const int row = place / 8;
        auto& group = add<Group>({.x = 100 + float(column) * 162, .y = 80 + float(row) * 170});
        // Rows are 170 apart, so a caption at 78 stays 92 above the origin of the cell below it.
        group.add<Text>({.text = title, .y = 78, .size = 16});
        return group;
    }

    // Several cells start from this same picture and size, so what differs between them comes from
    // the one property that each cell sets. The reference lets the caller go on changing the image
    // after it is added.
    static Image& board(Group& group) {
        return group.add<Image>({.path = "board.png", .width = 120, .height = 120});
    }

    void addShapes() {
        cell("gradient")
            .add<Rectangle>(
                {.width = 120,
                 .height = 100,
                 .gradient = {{amber, amber.withAlpha(0), Gradient::Direction::right}}});
        cell("rounded").add<Rectangle>({.width = 120,
                                        .height = 80,
                                        .cornerRadius = 24,
                                        .gradient = {{teal, ink}},
                                        .stroke = {3}});
        cell("circle").add<Circle>({.radius = 55, .color = amber, .stroke = {1, colors::white}});
        // The turn takes a second, but the test runs 500ms in all, so the picture catches the
        // rectangle on its way. The test neither runs nor steps the engine between its two
        // pictures, so both are meant to show the same angle.
        cell("turned")
            .add<Rectangle>({.width = 90, .height = 60, .color = teal})
            .animate({.time = 1s, .rotation = 40});
        cell("line").add<Line>(
            {.points = {{-60, 40}, {-20, -50}, {20, 30}, {60, -20}}, .width = 5});
    }

    void addImages() {
        board(cell("image"));
        Image& mirrored = board(cell("mirrored, tinted"));
        mirrored.xScale = -1;
        mirrored.color = amber;
        board(cell("corners")).corners = {{{30, 20}, {-30, 20}, {10, 0}, {-10, 0}}};
        // The source is 240 pixels wide and is shown 120 wide, here times 0.3, which makes 36.
        // That is a reduction of more than six times, where poor filtering of a minified texture
        // would show.
        board(cell("minified")).setScale(0.3f);
    }

    void addClipping() {
        Image& masked = board(cell("mask"));
        masked.setMask("disc.png", 0.9f);
        masked.rotation = 30;
        // The mask is set on the group and not on its children, so it cuts the picture and the
        // words together.
        auto& group = cell("masked group").add<Group>();
        board(group);
        group.add<Text>({.text = "Masked words", .font = boldFont, .size = 30, .color = amber});
        group.setMask("disc.png");
        // Here the picture turns inside an upright container. In the next cell the container
        // itself turns and takes its content along, so the edges of the clip are no longer
        // parallel to those of the screen.
        board(cell("container").add<Container>({.width = 100, .height = 70})).rotation = 20;
        auto& turned = cell("turned container").add<Container>({.width = 100, .height = 70});
        board(turned);
        turned.rotation = 20;

        Group& veiled = cell("snapshot");
        board(veiled);
        // The circle has to come after the dark rectangle, since erasing works on what has already
        // been drawn. Both belong to the snapshot and not to the cell, so the hole is made in the
        // veil and the picture beneath shows through.
        auto& veil = veiled.add<Snapshot>({.width = 120, .height = 120});
        veil.add<Rectangle>(veil.localBounds(), colors::black.withAlpha(0.8f));
        veil.add<Circle>({.x = 15, .y = -15, .radius = 35, .blend = Blend::erase});
    }

    void addBlends() {
        // Only the first entry names its type. The element type of the list is deduced from it,
        // and the other braces are converted to that pair.
        for (const auto& [title, blend] : {std::pair{"normal", Blend::normal},
                                           {"add", Blend::add},
                                           {"screen", Blend::screen},
                                           {"multiply", Blend::multiply}}) {
            Group& group = cell(title);
            board(group);
            group.add<Circle>({.radius = 45, .color = amber, .alpha = 0.8f, .blend = blend});
        }
    }

    void addEffects() {
        using Category = EffectDefinition::Category;
        // An effect has to be defined before a node names it. The name is put together from the
        // category, "custom" and the name given here, as in "generator.custom.rings". The flag is
        // true for "rings", the one of the three whose code reads time.
        Effects& effects = Engine::current().effects();
        effects.define(
            {Category::generator,
             "rings",
             true,
             {},
             "vec4 effect(vec2 uv) { return vec4(sin(length(uv - 0.5) * 40.0 - time)); }"});
        effects.define(
            {Category::filter,
             "slide",
             false,
             {{.name = "x"}},
             "vec4 effect(vec2 uv) { return texture(image, fract(uv + vec2(x, 0.0))); }"});
        effects.define(
            {Category::composite,
             "product",
             false,
             {},
             "vec4 effect(vec2 uv) { return texture(image, uv) * texture(image2, uv); }"});
        cell("generator")
            .add<Rectangle>({.width = 120, .height = 120, .color = teal})
            .setEffect("generator.custom.rings");
        // The shader takes the fraction of the shifted coordinate, so the whole part of 1.5 drops
        // out and the picture wraps by half its width: 0.25 becomes 1.75 and reads the source at
        // 0.75.
        board(cell("filter")).setEffect("filter.custom.slide").set("x", 1.5f);
        Image& both = board(cell("composite"));
        both.setImages("board.png", "disc.png");
        both.setEffect("composite.custom.product");
        cell("turned text")
            .add<Text>({.text = "Full ahead!", .font = boldFont, .size = 28})
            .rotation = -25;
    }

    void addTexts() {
        // Accented Latin, Cyrillic and Korean stand in one string, so that every text below has to
        // find glyphs for all three scripts.
        const std::string words =
            "Żółć, Größe, ¿señal? Капитан, курс проложен. 선장님, 항로가 준비되었습니다.";
        add<Text>(
            {.text = words, .x = 667, .y = 545, .font = boldFont, .size = 32, .color = amber});
        float x = 40;
        for (const TextAlign align : {TextAlign::left, TextAlign::center, TextAlign::right}) {
            // The columns start at 40, 470 and 900. A width of 390 and a step of 430 leave a gap
            // of 40 between them.
            const auto& text = add<Text>({.text = words,
                                          .x = x,
                                          .y = 590,
                                          .anchor = anchors::topLeft,
                                          .width = 390,
                                          .align = align});
            // The frame is made from the bounds that the text reports, so a wrong measurement
            // shows as glyphs outside the frame.
            add<Rectangle>(text.bounds(), colors::clear).stroke = {1, teal};
            x += 430;
        }
        add<Text>({.text = words, .x = 667, .y = 715, .size = 12});
    }

    int _cells = 0;
};

using Showcase = RenderTest;

TEST_F(Showcase, LooksTheSameOnADenseDisplay) {
    // Both pictures must exist before the engine runs, because the scene that loads them is built
    // during that run.
    drawPicture("board.png", 240, 240, [](Vec2 uv) {
        // The checks are 40 pixels wide, 240 divided by 6. The red corner, where uv.x and uv.y add
        // up to less than 0.5, makes the picture asymmetric, so that a mirrored or turned copy can
        // be told from the original.
        const bool isLight = (int(uv.x * 6) + int(uv.y * 6)) % 2 == 0;
        return uv.x + uv.y < 0.5f ? red
               : isLight          ? Color{0.8f, 0.8f, 0.85f}
                                  : Color{0.2f, 0.3f, 0.6f};
    });
    drawPicture("disc.png", 128, 128, [](Vec2 uv) {
        // Full light reaches to a radius of 0.5 - 1/12, about 0.417, and falls to zero at 0.5. On
        // 128 pixels that gives a soft edge about 11 pixels wide.
        const float light = std::clamp((0.5f - (uv - anchors::center).length()) * 12, 0.f, 1.f);
        return Color{light, light, light};
    });
    engine.scenes().go<ShowcaseScene>(200ms);
    engine.run(500ms);
    const Pixels plain = render();
    // The picture is saved before anything is compared, so it is there to be looked at even when
    // an assertion below fails.
    plain.savePng(testing_support::resourceDirectory() + "/../engine-showcase.png");
    engine.setDisplaySize(2 * plain.width, 2 * plain.height);
    const Pixels dense = render();

    // Block by block, since edges and hinted glyphs differ in single pixels.
    constexpr int block = 25;
    // Averages a square of pixels. Channel 1, green, stands for brightness. The sum fits an int
    // with ease: a dense block has 50 by 50 pixels, at most 637500.
    const auto brightness = [](const Pixels& picture, int left, int top, int side) {
        int sum = 0;
        for (int i = 0; i < side * side; ++i)
            sum += picture.at(left + i % side, top + i / side)[1];
        return sum / (side * side);
    };
    // A block at (x, y) with side 25 is held against the one at (2x, 2y) with side 50, which shows
    // the same part of the scene. A strip narrower than 25 at the right or bottom edge is left
    // out.
    for (int y = 0; y + block <= plain.height; y += block)
        for (int x = 0; x + block <= plain.width; x += block)
            ASSERT_NEAR(brightness(plain, x, y, block), brightness(dense, 2 * x, 2 * y, 2 * block),
                        12)
                << "at " << x << ", " << y;
}

} // namespace
} // namespace engine
