/// The scene behind the introduction, after the tutorial and after every death.
#pragma once

#include "GameUi/Navigation/Scene.hpp"
#include "GameViews/Story/NewGameViewModel.hpp"

namespace orbivane::story {

class NewGameView : public gameui::Scene {
public:
    using Scene::Scene;

private:
    void create() override;
    void willShow() override;
    void onAnswer(const ViewAnswer& answer) override { _model->answerGiven(answer); }

    NewGameViewModel* _model = nullptr;
};

} // namespace orbivane::story
