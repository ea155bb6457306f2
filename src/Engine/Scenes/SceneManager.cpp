/*
 * Changes scenes behind a black veil. `go` only stores a request, and `step` carries it out: from
 * idle to fading out, then the swap once the veil is full and the preparation done, then fading in
 * and back to idle.
 */
#include "Engine/Scenes/SceneManager.hpp"

#include "Engine/Display/Shapes.hpp"
#include "Engine/Engine.hpp"

namespace engine {

SceneManager::SceneManager(Group& parent)
    : _layer(parent.add<Group>()),
      _veil(_layer.add<Rectangle>({.color = colors::black, .alpha = 0})) {}

void SceneManager::go(Factory factory, Millis fade, Preparation prepare) {
    // Polls the preparation of an earlier `go` to its end, so this call can block. A `go` during a
    // fade out changes the destination but not the fade under way; during a fade in it waits for
    // idle.
    while (!isPrepared()) {
    }
    _next = std::move(factory);
    _nextFade = fade;
    _prepare = std::move(prepare);
}

Scene* SceneManager::current() const {
    return _current.get();
}

void SceneManager::step() {
    const auto notify = [this](void (Scene::*phase)()) {
        if (_current)
            runProtected("scene", [&] { (*_current.*phase)(); });
    };
    // A new scene waits under the veil until its pictures are there, and only then fades in.
    const auto waits = [this] {
        return _phase == Phase::fadingIn && _holder && _holder->isHeldBack();
    };
    if (!waits())
        _elapsed += stepTime;
    if (_phase == Phase::idle && _next) {
        Engine::current().touches().cancel();
        begin(Phase::fadingOut);
        notify(&Scene::willHide);
    }
    // Asked on each step of the fade out, so that the preparation advances during the fade.
    // Without a present scene there is nothing to fade, and the swap can come in this same step.
    const bool isReady = _phase != Phase::fadingOut || isPrepared();
    if (_phase == Phase::fadingOut && isReady && (progress() >= 1 || !_current)) {
        notify(&Scene::didHide);
        replaceScene();
        notify(&Scene::create);
        notify(&Scene::willShow);
    }
    if (_phase == Phase::fadingIn && !waits() && progress() >= 1) {
        _phase = Phase::idle;
        notify(&Scene::didShow);
    }
    _veil.cover(Engine::current().screen());
    _veil.alpha = _phase == Phase::idle        ? 0
                  : _phase == Phase::fadingOut ? progress()
                                               : 1 - progress();
}

bool SceneManager::isPrepared() {
    if (!_prepare)
        return true;
    bool isDone = true;
    // Work that fails is reported and counts as done, so that the change still comes.
    runProtected("scene", [&] { isDone = _prepare(); });
    if (isDone)
        _prepare = nullptr;
    return isDone;
}

void SceneManager::replaceScene() {
    // The old scene is gone for good before the new one is built.
    if (_holder)
        _holder->remove();
    Engine::current().destroyRemoved();

    begin(Phase::fadingIn);
    // Emptied before the factory runs, so that a `go` made there or in `create` is kept for the
    // next change.
    const Factory factory = std::exchange(_next, nullptr);
    runProtected("scene", [&] {
        std::unique_ptr<Scene> scene = factory();
        if (!scene)
            return;
        _holder = _layer.add<Group>();
        // Puts the holder below the veil, which was in the layer first.
        _holder->toBack();
        _current = _holder->adopt(std::move(scene));
        _current->_overlays = &_holder->add<Group>();
        Engine::current().holdBackUntilPictured(*_holder);
    });
}

void SceneManager::begin(Phase phase) {
    _phase = phase;
    _fade = _nextFade;
    _elapsed = {};
}

float SceneManager::progress() const {
    constexpr Millis tolerance{1e-6};
    // The tolerance absorbs rounding in the summed steps, and a fade of 0 answers 1 without a
    // division by it.
    return _elapsed >= _fade - tolerance ? 1 : float(_elapsed / _fade);
}

void SceneManager::reset() {
    // The scene goes without `willHide` or `didHide`, and a pending change is dropped.
    if (_holder)
        _holder->remove();
    _next = nullptr;
    _prepare = nullptr;
    _phase = Phase::idle;
}

} // namespace engine
