#pragma once
// The shop page's sections in one scrolling column: the daily deals with their countdown and
// refresh, the weekend value packs, the blood packs and the one-time products.
#include <string>

namespace dusk::engine {
class SceneObject;
}

namespace dusk {

class PageHelper;
class ShopView;

class ShopScreens {
  public:
    // The key under which the deals list names its first entry, the day's gift, for the
    // tutorial.
    static constexpr const char* kDailyGiftTarget = "Tutorials/Targets/DailyGift";
    // Registers the entry templates the shop draws its deals and value packs from.
    static void Register();
    // Fills `page` (the shop page, holding `shop`) and adds the blood packs' buttons to `pages`.
    static void BuildPage(engine::SceneObject& page, ShopView& shop, PageHelper& pages);
    // The piggy bank's popup under `layer`, inactive; returns its window.
    static engine::SceneObject& BuildPiggyBankPopup(engine::SceneObject& layer);
    // The battle pass's premium offer under `layer`, inactive; returns its window.
    // The piggy bank's home button toggles its popup, with the full jar's badge and mark.
    static void AddPiggyBankToggle(engine::SceneObject& button);
    static engine::SceneObject& BuildBattlePassPremiumPopup(engine::SceneObject& layer);
    // The battle pass's entry on `page`, opening `popup`.
    static engine::SceneObject& BuildBattlePassButton(engine::SceneObject& page,
                                                      engine::SceneObject& popup);
    // Opens the shop page scrolled so that the one-time product tile `tile` ("BloodRite",
    // "BloodSacrament", ...) stands near the top; false when the shop has no such tile.
    static bool ShowOneTimeProduct(const std::string& tile);
};

}  // namespace dusk
