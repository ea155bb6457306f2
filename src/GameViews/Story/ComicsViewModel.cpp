/*
 * Makes comics out of books or fixed texts, and steps through them by page and caption. A tap
 * moves to the next caption, or else to the next page, and going past the last page leaves the
 * comic. Leaving sets a flag that shuts out later taps and further exits. A new page is announced
 * before its first caption.
 */
#include "GameViews/Story/ComicsViewModel.hpp"

#include "BusinessLayer/BaseObjects/BaseDialogs/BaseDialog.hpp"
#include "GameModel/GameModel.hpp"
#include "GameViews/Story/Pictures.hpp"

namespace orbivane::story {
namespace {

ComicPage pageOf(const BaseConversation& conversation, const TextTable& texts) {
    ComicPage page;
    if (conversation.question().hasImage())
        page.picture = "GameResources/books/" + conversation.question().image().fileName + ".jpg";
    // An answer without a title still becomes a caption, empty but worth one tap.
    for (const BaseSpeech& answer : conversation.answers())
        page.captions.push_back({.text = answer.hasTitle() ? texts[answer.title().text] : ""});
    return page;
}

} // namespace

Comic comicFromBook(const std::string& bookId) {
    Comic comic;
    const auto book = GameModel::instance().objects.getBookById(bookId);
    const TextTable texts = loadBooksLocales(bookId);
    // Numbers start at 1 and a gap ends the comic: 1, 2 and 4 give two pages. A missing book gives
    // none, and starting such a comic leaves at once for its next view.
    for (int number = 1; book && book->conversationAtIndex(number); ++number)
        comic.pages.push_back(pageOf(*book->conversationAtIndex(number), texts));
    return comic;
}

Comic introComic() {
    return {.pages = {{.picture = "GameResources/interface/battle_start@2x.jpg",
                       .captions = {{LOC("startcomics.t_1"), avatarPath("m2")},
                                    {LOC("startcomics.t_2"), avatarPath("m5")}}}},
            .nextView = views::startBattle};
}

void ComicsViewModel::answerTapped() {
    if (_isOver)
        return;
    // With two captions, the first tap raises _caption to 1 and shows it; the second raises it to
    // 2 and turns the page. A page with one caption or none turns at the first tap.
    if (_page < _comic.pages.size() && ++_caption < _comic.pages[_page].captions.size())
        callIfSet(comicsViewModelUpdateAnswer, _comic.pages[_page].captions[_caption]);
    else
        showPage(_page + 1);
}

void ComicsViewModel::showPage(std::size_t index) {
    if (index >= _comic.pages.size())
        return leaveFor(_comic.nextView);
    _page = index;
    _caption = 0;
    const ComicPage& page = _comic.pages[index];
    callIfSet(comicsViewModelUpdateQuestion, page);
    callIfSet(comicsViewModelUpdateAnswer,
              page.captions.empty() ? ComicCaption() : page.captions.front());
}

void ComicsViewModel::leaveFor(ViewName view) {
    if (std::exchange(_isOver, true))
        return;
    callIfSet(_comic.onLeave);
    gameModelShowView({.view = view});
}

} // namespace orbivane::story
