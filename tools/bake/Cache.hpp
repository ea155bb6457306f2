/// Finished work, filed under the digest of what it was made from and shared by all checkouts.
#pragma once

#include "bake/Files.hpp"

#include <functional>

namespace bake {

/// The files that one piece of work yields.
using Products = std::vector<std::string>;

class Cache {
public:
    /// An empty path gives a cache that keeps nothing.
    explicit Cache(Path folder) : _folder(std::move(folder)) {}

    /// "orbivane/bake" in the user's cache directory.
    static Path defaultFolder();

    /// The key of a recipe: a text that holds everything on which the products depend.
    static std::string keyOf(std::string_view recipe);

    /// What is filed under `key`; `make` is called, and its answer filed, when nothing is.
    Products fetch(const std::string& key, const std::function<Products()>& make) const;

private:
    Path _folder;
};

} // namespace bake
