/// The rules of an ore run: what the droid collects, what bites it, and how the run ends.
#pragma once

#include "GameModel/ViewModel.hpp"
#include "GameViews/Runner/OreField.hpp"

#include <deque>

namespace orbivane::runner {

class RunnerViewModel : public ViewModel {
public:
    explicit RunnerViewModel(std::shared_ptr<GameEvent> gameEvent);

    // Set by the scene
    std::function<void(const PiecePtr&)> generateOreCallBack;
    std::function<void(double fullness, double capacity)> updateUnitFullness;
    std::function<float()> droidX;
    /// The last dialog has closed, and the run goes on.
    Callback resume;
    /// Called at the end of the launch, when the scene and this model are long gone.
    std::function<void(const ShowRequest&)> showAfterLeaving;

    /// False without a worker or a site; only `viewStarted` and the answers may then be called.
    bool canRun() const { return unit() && _field; }
    /// Looked up anew, since a ship that is bought meanwhile replaces every unit.
    std::shared_ptr<GameUnitDroidWorker> unit() const;
    const std::shared_ptr<const PlanetType>& currentPlanetType() const { return _planetType; }
    std::vector<PiecePtr> pieces() const { return _field->pieces(); }

    void viewStarted();
    void finishView() override;

    // Ore. The first two answer whether the run goes on.
    bool generateOre();
    bool removeOreObject(const Piece& piece);
    /// An implant is followed by a pause, and then by the end of the site.
    void collectOreObject(const Piece& piece);

    // Creatures
    /// Takes it off its queue; it is removed once it has died.
    void meetCreature(const Piece& creature) { _field->takeOffQueue(creature); }
    bool isDroidFailing() const;
    /// Answers the loss of armour, which is negative.
    Resource biteDroid();
    void unitCriticalyDamaged();

    // Dialogs
    void backButtonTapped();
    void onAnswer(const ViewAnswer& answer);

    void saveRunnerData();

private:
    void chooseDroid(const Record& params);
    void chooseSite();
    void updateFullness();
    void showEmptyHoleMessage();

    /// Opens a conversation of dialog 0, after any that is open or waiting.
    void tell(const std::string& conversationId);
    void openFirstNotice();
    void leave(bool toConverter);

    std::shared_ptr<GameEvent> _gameEvent;
    bool _isAsteroid;
    std::string _droidId;
    std::shared_ptr<GameSpaceBodyPlanetHole> _currentHole;
    std::shared_ptr<const PlanetType> _planetType;
    std::optional<OreField> _field;
    bool _isExhausted = false;
    /// The first is the one that is open, or that the shop was opened from.
    std::deque<std::string> _notices;
};

} // namespace orbivane::runner
