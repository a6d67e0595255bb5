#pragma once
// The platform's libraries the game opens on first use (see engine/sdl/SharedLibrary.h).
#include "engine/sdl/SharedLibrary.h"

namespace dusk::platform {

extern engine::SharedLibrary gCurlLibrary, gNotifyLibrary, gCryptoLibrary, gSqliteLibrary;

}  // namespace dusk::platform
