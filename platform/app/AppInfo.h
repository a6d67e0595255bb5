#pragma once
// Facts about the installed application that the platform reports: its version text and
// identifier, the store page it is sold on, and whether this is a development build.
#include <optional>
#include <string>
#include <string_view>

namespace dusk::platform {

struct AppInfo {
    // The store's details address; the page of an application adds "?id=<identifier>".
    static constexpr const char* kStoreDetailsAddress = "https://store.quillmoss.com/details";

    // The version text of the build, a decimal number such as "1.27".
    static const std::string& Version();
    // Runs as another version (tests of version checks); a process reset restores the build's.
    static void SetVersion(std::string version);
    static std::string_view Identifier();
    // Development builds keep assertions and debug tools (every build without NDEBUG).
    static bool IsDevelopmentBuild();
    // Runs as a development build or as a release (the road tests' game, and tests of either);
    // a process reset restores the build's own.
    static void SetDevelopmentBuild(bool development);

    // A version text read as a number the way every culture writes it ("1.27"): digits with an
    // optional fraction after a point, spaces around allowed; none for anything else.
    static std::optional<double> ParseVersion(std::string_view text);
};

}  // namespace dusk::platform
