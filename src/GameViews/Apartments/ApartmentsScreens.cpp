/*
 * Ties the names of this group's screens to the view classes that serve them.
 */
#include "GameUi/Navigation/ScreenRegistry.hpp"
#include "GameViews/Apartments/ApartmentsDetailView.hpp"
#include "GameViews/Apartments/BooksView.hpp"
#include "GameViews/Apartments/CharactersView.hpp"
#include "GameViews/Apartments/DiedView.hpp"
#include "GameViews/Apartments/FinishView.hpp"
#include "GameViews/Screens.hpp"

namespace orbivane {

void registerApartmentsScreens(gameui::ScreenRegistry& screens) {
    using namespace apartments;
    // Three names share one class, so a change to ApartmentsDetailView reaches the achievements
    // and library modes as well as the apartments one.
    for (const ViewName mode :
         {views::apartmentsDetail, views::achievementsDetail, views::libraryDetail})
        screens.add<ApartmentsDetailView>(mode);
    screens.add<BooksView>(views::books);
    screens.add<CharactersView>(views::characters);
    screens.add<DiedView>(views::died);
    screens.add<FinishView>(views::finish);
}

} // namespace orbivane
