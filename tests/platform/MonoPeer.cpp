#include "MonoPeer.h"

#include <unistd.h>

#include <array>
#include <cstdio>
#include <sstream>

#include <fmt/format.h>

namespace dusk::interop {

namespace fs = std::filesystem;

namespace {
fs::path BuildFolder() {
    return fs::read_symlink("/proc/self/exe").parent_path() / "interop";
}
fs::path Source() {
    return fs::path(DUSK_SOURCE_DIR) / "tests/platform/interop/Interop.cs";
}
fs::path Peer() {
    return BuildFolder() / "Assembly-CSharp.exe";
}

MonoResult Shell(const std::string& command) {
    MonoResult r;
    FILE* p = popen((command + " 2>&1").c_str(), "r");
    if (!p) return r;
    std::array<char, 4096> buf;
    size_t n;
    while ((n = fread(buf.data(), 1, buf.size(), p)) > 0) r.output.append(buf.data(), n);
    int status = pclose(p);
    r.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return r;
}
}  // namespace

std::string MonoPeer::Prepare() {
    std::error_code ec;
    fs::create_directories(BuildFolder(), ec);
    if (fs::exists(Peer(), ec) &&
        fs::last_write_time(Peer(), ec) >= fs::last_write_time(Source(), ec))
        return "";
    // Test processes run side by side: each compiles in a folder of its own (the file name is
    // the library name the streams carry), then one atomic rename puts it in place.
    fs::path own = BuildFolder() / fmt::format("build-{}", ::getpid());
    fs::create_directories(own, ec);
    fs::path tmp = own / Peer().filename();
    MonoResult r =
        Shell(fmt::format("mcs -nologo -out:'{}' '{}'", tmp.string(), Source().string()));
    if (r.exitCode != 0) return "mcs failed (install mono-mcs): " + r.output;
    fs::rename(tmp, Peer(), ec);
    fs::remove_all(own);
    if (ec) return "cannot place the peer: " + ec.message();
    return "";
}

MonoResult MonoPeer::Run(const std::string& command, const fs::path& folder) {
    return Shell(fmt::format("mono '{}' {} '{}'", Peer().string(), command, folder.string()));
}

MonoVerdicts MonoPeer::Check(const fs::path& folder) {
    MonoVerdicts v{Run("check", folder), {}};
    std::istringstream lines(v.run.output);
    for (std::string line; std::getline(lines, line);) {
        const auto space = line.find(' ');
        if (space != std::string::npos) v.byName[line.substr(0, space)] = line.substr(space + 1);
    }
    return v;
}

std::string MonoVerdicts::Of(const std::string& name) const {
    auto it = byName.find(name);
    return it == byName.end() ? "no verdict" : it->second;
}

fs::path MonoPeer::NewFolder(const std::string& name) {
    fs::path f = BuildFolder() / fmt::format("{}-{}", name, ::getpid());
    fs::remove_all(f);
    fs::create_directories(f);
    return f;
}

}  // namespace dusk::interop
