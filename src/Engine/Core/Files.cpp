#include "Engine/Core/Files.hpp"

#include "Engine/Core/Cipher.hpp"
#include "Engine/Core/Diagnostics.hpp"
#include "Engine/Core/Strings.hpp"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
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
constexpr std::string_view writeEntry = "write ";
constexpr std::string_view removeEntry = "remove ";
/// Closes a journal with the digest of all the lines before it, so that only one written whole,
/// by the game, is obeyed.
constexpr std::string_view closingEntry = "end ";
constexpr std::string_view spareInfix = ".damaged-";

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

bool staysInside(std::string_view name) {
    const auto steps = splitAt(name, '/');
    return !name.empty() && !name.starts_with('/') && name.find('\0') == std::string_view::npos &&
           std::ranges::find(steps, "..") == steps.end();
}

WriteError writeAndFlush(const std::string& path, std::string_view content, Access access) {
    // A file left by a killed process would keep its old permissions.
    ::unlink(path.c_str());
    const Descriptor file(path, O_WRONLY | O_CREAT | O_EXCL,
                          access == Access::ownerOnly ? 0600 : 0666);
    if (!file.isOpen())
        return std::strerror(errno);
    while (!content.empty()) {
        const auto written = ::write(file.number(), content.data(), content.size());
        if (written >= 0)
            content.remove_prefix(static_cast<std::size_t>(written));
        else if (errno != EINTR)
            return std::strerror(errno);
    }
    return ::fsync(file.number()) == 0 ? WriteError() : std::strerror(errno);
}

/// A rename or a removal lasts only once the folder that lists the file is on the disk too.
WriteError flushDirectory(const std::string& directory) {
    const Descriptor folder(directory, O_RDONLY | O_DIRECTORY);
    if (!folder.isOpen() || ::fsync(folder.number()) != 0)
        return std::strerror(errno);
    return {};
}

std::string folderOf(const std::string& path) {
    const fs::path parent = fs::path(path).parent_path();
    return parent.empty() ? "." : parent.string();
}

std::string journalOf(const Files::Changes& changes) {
    std::string entries;
    for (const auto& [name, goes] : changes)
        entries += std::string(goes ? removeEntry : writeEntry) + name + '\n';
    return entries + std::string(closingEntry) + sha256(entries) + '\n';
}

/// A batch changes only files that lie in the documents directory itself, and never removes the
/// copy of a damaged file.
bool isBatchedName(std::string_view name, bool goes) {
    const bool isPrintable = std::ranges::all_of(
        name, [](char c) { return static_cast<unsigned char>(c) >= ' ' && c != '\x7f'; });
    return isPrintable && !name.empty() && !name.starts_with('.') &&
           name.find('/') == std::string_view::npos && name != journalName &&
           !name.ends_with(temporarySuffix) &&
           !(goes && name.find(spareInfix) != std::string_view::npos);
}

/// The changes that a journal lists, or nothing when it is not whole and as the game wrote it.
std::optional<Files::Changes> changesIn(std::string_view journal) {
    const std::size_t closing = journal.rfind(std::string("\n") + std::string(closingEntry));
    const std::string_view entries = journal.substr(0, closing + 1);
    if (closing == std::string_view::npos ||
        journal.substr(closing + 1) != std::string(closingEntry) + sha256(entries) + '\n')
        return std::nullopt;
    Files::Changes changes;
    for (std::string_view line : splitAt(entries.substr(0, entries.size() - 1), '\n')) {
        const bool goes = line.starts_with(removeEntry);
        if (!goes && !line.starts_with(writeEntry))
            return std::nullopt;
        const std::string_view name = line.substr((goes ? removeEntry : writeEntry).size());
        if (!isBatchedName(name, goes) || !changes.emplace(name, goes).second)
            return std::nullopt;
    }
    return changes;
}

