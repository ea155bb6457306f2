#include "bake/checks/Checks.hpp"

#include "bake/checks/catalogue/Catalogue.hpp"

namespace bake {

void checkContent(const Content& content, Report& report) {
    Checker check(content, report);
    checkAssetsNamedByCode(check);
    checkTranslations(check);
    checkCatalogue(check);
}

} // namespace bake
