#pragma once
// Runs the reference formatter (Mono) for the interop tests: compiles interop/Interop.cs with
// mcs into the build folder once, then writes or checks a folder of streams.
#include <filesystem>
#include <map>
#include <string>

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

}  // namespace dusk::interop
