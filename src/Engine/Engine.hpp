/// The top of the engine: the runtime, the stage, the scenes and the input of one running game.
///
/// It needs no window. A host, or a test, feeds it input, steps it, and may draw what it paints.
#pragma once

#include "Engine/Core/Runtime.hpp"
#include "Engine/Display/Effect.hpp"
#include "Engine/Display/Group.hpp"
#include "Engine/Display/HoldBack.hpp"
#include "Engine/Display/Texture.hpp"
#include "Engine/Input/NamedEvents.hpp"
#include "Engine/Input/TouchRouter.hpp"
#include "Engine/Motion/Transitions.hpp"
#include "Engine/Scenes/SceneManager.hpp"
#include "Engine/Text/Fonts.hpp"

namespace engine {

class Fonts;
struct DrawList;

struct EngineOptions {
    Size content = {1334, 750};
    std::string defaultFont = "fonts/Play-Regular.ttf";
    /// The heavy Hangul, which stands beside bold Latin, is drawn heavier still to match it.
    std::vector<FallbackFont> fallbackFonts = {{"fonts/NanumGothic.ttf"},
                                               {"fonts/NanumGothicExtraBold.ttf", {0.035f, 0.02f}},
                                               {"fonts/RobotoCondensed-Bold.ttf"}};
};

class Engine {
public:
    /// Becomes the current engine until it is destroyed. There is one at a time.
    explicit Engine(Environment environment = {}, const EngineOptions& options = {});
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;
    ~Engine();

    /// Throws `std::logic_error` when there is none.
    static Engine& current();

    Runtime& runtime() { return _runtime; }
    Textures& textures() { return _textures; }
    Effects& effects() { return _effects; }
    Fonts& fonts() { return *_fonts; }
    Transitions& transitions() { return _transitions; }
    NamedEvents& events() { return _events; }
    TouchRouter& touches() { return _touches; }
    SceneManager& scenes() { return _scenes; }

    // The display tree

    /// Holds the stage and, above it, the system layer.
    Group& root() { return _root; }
    /// Starts with the scenes' layer, so what the game adds is drawn above every scene.
    Group& stage() { return _stage; }
    /// For alerts and the like, above all that the game draws.
    Group& systemLayer() { return _systemLayer; }
    /// Removes and destroys every node, for a game that must go before what its nodes refer to.
    /// Not from inside a callback.
    void shutDown();

    // The screen

    /// The area that is always seen; its top left is the stage's origin.
    Bounds content() const { return {0, 0, _content.width, _content.height}; }
    /// The content with the margins that the display's shape adds on two sides.
    Bounds screen() const { return _screen; }
    /// The display's size in pixels; that of the content until a host sets it.
    Size displaySize() const { return _display; }
    void setDisplaySize(int width, int height);
    /// The stage as triangles, for a renderer. A part that waits for its pictures is shown once
    /// `isOnDevice` finds all of them; without it, at once.
    DrawList paint(const PictureCheck& isOnDevice = {});

    // Screens that wait for their pictures

    /// What waits; a host that sends pictures ahead enables it.
    HoldBack& holdBack() { return _holdBack; }
    /// Hides the node until its pictures are on the device, as `HoldBack::add` says. Touches,
    /// keys and text wait meanwhile, and then come in the order that they came.
    void holdBackUntilPictured(Node& node) { _holdBack.add(node, HoldBack::Kind::screen); }

    // Time

    /// One sixtieth of a second: timers, transitions, frame listeners, then the scene change and
    /// the destruction of removed nodes.
    void step();
    void run(Millis span);
    /// Whether a scene change, a part that waits for its pictures, or a timer or transition that
    /// will end by itself, is under way.
    bool isBusy();

    // Input, from a host or a test; positions are stage points

    void touch(Touch::Phase phase, Vec2 position);
    void tap(Vec2 position);
    void wheel(const Wheel& wheel);
    /// Answers whether a listener kept the key, or the key waits for a screen that waits.
    bool key(const Key& key);
    /// Down and up.
    void pressKey(const std::string& name);
    void type(const std::string& text);
    /// Suspend and resume alternate: a second one of the same kind is dropped.
    void system(SystemEvent event);
    bool isSuspended() const { return _isSuspended; }

    // Listeners

    Signal<> frame;
    Signal<SystemEvent> systemEvent;
    Signal<const std::string&> textTyped;
    Signal<> resized;
    /// The newest listener hears a key first, and keeps it from the others by answering true.
    Connection onKey(const Owner& owner, std::function<bool(const Key&)> listener);

    // Wishes that a window follows

    bool isFullScreen = false;
    /// Set while a text field is being edited; brings up the system's input method.
    bool wantsText = false;
    /// The host then delivers suspend and exit, and ends.
    void requestExit() { _isExitRequested = true; }
    bool isExitRequested() const { return _isExitRequested; }

private:
    friend class Node;
    friend class SceneManager;

    struct Registration {
        explicit Registration(Engine& engine);
        Registration(const Registration&) = delete;
        Registration& operator=(const Registration&) = delete;
        ~Registration();
    };
    struct KeyListener;

    void destroyRemoved();
    /// Keeps the input for later while a screen waits for its pictures, or input kept before it
    /// is still to come; answers whether it did.
    bool keepsForLater(Callback input);

    Registration _registration;
    Runtime _runtime;
    Size _content;
    Size _display;
    Bounds _screen;
    Textures _textures;
    Effects _effects;
    std::unique_ptr<Fonts> _fonts;
    Transitions _transitions;
    HoldBack _holdBack;
    NamedEvents _events;
    std::vector<std::shared_ptr<KeyListener>> _keyListeners;
    std::vector<std::unique_ptr<Node>> _removed;
    Group _root;
    Group& _stage;
    Group& _systemLayer;
    TouchRouter _touches;
    SceneManager _scenes;
    bool _isSuspended = false;
    bool _isExitRequested = false;
};

} // namespace engine
