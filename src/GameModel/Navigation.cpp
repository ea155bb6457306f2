/*
 * Turns the loose data at the end of a dialog into values that screens can act on: a kind, flags
 * and a shop page.
 */
#include "GameModel/Navigation.hpp"

namespace orbivane {

TransitionData TransitionData::named(std::string_view kindName, Record data) {
    constexpr std::pair<std::string_view, TransitionKind> kinds[] = {
        {"asteroid", TransitionKind::asteroid},
        {"conversation", TransitionKind::conversation},
        {"ship", TransitionKind::ship},
        {"shop", TransitionKind::shop},
    };
    TransitionData transition{.data = std::move(data)};
    // A name that matches no entry leaves `kind` at its default, `custom`.
    for (const auto& [name, kind] : kinds)
        if (name == kindName)
            transition.kind = kind;
    return transition;
}

bool TransitionData::has(std::string_view key) const {
    // A value that is no boolean, such as a text, counts as set too; only false itself does not.
    return data.has(key) && data[key].boolean() != false;
}

std::optional<ShopDetail> TransitionData::selectedShopDetail() const {
    const Record& page = data["selectedShopDetail"];
    if (!page.isMap())
        return std::nullopt;
    return ShopDetail{.key = page["key"].textOr(""),
                      .objects = page["objects"].toText().value_or("")};
}

} // namespace orbivane
