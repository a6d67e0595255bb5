#include "engine/render/Screen.h"

#include <optional>

#include "engine/Reset.h"
#include "engine/fx/Camera.h"

namespace dusk::engine {
namespace {
// The size itself is the cameras' (one screen for the world and the UI).
std::optional<Rect>& Safe() {
    static ProcessValue<std::optional<Rect>> safe;
    return *safe;
}
}  // namespace

int Screen::width() { return Camera::screenWidth(); }
int Screen::height() { return Camera::screenHeight(); }
void Screen::SetSize(int w, int h) { Camera::SetScreenSize(w, h); }
Rect Screen::safeArea() {
    return Safe() ? *Safe() : Rect(0, 0, static_cast<float>(width()), static_cast<float>(height()));
}
void Screen::SetSafeArea(Rect area) { Safe() = area; }

}  // namespace dusk::engine
