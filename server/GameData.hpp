/// What an account keeps of a game, and how what a device sends is added to it.
#pragma once

#include "Engine/Core/Record.hpp"

namespace orbivane::accounts {

/// The ship and the two lists of droids, each a list; anything else in the record is dropped.
/// Throws a refusal when one of them is missing or is no list.
engine::Record gameDataOf(const engine::Record& body);

/// A device sends what it holds, which may be less than another device has put into the account
/// since it last looked. So the better ship stays, and droids are only added, each identity once:
/// the same rule by which a device takes in an account.
engine::Record mergedGameData(const engine::Record& held, const engine::Record& given);

} // namespace orbivane::accounts
