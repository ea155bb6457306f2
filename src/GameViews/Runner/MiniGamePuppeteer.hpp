/// The puppeteer puzzle's scene. It stands apart from the game, and nothing leads to it.
#pragma once

#include "GameUi/Navigation/Scene.hpp"
#include "GameViews/Runner/PuppeteerGrid.hpp"

namespace orbivane::runner {

class MiniGamePuppeteer : public gameui::Scene {
public:
    using Scene::Scene;

private:
    void create() override;
    void willShow() override;

    void drawGrid();
    void addCell(int cell);

    PuppeteerGrid _grid;
    Group* _board = nullptr;
    Node* _gameOver = nullptr;
};

} // namespace orbivane::runner
