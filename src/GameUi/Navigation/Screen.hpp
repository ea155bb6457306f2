/// What scenes and windows share: their opening data, view model and panels, and how one opens
/// another and hears its answer.
#pragma once

#include "GameModel/ViewModel.hpp"
#include "Utils/ui/Parent.hpp"

namespace orbivane::gameui {

/// What a screen is built from. Screens inherit the constructor that takes it.
struct Opening {
    ViewName view = {};
    ViewData data = {};
};

/// A screen is the group of its own content. It is built anew for every opening.
class Screen : public Group, public ScreenHooks {
public:
    engine::Lifetime lifetime() const override { return Group::lifetime(); }

    ViewName viewName() const { return _opening.view; }
    const ViewData& params() const { return _opening.data; }
    /// Whether no window lies above it.
    bool isOnTop() const;

    // Opening other screens

    /// Opens the requested screen, whose answer comes to `onAnswer`. Whether a window stays open
    /// beneath it is listed in HandOver.cpp.
    virtual void gameModelShowView(ShowRequest request);
    /// Opens a dialog through `gameModelShowView`.
    void showDialog(std::shared_ptr<GameEvent> quest);
    /// Opens the shop on a page; this screen stays open, and `onClosed` hears the shop's answer.
    void showShop(ShopDetail page, ReturnHandler onClosed = {});

    // Panels

    /// Asks for the screen's usual row of the panel registry.
    void configurePanels() override;
    /// Asks for a row. Under an open window this waits until the window has closed.
    void registerPanels(ViewName row);

protected:
    explicit Screen(Opening opening);

    /// Builds the content.
    virtual void create() {}

    /// Builds a view model that navigates through this screen, and is finished when it closes.
    template <std::derived_from<ViewModel> Model, typename... Arguments>
    Model& makeModel(Arguments&&... arguments) {
        auto model = std::make_unique<Model>(std::forward<Arguments>(arguments)...);
        return static_cast<Model&>(attach(std::move(model)));
    }

    /// The answer of a screen that this one opened.
    virtual void onAnswer(const ViewAnswer& answer) { reactToDialog(answer); }
    /// What every opener does when a dialog leads to the shop, simply finishes, or wanted a worker
    /// for an asteroid. False for any other answer.
    bool reactToDialog(const ViewAnswer& answer);

    /// Opens the shop at that resource.
    virtual void onResourcePanel(const std::string& resourceName);
    /// Opens what the button asks for.
    virtual void onSidePanel(ShowRequest request) { gameModelShowView(std::move(request)); }

    /// Opens the requested screen, if any, with this one as its opener, and nothing more.
    void open(ShowRequest request);
    void finishModels();
    /// Lets the screen that is now on top have the panels that it asked for meanwhile, and the
    /// close buttons of its windows.
    static void uncoverTop();
    /// Hides the close buttons of every window that lies under another screen: two crosses side
    /// by side would leave the player guessing which one closes what, and the lower one takes no
    /// touch anyway.
    static void hideCoveredCloseButtons();
    /// Hides or shows again its own ways out, whenever another screen comes to lie over it or
    /// leaves it on top: the close buttons of its windows, and what else a screen adds.
    virtual void setCovered(bool isCovered);

private:
    friend class ScreenRegistry;
    friend class SceneHost;

    ViewModel& attach(std::unique_ptr<ViewModel> model);
    ReturnHandler returnHandler();

    Opening _opening;
    std::vector<std::unique_ptr<ViewModel>> _models;
    ViewName _awaitedPanels;
};

/// The topmost window, or else the current scene; null before the first scene.
Screen* topScreen();
/// The scene or open window of that name, or null.
Screen* findScreen(ViewName view);
/// Whether the node belongs to the screen on top, or to no screen at all (as the panels): what a
/// window covers can be neither pressed nor quite seen.
bool isOnTopScreen(const engine::Node& node);

} // namespace orbivane::gameui
