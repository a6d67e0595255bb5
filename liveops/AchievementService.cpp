/*
 * Builds the achievement groups from the configuration and the stored progress, and measures for
 * them what the game has reached. Load must run first: it sets the save, drops the old groups and
 * adds the progress entries that SetCollectedIndex relies on. The groups call back for their
 * standing, index and rarity cap, and their OnUpdated clears the summed count kept here. Bags or
 * base values that are not set read as zero, locked or Common.
 */
#include "liveops/AchievementService.h"

#include <algorithm>
#include <stdexcept>

#include <boost/describe/enum_to_string.hpp>

#include "campaign/CampaignManager.h"
#include "campaign/kingdoms/Kingdom.h"
#include "core/save/DataManager.h"
#include "core/types/StageDifficulty.h"
#include "economy/ResearchManager.h"
#include "engine/Log.h"
#include "inventory/BagObject.h"
#include "inventory/ItemDatabaseObject.h"
#include "inventory/MinionBaseValuesReference.h"
#include "inventory/MinionCardObject.h"
#include "liveops/AchievementGroup.h"
#include "online/AnalyticsManager.h"
#include "shop/ChestGiftController.h"

namespace dusk::quest {

namespace {
bool PerMinion(AchievementType t) {
    return t == AchievementType::minionRank || t == AchievementType::minionLevel ||
           t == AchievementType::minionUnlock;
}

int ClearedStages(StageDifficulty difficulty) {
    try {
        int sum = 0;
        for (const auto& k : CampaignManager::Kingdoms())
            if (k) sum += k->ClearedDifficultyStages(difficulty);
        return sum;
    } catch (const std::exception&) {
        return 0;  // no campaign in this scene: nothing cleared to count
    }
}
}  // namespace

AchievementService::~AchievementService() { DisposeGroups(); }

const AchievementsConfig& AchievementService::MainConfig() const {
    // Static, because the function returns a reference that must outlive the call. Without a
    // config reference Load then builds no groups.
    static const AchievementsConfig empty{};
    return remoteConfigReference ? remoteConfigReference->Value() : empty;
}

void AchievementService::DisposeGroups() {
    // Groups are shared, so clearing the list may not destroy them; disposing them first ends
    // their event subscriptions at once.
    for (const auto& g : groups) g->Dispose();
    groups.clear();
}

void AchievementService::Load() {
    const platform::Object record = DataManager::LoadSave(*this);
    std::shared_ptr<AchievementSave> stored = record.Share<AchievementSave>();
    if (record && !stored)
        engine::Log::Error(
            "<color=red>{}: the stored record is not an AchievementSave; the "
            "achievements start anew and the file is left as it is</color>",
            StaticKey);
    // A missing record and one of another type both end in a fresh save, so save is not null once
    // Load has passed this point.
    save = stored ? stored : std::make_shared<AchievementSave>();
    DisposeGroups();
    OnUpdated();
    // A null minion compares the type alone, for kinds with a single group; the minion kinds need
    // both type and minion to match.
    const auto has = [this](AchievementType type, const GeneratorType* minion) {
        return std::any_of(save->progress.begin(), save->progress.end(), [&](const auto& p) {
            return p.type == type && (!minion || p.minionType == *minion);
        });
    };
    for (const AchievementGroupConfig& c : MainConfig().groups) {
        if (c.achievements.empty()) {
            engine::Log::Warning("Achievements: the {} group has no tiers and is left out",
                                 boost::describe::enum_to_string(c.type, "?"));
            continue;
        }
        if (!PerMinion(c.type)) {
            // The group takes its own copy of c, so a changed configuration reaches the groups
            // only at the next Load.
            groups.push_back(std::make_shared<AchievementGroup>(c, GeneratorType::None, *this));
            // An existing entry keeps its index. A new one starts at 0 and lives in memory until
            // Save is called.
            if (!has(c.type, nullptr)) save->progress.emplace_back(c.type, 0);
            continue;
        }
        // Tries the numbers 0 to 24 as minion types, so a type numbered above 24 gets no group
        // unless this bound is raised.
        for (int v = 0; v <= 24; ++v) {
            const auto minion = static_cast<GeneratorType>(v);
            if (minion == GeneratorType::None || minion == GeneratorType::BattleNecromancer)
                continue;
            groups.push_back(std::make_shared<AchievementGroup>(c, minion, *this));
            if (!has(c.type, &minion)) save->progress.emplace_back(c.type, minion, 0);
        }
    }
}

void AchievementService::Save() {
    if (save) DataManager::Enqueue(StaticKey, platform::Object(save));
}

int AchievementService::CanCollectCount() {
    // A negative value marks the sum as stale, since 0 is a valid sum. A group's OnUpdated or a
    // Load sets it back to -1.
    if (_canCollectCountCache >= 0) return _canCollectCountCache;
    int sum = 0;
    for (const auto& g : groups) sum += g->CanCollectCount();
    _canCollectCountCache = sum;
    return sum;
}

int AchievementService::Status(const AchievementGroup& group) const {
    const GeneratorType m = group.MinionType();
    switch (group.Type()) {
        case AchievementType::minionRank:
            return MinionMaxRank(m);
        case AchievementType::necroRank:
            return NecromancerMaxRank();
        case AchievementType::dailyGift:
            return AnalyticsManager::TotalFreeGiftsCollected();
        case AchievementType::minionLevel:
            return MinionMaxLevel(m);
        case AchievementType::research:
            return ResearchManager::Total();
        case AchievementType::minionUnlock:
            // The standing is at most 1 here, so a tier that asks for 2 or more events cannot be
            // met.
            return MinionUnlocked(m) ? 1 : 0;
        case AchievementType::normalStagesCleared:
            return ClearedStages(StageDifficulty::Normal);
        case AchievementType::hardStagesCleared:
            return ClearedStages(StageDifficulty::Hard);
        case AchievementType::nightmareStagesCleared:
            return ClearedStages(StageDifficulty::Nightmare);
        case AchievementType::hellStagesCleared:
            return ClearedStages(StageDifficulty::Hell);
    }
    // The enum can hold a number that has no enumerator; a group of such a type stands at 0.
    return 0;
}

// The first match counts, here and in SetCollectedIndex, so both work on the same entry should the
// list hold duplicates. Without a save or an entry the group is at tier 0.
int AchievementService::CollectedIndex(AchievementType type, GeneratorType minionType) const {
    if (!save) return 0;
    for (const AchievementProgress& p : save->progress)
        if (p.type == type && p.minionType == minionType) return p.collectedIndex;
    return 0;
}

// An index for a pair without an entry is dropped, so Load must have added the entry first.
// Storing the change is left to the caller, through Save.
void AchievementService::SetCollectedIndex(AchievementType type, GeneratorType minionType,
                                           int index) {
    if (!save) return;
    for (AchievementProgress& p : save->progress)
        if (p.type == type && p.minionType == minionType) {
            p.collectedIndex = index;
            return;
        }
}

const MinionCardObject* AchievementService::Card(GeneratorType type) const {
    if (!cardsBag || !cardsBag->Database) return nullptr;
    // The cast passes over null items and items that are not minion cards.
    for (const auto& item : cardsBag->Database->Items)
        if (const auto* card = dynamic_cast<const MinionCardObject*>(item.get()))
            if (card->GeneratorType == type) return card;
    return nullptr;
}

int AchievementService::MinionIndex(GeneratorType type) const {
    const MinionCardObject* card = Card(type);
    return card ? card->Index : 0;
}

int AchievementService::MinionMaxRank(GeneratorType type) const {
    return cardsBag ? cardsBag->MaxRank(MinionIndex(type)) : 0;
}
int AchievementService::MinionMaxLevel(GeneratorType type) const {
    return cardsBag ? cardsBag->MaxLevel(MinionIndex(type)) : 0;
}
bool AchievementService::MinionUnlocked(GeneratorType type) const {
    return cardsBag && cardsBag->Exists(MinionIndex(type));
}
int AchievementService::NecromancerMaxRank() const {
    return necromancerBag ? necromancerBag->MaxRank(0) : 0;
}

ItemRarity AchievementService::Rarity(GeneratorType type) const {
    const MinionBase* base = minionBaseValues ? minionBaseValues->UnitBase(type) : nullptr;
    // A type without base values counts as Common and so gets the lowest rank cap, 4.
    if (!base) return ItemRarity::Common;
    if (base->itemObject) return base->Rarity();
    // The base values link their card only for a battle build: read the card's own rarity.
    const MinionCardObject* card = Card(type);
    return card ? card->ItemRarity : ItemRarity::Common;
}

int AchievementService::RankMaxIndex(GeneratorType type) const {
    return RankMaxIndexFor(Rarity(type));
}
int AchievementService::LevelMaxIndex(GeneratorType type) const {
    return RarityBasedMaxRankLevel(Rarity(type));
}

// Indexes count from 0: Rare ends at 9, which RarityBasedMaxRank turns into 10. Common and any
// rarity without a case of its own get 4.
int AchievementService::RankMaxIndexFor(ItemRarity rarity) {
    switch (rarity) {
        case ItemRarity::Rare:
            return 9;
        case ItemRarity::Epic:
            return 11;
        case ItemRarity::Legendary:
            return 14;
        default:
            return 4;
    }
}
int AchievementService::RarityBasedMaxRank(ItemRarity rarity) {
    return RankMaxIndexFor(rarity) + 1;
}
int AchievementService::RarityBasedMaxRankLevel(ItemRarity rarity) {
    switch (rarity) {
        case ItemRarity::Rare:
            return 300;
        case ItemRarity::Epic:
            return 340;
        case ItemRarity::Legendary:
            return 430;
        default:
            return 200;
    }
}

}  // namespace dusk::quest
