/*
 * Replaces documents through a flushed temporary file and a rename, and reads them back with a
 * bound on their size. path() turns a name into a full path, or into an empty text when it refuses
 * the name. Outside a batch write() and remove() act at once; inside one they note the change in
 * _staged, and current() leads reads to the waiting content. When the last Batch ends, commit()
 * writes a journal for two changes or more, and apply() makes them. opening() must come before
 * other use of the documents, as it finishes a journal left behind and then sweeps up stray
 * temporary files.
 */
#include "Engine/Core/Files.hpp"

#include "Engine/Core/Cipher.hpp"
#include "Engine/Core/Diagnostics.hpp"
#include "Engine/Core/Strings.hpp"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <set>
#include <utility>

namespace engine {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view temporarySuffix = ".tmp";
/// Lists the changes of a batch while they are being made, so that a new launch can finish them.
constexpr std::string_view journalName = "saves.journal";
// changesIn() cuts off exactly this word with its space and takes the rest of the line as the
// name, so names may hold spaces.
constexpr std::string_view writeEntry = "write ";
constexpr std::string_view removeEntry = "remove ";
/// Closes a journal with the digest of all the lines before it, so that only one written whole,
/// by the game, is obeyed.
constexpr std::string_view closingEntry = "end ";
constexpr std::string_view spareInfix = ".damaged-";

// Owns one file descriptor and closes it at the end of the scope, so that early returns need no
// clean-up of their own.
class Descriptor {
public:
    Descriptor(const std::string& path, int flags, mode_t mode = 0)
        : _number(::open(path.c_str(), flags | O_CLOEXEC, mode)) {}
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    ~Descriptor() {
        if (isOpen())
            ::close(_number);
    }

