/// A game with circumstance tables of the test's own, and a record of the screens that it asks for.
#pragma once

#include "GameViews/Space/ShuttleLandingViewModel.hpp"
#include "GameViews/Space/SpaceSceneModel.hpp"
#include "support/game/TestGame.hpp"

namespace orbivane::space {

/// One entry of the tables. `circs` and `event` are JSON; entries of a type are tried in order.
struct Entry {
    std::string system = {};
    std::string type = {};
    std::string circs = {};
    std::string event = {};
    std::optional<int> count = {};
};

inline Record json(std::string_view text) {
    return Record::parse(text).value();
}

inline std::string dialog(const std::string& id) {
    return R"({"t": "quest", "dialogId": ")" + id + R"("})";
}

/// The tests tell battles apart by their map.
inline std::string battleOn(const std::string& map) {
    return R"({"t": "battle", "map": ")" + map + R"("})";
}

inline Record tablesOf(const std::vector<Entry>& entries) {
    Record tables;
    for (const Entry& entry : entries) {
        Record& ofType = tables.edit("galaxy")
                             .edit("1")
                             .edit("planetSystems")
                             .edit(entry.system)
                             .edit(entry.type);
        const Record result = Record::map({{"eventParams", json(entry.event)}});
        ofType.set(std::to_string(ofType.size() + 1),
                   Record::map({{"circs", Record::list({json(entry.circs)})},
                                {"results", Record::list({result})},
                                {"count", entry.count}}));
    }
    return tables;
}

class SpaceTest : public GameTest {
protected:
    using Names = std::vector<std::string>;

    explicit SpaceTest(const std::vector<Entry>& entries = {})
        : GameTest({.dataFiles = {{"CircsEvents", tablesOf(entries)}}}) {}

    static const GalaxyObjects& galaxy() { return SpaceSceneModel::galaxy(); }
    static Planet& planet(const std::string& id) { return *galaxy().planets.at(id); }
    static Hole& hole(const std::string& id) { return *galaxy().holes.at(id); }
    ManagerEvents& events() { return model().events; }
    double hull() { return stock().currentValue(features::armor); }

    /// Opens the map anew, as every change of scene does.
    SpaceSceneModel& openMap() {
        _map = std::make_unique<SpaceSceneModel>();
        listenTo(*_map);
        _map->open({});
        return *_map;
    }
    SpaceSceneModel& openMapAt(const SpacePosition& position) {
        goTo(position);
        return openMap();
    }

    /// A launch takes no time here.
    ShuttleLandingViewModel& openLanding(const ViewData& data) {
        _landing = std::make_unique<ShuttleLandingViewModel>(data);
        listenTo(*_landing);
        _landing->onLaunch = [this](const Callback& onLaunched) {
            _landing->takeOffFromPlanet();
            onLaunched();
        };
        return *_landing;
    }

    /// Ends the dialog that was opened last, as the dialog player does.
    template <typename Model>
    void answer(Model& opener, std::string_view transition) {
        const auto quest = lastRequest.data.gameEvent;
        opened();
        opener.handleAnswer({.fromView = views::dialog,
                             .gameEvent = quest,
                             .transitionData = TransitionData{.data = json(transition)}});
        quest->finish();
    }

    /// What was asked for since the last call: "dialog 0/3", "battle sea", or a screen's name.
    Names opened() { return std::exchange(_opened, {}); }

    void restartGame(Millis away = {}) {
        _map.reset();
        _landing.reset();
        lastRequest = {};
        restart(away);
    }

    void listenTo(ViewModel& viewModel) {
        viewModel.navigate = [this](ShowRequest request) {
            if (request.view.empty())
                return;
            _opened.push_back(describe(request));
            lastRequest = std::move(request);
        };
    }

    ShowRequest lastRequest;

private:
    static std::string describe(const ShowRequest& request) {
        const auto& event = request.data.gameEvent;
        if (request.view == views::battle)
            return "battle " + event->params()["map"].textOr("");
        if (request.view != views::dialog)
            return std::string(request.view.substr(request.view.rfind('.') + 1));
        const auto conversation = event->data()["conversationId"].text();
        return "dialog " + dialogIdOf(*event) + (conversation ? "/" + *conversation : "");
    }

    Names _opened;
    std::unique_ptr<SpaceSceneModel> _map;
    std::unique_ptr<ShuttleLandingViewModel> _landing;
};

} // namespace orbivane::space
