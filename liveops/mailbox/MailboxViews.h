#pragma once
// The mailbox's views: the popup with the list of mails and the preview of the chosen one, the
// list rows, the reward tiles, the badge with the number of open mails, the button that opens
// the popup and the switch between the filled and the empty look. They read the mailbox of the
// back-end manager and follow its update event.
#include <memory>
#include <string>
#include <vector>

#include "core/types/EquipmentType.h"
#include "engine/Behaviour.h"
#include "engine/Math.h"
#include "engine/Ref.h"
#include "engine/Routine.h"
#include "online/MailboxItem.h"
#include "ui/Popup.h"

namespace dusk::engine {
class SceneObject;
namespace ui {
class Button;
class CanvasGroup;
class Image;
class Label;
}  // namespace ui
}  // namespace dusk::engine

namespace dusk::play_fab {

class PlayFabMailboxService;
class MailboxItemPreviewView;

using MailPtr = std::shared_ptr<MailboxItem>;

// The mailbox of the back-end manager; null without one.
PlayFabMailboxService* Mailbox();

class MailboxItemView : public engine::Behaviour {
  public:
    MailPtr mailItem;

    void Init(MailPtr item);
    virtual void OnInit() = 0;
    // Claims the mail unless one of its rewards cannot be paid now.
    void Claim();
    void Delete();
};

class MailboxListItemView : public MailboxItemView {
  public:
    engine::Ref<engine::ui::Button> _btn;
    engine::Vec2 activeScale{1.1f, 1.1f};
    engine::Ref<engine::SceneObject> bgRect;
    engine::Ref<engine::ui::Label> dateTMP;
    engine::Ref<engine::ui::Image> envelopeIMG;
    std::string openEnvelopeSprite;
    std::string sealedEnvelopeSprite;
    engine::Ref<engine::ui::Label> titleTMP;
    engine::Ref<engine::SceneObject> disabledObj;

    void OnInit() override;
    void OnEnable() override;
    void OnTick() override;
    void Pressed();
};

struct SkinIcon {
    int Id = 0;
    EquipmentType Type = EquipmentType::Head;
    std::string Icon;
};

class MailboxRewardView : public engine::Behaviour {
  public:
    const MailboxItemReward* reward = nullptr;
    engine::Ref<engine::ui::Label> AmountTMP;
    engine::Ref<engine::ui::Image> Icon;
    std::vector<SkinIcon> skins;

    // `claimed` changes nothing.
    void Init(const MailboxItemReward* value, bool claimed);
};

class MailboxItemPreviewView : public MailboxItemView {
  public:
    engine::Ref<engine::ui::Button> claimBTN;
    std::string rewardPrefab;
    engine::Ref<engine::ui::Button> deleteBTN;
    engine::Ref<engine::ui::Label> titleTMP;
    engine::Ref<engine::ui::Label> descriptionTMP;
    engine::Ref<engine::SceneObject> rewardContainer;
    engine::Ref<engine::ui::Label> rewardDeviderTMP;
    engine::Ref<engine::SceneObject> disabledObj;

    void OnInit() override;
    void OnTick() override;
};

class MailboxPopupView : public Popup {
  public:
    static bool& doRefresh();
    engine::Ref<engine::ui::Button> claimAllBtn;
    engine::Ref<engine::ui::Button> deleteAllBtn;
    bool initialized = false;
    engine::Ref<engine::SceneObject> listContainer;
    std::string listItemPrefab;
    engine::Ref<MailboxItemPreviewView> preview;
    static MailPtr& PreviewedItem();

    static MailboxPopupView* Instance();
    static void Preview(MailPtr item);
    static bool IsActive(const MailboxItem& item);

    void OnCreate() override;
    void OnStart() override;
    void OnEnable() override;
    void OnTick() override;
    void OnDisable() override;
    void OnDestroy() override;

  private:
    void OnInboxUpdated();
    engine::Routine<> Fill();
    void ClearList();
    bool subscribed_ = false;
};

class MailboxNotificationsView : public engine::Behaviour {
  public:
    engine::Ref<engine::SceneObject> bounceObject;
    engine::Ref<engine::ui::CanvasGroup> canvasGroup;
    engine::Ref<engine::ui::Label> countTMP;

    void OnCreate() override;
    void OnStart() override;
    void OnTick() override;
    void OnDisable() override;
    bool Bouncing() const { return bouncing_; }

  private:
    engine::Routine<> Bounce();
    bool bouncing_ = false;
};

class MailboxToggleView : public engine::Behaviour {
  public:
    engine::Ref<engine::ui::Button> _btn;
    void OnCreate() override;
    void Pressed();
};

class MailBoxEmptyToggleView : public engine::Behaviour {
  public:
    std::vector<engine::Ref<engine::SceneObject>> hideOnEmpty;
    std::vector<engine::Ref<engine::SceneObject>> showOnEmpty;

    void OnStart() override;
    void OnDestroy() override;
    void Apply();

  private:
    engine::Routine<> WaitForService();
    bool subscribed_ = false;
};

}  // namespace dusk::play_fab
