/// Whole files in the read-only resource directory and the player's documents directory.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Diagnostics;

enum class Directory { resources, documents };

/// Who may read a file that the game writes.
enum class Access { normal, ownerOnly };

/// Why a change of the documents failed.
struct FileProblem {
    /// The system's error number, as `errno` gives it
    int code = 0;
    /// The file or folder that it concerns, in full
    std::string path;

    /// The path and the system's own words, for the log.
    std::string describe() const;
};

/// Empty when a write succeeds.
using WriteError = std::optional<FileProblem>;

/// Tells whether a name is that of a document that the game writes. Only those, their copies
/// when damaged, and their temporary files are ever changed without being asked for by name.
using DocumentNames = std::function<bool(std::string_view name)>;

/// The most that is read of a document: far above any save that a game makes, and far below
/// what would exhaust the memory.
inline constexpr std::size_t maxDocumentSize = std::size_t{64} << 20;

/// A document that was found damaged and kept under another name.
struct KeptDocument {
    enum class Why {
        /// Moved aside whole, unused
        unreadable,
        /// Copied as it was found, because the game could read some of it
        readInPart,
        /// Moved aside before a write, as no plain file of the game's: a link or a folder
        inTheWay,
    };
    std::string name;
    std::string copy;
    Why why = Why::unreadable;
};

/// Names are relative, with "/" between folders. One that would leave its directory names no file.
///
/// A document is read only when it is a plain file (or a link to one) of at most
/// `maxDocumentSize`, and never waits: a pipe, a device or a dangling link reads as a file that
/// cannot be read. A link to such a plain file is written through: the new content replaces the
/// file that it leads to, in that file's folder, and the link stays. Whatever else stands under a
/// name that is written or removed (a link to anything else, a folder, a file that cannot be
/// read) is set aside as damaged first, so that nothing the game did not write is lost.
class Files {
public:
    Files(std::string resources, std::string documents, DocumentNames names = {});
    /// For a game that starts: finishes a batch that a killed process had committed, and throws
    /// away the temporary files of the game's documents that one had left. A journal of changes
    /// that is not whole, as a batch wrote it, and about the game's own documents is set aside as
    /// damaged, and nothing that it lists is changed. What goes wrong with the saves from then on
    /// is logged to the diagnostics, when there are any.
    static Files opening(std::string resources, std::string documents, DocumentNames names,
                         const Diagnostics* diagnostics = nullptr);

    /// While one lives, the documents that are written or removed change on disk together, when
    /// the outermost batch ends. Reads see the new content at once.
    class Batch {
    public:
        explicit Batch(const Files& files);
        Batch(const Batch&) = delete;
        Batch& operator=(const Batch&) = delete;
        ~Batch();

    private:
        const Files& _files;
    };

    /// A document that the game writes, or the copy of one that was set aside as damaged.
    bool isOwnDocument(std::string_view name) const { return isOwn(name, true); }

    /// The full path, or an empty text for a name that would leave the directory.
    std::string path(Directory directory, std::string_view name) const;

    /// Whether anything stands under the name, even a link that leads nowhere.
    bool exists(Directory directory, std::string_view name) const;
    std::optional<std::string> read(Directory directory, std::string_view name) const;
    /// The names of the files directly inside a folder, sorted.
    std::vector<std::string> list(Directory directory, std::string_view folder = ".") const;

    // Only documents can be changed
    /// Leaves either the old content or the new, whenever the process or the disk gives up.
    [[nodiscard]] WriteError write(std::string_view name, std::string_view content,
                                   Access access = Access::normal) const;
    /// A missing file is no error.
    void remove(std::string_view name) const;
    /// Renames a damaged file to the first free "<name>.damaged-<n>", and tells whether it could.
    bool setAside(std::string_view name) const;
    /// Copies a file that was damaged in part to the same name, and leaves it where it is. A copy
    /// that one of those names already holds is not made again.
    bool keepCopy(std::string_view name) const;
    /// Each document set aside or copied since the documents were opened, once, in turn.
    const std::vector<KeptDocument>& keptDocuments() const { return _kept; }
    /// The same resource directory without the documents, to be read from another thread.
    Files resourcesOnly() const { return {_resources, {}, {}}; }

    /// Hears why a batch was left undone, its documents as they were: that happens when its
    /// journal cannot be written, as a single change needs none.
    void onFailedBatch(std::function<void(const FileProblem& problem)> listener) const {
        _onFailedBatch = std::move(listener);
    }

    /// How often the calls above were made, for a test that watches the saves.
    std::uint64_t changeCount() const { return _changes; }

    /// For each document that a batch changes, whether it goes: otherwise its new content waits
    /// in a temporary file beside it.
    using Changes = std::map<std::string, bool, std::less<>>;

private:
    void commit() const;
    void apply(const Changes& changes) const;
    void finishInterruptedBatch() const;
    void removeTemporaries() const;
    /// A document that the game writes, or (when `mayBeCopy`) the copy of one that was damaged.
    bool isOwn(std::string_view name, bool mayBeCopy) const;
    /// The changes that a journal lists, or nothing when it is not whole, as the game wrote it.
    std::optional<Changes> changesIn(std::string_view journal) const;
    /// Moves what cannot be a document of the game's out of the way of a name about to be replaced.
    void clearForReplacement(std::string_view name) const;
    /// `setAside`, noting why.
    bool moveAside(std::string_view name, KeptDocument::Why why) const;
    /// Puts a document's new content in place, from the temporary file that holds it.
    WriteError replace(std::string_view name) const;
    /// Removes a document now; what cannot be one of the game's is set aside.
    void removeNow(std::string_view name) const;
    /// Throws away the new contents that a batch left waiting.
    void discard(const Changes& changes) const;
    /// Logs a batch that was left undone, and hands its problem to the listener.
    void tell(const std::string& trouble, const FileProblem& problem) const;
    /// Only logs it.
    void log(const std::string& trouble) const;
    /// The file that holds a document's content as the open batch has it; empty when it is gone.
    std::string current(std::string_view name) const;
    /// Where a document's new content goes: the plain file that a link under its name leads to,
    /// or else the name's own place.
    std::string destination(std::string_view name) const;
    /// The first free "<name>.damaged-<n>".
    std::string spareFor(std::string_view name) const;

    std::string _resources;
    std::string _documents;
    DocumentNames _names;
    // A batch changes no file that anybody else can see until it ends.
    mutable int _openBatches = 0;
    mutable Changes _staged;
    mutable std::uint64_t _changes = 0;
    mutable std::vector<KeptDocument> _kept;
    const Diagnostics* _diagnostics = nullptr;
    mutable std::function<void(const FileProblem&)> _onFailedBatch;
};

// By full path, for tools and tests
std::optional<std::string> readFile(const std::string& path);
/// Makes missing folders, and writes through a flushed temporary file and a rename.
[[nodiscard]] WriteError writeFile(const std::string& path, std::string_view content,
                                   Access access = Access::normal);

/// The folder that holds the running program.
std::string programDirectory();

/// A new empty directory that is deleted, with all in it, when this object goes.
class TemporaryDirectory {
public:
    TemporaryDirectory();
    TemporaryDirectory(const TemporaryDirectory&) = delete;
    TemporaryDirectory& operator=(const TemporaryDirectory&) = delete;
    ~TemporaryDirectory();

    const std::string& path() const { return _path; }

private:
    std::string _path;
};

} // namespace engine
