/// What the ship window and the unit window share: a card for each option, paid repairs, and a
/// running upgrade with its speed-up.
#pragma once

#include "BusinessLayer/GameObjects/GameEvents/GameEvent.hpp"
#include "BusinessLayer/GameObjects/GameObject.hpp"
#include "GameModel/ViewModel.hpp"

namespace orbivane {

struct OptionCard {
    /// What carries the option: a module, a weapon, a container or the unit itself.
    std::shared_ptr<GameObject> object = {};
    ResourceType option = {};

    InfoOption info() const { return object->createInfoOption(option); }
};

using OptionCards = std::vector<OptionCard>;

enum class CardOffer { nothing, repair, upgrade };

class OptionCardsModel : public ViewModel {
public:
    /// An upgrade has begun, or a running one is followed again.
    std::function<void(const OptionCard&)> onStart;
    std::function<void(EventProgress)> onProgress;
    /// An upgrade or a repair has ended.
    Callback onFinish;

    /// The ship or the unit. Looked up anew each time, as the shop may have replaced it.
    virtual std::shared_ptr<GameObject> subject() const = 0;
    virtual OptionCards optionsArray() const = 0;

    /// A repair goes before an upgrade.
    CardOffer offerOf(const OptionCard& card) const;
    /// Pays the price that the card shows, and restores a point for each unit of it.
    void doRepairForOption(const OptionCard& card, const Resources& price);

    bool isUpgrading() const;
    /// Reports the running upgrade, if there is one, until the window closes.
    void checkForActiveProgressEvent();
    void doForceUpdateForOption();

protected:
    enum class Purchase { repair, repairAll, upgrade, speedUp };

    /// All or nothing; a refusal is told to the player.
    bool pay(const Resources& price, Purchase purchase);
    /// Counts the food as healing, saves what was mended and tells the window.
    void finishRepair(const Resources& paid);

    virtual bool offersUpgrade(const OptionCard& card) const = 0;
    virtual void tellShortage(ResourceType missing, Purchase purchase) = 0;

private:
    std::shared_ptr<GameEvent> upgradeEvent() const;
    void reportStart(const GameEvent& upgrade) const;
};

/// The whole points by which an option falls short of its maximum; 0 for one that the object lacks.
double missingPoints(const GameObject& object, ResourceType option);

} // namespace orbivane
