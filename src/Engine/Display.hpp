/// Every kind of node, for the files that build screens.
#pragma once

#include "Engine/Display/Group.hpp"
#include "Engine/Display/Shapes.hpp"
#include "Engine/Display/Text.hpp"
