#include "BusinessLayer/Announcements.hpp"

#include "Utils/Locales.hpp"

namespace orbivane {

std::string addedToHoldText(const std::string& what) {
    return LOC("ship.stockAdded") + ": " + what;
}

std::string exclaimed(const std::string& news) {
    // Without the pattern, as while no texts are loaded, the mark is the English one.
    const std::string pattern = LOC("main.exclamation");
    return pattern.find("%@") == std::string::npos ? news + "!" : LOC("main.exclamation", news);
}

std::string implantAddedText() {
    return exclaimed(LOC("main.implant") + " " + LOC("apartment.stockAdded") + " (" +
                     LOC("apartments.implants") + ")");
}

} // namespace orbivane