/// Memory, where there is a place in it: flushing a file that is thrown away is wasted time.
fs::path scratchRoot() {
    const char* const memory = "/dev/shm";
    return ::access(memory, W_OK) == 0 ? fs::path(memory) : fs::temp_directory_path();
}

} // namespace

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

WriteError writeFile(const std::string& path, std::string_view content, Access access) {
    std::error_code ignored;
    fs::create_directories(fs::path(path).parent_path(), ignored);
    const std::string temporary = path + std::string(temporarySuffix);
    WriteError error = writeAndFlush(temporary, content, access);
    if (!error && ::rename(temporary.c_str(), path.c_str()) != 0)
        error = std::strerror(errno);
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

Files::Files(std::string resources, std::string documents)
    : _resources(std::move(resources)), _documents(std::move(documents)) {}

Files Files::opening(std::string resources, std::string documents, const Diagnostics* diagnostics) {
    Files files(std::move(resources), std::move(documents));
    files._diagnostics = diagnostics;
    files.finishInterruptedBatch();
    return files;
}

Files::Batch::Batch(const Files& files) : _files(files) {
    ++_files._openBatches;
}

Files::Batch::~Batch() {
    if (--_files._openBatches == 0)
        _files.commit();
}

std::string Files::current(std::string_view name) const {
    std::string target = path(Directory::documents, name);
    const auto change = _staged.find(name);
    if (change == _staged.end() || target.empty())
        return target;
    return change->second ? std::string() : target + std::string(temporarySuffix);
}

void Files::commit() const {
    if (_staged.empty())
        return;
    const Changes changes = std::exchange(_staged, {});
    // A single change is whole by its rename alone.
    if (changes.size() == 1)
        return apply(changes);
    const std::string journal = path(Directory::documents, journalName);
    if (const WriteError error = writeFile(journal, journalOf(changes))) {
        // Made one by one, the changes could be cut off halfway; left undone, the old saves stand.
        discard(changes);
        return tell("The saves of this moment were left as they were: " + std::string(journalName) +
                    " cannot be written (" + *error + ")");
    }
    apply(changes);
    ::unlink(journal.c_str());
    [[maybe_unused]] const auto ignored = flushDirectory(_documents);
}

void Files::discard(const Changes& changes) const {
    for (const auto& [name, goes] : changes)
        if (!goes)
            ::unlink((path(Directory::documents, name) + std::string(temporarySuffix)).c_str());
}

void Files::tell(const std::string& trouble) const {
    if (_diagnostics)
        _diagnostics->log(trouble);
    if (_onFailedBatch)
        _onFailedBatch(trouble);
}

void Files::apply(const Changes& changes) const {
    std::set<std::string> folders;
    for (const auto& [name, goes] : changes) {
        const std::string target = path(Directory::documents, name);
        if (target.empty())
            continue;
        if (goes)
            ::unlink(target.c_str());
        else
            ::rename((target + std::string(temporarySuffix)).c_str(), target.c_str());
        folders.insert(folderOf(target));
    }
    for (const std::string& folder : folders)
        [[maybe_unused]] const auto ignored = flushDirectory(folder);
}

void Files::finishInterruptedBatch() const {
    const std::string journal = path(Directory::documents, journalName);
    struct stat found {};
    if (!journal.empty() && ::lstat(journal.c_str(), &found) == 0) {
        // Only a plain file is one that the game wrote; a folder in its place would stop every
        // batch.
        const auto entries = S_ISREG(found.st_mode) ? readFile(journal) : std::nullopt;
        if (const auto changes = entries ? changesIn(*entries) : std::nullopt) {
            apply(*changes);
            ::unlink(journal.c_str());
            [[maybe_unused]] const auto ignored = flushDirectory(_documents);
        } else {
            const std::string spare = spareFor(journalName);
            tell(setAside(journalName)
                     ? "The damaged " + std::string(journalName) + " was kept as " + spare +
                           ", and nothing that it lists was changed"
                     : "The damaged " + std::string(journalName) + " cannot be moved (" +
                           std::strerror(errno) + ")");
        }
    }
    removeTemporaries();
}

void Files::removeTemporaries() const {
    // Whatever temporary file is left belongs to a write that never became a save. What was set
    // aside is kept as it was found.
    std::error_code ignored;
    for (auto entry = fs::recursive_directory_iterator(_documents, ignored);
         entry != fs::recursive_directory_iterator(); entry.increment(ignored)) {
        const std::string name = entry->path().filename().string();
        if (entry->is_directory(ignored) && name.find(spareInfix) != std::string::npos)
            entry.disable_recursion_pending();
        else if (name.ends_with(temporarySuffix) && entry->is_regular_file(ignored))
            fs::remove(entry->path(), ignored);
    }
}

std::string Files::path(Directory directory, std::string_view name) const {
    const std::string& root = directory == Directory::resources ? _resources : _documents;
    if (root.empty() || !staysInside(name))
        return {};
    return root + '/' + std::string(name);
}

bool Files::exists(Directory directory, std::string_view name) const {
    const std::string file =
        directory == Directory::documents ? current(name) : path(directory, name);
    return !file.empty() && ::access(file.c_str(), F_OK) == 0;
}

std::optional<std::string> Files::read(Directory directory, std::string_view name) const {
    const std::string file =
        directory == Directory::documents ? current(name) : path(directory, name);
    return file.empty() ? std::nullopt : readFile(file);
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
        return std::strerror(EINVAL);
    if (_openBatches == 0)
        return writeFile(target, content, access);
    std::error_code ignored;
    fs::create_directories(folderOf(target), ignored);
    const std::string temporary = target + std::string(temporarySuffix);
    if (WriteError error = writeAndFlush(temporary, content, access)) {
        ::unlink(temporary.c_str());
        // The old content stands, as after a failed write outside a batch.
        if (const auto staged = _staged.find(name); staged != _staged.end())
            _staged.erase(staged);
        return error;
    }
    _staged.insert_or_assign(std::string(name), false);
    return {};
}

void Files::remove(std::string_view name) const {
    ++_changes;
    const std::string target = path(Directory::documents, name);
    if (target.empty() || _openBatches == 0) {
        ::unlink(target.c_str());
        return;
    }
    ::unlink((target + std::string(temporarySuffix)).c_str());
    _staged.insert_or_assign(std::string(name), true);
}

bool Files::setAside(std::string_view name) const {
    ++_changes;
    std::string spare = spareFor(name);
    if (::rename(path(Directory::documents, name).c_str(),
                 path(Directory::documents, spare).c_str()) != 0)
        return false;
    _kept.push_back({.name = std::string(name), .copy = std::move(spare)});
    return true;
}

bool Files::keepCopy(std::string_view name) const {
    const auto content = read(Directory::documents, name);
    if (!content)
        return false;
    // A file that is read again before it is next saved is kept once.
    for (int number = 1;; ++number) {
        const std::string spare = spareName(name, number);
        const auto kept = read(Directory::documents, spare);
        if (!kept) {
            if (write(spare, *content))
                return false;
            _kept.push_back({.name = std::string(name), .copy = spare, .isReadInPart = true});
            return true;
        }
        if (kept == content)
            return true;
    }
}

std::string Files::spareFor(std::string_view name) const {
    for (int number = 1;; ++number) {
        std::string spare = spareName(name, number);
        if (!exists(Directory::documents, spare))
            return spare;
    }
}

TemporaryDirectory::TemporaryDirectory() : _path((scratchRoot() / "scratch-XXXXXX").string()) {
    if (!::mkdtemp(_path.data()))
        throw std::system_error(errno, std::generic_category(), "cannot make " + _path);
}

TemporaryDirectory::~TemporaryDirectory() {
    std::error_code ignored;
    fs::remove_all(_path, ignored);
}

} // namespace engine
