/*
 * Keeps the running tutorial and the completed flags, and turns them into events and a saved list
 * of positions. Bind resolves the asset names of the JSON into objects; Load matches stored
 * positions against the resulting Tutorials, so that list has to be filled first. StartTutorial
 * sets current and StopTutorial clears it, each before raising its event, and StopTutorial saves
 * afterwards. Two static objects at the end register with the start-up interfaces, through which
 * EnterBattle and the progress state are reached.
 */
#include "liveops/TutorialManager.h"

#include <algorithm>
#include <exception>
#include <stdexcept>

#include "battle/flow/BattleManager.h"
#include "campaign/CampaignManager.h"
#include "core/save/DataManager.h"
#include "core/startup/ITutorialBattle.h"
#include "core/startup/ITutorialState.h"
#include "engine/Log.h"
#include "engine/Resources.h"
#include "engine/Time.h"
#include "inventory/BagObject.h"
#include "inventory/ItemDatabaseObject.h"
#include "inventory/ItemObject.h"
#include "liveops/TutorialAsset.h"
#include "liveops/TutorialInfoCardAsset.h"
#include "platform/Json.h"

namespace dusk {

using tutorial::TutorialAsset;
using tutorial::TutorialSave;

namespace {

// The item of that name in the database, or null (an unnamed item names none).
ItemObject* NamedItem(const TutorialItemName& name) {
    if (name.database.empty() || name.item.empty()) return nullptr;
    ItemObject* item = engine::Resources::Load<ItemDatabaseObject>(name.database).Find(name.item);
    if (!item)
        engine::Log::Error("<color=red>TutorialManager: {} holds no item \"{}\"</color>",
                           name.database, name.item);
    return item;
}

// Until the current kingdom has been built, or more than the limit of game seconds from now.
engine::Routine<> WaitForKingdom() {
    // Reaching the limit is not reported: the caller goes on either way. The clock is game time,
    // so while it stands still the limit comes no closer.
    const double start = engine::Time::time();
    while (CampaignManager::Kingdom().Populating() &&
           engine::Time::time() - start <= TutorialManager::kPopulateWaitSeconds)
        co_await engine::NextFrame();
}

}  // namespace

TutorialManager& TutorialManager::Get() {
    TutorialManager* m = Instance();
    if (!m) throw std::logic_error("no TutorialManager asset in Managers");
    return *m;
}

// Asks Instance, not Get, so the answer without an asset is false instead of an exception.
bool TutorialManager::TutorialInProgress() {
    const TutorialManager* m = Instance();
    return m && m->current;
}

BagObject& TutorialManager::Ensure(const engine::Ref<BagObject>& bag,
                                   const engine::Ref<ItemObject>& item, int itemIndex,
                                   const char* what) {
    BagObject* b = bag.get();
    if (!b) throw std::logic_error(std::string("the TutorialManager has no ") + what + " bag");
    if (b->Exists(itemIndex)) return *b;
    // The definition is needed only when the bag has to be refilled, and it is checked before
    // Clear so that a missing one leaves the bag's contents alone.
    const ItemObject* definition = item.get();
    if (!definition)
        throw std::logic_error(std::string("the TutorialManager has no item for its ") + what +
                               " bag");
    b->Clear();
    b->AddItem(definition->CreateItem(1, 1), 1, false);
    return *b;
}

BagObject& TutorialManager::EnsureTutorialBag() {
    return Ensure(tutorialBag, zombie, 1, "tutorial");
}
BagObject& TutorialManager::EnsureNecroBag() {
    return Ensure(necroBag, necromancer, 0, "necromancer");
}

engine::Routine<> TutorialManager::EnterBattle() {
    engine::Log::Info("<color=green>TutorialManager: entering the tutorial battle</color>");
    co_await WaitForKingdom();
    CampaignManager::Get().SelectKingdomAndDifficulty(0, StageDifficulty::Normal);
    // Waits again in case the selection set off another build; each wait has its own limit, so the
    // two take about 20 game seconds at most.
    co_await WaitForKingdom();
    TutorialManager& m = Get();
    BagObject& team = m.EnsureTutorialBag();
    battle::BattleManager::EnterCampaign(0, &team, &team, &m.EnsureNecroBag(), kFirstBattleScene);
}

void TutorialManager::StartTutorial(TutorialAsset& tutorial) {
    TutorialManager& m = Get();
    if (m.current) return;
    // Set before the event, so a listener that asks TutorialInProgress gets true and one that
    // calls StartTutorial changes nothing.
    m.current = &tutorial;
    m.TutorialStarted.Raise(tutorial);
}

void TutorialManager::StopTutorial() {
    TutorialManager& m = Get();
    // Cleared before the event, so a listener may start the next tutorial from it. Saving comes
    // last and thus includes completed flags that listeners set.
    m.current = nullptr;
    m.TutorialStopped.Raise();
    m.Save();
}

void TutorialManager::Continue() { Get().StepCompleted.Raise(); }

void TutorialManager::Skip() {
    TutorialManager& m = Get();
    TutorialAsset* running = m.current.get();
    if (!running) return;
    // The flag goes up first because StopTutorial writes the save.
    running->completed = true;
    StopTutorial();
}

void TutorialManager::SkipStep() {
    TutorialManager& m = Get();
    if (m.current) m.StepSkipped.Raise();
}

TutorialSave TutorialManager::SaveData() const {
    TutorialSave save;
    // With tutorials 0 and 3 done the list is 0, 3. A null entry is left out yet keeps its
    // position, so those behind it do not shift.
    for (size_t i = 0; i < Tutorials.size(); ++i)
        if (const TutorialAsset* t = Tutorials[i].get(); t && t->completed)
            save.completed.push_back(static_cast<int32_t>(i));
    return save;
}

void TutorialManager::Save() const {
    // Hands over a fresh copy of the flags, so later changes reach the store only with another
    // Save.
    DataManager::Enqueue(StaticKey, platform::Object(std::make_shared<TutorialSave>(SaveData())));
}

void TutorialManager::Load() {
    try {
        const platform::Object record = DataManager::LoadSave(*this);
        std::shared_ptr<TutorialSave> saved = record.Share<TutorialSave>();
        // A record that is there but holds another class ends the load with the flags untouched;
        // no record at all falls through to an empty save, which sets each flag to false.
        if (record && !saved) {
            engine::Log::Error(
                "<color=red>TutorialManager: {} does not hold a TutorialSave; nothing is read "
                "from it</color>",
                StaticKey);
            return;
        }
        if (!saved) saved = std::make_shared<TutorialSave>();
        // Each flag is assigned both ways. With 0 and 3 stored, tutorial 3 becomes true and
        // tutorial 1 false; a stored position past the end of the list matches nothing.
        for (size_t i = 0; i < Tutorials.size(); ++i)
            if (TutorialAsset* t = Tutorials[i].get())
                t->completed = std::find(saved->completed.begin(), saved->completed.end(),
                                         static_cast<int32_t>(i)) != saved->completed.end();
    } catch (const std::exception& e) {
        // A load handler that throws would end the notification for the managers after it.
        engine::Log::Error("<color=red>TutorialManager: the save could not be read: {}</color>",
                           e.what());
    }
}

const std::string* TutorialManager::InfoCardContentPrefabFromAssetType(
    const tutorial::TutorialInfoCardAsset* asset) const {
    if (dynamic_cast<const tutorial::TutorialInfoCardAssetSimpleText*>(asset))
        return &InfoCardContentPrefabSimpleText;
    if (dynamic_cast<const tutorial::TutorialInfoCardAssetTextAndImages*>(asset))
        return &InfoCardContentPrefabTextAndImages;
    return nullptr;
}

// Has to cover the same kinds as InfoCardContentPrefabFromAssetType: the Setup of a message card
// throws when it gets content of another kind. The result points into the asset and lives no
// longer than it does.
const tutorial::InfoCardContent* TutorialManager::InfoCardContentFromAssetType(
    const tutorial::TutorialInfoCardAsset* asset) {
    if (auto* simple = dynamic_cast<const tutorial::TutorialInfoCardAssetSimpleText*>(asset))
        return &simple->content;
    if (auto* images = dynamic_cast<const tutorial::TutorialInfoCardAssetTextAndImages*>(asset))
        return &images->content;
    return nullptr;
}

void TutorialManager::Bind(std::string_view json) {
    TutorialManagerNames n;
    platform::json::Read(json, n);
    // An empty bag name leaves the earlier bag in place, while the two items are overwritten
    // either way and become null when not found.
    if (!n.necroBag.empty()) necroBag = &engine::Resources::Load<BagObject>(n.necroBag);
    if (!n.tutorialBag.empty()) tutorialBag = &engine::Resources::Load<BagObject>(n.tutorialBag);
    zombie = NamedItem(n.zombie);
    necromancer = NamedItem(n.necromancer);
    Tutorials.clear();
    for (const std::string& name : n.Tutorials)
        Tutorials.emplace_back(&engine::Resources::Load<TutorialAsset>(name));
    InfoCardContentPrefabSimpleText = n.InfoCardContentPrefabSimpleText;
    InfoCardContentPrefabTextAndImages = n.InfoCardContentPrefabTextAndImages;
    InfoCardContentPrefabFirstTimeMinionReveal = n.InfoCardContentPrefabFirstTimeMinionReveal;
}

void TutorialManager::OnEnable() {
    ScriptableSingletonManager::OnEnable();
    DataManager::OnLoad.Remove(this, &TutorialManager::Load);  // once only
    DataManager::OnLoad.Add(this, &TutorialManager::Load);
}

void TutorialManager::OnDisable() { DataManager::OnLoad.Remove(this, &TutorialManager::Load); }

// --- the way in the start-up chain sends a new player

namespace {
// Forwards to the static routine; registered when the program starts, so the chain reaches the
// manager's asset through it as it did directly.
class StartupTutorialBattle final : public ITutorialBattle {
  public:
    StartupTutorialBattle() { Register(this); }

    engine::Routine<> EnterBattle() override { return TutorialManager::EnterBattle(); }
};

// Nothing refers to this object by name; its constructor does the work by registering it, and its
// static lifetime keeps the registered pointer valid while the program runs.
StartupTutorialBattle startupTutorialBattle;

// What the offers that open by themselves at start wait for.
class TutorialState final : public ITutorialState {
  public:
    TutorialState() { Register(this); }

    bool FirstCheckPending() const override {
        TutorialManager* m = TutorialManager::Instance();
        return m && m->firstCheckAfterStart;
    }
    bool TutorialInProgress() const override { return TutorialManager::TutorialInProgress(); }
};

TutorialState tutorialState;
}  // namespace

}  // namespace dusk
