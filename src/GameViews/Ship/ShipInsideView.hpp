/// The storage deck: the inside of the ship, with a door to each of five windows.
#pragma once

#include "GameUi/Navigation/Scene.hpp"
#include "GameUi/RigObject.hpp"

namespace orbivane {

class ShipInsideView : public gameui::Scene {
public:
    using Scene::Scene;

    /// Also shuts the doors, and shows the deck of a ship that was bought meanwhile.
    void configurePanels() override;

    /// The figure of the current ship's deck.
    static RigData deckRig();

private:
    void create() override;
    void willShow() override;
    void didShow() override;
    void willHide() override;
    /// The name plates go while a window lies over the deck: a window narrower than the deck
    /// would cut the names beside it.
    void setCovered(bool isCovered) override;

    void buildDeck();
    void openDoor(int number);

    Group* _deck = nullptr;
    Group* _plates = nullptr;
    gameui::RigObject* _rig = nullptr;
    /// Runs from the tap on a door until its window opens.
    Timer _doorTimer;
    bool _areDoorsLocked = false;
};

} // namespace orbivane