    bool isOpen() const { return _number >= 0; }
    int number() const { return _number; }

private:
    int _number;
};

std::string spareName(std::string_view name, int number) {
    return std::string(name) + std::string(spareInfix) + std::to_string(number);
}

// Refuses a step ".." wherever it stands: "a/../b" is turned down although it would end inside,
// while "a..b" passes. A NUL would cut the name short in the system's calls, which take C strings.
bool staysInside(std::string_view name) {
    const auto steps = splitAt(name, '/');
    return !name.empty() && !name.starts_with('/') && name.find('\0') == std::string_view::npos &&
           std::ranges::find(steps, "..") == steps.end();
}

/// The problem that the last failed call of the system had with the path.
FileProblem failureAt(std::string path) {
    // To be called before any clean-up, as unlink or close may overwrite errno.
    return {.code = errno, .path = std::move(path)};
}

/// Writes a temporary file; a failure is told of as one to write the file that it will replace.
WriteError writeAndFlush(const std::string& temporary, const std::string& replaced,
                         std::string_view content, Access access) {
    // A file left by a killed process would keep its old permissions.
    ::unlink(temporary.c_str());
    // With O_EXCL the open fails, rather than reuse a file or follow a link, if something takes
    // the name after the unlink.
    const Descriptor file(temporary, O_WRONLY | O_CREAT | O_EXCL,
                          access == Access::ownerOnly ? 0600 : 0666);
    if (!file.isOpen())
        return failureAt(replaced);
    // One call may take only part of the content, so the rest is offered again; a call broken off
    // by a signal is repeated.
    while (!content.empty()) {
        const auto written = ::write(file.number(), content.data(), content.size());
        if (written >= 0)
            content.remove_prefix(static_cast<std::size_t>(written));
        else if (errno != EINTR)
            return failureAt(replaced);
    }
    // The content must reach the disk before the caller renames the file, or a power cut could
    // leave the final name on incomplete data.
    return ::fsync(file.number()) == 0 ? WriteError() : failureAt(replaced);
}

/// A rename or a removal lasts only once the folder that lists the file is on the disk too.
WriteError flushDirectory(const std::string& directory) {
    const Descriptor folder(directory, O_RDONLY | O_DIRECTORY);
    if (!folder.isOpen() || ::fsync(folder.number()) != 0)
        return failureAt(directory);
    return {};
}

std::string folderOf(const std::string& path) {
    const fs::path parent = fs::path(path).parent_path();
    return parent.empty() ? "." : parent.string();
}

std::string journalOf(const Files::Changes& changes) {
    std::string entries;
    // Writing "a" and removing "b" gives the lines "write a" and "remove b", then "end " with the
    // digest of those two lines, their line breaks included.
    for (const auto& [name, goes] : changes)
        entries += std::string(goes ? removeEntry : writeEntry) + name + '\n';
    return entries + std::string(closingEntry) + sha256(entries) + '\n';
}

/// A name of the documents folder itself that its owner could have written.
bool isPlainName(std::string_view name) {
    // A line break in a name would split its journal line in two. The cast lets bytes from 0x80 up
    // pass, as in UTF-8 names; as signed characters they would be negative and fail.
    const bool isPrintable = std::ranges::all_of(
        name, [](char c) { return static_cast<unsigned char>(c) >= ' ' && c != '\x7f'; });
    return isPrintable && !name.empty() && !name.starts_with('.') &&
           name.find('/') == std::string_view::npos;
}

/// The name without a trailing ".damaged-<n>", or an empty text when it has none.
std::string_view originalOf(std::string_view name) {
    // The last infix counts: "a.damaged-1.damaged-2" gives "a.damaged-1". "a.damaged-x" gives an
    // empty text.
    const std::size_t infix = name.rfind(spareInfix);
    if (infix == std::string_view::npos)
        return {};
    const std::string_view number = name.substr(infix + spareInfix.size());
    const bool isNumber =
        !number.empty() && std::ranges::all_of(number, [](char c) { return c >= '0' && c <= '9'; });
    return isNumber ? name.substr(0, infix) : std::string_view();
}

/// What stands under a path, without following a link; none when nothing does.
std::optional<struct stat> entryAt(const std::string& path) {
    struct stat found {};
    if (path.empty() || ::lstat(path.c_str(), &found) != 0)
        return std::nullopt;
    return found;
}

/// Whether what stands at a path could be a document that the game wrote: a plain file, no link,
/// that can be read and is no larger than a document can be.
bool isOwnKind(const std::string& path, const struct stat& found) {
    // The details must come from lstat, as entryAt() gives them, or a link would pass for the file
    // that it leads to. Pipes and devices are ruled out before anything is opened.
    if (!S_ISREG(found.st_mode) || static_cast<std::uintmax_t>(found.st_size) > maxDocumentSize)
        return false;
    return Descriptor(path, O_RDONLY | O_NONBLOCK | O_NOCTTY).isOpen();
}

/// The content of a plain file of bounded size, opened so that nothing else can make it wait.
std::optional<std::string> readDocument(const std::string& path) {
    // Without O_NONBLOCK, opening a pipe that has no writer would wait before its kind could be
    // checked. The check uses the open descriptor, so it concerns the very file that is then read.
    const Descriptor file(path, O_RDONLY | O_NONBLOCK | O_NOCTTY);
    struct stat found {};
    if (!file.isOpen() || ::fstat(file.number(), &found) != 0 || !S_ISREG(found.st_mode) ||
        static_cast<std::uintmax_t>(found.st_size) > maxDocumentSize)
        return std::nullopt;
    std::string content;
    char block[1 << 16];
    // A file that grows while it is read is held to the bound as well.
    while (content.size() <= maxDocumentSize) {
        const auto size = ::read(file.number(), block, sizeof block);
        if (size == 0)
            return content;
        if (size > 0)
            content.append(block, static_cast<std::size_t>(size));
        else if (errno != EINTR)
            return std::nullopt;
    }
    // Reached once the content exceeds the bound. A file of exactly 67108864 bytes (64 << 20) is
    // still returned, because the loop runs once more and read gives 0.
    return std::nullopt;
}

/// Memory, where there is a place in it: flushing a file that is thrown away is wasted time.
fs::path scratchRoot() {
    const char* const memory = "/dev/shm";
    return ::access(memory, W_OK) == 0 ? fs::path(memory) : fs::temp_directory_path();
}

} // namespace

std::string FileProblem::describe() const {
    return path + ": " + std::strerror(code);
}

