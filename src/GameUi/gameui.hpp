/// Everything that a screen is usually built from. For source files; headers name what they need.
#pragma once

#include "GameUi/Buttons.hpp"
#include "GameUi/Fade.hpp"
#include "GameUi/GameInterface.hpp"
#include "GameUi/Navigation/Overlay.hpp"
#include "GameUi/Navigation/Scene.hpp"
#include "GameUi/ObjectPicture.hpp"
#include "GameUi/Popups/Popups.hpp"
#include "GameUi/Prices.hpp"
#include "GameUi/ProgressPanel.hpp"
#include "GameUi/StarRow.hpp"
#include "GameUi/Window.hpp"
#include "Utils/Locales.hpp"
#include "Utils/ui.hpp"
