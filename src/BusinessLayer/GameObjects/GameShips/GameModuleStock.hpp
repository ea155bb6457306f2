/// The hold, with all that the player owns. Its `armor` is the hull, its `metals` their cap.
#pragma once

#include "BusinessLayer/GameObjects/GameShips/GameModule.hpp"

namespace orbivane {

class SpeechItem;

class GameModuleStock : public GameModule {
public:
    /// The two modules are those whose caps grow with that of the metals.
    GameModuleStock(const DefinitionData& data, const engine::Record& currentParams,
                    std::shared_ptr<GameModule> jumper, std::shared_ptr<GameModule> apartments);

    /// All but an empty container.
    static bool accepts(const GameObject& object);
    bool addObjectForOption(std::shared_ptr<GameObject> object, ResourceType list) override;
    /// Applies a dialog's result of the category `stock` or `elements`: "-" takes, all else gives.
    bool manipulateWithData(const SpeechItem& result);
    /// An upgrade of the metals raises the caps of energy and food with it.
    void finishUpdateForOptionType(ResourceType type) override;

private:
    void takeElement(const SpeechItem& result);
    void takeLowestId(ResourceType list);
    void giveElement(const SpeechItem& result);
    void giveObject(const SpeechItem& result);

    std::shared_ptr<GameModule> _jumper;
    std::shared_ptr<GameModule> _apartments;
};

} // namespace orbivane
