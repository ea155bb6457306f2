/// Whole files in the read-only resource directory and the player's documents directory.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

enum class Directory { resources, documents };

/// Who may read a file that the game writes.
enum class Access { normal, ownerOnly };

/// The system's message when a write fails; empty when it succeeds.
using WriteError = std::optional<std::string>;

/// Names are relative, with "/" between folders. One that would leave its directory names no file.
class Files {
public:
    Files(std::string resources, std::string documents);

    /// The full path, or an empty text for a name that would leave the directory.
    std::string path(Directory directory, std::string_view name) const;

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

private:
    std::string _resources;
    std::string _documents;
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
