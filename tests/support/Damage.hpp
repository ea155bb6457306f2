/// Seeded damage to files and answers: to their bytes, or to the structure that they decode to.
#pragma once

#include "Engine/Core/Random.hpp"
#include "Engine/Core/Record.hpp"

#include <string>

namespace testing_support {

/// One of: a byte changed, the end cut off, bytes inserted, a span repeated or zeroed, broken
/// UTF-8. Says which in `kind` when given.
std::string damageBytes(std::string bytes, engine::Random& chance, std::string* kind = nullptr);

/// Some value deep inside replaced by one of the wrong kind, a huge number or text, a long list,
/// deep nesting, or taken out. The record stays one that JSON can hold.
engine::Record damageStructure(engine::Record record, engine::Random& chance,
                               std::string* kind = nullptr);

} // namespace testing_support
