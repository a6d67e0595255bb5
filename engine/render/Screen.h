#pragma once
// The logical screen the UI is laid out on (540 x 960 unless a display says otherwise). Screen
// points have their origin at the lower-left corner and y grows upwards.
#include "engine/render/Rect.h"

namespace dusk::engine {

class Screen {
  public:
    static int width();
    static int height();
    static void SetSize(int width, int height);
    // The part of the screen clear of notches and rounded corners (the whole screen by default).
    static Rect safeArea();
    static void SetSafeArea(Rect area);
    // Converts between screen points and image pixels (origin top-left, y down).
    static Vec2 FromPixel(Vec2 pixel) { return {pixel.x, static_cast<float>(height()) - pixel.y}; }
    static Vec2 ToPixel(Vec2 point) { return {point.x, static_cast<float>(height()) - point.y}; }
};

}  // namespace dusk::engine
