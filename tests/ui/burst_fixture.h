/*
 * Sets up a wallet and a minimal screen so that a test can fire a currency burst, step it frame by
 * frame and compare the balance with the sprites still in the air. Burst configures and starts the
 * effect, Flying and Pieces inspect the live sprites, Land runs them out, and Balance reads the
 * store that a currency pays into. The wallet has to be running before the screen is built,
 * because the burst is registered on its instance.
 */
#pragma once
// The wallet with a top bar of counters, the effect container and the scene's currency burst,
// wired as the home screen wires them.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "economy/views/TweenController.h"
#include "economy/views/TweenExplosionController.h"
#include "engine/Engine.h"
#include "engine/SceneObject.h"
#include "engine/Scenes.h"
#include "engine/ui/Canvas.h"
#include "liveops/ChristmasEventController.h"
#include "liveops/HalloweenEventController.h"
#include "tests/economy/EconomyFixture.h"
#include "ui/CurrencyGainLabel.h"
#include "ui/GUIManager.h"
#include "ui/ParticleManager.h"

namespace dusk::test {

// Twenty frames make a second, so a recovery time of 1 has passed after 21 frames.
inline constexpr double kDt = 0.05;

class BurstTest : public EconomyTest {
  protected:
    void SetUp() override {
        EconomyTest::SetUp();
        StartIdle();
        BuildScreen();
    }

    // A top bar with one counter per family, the effect container and the burst.
    void BuildScreen() {
        engine::Scene& scene = *engine::Scenes::Active();
        engine::SceneObject& gui = scene.CreateObject("GUI");
        gui.AddComponent<engine::ui::Canvas>();
        auto& manager = gui.AddComponent<GUIManager>();
        // Returns the inner icon, not the counter itself. A test that needs the whole counter, to
        // remove it or give it a canvas, takes the icon's parent.
        auto counter = [&](const std::string& name) -> engine::SceneObject& {
            return gui.CreateChild(name).CreateChild("Icon");
        };
        manager.NetherCurrency = counter("Nether");
        manager.SoulsCurrencyTop = counter("Souls");
        manager.BloodCurrency = counter("Blood");
        manager.HeartsCurrency = counter("Hearts");
        manager.PumpkinsCurrency = counter("Pumpkins");
        manager.CookiesCurrency = counter("Cookies");
        manager.PagesCurrency = counter("Pages");
        manager.BloodCurrencyGain = gui.CreateChild("BloodGain").AddComponent<CurrencyGainLabel>();
        gui_ = &manager;

        scene.CreateObject("Particles").AddComponent<ParticleManager>();
        burst = &BuildCurrencyBurst(scene.CreateObject("Burst Parent"));
        IdleManager::Instance()->tweenExplosion = burst;
        RunFrames(1, kDt);
    }

    // Sets the fields before Init, which reads them. The number of steps is a request: 21 Hearts
    // in 10 steps give ten pieces of 2 and an eleventh of 1.
    void Burst(CurrencyType currency, double total, double steps = 10) {
        burst->Currency = currency;
        burst->CurrencyTotal = total;
        burst->CurrencySteps = steps;
        burst->Init();
    }

    static std::vector<TweenController*> Flying() {
        return engine::Engine::FindObjectsOfType<TweenController>();
    }
    // Amounts come in the order the sprites are found, and tests compare them by index.
    static std::vector<double> Pieces() {
        std::vector<double> out;
        for (TweenController* t : Flying()) out.push_back(t->FloatingTextAmount);
        return out;
    }
    // Frames until every sprite has gone (at most `limit`).
    static void Land(int limit = 200) {
        // Stops at the limit even with sprites left, so a stuck flight shows up as a failed
        // balance check instead of a hang.
        for (int i = 0; i < limit && !Flying().empty(); ++i) RunFrames(1, kDt);
    }

    static double Balance(CurrencyType c) {
        switch (c) {
            case CurrencyType::Nether:
                return IdleManager::SoftCurrency();
            case CurrencyType::Souls:
                return IdleManager::AscensionCurrency();
            case CurrencyType::Blood:
                return IdleManager::PremiumCurrency();
            case CurrencyType::Hearts:
                return IdleManager::ReliquaryCurrency();
            case CurrencyType::Pumpkins:
                return HalloweenEventController::Pumpkins();
            case CurrencyType::Cookies:
                return ChristmasEventController::Cookies();
            // Sums the five kinds, so a test need not know which of them a random grant went to.
            case CurrencyType::TomesRandom: {
                double sum = 0;
                for (CurrencyType t : {CurrencyType::TomesNecromancer, CurrencyType::TomesZombie,
                                       CurrencyType::TomesSkeletal, CurrencyType::TomesEthereal,
                                       CurrencyType::TomesVampiric})
                    sum += Misc(t);
                return sum;
            }
            default:
                return Misc(c);
        }
    }

    GUIManager* gui_ = nullptr;
    TweenExplosionController* burst = nullptr;
};

}  // namespace dusk::test
