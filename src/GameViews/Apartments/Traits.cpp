/*
 * Pairs the hero's trait values with their opposites and turns each pair into one signed
 * percentage. A pair holds the values read at the time, so a later change needs a new call of
 * characters().
 */
#include "GameViews/Apartments/Traits.hpp"

#include "BusinessLayer/GameObjects/GameUnits/GameUnitPerson.hpp"
#include "GameModel/GameModel.hpp"

#include <algorithm>

namespace orbivane::apartments {
namespace {

namespace traits = ResourceTypes::characters;

constexpr std::pair<ResourceType, ResourceType> opposites[] = {
    {traits::altruist, traits::meanie},  {traits::good, traits::villain},
    {traits::daredevil, traits::coward}, {traits::smart, traits::simple},
    {traits::activist, traits::lazy},    {traits::humourist, traits::downer}};

constexpr double percentPerPoint = 10;

} // namespace

// Ten points apart fill the bar: 7 against 4 gives 30, and 2 against 15 gives -130, held at -100.
double TraitPair::leaning() const {
    return std::clamp((left.getValue() - right.getValue()) * percentPerPoint, -100.0, 100.0);
}

std::vector<TraitPair> characters() {
    const auto hero = GameModel::instance().hero();
    if (!hero)
        return {};
    std::vector<TraitPair> pairs;
    for (const auto& [left, right] : opposites)
        pairs.push_back({{left, hero->currentValue(left)}, {right, hero->currentValue(right)}});
    return pairs;
}

} // namespace orbivane::apartments
