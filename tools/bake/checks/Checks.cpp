/*
 * Passes one Checker to each group of checks in turn, so that their complaints gather in the same
 * report.
 */
#include "bake/checks/Checks.hpp"

#include "bake/checks/catalogue/Catalogue.hpp"
#include "bake/checks/dialogs/Dialogs.hpp"

namespace bake {

void checkContent(const Content& content, Report& report) {
    Checker check(content, report);
    checkAssetsNamedByCode(check);
    checkTranslations(check);
    checkCatalogue(check);
    checkDialogs(check);
    checkComics(check);
}

} // namespace bake
