/// The main menu.
#pragma once

#include <array>

#include "GameUi/Buttons.hpp"
#include "GameUi/Navigation/Scene.hpp"
#include "GameViews/Story/MenuViewModel.hpp"

namespace orbivane::story {

class MenuView : public gameui::Scene {
public:
    using Scene::Scene;

    /// Relabels the menu, and returns the player to the options in the new language.
    void updateButtonsLocales() override;
    /// On Android the back key quits without asking.
    bool sceneManualOnPressClose() override;

private:
    void create() override;
    void didShow() override;
    void onAnswer(const ViewAnswer& answer) override;
    /// The title, the buttons and the note on the privacy policy go while a window lies over the
    /// menu: the window's foot would cut the note's line in two, its corners the corner buttons
    /// and its side the title's last letter and the wings of the big buttons.
    void setCovered(bool isCovered) override;
    void showButtons();

    void addBigButtons();
    void addCornerButtons();
    void addPrivacyButton();
    void labelButtons();

    MenuViewModel* _model = nullptr;
    ui::Button* _startBtn = nullptr;
    ui::Button* _resumeBtn = nullptr;
    ui::Button* _manualBtn = nullptr;
    ui::Button* _privacyButton = nullptr;
    engine::Image* _title = nullptr;
    std::array<ui::Button*, 2> _cornerButtons{};
    bool _isCovered = false;
};

} // namespace orbivane::story
