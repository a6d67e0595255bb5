#include "scenes/NotificationBanner.h"

#include <string>
#include <vector>

#include "engine/Scene.h"
#include "engine/SceneObject.h"
#include "engine/console/DebugConsole.h"
#include "engine/tween/Ease.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "liveops/NotificationsManager.h"
#include "ui/DialogLayout.h"
#include "ui/LayoutHelpers.h"
#include "ui/ShowAndHide.h"

namespace dusk {

namespace {

constexpr int kBannerSortingOrder = 1200;  // over the dialogs: it is a message from outside
// Seconds between the notice's own end and the manager's hide, so neither cuts the other short.
constexpr float kBannerShrinkMargin = 0.2f;

std::string NotifyCommand(const std::vector<std::string>& args) {
    if (args.size() != 2) return "notify: reset|income SECONDS";
    int seconds = 0;
    try {
        seconds = std::stoi(args[1]);
    } catch (const std::exception&) {
        return "notify: SECONDS must be a whole number";
    }
    if (!NotificationsManager::IsReady()) return "notify: the notifications are not ready";
    NotificationsManager::DebugScheduleNotification(args[0], seconds);
    return "notify: " + args[0] + " in " + std::to_string(seconds) + " s";
}

engine::ui::Label& AddText(engine::SceneObject& parent, const char* name, engine::Vec2 at,
                           engine::Vec2 size, float textSize) {
    engine::SceneObject& o = LayoutHelpers::Child(parent, name, {0.5f, 0.5f}, at, size);
    engine::ui::Label& label = DialogLayout::AddLabel(o, "", textSize);
    label.alignment = engine::TextAlign::Left;
    return label;
}

}  // namespace

void NotificationBanner::Register() {
    engine::DebugConsole::Register("notify", "notify reset|income SECONDS: a local notification",
                                   NotifyCommand);
}

void NotificationBanner::Build(engine::Scene& scene) {
    engine::SceneObject& canvas =
        LayoutHelpers::AddCanvas(scene.CreateObject("NotificationCanvas"), kBannerSortingOrder);
    engine::ui::RectOf(canvas).Stretch();
    engine::SceneObject& banner =
        LayoutHelpers::Child(canvas, "Banner", {0.5f, 1}, {0, -70}, {510, 120});
    auto& back = banner.AddComponent<engine::ui::Image>();
    back.color = engine::Color::FromBytes(30, 22, 44, 240);
    back.raycastTarget = false;
    auto& manager = scene.CreateObject("NotificationsManager").AddComponent<NotificationsManager>();
    manager.banner = &banner;
    manager.bannerTitle = &AddText(banner, "Title", {0, 30}, {480, 34}, 22);
    manager.bannerBody = &AddText(banner, "Body", {0, -18}, {480, 60}, 17);
    banner.SetActive(false);
    // The notice pops in, stays and shrinks away a little before the manager's own time is up.
    auto& popIn = banner.AddComponent<ShowAndHide>();
    popIn.TweenTime = 0.2f;
    // Swollen it still fits the screen's width: a small swell with no overshoot.
    popIn.TweenScale = {1.05f, 1.05f, 1.05f};
    popIn.TweenEaseTypeUp = engine::Ease::OutQuad;
    popIn.Delay = static_cast<float>(NotificationsManager::kBannerSeconds) - 4 * popIn.TweenTime -
                  kBannerShrinkMargin;
}

}  // namespace dusk
