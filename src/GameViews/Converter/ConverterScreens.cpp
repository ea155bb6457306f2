/*
 * Ties each of the two converter windows to its own view key in the screen registry that the
 * caller passes in.
 */
#include "GameViews/Screens.hpp"

#include "GameUi/Navigation/ScreenRegistry.hpp"
#include "GameViews/Converter/ConverterView.hpp"
#include "GameViews/Converter/ConverterViewOld.hpp"

namespace orbivane {

void registerConverterScreens(gameui::ScreenRegistry& screens) {
    screens.add<converter::ConverterView>(views::converter);
    screens.add<converter::ConverterViewOld>(views::converterOld);
}

} // namespace orbivane
