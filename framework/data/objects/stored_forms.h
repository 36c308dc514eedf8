#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include "framework/prelude.h"
#include "platform/reflection/type.h"

/// Where and how the JSON of a stored data class is kept. Both forms go by the full name of the class.
namespace KDX::StoredForms {

/// In the preference store: the Base64 of an envelope.
void WriteEntry(const Type& type, const std::string& json);
bool HasEntry(const Type& type);
/// None for an entry that is no envelope. Throws for one that is not Base64.
std::optional<std::string> ReadEntry(const Type& type);

/// In the data folder: the plain text.
std::filesystem::path ExportPath(const Type& type);
/// A failure is logged.
void WriteExport(const Type& type, const std::string& json);

}  // namespace KDX::StoredForms
