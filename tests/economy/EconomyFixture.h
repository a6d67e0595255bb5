#pragma once
// The wallet on top of the inventory fixture: an inventory manager (the misc bag holds Hearts,
// Dust and the tomes) and an idle manager on a save store of the test's own, without a currency
// burst unless a test gives it one.
#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "core/events/EventManager.h"
#include "economy/IdleManager.h"
#include "engine/Scenes.h"
#include "tests/inventory/InventoryFixture.h"

namespace dusk::test {

class EconomyTest : public InventoryTest {
  protected:
    // Starts the inventory (unless it runs already), then the idle manager, and runs both
    // until they are ready. `age` seconds of game time pass afterwards.
    IdleManager& StartIdle(double age = 2) {
        if (!InventoryManager::IsReady()) Start();
        engine::SceneObject& o = engine::Scenes::Active()->CreateObject("IdleManager");
        IdleManager& m = o.AddComponent<IdleManager>();
        for (int i = 0; i < 10 && !IdleManager::IsReady(); ++i) RunFrames(1);
        EXPECT_TRUE(IdleManager::IsReady());
        Age(age);
        return m;
    }
    // Lets `seconds` of game time pass in frames of 0.1 s.
    static void Age(double seconds) {
        const int frames = static_cast<int>(seconds * 10 + 0.5);
        if (frames > 0) RunFrames(frames, 0.1);
    }
    static int Misc(CurrencyType type) { return InventoryManager::MiscBagCurrency()->Amount(type); }
    static bool IdleQueued() { return DataManager::Queue().contains(IdleManager::StaticKey); }
    static void ClearQueue() { DataManager::DiscardQueue(); }
};

// Records every currency event raised while it lives.
struct CurrencyEvents {
    using Handler = EventManager::EventOf<double>::Handler;
    std::vector<std::pair<std::string, double>> raised;
    Handler soft = EventManager::CURRENCY_SOFT_COLLECTED.AddLambda(
        [this](const EventSender&, double a) { raised.emplace_back("soft", a); });
    Handler premium = EventManager::CURRENCY_PREMIUM_COLLECTED.AddLambda(
        [this](const EventSender&, double a) { raised.emplace_back("premium", a); });
    Handler ascension = EventManager::CURRENCY_ASCENSION_COLLECTED.AddLambda(
        [this](const EventSender&, double a) { raised.emplace_back("ascension", a); });
    CurrencyEvents() = default;
    CurrencyEvents(const CurrencyEvents&) = delete;
    CurrencyEvents& operator=(const CurrencyEvents&) = delete;
    ~CurrencyEvents() {
        EventManager::CURRENCY_SOFT_COLLECTED.Remove(soft);
        EventManager::CURRENCY_PREMIUM_COLLECTED.Remove(premium);
        EventManager::CURRENCY_ASCENSION_COLLECTED.Remove(ascension);
    }
};

}  // namespace dusk::test
