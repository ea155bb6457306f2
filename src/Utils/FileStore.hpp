/// Records on disk: the data that the game ships, the player's saves, and the preferences.
#pragma once

#include "Engine/Core/Files.hpp"
#include "Utils/Common.hpp"

#include <set>

namespace engine {
class Cipher;
}

namespace orbivane {

/// A ciphered file is one line of base64; a plain one is the JSON text itself.
enum class FileForm { ciphered, plain };

/// The cipher of saves, data files and skeletons.
const engine::Cipher& fileCipher();

std::string encodeRecord(const Record& record, FileForm form = FileForm::ciphered);
/// A null record when the content is not a record in that form.
Record decodeRecord(std::string_view content, FileForm form = FileForm::ciphered);

/// A file of the resource directory; a missing or undecodable one is reported and reads as null.
Record loadResource(std::string_view path, FileForm form = FileForm::ciphered);

/// The title of the alert that tells the player a save could not be written or moved, in the
/// player's language.
std::string fileErrorTitle();

/// What went wrong with a save, in the player's language, naming the file or folder.
std::string fileProblemText(const engine::FileProblem& problem);

/// The save files. A damaged one is kept under another name and is never written over.
class SaveStore {
public:
    /// Tells whether a record has the shape that its reader needs.
    using Check = std::function<bool(const Record&)>;

    /// The player is told of saves that could not be changed together, too.
    SaveStore();

    /// Null when the file is missing or damaged; one that is no map, or fails the check, is that.
    Record loadObject(std::string_view fileName, const Check& isSound = {});
    /// The two halves of `loadObject`, for a reader that builds from the record over several
    /// steps: the record as the file holds it, none when there is no file and a null one when
    /// it cannot be read...
    std::optional<Record> findObject(std::string_view fileName) const;
    /// ...and, for a record that its reader found damaged, keeping the file under another name.
    void setAside(std::string_view fileName);

    /// A null record leaves the file as it is. So does a failed write, which the player is told of.
    void saveObject(std::string_view fileName, const Record& fileData,
                    FileForm form = FileForm::ciphered,
                    engine::Access access = engine::Access::normal);

    /// Sets aside, rather than removes, what cannot be read as a save.
    void removeFile(std::string_view fileName);

    /// For a file whose reader may have left out or mended some of it: when what the reader built
    /// would be saved as other than what it found, the next save would lose that for good, so the
    /// file as it was found is kept under another name.
    void keepIfLoadedInPart(std::string_view fileName, const Record& found, const Record& resaved);

private:
    /// Why a damaged file still stands under the name, trying once more to move one that was
    /// stuck; none when the way is clear.
    engine::WriteError clearTheWay(std::string_view fileName);

    std::set<std::string, std::less<>> _stuck;
};

// The game's preferences, all texts: "lang", "rated", "is_sound_on" and so on
std::optional<std::string> preference(std::string_view key);
void setPreference(std::string_view key, const std::optional<std::string>& value);

} // namespace orbivane
