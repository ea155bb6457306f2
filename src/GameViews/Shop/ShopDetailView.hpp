/// The shop's window: categories, the entries of one, and the card of one entry.
#pragma once

#include "GameUi/Navigation/Overlay.hpp"
#include "GameViews/Shop/ShopDetailViewModel.hpp"

namespace engine {
class ScrollView;
}

namespace orbivane::shop {

class ShopDetailView : public gameui::Overlay {
public:
    using Overlay::Overlay;

private:
    void create() override;
    void onResourcePanel(const std::string& resourceName) override;
    void onClosePressed() override;

    void addCategories(Group& parent, float x);
    void addCategoryCard(Category category, float y);
    void listEntries(Category category);
    void addEntryCard(const ShopPage& page, float y);

    /// How a page was asked for: a link may name a row out of sight, which the lists then scroll
    /// to, where a tapped row is in sight already and the lists stand still under the finger.
    enum class Asked { byLink, byTap };
    /// Ignored while a present opens.
    void showPage(ShopPage page, Asked asked = Asked::byLink);
    void showDetail(const ShopEntry& entry);

    ShopDetailViewModel& _model = makeModel<ShopDetailViewModel>();
    ShopPage _page;
    engine::ScrollView* _categories = nullptr;
    engine::ScrollView* _entries = nullptr;
    Group* _detail = nullptr;
    std::vector<ui::Label*> _categoryCaptions;
    std::vector<Node*> _entryHighlights;
};

} // namespace orbivane::shop
