/// The rules of one sitting at a converter: object, slot, power, payment, and the object's job.
///
/// The converter, the hero's implant bench and the older converter are this with a policy each.
/// Every operation does nothing where it does not apply, and all of them while `isLocked`.
#pragma once

#include "BusinessLayer/GameObjects/GameEvents/GameEvent.hpp"
#include "GameModel/ViewModel.hpp"
#include "GameViews/Converter/Rules/Offer.hpp"
#include "GameViews/Converter/Rules/SlotRows.hpp"

namespace orbivane::converter {

enum class Stage {
    empty,
    choosing, ///< The action is `ask`.
    ready,
    running,
    finished, ///< A job's result waits to be collected.
};

/// An option that must be mended before the component in the slot can raise it.
struct RepairPrompt {
    ResourceType option = {};
    Resources price = {};

    bool operator==(const RepairPrompt&) const = default;
};

class ConverterCoreModel : public ViewModel {
public:
    explicit ConverterCoreModel(ConverterPolicy policy = {});

    // What the panels listen to

    /// Another object or stage: everything is to be drawn anew.
    Signal<> objectChanged;
    Signal<> slotChanged;
    Signal<> powerChanged;
    Signal<EventProgress> converterModelShowProgress;
    /// An object has left the hold, joined it or become busy.
    Signal<> holdChanged;
    /// A line for the info toast.
    Signal<const std::string&> converterDamageCallBack;
    /// The job on the bench has ended, so that what was said at its start no longer holds.
    Signal<> jobEnded;

    // State

    const ConverterPolicy& policy() const { return _policy; }
    /// While a job runs, the item is the one that it has used up.
    const Load& load() const { return _load; }
    Stage stage() const;
    /// Null unless the stage is `running` or `finished`.
    const std::shared_ptr<GameEvent>& job() const { return _job; }
    /// Between the press of the convert button and the conversion. The window must not close
    /// meanwhile.
    bool isLocked() const { return _dueOffer.has_value(); }
    /// Whether the opener's picture of the hold may be out of date.
    bool didUsedConverter() const { return _didUsedConverter; }

    // The object

    /// Puts an object of the hold or the hero in, or with null empties the converter: the slot is
    /// empty, the power full, and the object's job is followed. True when the object is gone.
    bool setContainer(std::shared_ptr<GameObject> object);
    /// Call it after a purchase in the shop, which may have replaced the whole ship.
    void updateComponentsBase();

    // The slot. Its item stays in the hold until it is used up.

    /// Empty unless the stage is `ready` or `running`.
    std::vector<SlotRow> baseReagents() const;
    /// Takes one of the row's items in place of the slot's. False when none of its class is left,
    /// which is for the shop to mend.
    bool takeIntoSlot(const SlotRow& row);
    void putReagentToBack() { setReagent(nullptr); }

    // The offer

    Offer calculateConvertation() const;
    /// 10, or a tenth of a repair's minerals.
    double powerStep() const;
    /// Whether the power changed. The second refusal in a row opens the shortage dialog.
    bool incPowerValue(double step);
    /// Whether the convert button is enabled.
    bool canConvert() const;
    /// The yields of the offer whose top end the stores have no room for as they stand now, in
    /// the offer's order. The job may still run: what finds no room at the end is lost.
    std::vector<ResourceType> yieldsWithoutRoom(const Offer& offer) const;
    std::optional<RepairPrompt> repairPrompt() const;

    // The buttons

    /// Tells a shortage at once, or pays the offer and converts it a moment later.
    void convert();
    /// Pays only if the prompt is still the one that was shown.
    void payRepairPrompt(const RepairPrompt& shown);
    void doNanoClean();
    /// Speeds the running job up.
    void doForceUpdateForOption();
    void collect();

    /// A conversion that was pressed for still takes place, and is paid then.
    void finishView() override;

protected:
    /// Decides between `repair` and `owndemount` for a broken robot without a job.
    virtual Action actionForBrokenRobot(const GameObject&) { return Action::ask; }

private:
    void put(std::shared_ptr<GameObject> object);
    Action deriveAction(const GameObject& object);
    void setReagent(std::shared_ptr<GameObject> item);
    bool acceptsInput() const { return stage() == Stage::ready && !isLocked(); }
    bool refusesRaiseTo(double power);
    bool canConvertUpdate();
    bool pay(const Resources& price, Purchase purchase);
    /// Tells the shortage as `pay` would, and pays nothing.
    bool canPay(const Resources& price, Purchase purchase);
    void doConvert();
    void checkForActiveProgressEvent();
    void onJobFinished();

    ConverterPolicy _policy;
    Load _load;
    std::shared_ptr<GameEvent> _job;
    /// Ends the reports of the job when another object is put in.
    Owner _following;
    /// Pressed for and not yet paid.
    std::optional<Offer> _dueOffer;
    bool _didUsedConverter = false;
};

} // namespace orbivane::converter
