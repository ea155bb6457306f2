/*
 * Turns a book of the game model into a flat list of translated entries. The texts are loaded once
 * per call; then a conversation's question gives an entry its titles, and its first answer gives
 * the page. Nothing is kept between calls.
 */
#include "GameViews/Apartments/Book.hpp"

#include "BusinessLayer/BaseObjects/BaseDialogs/BaseDialog.hpp"
#include "GameModel/GameModel.hpp"
#include "Utils/Locales.hpp"

namespace orbivane::apartments {
namespace {

constexpr PictureSize defaultImageSize{800, 296};
constexpr float manualImageTrim = 5;

// An empty key comes back as it is and is not looked up in the table.
std::string localizedString(const TextTable& texts, const std::string& key) {
    return key.empty() ? key : texts[key];
}

BookPage readPage(const BaseSpeech& speech, const TextTable& texts, bool isManual) {
    BookPage page{.text = localizedString(texts, speech.title().text)};
    if (!speech.hasImage())
        return page;

    const std::string stem = "GameResources/books/" + speech.image().fileName;
    page.imageSize = speech.image().size.value_or(defaultImageSize);
    if (isManual) {
        // The order matters: the reader shows the first of these files that exists, so the English
        // image serves only when the player's language has none.
        page.imagePaths = {stem + "_" + localesLanguage() + ".jpg", stem + "_en.jpg"};
        page.imageSize.width -= manualImageTrim;
    } else {
        page.imagePaths = {stem + ".png"};
    }
    return page;
}

} // namespace

std::vector<BookEntry> books(const std::string& bookId) {
    const auto book = GameModel::instance().objects.getBookById(bookId);
    if (!book)
        return {};
    const TextTable texts = loadBooksLocales(book->id());

    std::vector<BookEntry> entries;
    // Numbers start at 1, so the last one equals the count. A null conversation is skipped without
    // leaving a gap: if number 2 is null, number 3 becomes entries[1].
    for (int number = 1; number <= book->conversationsCount(); ++number) {
        const BaseConversation* conversation = book->conversationAtIndex(number);
        if (!conversation)
            continue;
        const SpeechTitle& label = conversation->question().title();
        BookEntry& entry =
            entries.emplace_back(BookEntry{.title = localizedString(texts, label.text),
                                           .subTitle = localizedString(texts, label.subTitle)});
        // Without an answer the entry stays in the list with an empty page.
        if (!conversation->answers().empty())
            entry.page =
                readPage(conversation->answers().front(), texts, bookId == bookIds::manual);
    }
    return entries;
}

} // namespace orbivane::apartments
