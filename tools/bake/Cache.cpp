#include "bake/Cache.hpp"

#include "Engine/Core/Cipher.hpp"

#include <fmt/format.h>

#include <cstdlib>
#include <optional>

namespace bake {
namespace {

/// Raise this whenever a change to the bake makes the same recipe yield other products.
constexpr int recipeVersion = 1;

// An entry is one line with the sizes of its products, and then the products themselves.
std::string pack(const Products& products) {
    std::string entry;
    for (const std::string& product : products)
        entry += fmt::format("{} ", product.size());
    entry += '\n';
    for (const std::string& product : products)
        entry += product;
    return entry;
}

std::optional<Products> unpack(const std::string& entry) {
    const std::size_t headerEnd = entry.find('\n');
    if (headerEnd == std::string::npos)
        return std::nullopt;
    Products products;
    std::size_t position = headerEnd + 1;
    for (const std::string& word : words(entry.substr(0, headerEnd))) {
        const std::size_t size = std::strtoull(word.c_str(), nullptr, 10);
        if (size > entry.size() - position)
            return std::nullopt;
        products.push_back(entry.substr(position, size));
        position += size;
    }
    if (position != entry.size() || products.empty())
        return std::nullopt;
    return products;
}

} // namespace

Path Cache::defaultFolder() {
    if (const char* folder = std::getenv("XDG_CACHE_HOME"); folder && *folder)
        return Path(folder) / "orbivane/bake";
    if (const char* home = std::getenv("HOME"); home && *home)
        return Path(home) / ".cache/orbivane/bake";
    return {};
}

std::string Cache::keyOf(std::string_view recipe) {
    return engine::sha256(fmt::format("{}\n{}", recipeVersion, recipe));
}

Products Cache::fetch(const std::string& key, const std::function<Products()>& make) const {
    if (_folder.empty())
        return make();
    const Path file = _folder / key.substr(0, 2) / key.substr(2);
    if (std::error_code ignored; std::filesystem::exists(file, ignored)) {
        if (auto products = unpack(readFile(file)))
            return std::move(*products);
    }
    Products products = make();
    try {
        writeFile(file, pack(products));
    } catch (const std::runtime_error&) {
        // A cache that cannot be written only costs time.
    }
    return products;
}

} // namespace bake
