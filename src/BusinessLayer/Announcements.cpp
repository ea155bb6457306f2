#include "BusinessLayer/Announcements.hpp"

#include "Utils/Locales.hpp"

namespace orbivane {

std::string addedToHoldText(const std::string& what) {
    return LOC("ship.stockAdded") + ": " + what;
}

std::string implantAddedText() {
    return LOC("main.implant") + " " + LOC("apartment.stockAdded") + " (" +
           LOC("apartments.implants") + ")!";
}

} // namespace orbivane
