/// The crew quarters: a column of categories, a column of entries and a work panel.
///
/// One window serves three view names: the achievements, the library, and everything at once.
#pragma once

#include "GameUi/Navigation/Overlay.hpp"
#include "GameViews/Apartments/ApartmentsDetailViewModel.hpp"
#include "GameViews/Converter/ConverterCoreModel.hpp"

namespace orbivane::apartments {

class TileList;

class ApartmentsDetailView : public gameui::Overlay {
public:
    explicit ApartmentsDetailView(gameui::Opening opening);

private:
    void create() override;
    void oncreate() override;
    void ondestroy() override;
    void onClosePressed() override;
    void onAnswer(const ViewAnswer& answer) override;
    void onResourcePanel(const std::string& resourceName) override;

    void addColumns(gameui::Window& window);
    void listTopics(TileList& list, const std::vector<Topic>& topics);
    void showObjects();
    void showTopic(Topic topic);
    void showBook(const std::string& bookId);
    void setHealth();
    void upgradeHero();
    /// Empties the work panel; with an object, it shows the implant bench.
    void setContainer(std::shared_ptr<GameObject> object);
    /// The panels of the hero's sheet bring frames of their own.
    enum class Backing { plate, none };
    Group& clearedPage(Backing backing);

    void customShopTransition(ShopDetail page);
    void showAfterPurchase();

    ApartmentsDetailViewModel& _model;
    converter::ConverterCoreModel& _bench;

    TileList* _categories = nullptr;
    TileList* _entries = nullptr;
    /// The bench's components, which stand in for the entries.
    Group* _components = nullptr;
    /// All that the work panel shows but the bench.
    Group* _page = nullptr;
    Group* _pagePlate = nullptr;
    Bounds _pageBox;
};

} // namespace orbivane::apartments
