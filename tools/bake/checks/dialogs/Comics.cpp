// The opening and closing comics: pages without gaps, each with its picture and its captions.
#include "bake/checks/dialogs/Dialogs.hpp"

namespace bake {

void checkComics(Checker& check) {
    for (const std::string book : {"Books/Comics", "Books/Finish"}) {
        const Subject file(check, check.needData("the comics", book));
        // The number advances whether or not the id was right, so ids 1, 3, 3 bring one complaint,
        // about the second page.
        for (int number = 1; const Subject& page : file["conversations"].children()) {
            page["id"].expect(page["id"].text() == std::to_string(number++),
                              "pages are numbered from 1, without gaps");
            // Only the first question of a page supplies its picture.
            const Subject picture = page["questions"].at(0)["imageData"]["key"];
            check.needImage(picture.field(), "books/" + picture.text() + ".jpg");
            page["answers"].expectFilledList();
            // The book's name goes along with the key, as captions are looked up per book.
            for (const Subject& caption : page["answers"].children())
                check.needText(caption.field(), caption["titleData"]["key"].text(), book);
        }
    }
    // These pictures are named in no book, so they are demanded by hand.
    for (const char* picture : {"mainmenu@2x.jpg", "mainmenu-title@2x.png", "battle_start@2x.jpg"})
        check.needImage("the menu and the intro comic", std::string("interface/") + picture);
}

} // namespace bake
