#include "bake/checks/Checks.hpp"

namespace bake {

void checkContent(const Content& content, Report& report) {
    Checker check(content, report);
    checkTranslations(check);
}

} // namespace bake
