/// What makes a converter the hero's implant bench.
#pragma once

#include "GameViews/Converter/Rules/ConverterPolicy.hpp"

namespace orbivane::apartments {

/// The power is a stake of food, which is paid in full.
converter::ConverterPolicy implantPolicy();

} // namespace orbivane::apartments