// Has no bound on size and may wait on a pipe, unlike readDocument(). A folder can be opened but
// not read, so it gives nothing; an empty file gives an empty text.
std::optional<std::string> readFile(const std::string& path) {
    const Descriptor file(path, O_RDONLY);
    if (!file.isOpen())
        return std::nullopt;
    std::string content;
    char block[1 << 16];
    for (;;) {
        const auto size = ::read(file.number(), block, sizeof block);
        if (size == 0)
            return content;
        if (size > 0)
            content.append(block, static_cast<std::size_t>(size));
        else if (errno != EINTR)
            return std::nullopt;
    }
}

// The rename swaps the content in one step, so a reader finds the old file or the new one, whole.
// A link at the path is itself replaced, not followed.
WriteError writeFile(const std::string& path, std::string_view content, Access access) {
    std::error_code ignored;
    fs::create_directories(fs::path(path).parent_path(), ignored);
    const std::string temporary = path + std::string(temporarySuffix);
    WriteError error = writeAndFlush(temporary, path, content, access);
    if (!error && ::rename(temporary.c_str(), path.c_str()) != 0)
        error = failureAt(path);
    if (error) {
        ::unlink(temporary.c_str());
        return error;
    }
    return flushDirectory(folderOf(path));
}

std::string programDirectory() {
    std::error_code error;
    const auto program = fs::read_symlink("/proc/self/exe", error);
    return error ? "." : program.parent_path().string();
}

Files::Files(std::string resources, std::string documents, DocumentNames names)
    : _resources(std::move(resources)), _documents(std::move(documents)), _names(std::move(names)) {
}

// The names and the diagnostics must be set before the repair: changesIn() asks the names which
// entries to obey, and log() drops its message without diagnostics.
Files Files::opening(std::string resources, std::string documents, DocumentNames names,
                     const Diagnostics* diagnostics) {
    Files files(std::move(resources), std::move(documents), std::move(names));
    files._diagnostics = diagnostics;
    files.finishInterruptedBatch();
    return files;
}

// Without a name predicate nothing counts as the game's own, so no journal entry is obeyed and no
// temporary file is swept away. The journal's name is refused even if the predicate accepts it.
bool Files::isOwn(std::string_view name, bool mayBeCopy) const {
    if (!isPlainName(name) || name == journalName || name.ends_with(temporarySuffix) || !_names)
        return false;
    const std::string_view original = originalOf(name);
    if (!original.empty())
        return mayBeCopy && _names(original);
    return _names(name);
}

std::optional<Files::Changes> Files::changesIn(std::string_view journal) const {
    // The line break before the closing line belongs to the digested entries, hence closing + 1.
    // With no closing line, npos + 1 wraps to 0, so substr gives an empty text and does not throw
    // before the test.
    const std::size_t closing = journal.rfind(std::string("\n") + std::string(closingEntry));
    const std::string_view entries = journal.substr(0, closing + 1);
    if (closing == std::string_view::npos ||
        journal.substr(closing + 1) != std::string(closingEntry) + sha256(entries) + '\n')
        return std::nullopt;
    Changes changes;
    // The last line break is dropped, or the split would end in an empty line. One foreign entry
    // or a name listed twice voids the whole journal.
    for (std::string_view line : splitAt(entries.substr(0, entries.size() - 1), '\n')) {
        const bool goes = line.starts_with(removeEntry);
        if (!goes && !line.starts_with(writeEntry))
            return std::nullopt;
        // A batch writes the game's documents and copies of damaged ones, and never removes a copy.
        const std::string_view name = line.substr((goes ? removeEntry : writeEntry).size());
        if (!isOwn(name, !goes) || !changes.emplace(name, goes).second)
            return std::nullopt;
    }
    return changes;
}

Files::Batch::Batch(const Files& files) : _files(files) {
    // Batches may nest: only the one that brings the count back to 0 commits. The Files object
    // must outlive them all.
    ++_files._openBatches;
}

Files::Batch::~Batch() {
    if (--_files._openBatches == 0)
        _files.commit();
}

