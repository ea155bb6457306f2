/// A saved game described by how it differs from a new one; tools/drive/README.md has the keys.
#pragma once

#include "drive/Session.hpp"

namespace orbivane::drive {

/// Replaces all documents by that game, and launches anew.
void loadPreparedSave(Session& session, const std::string& file);

/// Deletes all documents, and launches anew.
void wipeDocuments(Session& session);

} // namespace orbivane::drive
