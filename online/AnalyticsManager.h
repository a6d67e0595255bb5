#pragma once
// Stand-in for the analytics hub until the online services are built: the level events with
// stage, kingdom and difficulty, kept in order, the running totals of currency gains, and the
// count of free gifts collected.
#include <array>
#include <string>
#include <vector>

namespace dusk {

class AnalyticsManager {
  public:
    AnalyticsManager() = delete;
    struct LevelEvent {
        std::string name;
        int level, kingdom, difficulty;
    };
    static void LevelStarted(int currentLevel, int currentKingdom, int difficulty) {
        Events().push_back({"LevelStarted", currentLevel, currentKingdom, difficulty});
    }
    static void LevelComplete(int currentLevel, int currentKingdom, int difficulty) {
        Events().push_back({"LevelComplete", currentLevel, currentKingdom, difficulty});
    }
    static void LevelFail(int currentLevel, int currentKingdom, int difficulty) {
        Events().push_back({"LevelFail", currentLevel, currentKingdom, difficulty});
    }
    static std::vector<LevelEvent>& Events();

    // Gains only: a negative amount (a charge) is ignored.
    static void GainedNether(double amount);
    static void GainedBlood(double amount);
    static void GainedSouls(double amount);
    struct Gains {
        double nether = 0, blood = 0, souls = 0;
    };
    static Gains& Gained();

    // Gear bought for the necromancer: the slot's name and the new tier, kept in order.
    struct EquipmentPurchase {
        std::string name;
        int tier;
    };
    static void EquipmentBought(const std::string& name, int tier) {
        EquipmentPurchases().push_back({name, tier});
    }
    static std::vector<EquipmentPurchase>& EquipmentPurchases();

    // The free gifts collected since start (the achievements read it).
    static void FreeGiftCollected() { ++FreeGifts(); }
    static int TotalFreeGiftsCollected() { return FreeGifts(); }

  private:
    static int& FreeGifts();
};

}  // namespace dusk