std::string Files::current(std::string_view name) const {
    std::string target = path(Directory::documents, name);
    // A document staged to be written is found in its temporary file; one staged to go has no
    // path, so exists() and read() take it for missing.
    const auto change = _staged.find(name);
    if (change == _staged.end() || target.empty())
        return target;
    return change->second ? std::string() : destination(name) + std::string(temporarySuffix);
}

std::string Files::destination(std::string_view name) const {
    std::string own = path(Directory::documents, name);
    const auto found = entryAt(own);
    if (!found || !S_ISLNK(found->st_mode))
        return own;
    // Follows a chain of links to its end. When that is nowhere or no fit file, the name's own
    // place is returned, and the callers that replace it then move the link aside.
    char resolved[PATH_MAX];
    if (!::realpath(own.c_str(), resolved))
        return own;
    const auto target = entryAt(resolved);
    return target && isOwnKind(resolved, *target) ? std::string(resolved) : own;
}

void Files::commit() const {
    if (_staged.empty())
        return;
    // Emptied first, so that current() answers from the disk again while the changes are made.
    const Changes changes = std::exchange(_staged, {});
    // A single change is whole by its rename alone.
    if (changes.size() == 1)
        return apply(changes);
    // write() has already flushed the new contents, so once the journal is in place the whole
    // batch can be redone. A crash before that leaves the old documents; after it,
    // finishInterruptedBatch() completes the changes at the next opening.
    const std::string journal = path(Directory::documents, journalName);
    if (const WriteError error = writeFile(journal, journalOf(changes))) {
        // Made one by one, the changes could be cut off halfway; left undone, the old saves stand.
        discard(changes);
        return tell("The saves of this moment were left as they were: " + std::string(journalName) +
                        " cannot be written (" + error->describe() + ")",
                    *error);
    }
    // The journal goes only after apply() has flushed the folders; without it, a crash halfway
    // could not be made good.
    apply(changes);
    ::unlink(journal.c_str());
    [[maybe_unused]] const auto ignored = flushDirectory(_documents);
}

void Files::discard(const Changes& changes) const {
    for (const auto& [name, goes] : changes)
        if (!goes)
            ::unlink((destination(name) + std::string(temporarySuffix)).c_str());
}

void Files::tell(const std::string& trouble, const FileProblem& problem) const {
    log(trouble);
    if (_onFailedBatch)
        _onFailedBatch(problem);
}

void Files::log(const std::string& trouble) const {
    if (_diagnostics)
        _diagnostics->log(trouble);
}

// Can run again over the same journal: a change already made has no temporary file left, so its
// rename fails and the new content stays, and removeNow() ignores what is gone.
void Files::apply(const Changes& changes) const {
    std::set<std::string> folders;
    for (const auto& [name, goes] : changes) {
        const std::string target = path(Directory::documents, name);
        if (target.empty())
            continue;
        if (goes) {
            removeNow(name);
            folders.insert(folderOf(target));
        } else {
            const std::string written = destination(name);
            // When destination() went through a link, the link has to stay, so nothing is cleared.
            if (written == target)
                clearForReplacement(name);
            ::rename((written + std::string(temporarySuffix)).c_str(), written.c_str());
            folders.insert(folderOf(written));
        }
    }
    for (const std::string& folder : folders)
        [[maybe_unused]] const auto ignored = flushDirectory(folder);
}

void Files::clearForReplacement(std::string_view name) const {
    const auto found = entryAt(path(Directory::documents, name));
    if (found && !isOwnKind(path(Directory::documents, name), *found)) {
        // Found before the move, for the message: afterwards this number is taken, and spareFor()
        // would give the next one.
        const std::string spare = spareFor(name);
        log(moveAside(name, KeptDocument::Why::inTheWay)
                ? "What stood under the name " + std::string(name) +
                      " was no file of the game's (a link, a folder, a file that cannot "
                      "be read), and was "
                      "kept as " +
                      spare
                : "What stands under the name " + std::string(name) + " cannot be moved (" +
                      std::strerror(errno) + ")");
    }
}

