/*
 * Carries one reward from its drop to the player. Setup stores the reward, starts the glide and
 * schedules the hint; OnStart moves the tap canvas to the screen layer, and OnLateTick keeps it
 * over the loot. The first tap goes through OnOpenClick to Open, which grants the reward, hides
 * the canvas and schedules Destroy. From OnStart on, the canvas is no longer a child of the loot,
 * so OnDestroy has to remove it separately.
 */
#include "battle/components/BattleLootController.h"

#include "battle/components/LootableEnemiesManager.h"

#include <exception>

#include "battle/units/BattleEnemyController.h"
#include "core/audio/AudioManager.h"
#include "economy/IncomeSystem.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/SceneObject.h"
#include "engine/anim/Animator.h"
#include "engine/fx/Camera.h"
#include "engine/fx/SpriteRenderer.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "inventory/BagSlot.h"
#include "inventory/InventoryManager.h"
#include "inventory/InventoryPooledData.h"
#include "inventory/Item.h"
#include "inventory/MinionCardObject.h"
#include "inventory/RewardHelper.h"
#include "inventory/RewardMinionCardPooledView.h"
#include "platform/Preferences.h"
#include "ui/StyleGuide.h"

namespace dusk::battle {

void BattleLootController::OnCreate() {
    if (engine::ui::Button* b = button.get())
        b->onClick.Add(this, &BattleLootController::OnOpenClick);
}

void BattleLootController::OnStart() {
    engine::ui::Canvas* tap = canvas.get();
    engine::ui::Canvas* screen = *BattleEnemyController::ScreenCanvasBase
                                     ? (*BattleEnemyController::ScreenCanvasBase)()
                                     : nullptr;
    // The scene's own layer comes first, then the screen canvas. With neither, the tap canvas
    // stays where it is and screenTap_ stays empty, which turns the following and the clean-up
    // below into no-ops.
    engine::SceneObject* layer = ScreenLayer->get();
    if (!layer && screen) layer = &screen->object();
    if (!tap || !layer) return;
    engine::SceneObject& moved = tap->object();
    moved.SetParent(layer, false);
    moved.transform().SetLocalScale({1, 1, 1});
    engine::ui::RectTransform& rect = engine::ui::RectOf(moved);
    // Both anchors sit at the parent's zero corner so that the screen point from the camera can be
    // used as the anchored position in OnLateTick.
    rect.anchorMin = rect.anchorMax = {0, 0};
    screenTap_ = &moved;
    // Places the canvas at once instead of leaving it at its old offset until the next late tick.
    OnLateTick();
}

void BattleLootController::OnLateTick() {
    engine::SceneObject* tap = screenTap_.get();
    const engine::Camera* camera = engine::Camera::main();
    if (!tap || !camera) return;
    const engine::Vec3 p = camera->WorldToScreenPoint(transform().position());
    engine::ui::RectOf(*tap).SetAnchoredPosition({p.x, p.y});
}

void BattleLootController::OnDestroy() {
    // The canvas hangs under the screen layer and would outlive the loot without this.
    if (engine::SceneObject* tap = screenTap_.get()) engine::Engine::Destroy(*tap);
}

void BattleLootController::Setup(const RewardConfig& value, engine::Vec3 restingPoint) {
    reward = value;
    endSpawnPosition = restingPoint;
    SetupCurrencyIcons();
    engine::Tweens::MoveTo(object(), restingPoint, kGlideSeconds);
    // The hint is due half a second after the one-second glide has ended.
    StartRoutine(Later(kHintDelay, &BattleLootController::ShowTutorialHand));
}

void BattleLootController::SetupCurrencyIcons() {
    if (reward.type != RewardType::Currency) return;
    for (size_t i = 0; i < rewardCurrencyHolders.size(); ++i) {
        // One holder per unit of the amount: 3 with five holders shows indexes 0 to 2 and hides 3
        // and 4. A larger amount than there are holders shows them all.
        const bool shown = static_cast<int64_t>(i) < reward.amount;
        if (engine::SceneObject* holder = rewardCurrencyHolders[i].get()) holder->SetActive(shown);
        // The icon list may be shorter than the holder list; holders beyond it keep the sprite
        // they have.
        if (!shown || i >= rewardCurrencyIcons.size()) continue;
        if (engine::SpriteRenderer* icon = rewardCurrencyIcons[i].get())
            icon->sprite = StyleGuide::CurrencySprite(reward.currencyType);
    }
}

// Waits, then calls the given member on this object; the hint and the removal share it.
engine::Routine<> BattleLootController::Later(float seconds, void (BattleLootController::*call)()) {
    co_await engine::Seconds(seconds);
    (this->*call)();
}

void BattleLootController::ShowTutorialHand() {
    // Looks the key up when the delay ends, not when it starts: a tap after 1 s has already stored
    // the key, so the hand stays hidden at 1.5 s.
    if (engine::SceneObject* hand = tutorialHand.get())
        hand->SetActive(!platform::Preferences::Has(kTutorialSeenKey));
}

void BattleLootController::OnOpenClick() {
    // Keeps a second tap from granting the reward twice, as the loot stays in the scene for a
    // while after opening.
    if (opened_) return;
    opened_ = true;
    if (!platform::Preferences::Has(kTutorialSeenKey))
        platform::Preferences::SetInt(kTutorialSeenKey, 1);
    Open();
}

void BattleLootController::Open() {
    // A reward that is neither a currency nor a minion card grants nothing here, but still plays
    // the sound and removes the loot.
    if (reward.type == RewardType::Currency) {
        if (engine::Animator* a = animator.get()) a->SetTrigger("currencyOpen");
        LootableEnemiesManager::GiveUserCurrency(reward);
    } else if (reward.type == RewardType::Item && reward.itemType == ItemType::MinionCard) {
        if (engine::Animator* a = animator.get()) a->SetTrigger("minionCardOpen");
        // The card type is drawn now, at the opening; until then only the rarity is fixed.
        const GeneratorType type = RandomGeneratorTypeFromRarity(rarity);
        minionCardData = GrantCard(type);
        if (!minionCardData)
            engine::Log::Error("Loot: the card grant of {} gave no card; none is shown",
                               static_cast<int>(type));
        else if (RewardMinionCardPooledView* card = rewardMinionCard.get()) {
            // The card view takes pooled bag data, so the card is wrapped in a slot of its own
            // with a count of 1.
            card->SetData(std::make_shared<InventoryPooledData>(
                std::make_shared<BagSlot>("", minionCardData, 1)));
            card->object().SetActive(true);
        }
    }
    if (AudioManager* audio = AudioManager::Instance()) audio->PlayWaveClearSFX();
    if (engine::ui::Canvas* c = canvas.get()) c->object().SetActive(false);
    StartRoutine(Later(kDestroyDelay, &BattleLootController::Destroy));
}

std::shared_ptr<Item> BattleLootController::GrantCard(GeneratorType type) {
    try {
        // With an inventory present the card goes straight into it, and the item returned is the
        // one to show.
        if (InventoryManager::Instance()) return InventoryManager::AddCardAndReturnItem(type, 1, 1);
        // The battle holds no inventory: the card waits in the temporary pile and reaches the
        // cards bag at home. Shown from its definition meanwhile.
        RewardHelper* helper = RewardHelper::Instance();
        const ItemDatabaseObject* cards = helper ? helper->cardsDatabase.get() : nullptr;
        IncomeSystem* income = IncomeSystem::Instance();
        // Without loaded income data the temporary pile can't be used, so nothing is granted and
        // the caller gets null.
        if (!cards || !income || !income->Loaded()) return nullptr;
        for (const auto& entry : cards->Items) {
            const auto* card = dynamic_cast<const MinionCardObject*>(entry.get());
            // The pile is touched after a matching definition is found, so a type without one adds
            // no card that could not be shown.
            if (!card || card->GeneratorType != type) continue;
            income->AddTempCard(type);
            return card->CreateItem(1, 1);
        }
    } catch (const std::exception& e) {
        // A failed grant ends as a log line and a null result, so Open still goes on to hide the
        // canvas and schedule the removal.
        engine::Log::Error("Loot: {}", e.what());
    }
    return nullptr;
}

void BattleLootController::Destroy() {
    // Stops the tweens first, so that none goes on moving an object that is being destroyed.
    engine::Tweens::CancelAll(object());
    engine::Engine::Destroy(object());
}

GeneratorType BattleLootController::RandomGeneratorTypeFromRarity(int32_t rarity) {
    if (rarity == 0) return static_cast<GeneratorType>(engine::Random::Range(0, 6));
    int drawn = 0;
    // Draws again until the value is neither excluded kind, which leaves the other kinds equally
    // likely.
    do {
        drawn = engine::Random::Range(0, 24);
    } while (drawn == static_cast<int>(GeneratorType::None) ||
             drawn == static_cast<int>(GeneratorType::BattleNecromancer));
    return static_cast<GeneratorType>(drawn);
}

}  // namespace dusk::battle
