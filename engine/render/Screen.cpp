#include "engine/render/Screen.h"

#include <optional>

#include "engine/Reset.h"

namespace dusk::engine {
namespace {
struct ScreenState {
    int width = 540, height = 960;
    std::optional<Rect> safe;
};
ScreenState& S() {
    static ScreenState s;
    static const bool registered = OnProcessReset([] { s = ScreenState{}; });
    (void)registered;
    return s;
}
}  // namespace

int Screen::width() {
    return S().width;
}
int Screen::height() {
    return S().height;
}
void Screen::SetSize(int w, int h) {
    S().width = std::max(1, w);
    S().height = std::max(1, h);
}
Rect Screen::safeArea() {
    auto& s = S();
    return s.safe ? *s.safe : Rect(0, 0, static_cast<float>(s.width), static_cast<float>(s.height));
}
void Screen::SetSafeArea(Rect area) {
    S().safe = area;
}

}  // namespace dusk::engine