WriteError Files::replace(std::string_view name) const {
    const std::string target = destination(name);
    const std::string temporary = target + std::string(temporarySuffix);
    if (target == path(Directory::documents, name))
        clearForReplacement(name);
    if (::rename(temporary.c_str(), target.c_str()) != 0) {
        WriteError error = failureAt(target);
        ::unlink(temporary.c_str());
        return error;
    }
    return flushDirectory(folderOf(target));
}

// Concerns the name itself: entryAt() does not follow links, so a link is moved aside and the file
// that it leads to keeps its content.
void Files::removeNow(std::string_view name) const {
    const auto found = entryAt(path(Directory::documents, name));
    if (!found)
        return;
    if (isOwnKind(path(Directory::documents, name), *found))
        ::unlink(path(Directory::documents, name).c_str());
    else
        clearForReplacement(name);
}

void Files::finishInterruptedBatch() const {
    const std::string journal = path(Directory::documents, journalName);
    struct stat found {};
    if (!journal.empty() && ::lstat(journal.c_str(), &found) == 0) {
        // Only a plain file is one that the game wrote; a folder in its place would stop every
        // batch.
        const auto entries = S_ISREG(found.st_mode) ? readDocument(journal) : std::nullopt;
        if (const auto changes = entries ? changesIn(*entries) : std::nullopt) {
            apply(*changes);
            ::unlink(journal.c_str());
            [[maybe_unused]] const auto ignored = flushDirectory(_documents);
        } else {
            const std::string spare = spareFor(journalName);
            log(setAside(journalName)
                    ? "The damaged " + std::string(journalName) + " was kept as " + spare +
                          ", and nothing that it lists was changed"
                    : "The damaged " + std::string(journalName) + " cannot be moved (" +
                          std::strerror(errno) + ")");
        }
    }
    // Has to come last: until apply() has renamed them, the temporary files of a committed batch
    // hold the only copy of its new contents.
    removeTemporaries();
}

void Files::removeTemporaries() const {
    // A temporary file of the game's own is left by a write that never became a save. Every other
    // file is the player's, whatever its name.
    std::error_code ignored;
    for (const auto& entry : fs::directory_iterator(_documents, ignored)) {
        const std::string name = entry.path().filename().string();
        // So "a.json.tmp" goes when "a.json" is a name of the game's. is_regular_file follows
        // links, which is why links need a test of their own.
        if (name.ends_with(temporarySuffix) &&
            isOwn(std::string_view(name).substr(0, name.size() - temporarySuffix.size()), true) &&
            entry.is_regular_file(ignored) && !entry.is_symlink(ignored))
            fs::remove(entry.path(), ignored);
    }
}

// An empty root, as the documents have after resourcesOnly(), gives no path for any name: reads
// find nothing and writes fail with EINVAL.
std::string Files::path(Directory directory, std::string_view name) const {
    const std::string& root = directory == Directory::resources ? _resources : _documents;
    if (root.empty() || !staysInside(name))
        return {};
    return root + '/' + std::string(name);
}

bool Files::exists(Directory directory, std::string_view name) const {
    const std::string file =
        directory == Directory::documents ? current(name) : path(directory, name);
    return entryAt(file).has_value();
}

std::optional<std::string> Files::read(Directory directory, std::string_view name) const {
    if (directory == Directory::resources) {
        const std::string file = path(directory, name);
        return file.empty() ? std::nullopt : readFile(file);
    }
    const std::string file = current(name);
    return file.empty() ? std::nullopt : readDocument(file);
}

std::vector<std::string> Files::list(Directory directory, std::string_view folder) const {
    std::set<std::string> names;
    std::error_code ignored;
    for (const auto& entry : fs::directory_iterator(path(directory, folder), ignored))
        if (entry.is_regular_file(ignored))
            names.insert(entry.path().filename().string());
    const std::string prefix = folder == "." ? "" : std::string(folder) + '/';
    for (const auto& [name, goes] : directory == Directory::documents ? _staged : Changes()) {
        const std::string_view inFolder = std::string_view(name).substr(prefix.size());
        if (!name.starts_with(prefix) || inFolder.find('/') != std::string_view::npos)
            continue;
        // The disk still shows the state before the batch, plus temporary files. A staged write of
        // "a.json" hides "a.json.tmp" and shows "a.json", even a new one; a staged removal hides
        // "a.json".
        names.erase(std::string(inFolder) + std::string(temporarySuffix));
        if (goes)
            names.erase(std::string(inFolder));
        else
            names.insert(std::string(inFolder));
    }
    return {names.begin(), names.end()};
}

