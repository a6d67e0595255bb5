#pragma once
// Runs the reference formatter (Mono) for the interop tests: compiles interop/Interop.cs with
// mcs into the build folder once, then writes or checks a folder of streams.
#include <filesystem>
#include <string>

namespace dusk::interop {

struct MonoResult {
    int exitCode = -1;
    std::string output;
};

class MonoPeer {
  public:
    // Compiles the peer when it is missing or older than its source; empty on success, else
    // what went wrong.
    static std::string Prepare();
    static MonoResult Run(const std::string& command, const std::filesystem::path& folder);
    static std::filesystem::path NewFolder(const std::string& name);
};

}  // namespace dusk::interop
