/// What a conversion would cost, how likely it is to succeed, how long it takes and what it yields.
#pragma once

#include "GameViews/Converter/Rules/ConverterPolicy.hpp"

namespace orbivane::converter {

/// What a container gives of one resource: a whole number within the bounds.
struct Yield {
    ResourceType option = {};
    int low = 0;
    int high = 0;

    /// "32-40", or "0".
    std::string text() const;
};

struct Offer {
    /// All that the conversion charges; the first entry is the one that follows the power.
    Resources prices = {};
    /// The length of the power bar, in per cent.
    double power = 0;
    /// The threshold of the success roll; for a repair, its quality.
    double chanceValue = 0;
    /// A container's yields, also those of which it holds nothing.
    std::vector<Yield> resources = {};
};

Offer calculateConvertation(const Load& load, const ConverterPolicy& policy);

/// The length of the job that the load would start, in seconds.
int totalProgressTimeForUnit(const Load& load, const ConverterPolicy& policy);

/// The resources that the card of a container or reagent lists.
std::vector<ResourceType> checkOptionsForItem(const GameObject& item);
/// The amount of a resource that an object stands for, rounded up.
int valueForObjectWithOption(const GameObject& object, ResourceType option);
/// From 60 % of the base amount at the lowest power to 150 % at full power.
double yieldAtPower(double base, double power);

} // namespace orbivane::converter
