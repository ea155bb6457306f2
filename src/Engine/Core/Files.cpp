#include "Engine/Core/Files.hpp"

#include "Engine/Core/Strings.hpp"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cstring>
#include <filesystem>

namespace engine {
namespace {

namespace fs = std::filesystem;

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
    const std::string temporary = path + ".tmp";
    WriteError error = writeAndFlush(temporary, content, access);
    if (!error && ::rename(temporary.c_str(), path.c_str()) != 0)
        error = std::strerror(errno);
    if (error)
        ::unlink(temporary.c_str());
    return error;
}

std::string programDirectory() {
    std::error_code error;
    const auto program = fs::read_symlink("/proc/self/exe", error);
    return error ? "." : program.parent_path().string();
}

Files::Files(std::string resources, std::string documents)
    : _resources(std::move(resources)), _documents(std::move(documents)) {}

std::string Files::path(Directory directory, std::string_view name) const {
    const std::string& root = directory == Directory::resources ? _resources : _documents;
    if (root.empty() || !staysInside(name))
        return {};
    return root + '/' + std::string(name);
}

bool Files::exists(Directory directory, std::string_view name) const {
    return ::access(path(directory, name).c_str(), F_OK) == 0;
}

std::optional<std::string> Files::read(Directory directory, std::string_view name) const {
    return readFile(path(directory, name));
}

std::vector<std::string> Files::list(Directory directory, std::string_view folder) const {
    std::vector<std::string> names;
    std::error_code ignored;
    for (const auto& entry : fs::directory_iterator(path(directory, folder), ignored))
        if (entry.is_regular_file(ignored))
            names.push_back(entry.path().filename().string());
    std::ranges::sort(names);
    return names;
}

WriteError Files::write(std::string_view name, std::string_view content, Access access) const {
    const std::string target = path(Directory::documents, name);
    return target.empty() ? std::strerror(EINVAL) : writeFile(target, content, access);
}

void Files::remove(std::string_view name) const {
    ::unlink(path(Directory::documents, name).c_str());
}

bool Files::setAside(std::string_view name) const {
    for (int number = 1;; ++number) {
        const std::string spare = std::string(name) + ".damaged-" + std::to_string(number);
        if (!exists(Directory::documents, spare))
            return ::rename(path(Directory::documents, name).c_str(),
                            path(Directory::documents, spare).c_str()) == 0;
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
