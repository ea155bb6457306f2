/// The engine's everyday names, which the whole game uses without their namespace.
#pragma once

#include "Engine/Core/Numbers.hpp"
#include "Engine/Core/Owner.hpp"
#include "Engine/Core/Record.hpp"
#include "Engine/Core/Signal.hpp"

namespace orbivane {

using namespace std::chrono_literals;

using engine::Callback;
using engine::callIfSet;
using engine::Handle;
using engine::Millis;
using engine::numberText;
using engine::Owner;
using engine::Record;
using engine::roundHalfUp;
using engine::roundToInt;
using engine::Seconds;
using engine::Signal;
using engine::Timer;

} // namespace orbivane
