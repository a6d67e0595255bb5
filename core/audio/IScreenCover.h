#pragma once
// Whether a full-screen page covers the battlefield, for the sounds of the game world. The
// interface registers the one cover; without one nothing ever covers the field.

namespace dusk {

class IScreenCover {
  public:
    virtual ~IScreenCover() = default;
    virtual bool IsFullscreen() = 0;

    // The registered cover; null when none is.
    static IScreenCover* Registered();
    static void Register(IScreenCover* cover);
};

}  // namespace dusk
