/// The widget kit: texts, images, buttons and the parallax scroll container.
#pragma once

#include "Utils/ui/Button.hpp"
#include "Utils/ui/ImageRect.hpp"
#include "Utils/ui/Label.hpp"
#include "Utils/ui/ScrollContainer.hpp"
