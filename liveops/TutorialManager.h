#pragma once
// The tutorial's one owner: every tutorial of the game in its fixed order with which are done,
// the one that runs (at most one at a time), the lists told when a tutorial starts or stops
// and when its step is completed or skipped, the tiny bags of the scripted first battles, the
// way from start-up into the first of them, and the info cards' content templates.
//
// A tutorial's position in `Tutorials` is its identity in "tutorial2.save": the list only
// ever grows at its end. The completed flags are read when the saves have loaded and written
// whenever a tutorial stops.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/save/IDataProvider.h"
#include "core/save/SaveProviders.h"
#include "core/save/ScriptableSingletonManager.h"
#include "engine/Event.h"
#include "engine/Ref.h"
#include "engine/Routine.h"
#include "liveops/TutorialSave.h"
#include "platform/Record.h"

namespace dusk {

class BagObject;
class ItemObject;

namespace tutorial {
struct InfoCardContent;
class TutorialAsset;
class TutorialInfoCardAsset;
}  // namespace tutorial

// The manager asset's JSON: bags and tutorials by asset name, the two items by their database
// and entry name, the content templates by prefab name.
struct TutorialItemName {
    std::string database;
    std::string item;
};
DUSK_RECORD(TutorialItemName, "TutorialItemName", (), (database, item))

struct TutorialManagerNames {
    std::string necroBag;
    std::string tutorialBag;
    TutorialItemName zombie;
    TutorialItemName necromancer;
    std::vector<std::string> Tutorials;
    std::string InfoCardContentPrefabSimpleText;
    std::string InfoCardContentPrefabTextAndImages;
    std::string InfoCardContentPrefabFirstTimeMinionReveal;
};
DUSK_RECORD(TutorialManagerNames, "TutorialManagerNames", (),
            (necroBag, tutorialBag, zombie, necromancer, Tutorials, InfoCardContentPrefabSimpleText,
             InfoCardContentPrefabTextAndImages, InfoCardContentPrefabFirstTimeMinionReveal))

class TutorialManager : public ScriptableSingletonManager<TutorialManager>, public IDataProvider {
  public:
    static constexpr const char* StaticKey = "tutorial2.save";
    // Each wait of the way into the first battle ends after this many game seconds at most.
    static constexpr double kPopulateWaitSeconds = 10;
    static constexpr int kFirstBattleScene = 5;

    engine::Ref<BagObject> necroBag;
    engine::Ref<BagObject> tutorialBag;
    engine::Ref<ItemObject> zombie;
    engine::Ref<ItemObject> necromancer;
    engine::Event<tutorial::TutorialAsset&> TutorialStarted;
    engine::Event<> TutorialStopped;
    engine::Event<> StepCompleted;
    engine::Event<> StepSkipped;
    std::vector<engine::Ref<tutorial::TutorialAsset>> Tutorials;
    engine::Ref<tutorial::TutorialAsset> current;
    bool firstCheckAfterStart = false;
    std::string InfoCardContentPrefabSimpleText;
    std::string InfoCardContentPrefabTextAndImages;
    std::string InfoCardContentPrefabFirstTimeMinionReveal;

    // The asset; std::logic_error when there is none.
    static TutorialManager& Get();

    static bool TutorialInProgress();
    static BagObject& TutorialBag() { return Get().EnsureTutorialBag(); }
    static BagObject& NecroBag() { return Get().EnsureNecroBag(); }
    // A bag without an item of index 1 (0 for the necromancer's) is emptied and given one
    // rank-1, level-1 item of `zombie` (`necromancer`); a bag holding one is left as it is.
    // std::logic_error when the asset names no such bag or item.
    BagObject& EnsureTutorialBag();
    BagObject& EnsureNecroBag();

    // The way from start-up into the first tutorial battle: waits (at most 10 game seconds)
    // for the current kingdom to be built, selects the first kingdom on Normal, waits again,
    // then enters stage 0 in scene 5 with the tutorial bags. Runs on an object kept across
    // scene loads.
    static engine::Routine<> EnterBattle();

    // With none running: makes it current and raises TutorialStarted; with one running:
    // nothing.
    static void StartTutorial(tutorial::TutorialAsset& tutorial);
    // Clears the current tutorial, raises TutorialStopped and saves (also with none running).
    static void StopTutorial();
    // Raises StepCompleted, also with none running.
    static void Continue();
    // The current tutorial is completed and stopped; nothing with none running.
    static void Skip();
    // Raises StepSkipped with a tutorial running; nothing otherwise.
    static void SkipStep();

    void Save() const;
    // The save store's load handler: each tutorial's completed flag from the stored list (a
    // missing record: none done). A record of another class is logged and read as none; the
    // handler never throws, so the managers after it still load.
    void Load();
    tutorial::TutorialSave SaveData() const;
    std::string Key() const override { return StaticKey; }

    // The content template (a prefab name) of a simple-text or text-and-images card; null for
    // any other card or none.
    const std::string* InfoCardContentPrefabFromAssetType(
        const tutorial::TutorialInfoCardAsset* asset) const;
    static const tutorial::InfoCardContent* InfoCardContentFromAssetType(
        const tutorial::TutorialInfoCardAsset* asset);

    void Bind(std::string_view json) override;
    void OnEnable() override;
    void OnDisable() override;

  private:
    BagObject& Ensure(const engine::Ref<BagObject>& bag, const engine::Ref<ItemObject>& item,
                      int itemIndex, const char* what);
};
DUSK_SAVE_PROVIDER(TutorialManager, tutorial::TutorialSave)

}  // namespace dusk
