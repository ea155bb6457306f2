/// The older converter's rules: one list of everything, and a question for each broken robot.
#pragma once

#include "GameViews/Converter/ConverterCoreModel.hpp"

namespace orbivane::converter {

class ConverterViewModelOld : public ConverterCoreModel {
public:
    ConverterViewModelOld();

    /// What may be done with the broken robot in the converter; empty for any other object.
    std::vector<Action> choices() const;
    void choose(Action action);

private:
    Action actionForBrokenRobot(const GameObject& robot) override;

    /// Holds for as long as the same robot stays in the converter.
    Action _choice = Action::ask;
};

} // namespace orbivane::converter
