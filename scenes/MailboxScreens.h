#pragma once
// The mailbox on the home screen: its button with the badge of open mails under the quests'
// entry on the campaign page, and its popup with the list of mails and the preview of the chosen
// one.
namespace dusk::engine {
class SceneObject;
}

namespace dusk {

class MailboxScreens {
  public:
    static constexpr const char* kListItemPrefab = "MailboxListItem";
    static constexpr const char* kRewardPrefab = "MailboxReward";

    // The row and reward templates.
    static void Register();
    // The popup under `popups` and the button on `campaignPage`.
    static void Build(engine::SceneObject& popups, engine::SceneObject& campaignPage);
};

}  // namespace dusk
