#pragma once
// Stand-in for endless mode until it is built: whether the endless popup is to be reopened when
// the main screen starts again (set on entering an endless battle, cleared when the popup opens).
namespace dusk {

class EndlessManager {
  public:
    EndlessManager() = delete;
    static bool& RestoreView();
};

}  // namespace dusk
