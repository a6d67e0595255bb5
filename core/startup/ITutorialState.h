#pragma once
// What the screens that open by themselves at start ask of the tutorial: whether it has made
// its first check since the start, and whether one is running. The tutorial registers the one
// entry when the program starts; without it there is no tutorial to wait for.
namespace dusk {

class ITutorialState {
  public:
    virtual ~ITutorialState() = default;
    // The tutorial has not yet looked, since the start, whether one should run.
    virtual bool FirstCheckPending() const = 0;
    virtual bool TutorialInProgress() const = 0;

    // The registered entry; null when none is.
    static ITutorialState* Registered();
    static void Register(ITutorialState* entry);
};

}  // namespace dusk
