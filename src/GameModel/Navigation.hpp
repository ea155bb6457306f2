/// The records with which one screen opens another, and with which that one answers.
#pragma once

#include "GameModel/ScreenHooks.hpp"
#include "GameModel/ViewNames.hpp"

namespace orbivane {

class GameEvent;
class GameObject;

/// A page of the shop: {"resources", "food"}, {"reagents", a class id} and the like.
struct ShopDetail {
    std::string key = {};
    std::string objects = {};

    bool operator==(const ShopDetail&) const = default;
};

enum class TransitionKind { asteroid, conversation, custom, ship, shop };

/// Where the last answer of a dialog leads.
struct TransitionData {
    TransitionKind kind = TransitionKind::custom;
    /// Flags such as "finish" or "dialogDied", and the values that go with some of them.
    Record data = {};

    /// From the name of a type of the vocabulary's `transitions`; any other name is `custom`.
    static TransitionData named(std::string_view kindName, Record data);

    /// Whether the data holds the key with any value but false.
    bool has(std::string_view key) const;
    std::optional<ShopDetail> selectedShopDetail() const;
};

/// What a window hands back to its opener. Each window fills in only its own fields.
struct ViewAnswer {
    ViewName fromView = {};
    /// The screen that should follow the answering one.
    ViewName nextView = {};

    // From the dialog player
    std::string dialogId = {};
    std::shared_ptr<GameEvent> gameEvent = {};
    std::optional<TransitionData> transitionData = {};

    // From the unit window: what to put into the converter
    std::shared_ptr<GameObject> object = {};
    std::optional<std::string> componentOptionName = {};

    /// From the converter and the crew quarters: the hold has changed.
    bool needUpdate = false;
    /// From the shop.
    bool didBought = false;
};

using ReturnHandler = std::function<void(const ViewAnswer&)>;

/// What a screen is opened with. Each screen reads only its own fields.
struct ViewData {
    /// The dialog, battle, landing or ore run to play; the space map plays it on arrival.
    std::shared_ptr<GameEvent> gameEvent = {};
    /// A dialog that opens in the middle of tapping play, as when a dig fills the container: its
    /// first answers take no tap until the player has had a moment to read them.
    bool interruptsPlay = false;

    // The converter, the storage deck and the crew quarters
    std::shared_ptr<GameObject> object = {};
    std::optional<std::string> componentOptionName = {};
    bool isUpdateView = false;

    /// The unit window's unit.
    std::shared_ptr<GameObject> unit = {};
    /// The listing that the cargo hold shows.
    std::optional<std::string> key = {};
    std::optional<ShopDetail> selectedShopDetail = {};
    /// The window to open as soon as the scene is shown: `views::converter` on the storage deck,
    /// `views::ship` on the space map.
    ViewName selectedShipDetail = {};
    /// The book reader's book.
    std::optional<std::string> bookType = {};
    /// Lets the player leave the intro comic.
    bool showCloseButton = false;
    /// Opens the space map on the current planet system, wherever in it the ship is.
    bool showCurrentPlanetSystem = false;

    // The shuttle landing
    bool showLandAnimation = false;
    /// Asks for the launch, and is called when it is over.
    Callback showLaunchAnimation = {};
    std::optional<TransitionData> transitionData = {};

    // Filled in by the opener's `gameModelShowView`
    ReturnHandler nextViewCallBack = {};
    ScreenHandle parentView = {};
};

/// The argument of `gameModelShowView`.
struct ShowRequest {
    /// Empty opens nothing.
    ViewName view = {};
    /// A window over the current scene, or else a change of scene.
    bool isModal = false;
    ViewData data = {};
    /// Only the dialog player's: what it hands back.
    std::optional<TransitionData> transitionData = {};

    // A change of scene that must first finish work of several steps, such as loading the saved
    // game. `prepare` does a part of it and answers whether all is done: it is called once a
    // step from the request on, while the old scene fades out and then behind the veil, until
    // it is. Only then does `choose` name the scene to open, in place of `view` and `data`.
    std::function<bool()> prepare = {};
    std::function<ShowRequest()> choose = {};
};

/// The argument of `GameModel::configurePanels`.
struct PanelRequest {
    ViewName view = {};
    /// Receives the back key; without one, that key asks whether to leave the game.
    ScreenHandle scene = {};
    /// Given the name of the pressed resource.
    std::function<void(const std::string&)> resourcePanelCallback = {};
    /// Given what the pressed button asks for.
    std::function<void(ShowRequest)> sidePanelCallback = {};
};

} // namespace orbivane
