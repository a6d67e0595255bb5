#pragma once
// The main scene's home screen: the top bar with the Nether, Blood and Souls counters, the
// pages the bottom menu switches (shop, summoning, campaign with the income pile and the
// reliquary entry, armory, research), the splash while the idle economy loads, the shared
// question dialog, and the managers the screen needs.
namespace dusk::engine {
class Scene;
}

namespace dusk {

class HomeScreen {
  public:
    // Page positions in the swiper, which are also the menu tabs' order.
    static constexpr int kShopPage = 0;
    static constexpr int kGachaPage = 1;
    static constexpr int kCampaignPage = 2;
    static constexpr int kArmoryPage = 3;
    static constexpr int kResearchPage = 4;
    static constexpr int kPageCount = 5;

    static void Build(engine::Scene& scene);
};

}  // namespace dusk
