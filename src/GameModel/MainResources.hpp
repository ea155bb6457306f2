/// The energy, food, minerals and metals on hand, and the rules by which they change.
#pragma once

#include "BusinessLayer/Forward.hpp"
#include "BusinessLayer/Resource.hpp"
#include "Utils/Common.hpp"

namespace orbivane {

inline constexpr ResourceType mainResourceTypes[] = {features::energy, features::food,
                                                     features::minerals, features::metals};

struct IncomeOptions {
    /// Gains that were bought or given: they count for no production mission.
    bool isShop = false;
    /// Gains that the resource panel holds back until `GameModel::showOnPanel`, for a caller that
    /// shows them once an animation has ended. They are made and saved at once all the same.
    bool showsLater = false;
};

/// How a change of the main resources ended. It is true when it was made.
struct Payment {
    /// The first resource that fell short, when the change was refused.
    ResourceType resourceType = {};
    /// What each entry really changed, after the caps; entries without effect are left out.
    Resources resultAdded = {};

    explicit operator bool() const { return !resourceType; }
};

class MainResources {
public:
    static Record startValues();
    /// The save with each amount that is no number of 0 or more replaced by its start value.
    static Record mended(const Record& save);

    /// Takes the amounts as they stand, whatever the caps.
    void load(const Record& save);
    /// Lowers each amount above its cap to the cap.
    void holdToCaps(const GameShip& ship);
    void clear();
    Record dataForSave() const;

    /// Null for any other type, and while no game is loaded.
    const Resource* find(ResourceType type) const;
    /// The ship's modules set the caps.
    static double cap(ResourceType type, const GameShip& ship);

    /// The first type that would fall short if these amounts were changed, or none.
    ResourceType shortfall(const Resources& amounts) const;
    /// Each entry is tested by itself against what was held before; one shortfall refuses all.
    Payment change(const Resources& amounts, IncomeOptions options, const GameShip& ship);

    // Gains made already that the resource panel is not to show yet
    void holdBack(const Resources& added);
    void release(const Resources& added);
    /// The amount on hand less what is held back.
    double shownAmount(ResourceType type) const;

private:
    /// Answers the change that was really made.
    double add(ResourceType type, double delta, IncomeOptions options, const GameShip& ship);

    std::map<ResourceType, Resource> _held;
    std::map<ResourceType, double> _heldBack;
};

} // namespace orbivane
