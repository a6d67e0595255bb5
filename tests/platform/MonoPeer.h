#pragma once
// Runs the reference formatter (Mono) for the interop tests: compiles interop/Interop.cs with
// mcs into the build folder once, then writes or checks a folder of streams.
#include <filesystem>
#include <map>
#include <string>
#include <vector>

namespace dusk::interop {

struct MonoResult {
    int exitCode = -1;
    std::string output;
};

// What the peer's check said of the streams in a folder, by stream name (the file name without
// ".bin"): "OK", or "FAIL" and what it found wrong.
struct MonoVerdicts {
    MonoResult run;
    std::map<std::string, std::string> byName;
    // The verdict on one stream; "no verdict" when the peer said nothing of it.
    std::string Of(const std::string& name) const;
};

class MonoPeer {
  public:
    // Compiles the peer when it is missing or older than its source; empty on success, else
    // what went wrong.
    static std::string Prepare();
    static MonoResult Run(const std::string& command, const std::filesystem::path& folder);
    // Runs the peer's check over every stream in `folder` and collects its verdicts.
    static MonoVerdicts Check(const std::filesystem::path& folder);
    static std::filesystem::path NewFolder(const std::string& name);
};

// The peer's folders of one test, removed when the test's fixture goes.
class MonoFolders {
  public:
    MonoFolders() = default;
    MonoFolders(const MonoFolders&) = delete;
    MonoFolders& operator=(const MonoFolders&) = delete;
    ~MonoFolders() {
        std::error_code ignored;
        for (const auto& f : folders_) std::filesystem::remove_all(f, ignored);
    }
    const std::filesystem::path& New(const std::string& name) {
        return folders_.emplace_back(MonoPeer::NewFolder(name));
    }

  private:
    std::vector<std::filesystem::path> folders_;
};

}  // namespace dusk::interop
