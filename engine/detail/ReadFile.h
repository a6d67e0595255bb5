#pragma once
// A whole file read with as few system calls as it takes (open, fstat, one read, close): the
// start reads a few hundred asset files.
#include <filesystem>
#include <optional>
#include <string>

namespace dusk::engine::detail {

// The file's bytes; nothing when it cannot be opened or read (a folder, a missing file).
std::optional<std::string> ReadWholeFile(const std::filesystem::path& path);

}  // namespace dusk::engine::detail
