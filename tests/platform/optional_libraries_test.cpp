// The libraries the game opens on first use are installed under the names it opens: a new
// major version of one changes its file name, and the game would run without it.
#include <gtest/gtest.h>

#include "engine/sdl/SharedLibrary.h"
#include "platform/OptionalLibraries.h"

namespace dusk::test {
namespace {

TEST(OptionalLibraries, EveryLibraryOpenedOnFirstUseIsInstalled) {
    using namespace engine;
    using namespace platform;
    for (SharedLibrary* library : {&gSdlLibrary, &gSdlTtfLibrary, &gSdlMixerLibrary, &gRsvgLibrary,
                                   &gCairoLibrary, &gGlibLibrary, &gGobjectLibrary, &gCurlLibrary,
                                   &gNotifyLibrary, &gCryptoLibrary, &gSqliteLibrary})
        EXPECT_TRUE(library->Available()) << library->soname() << ": " << library->Error();
}

}  // namespace
}  // namespace dusk::test