WriteError Files::write(std::string_view name, std::string_view content, Access access) const {
    ++_changes;
    const std::string target = path(Directory::documents, name);
    if (target.empty())
        return FileProblem{.code = EINVAL, .path = std::string(name)};
    std::error_code ignored;
    fs::create_directories(folderOf(target), ignored);
    // Beside what it replaces, so that the rename stays within one file system.
    const std::string written = destination(name);
    const std::string temporary = written + std::string(temporarySuffix);
    // An earlier write in the same batch used the same temporary file, which is gone by now. Its
    // entry in _staged must go as well, or current() would lead reads to a missing file.
    if (WriteError error = writeAndFlush(temporary, written, content, access)) {
        ::unlink(temporary.c_str());
        // The old content stands, as after a failed write outside a batch.
        if (const auto staged = _staged.find(name); staged != _staged.end())
            _staged.erase(staged);
        return error;
    }
    if (_openBatches == 0)
        return replace(name);
    // Takes the place of an earlier write or removal of the name in this batch. The content is
    // flushed, but its rename waits for commit().
    _staged.insert_or_assign(std::string(name), false);
    return {};
}

void Files::remove(std::string_view name) const {
    ++_changes;
    const std::string target = path(Directory::documents, name);
    if (target.empty())
        return;
    if (_openBatches == 0)
        return removeNow(name);
    ::unlink((destination(name) + std::string(temporarySuffix)).c_str());
    // Noted even when no such file exists, as removeNow() skips what is missing. Content staged
    // earlier was dropped just above, or its temporary file would stay behind.
    _staged.insert_or_assign(std::string(name), true);
}

bool Files::setAside(std::string_view name) const {
    return moveAside(name, KeptDocument::Why::unreadable);
}

// Acts on the disk at once, even in an open batch. The spare name must be free, because rename
// would silently replace a file there.
bool Files::moveAside(std::string_view name, KeptDocument::Why why) const {
    ++_changes;
    std::string spare = spareFor(name);
    if (::rename(path(Directory::documents, name).c_str(),
                 path(Directory::documents, spare).c_str()) != 0)
        return false;
    _kept.push_back({.name = std::string(name), .copy = std::move(spare), .why = why});
    return true;
}

bool Files::keepCopy(std::string_view name) const {
    const auto content = read(Directory::documents, name);
    if (!content)
        return false;
    // A file that is read again before it is next saved is kept once.
    for (int number = 1;; ++number) {
        // If "a.json.damaged-1" holds other content and number 2 is free, the copy goes to 2. If
        // number 1 holds the same bytes, nothing is written or noted, and the answer is still
        // true.
        const std::string spare = spareName(name, number);
        const auto kept = read(Directory::documents, spare);
        if (!kept) {
            if (write(spare, *content))
                return false;
            _kept.push_back(
                {.name = std::string(name), .copy = spare, .why = KeptDocument::Why::readInPart});
            return true;
        }
        if (kept == content)
            return true;
    }
}

// Sees copies staged by an open batch too. The name is not reserved, so it should be used before
// anything else is written.
std::string Files::spareFor(std::string_view name) const {
    for (int number = 1;; ++number) {
        std::string spare = spareName(name, number);
        if (!exists(Directory::documents, spare))
            return spare;
    }
}

// mkdtemp replaces the six X in place, so _path then names the new folder. After a throw here the
// destructor does not run.
TemporaryDirectory::TemporaryDirectory() : _path((scratchRoot() / "scratch-XXXXXX").string()) {
    if (!::mkdtemp(_path.data()))
        throw std::system_error(errno, std::generic_category(), "cannot make " + _path);
}

TemporaryDirectory::~TemporaryDirectory() {
    // Failures to delete are ignored, as an exception leaving a destructor would end the program.
    std::error_code ignored;
    fs::remove_all(_path, ignored);
}

} // namespace engine
