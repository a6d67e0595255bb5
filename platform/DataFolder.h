#pragma once
// The persistent data folder: `--data-dir` when given, else $XDG_DATA_HOME/duskbinder, else
// ~/.local/share/duskbinder. Whole files are written atomically (a temporary file in the same
// folder, flushed to disk, renamed over the old one, the folder flushed), so a crash leaves
// either the old file or the new one, never half of one.
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace dusk::platform {

class DataFolder {
  public:
    // The folder (not created here).
    static std::filesystem::path Root();
    // `relative` below the root ("Saves/idle.save"); throws std::invalid_argument for an
    // absolute path or one that climbs out with "..".
    static std::filesystem::path PathOf(std::string_view relative);
};

inline constexpr size_t kMaxFileBytes = 64u << 20;

// Creates missing parent folders. Throws std::system_error naming the file on failure; the
// previous file is then untouched. With `previous` set, the file being replaced stays there
// (a second name of the same file, so nothing more is written).
void WriteFileAtomically(const std::filesystem::path& path, std::span<const uint8_t> bytes,
                         const std::filesystem::path& previous = {});
void WriteFileAtomically(const std::filesystem::path& path, std::string_view text);
// Renames `from` over `path` in the same folder, keeping the replaced file as `previous` as
// WriteFileAtomically does, then flushes the folder. Throws std::system_error on failure.
void ReplaceFile(const std::filesystem::path& from, const std::filesystem::path& path,
                 const std::filesystem::path& previous = {});
// Flushes a folder's entries (renames, removals) to disk; throws std::system_error.
void SyncFolder(const std::filesystem::path& folder);
// Whether whole-file writes and SyncFolder wait until the disk holds the data (on unless
// turned off). A process whose data folder is removed when it ends (the stage simulator) turns
// it off: its writes stay whole and atomic, only the waits on the disk go.
void SetWaitForDisk(bool wait);
// Moves an unreadable file out of the way as "<name>.unreadable" (replacing an older one), so
// the next write cannot overwrite what may still be recovered. The new path, or empty when
// there was no file or it could not be moved.
std::filesystem::path MoveAside(const std::filesystem::path& path);
// Removes what interrupted atomic writes left in `folder`: temporary files
// (".<name>.<pid>.<n>.tmp") of processes that no longer run. The number removed; a folder that
// cannot be read removes nothing.
size_t RemoveStaleTemporaries(const std::filesystem::path& folder);
// The whole file; throws std::system_error when it cannot be read and FormatError when it is
// larger than `maxBytes`.
std::vector<uint8_t> ReadFileBytes(const std::filesystem::path& path,
                                   size_t maxBytes = kMaxFileBytes);

}  // namespace dusk::platform
