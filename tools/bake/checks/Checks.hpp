/// The checks that the content must pass, one for each subject.
#pragma once

#include "bake/checks/Checker.hpp"

namespace bake {

void checkAssetsNamedByCode(Checker& check);
void checkTranslations(Checker& check);

/// Runs them all.
void checkContent(const Content& content, Report& report);

} // namespace bake
