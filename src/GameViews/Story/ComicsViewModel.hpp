/// A comic: pages, each with captions that are read one tap at a time, and the screen that follows.
#pragma once

#include "GameModel/ViewModel.hpp"

namespace orbivane::story {

/// Either path or text may be empty.
struct ComicCaption {
    std::string text = {};
    std::string avatar = {};
};

struct ComicPage {
    std::string picture = {};
    std::vector<ComicCaption> captions = {};
};

struct Comic {
    std::vector<ComicPage> pages = {};
    ViewName nextView = views::menu;
    /// Runs when the comic is left, read to its end or not.
    Callback onLeave = {};
};

/// A book's conversations from "1" up to the first that it lacks.
Comic comicFromBook(const std::string& bookId);
/// The two remarks before the tutorial battle.
Comic introComic();

class ComicsViewModel : public ViewModel {
public:
    explicit ComicsViewModel(Comic comic) : _comic(std::move(comic)) {}

    std::function<void(const ComicPage&)> comicsViewModelUpdateQuestion;
    std::function<void(const ComicCaption&)> comicsViewModelUpdateAnswer;

    void startConversation() { showPage(0); }
    /// Shows the next caption or page, and after the last one leaves.
    void answerTapped();
    /// Changes to that scene. Only the first call counts.
    void leaveFor(ViewName view);

private:
    void showPage(std::size_t index);

    Comic _comic;
    std::size_t _page = 0;
    std::size_t _caption = 0;
    bool _isOver = false;
};

} // namespace orbivane::story
