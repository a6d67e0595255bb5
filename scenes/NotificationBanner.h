#pragma once
// The local notifications in the main scene: their manager, and the banner at the top of the
// window that shows a due notification when the desktop has no notification service. The
// console command "notify reset|income SECONDS" schedules one.
namespace dusk::engine {
class Scene;
}

namespace dusk {

class NotificationBanner {
  public:
    static void Register();
    static void Build(engine::Scene& scene);
};

}  // namespace dusk
