/// The panel from which the ship in orbit offers its help as a round begins.
#pragma once

#include "GameUi/Prices.hpp"
#include "GameUi/ProgressPanel.hpp"
#include "GameUi/Window.hpp"
#include "GameViews/Battle/Rules/BattleStage.hpp"

#include <map>

namespace orbivane::battle {

class BattleViewModel;

class ShipPanel final : public Group {
public:
    /// It comes and goes in this time, and the board stands back from it in step.
    static constexpr Millis fadeTime = 200ms;

    /// The battle must have a ship.
    explicit ShipPanel(BattleViewModel& model);

    void show(const ShipPrices& prices);
    /// Fades out, and then calls back.
    void hide(Callback onHidden);
    bool isOpen() const { return _isOpen; }
    /// Also while it fades out.
    bool isInSight() const { return _isOpen || alpha > 0; }
    /// The lower edge of its frame, on the screen.
    float bottom() const;
    void lock(bool isLocked);
    /// Draws the eye to the words on what ends the ship's turn.
    void nudge();

private:
    void build();
    /// The top line: what the phase is, what ends it, and what the gun's charge and the repair
    /// mean this round.
    std::string describeOffer() const;
    gameui::PriceButton& addButton(int place, const std::string& key, const std::string& caption,
                                   const std::string& icon, ResourceType currency,
                                   Callback onPress);
    void addGun();
    void addSupportWeapons();
    void showPrices();
    /// Rings the button of the weapon whose targets are marked.
    void markArmed();

    BattleViewModel& _model;
    const TileShip& _ship;
    ShipPrices _prices;
    bool _isOpen = false;
    bool _isLocked = false;
    /// Holds the place on the game's clock while the panel is open.
    Owner _priceTimer;

    Group* _content = nullptr;
    ui::Label* _offer = nullptr;
    /// "gun", and the others by the image names of their weapons.
    std::map<std::string, gameui::PriceButton*> _buttons;
};

} // namespace orbivane::battle
