/// The rules that all definitions share: amounts, prices, options, levels and references.
#pragma once

#include "BusinessLayer/ResourceTypes.hpp"
#include "bake/checks/catalogue/Subject.hpp"

namespace bake {

/// Checks that a field's key is one of `types`.
bool checkNamedAfter(const Subject& field, std::span<const orbivane::ResourceType> types);

/// A number or a well-formed value text: "1,5,9", "2:6", "10~20" or "x1.5".
bool checkAmount(const Subject& amount);
/// Two whole numbers, the lower first: "10~20".
void checkDamageRange(const Subject& damage);
/// A map from feature to a number that is not above 0.
void checkPrice(const Subject& price);
/// A map from feature to a number above 0.
void checkGains(const Subject& gains);

/// The price, options, levels and converter data of one entry or type block.
void checkDefinition(const Subject& entry, const Subject& fileUpdates);
/// How many levels an option has above its first.
int extraLevels(const Subject& entry, const Subject& fileUpdates, std::string_view option);

/// The entries of a class, such as "soldiers"; absent for an unknown class.
Subject objectsOfClass(const Subject& anywhere, std::string_view classKey);
/// The file-wide `updates` of a class.
Subject updatesOfClass(const Subject& anywhere, std::string_view classKey);
/// Checks that {`id`, `typeId`} names an object of the class, and answers its entry or type block.
std::optional<Subject> checkReference(const Subject& reference, std::string_view classKey);
/// A map from class key to a list of references.
void checkReferencesByClass(const Subject& lists);

} // namespace bake
