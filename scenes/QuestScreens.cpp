/*
 * Builds the tabbed quests popup and its entry button into a home canvas that is already laid out,
 * and registers the list entry's prefab and a console command that opens the popup by path. Build
 * finds its two anchor objects by name, makes one page per tab, fills the pages, then wires the
 * tab buttons to show one page at a time. Widgets are only created and connected here: progress,
 * counts and quest titles are left to the view, header and counter components that receive the
 * label and slider pointers. The list views get just the prefab's name, so it must be registered
 * under kItemPrefab.
 */
#include "scenes/QuestScreens.h"

#include <string>
#include <vector>

#include "engine/Prefabs.h"
#include "engine/SceneObject.h"
#include "engine/console/DebugConsole.h"
#include "engine/input/InputScript.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Slider.h"
#include "inventory/views/RewardView.h"
#include "liveops/AchievementsListView.h"
#include "liveops/AchievementsReady.h"
#include "liveops/DailyQuestListView.h"
#include "liveops/DailyQuestsReady.h"
#include "liveops/QuestHeaderDaily.h"
#include "liveops/QuestHeaderWeekly.h"
#include "liveops/QuestsListItemView.h"
#include "liveops/TotalQuestsReady.h"
#include "liveops/WeeklyQuestListView.h"
#include "liveops/WeeklyQuestsReady.h"
#include "platform/localization/Localization.h"
#include "scenes/RewardTiles.h"
#include "ui/DialogLayout.h"
#include "ui/LayoutHelpers.h"
#include "ui/Popup.h"

namespace dusk {

namespace {

using engine::Color;
using engine::SceneObject;
using engine::TextAlign;
using engine::Vec2;

// Has to match the names used in Build, "HomePopups" and "QuestsPopup". After a rename on one side
// only, the console command no longer finds the window and answers as if the home screen were not
// open.
constexpr const char* kWindowPath = "HomeCanvas/HomePopups/QuestsPopup/Window";
constexpr Color kRow = Color::FromBytes(52, 34, 78);
constexpr Color kTab = Color::FromBytes(84, 56, 124);
constexpr Color kBadge = Color::FromBytes(200, 40, 60);
constexpr Color kTrack = Color::FromBytes(20, 14, 28);
constexpr Color kFill = Color::FromBytes(120, 200, 110);

// Falls back to the key itself, so a missing translation shows up as "Quests/Daily" instead of an
// empty caption. The result is a plain string, read once while the screen is built.
std::string Term(const std::string& term) {
    return platform::Localization::GetTranslation(term).value_or(term);
}

// Goes down one level per name and looks at direct children only. The inner loop does not stop at
// a match, so among siblings of the same name the last one wins. A missing level gives null, and
// an empty list gives `from` itself.
SceneObject* Find(SceneObject& from, const std::vector<std::string>& names) {
    SceneObject* at = &from;
    for (const std::string& name : names) {
        SceneObject* next = nullptr;
        for (SceneObject* c : at->children())
            if (c->name == name) next = c;
        if (!next) return nullptr;
        at = next;
    }
    return at;
}

// For decoration only: with raycastTarget off the picture takes no part in pointer hits, so it
// cannot get in the way of a button or of scrolling.
engine::ui::Image& AddImage(SceneObject& o, Color color) {
    auto& image = o.AddComponent<engine::ui::Image>();
    image.color = color;
    image.raycastTarget = false;
    return image;
}

engine::ui::Label& AddText(SceneObject& parent, const std::string& name, Vec2 anchor, Vec2 at,
                           Vec2 size, float textSize, TextAlign align = TextAlign::Center) {
    SceneObject& o = LayoutHelpers::Child(parent, name, anchor, at, size);
    engine::ui::Label& label = DialogLayout::AddLabel(o, "", textSize);
    label.alignment = align;
    label.wordWrap = false;
    return label;
}

// Unlike AddImage this leaves raycastTarget alone, as the button's own image is what the pointer
// has to hit.
engine::ui::Button& AddButton(SceneObject& o, Color color) {
    o.AddComponent<engine::ui::Image>().color = color;
    return o.AddComponent<engine::ui::Button>();
}

// The bar's own image is the track, and a stretched child is the fill that the slider resizes
// through fillRect. It is not interactable, because it reports progress and must not be dragged.
engine::ui::Slider& AddBar(SceneObject& parent, const std::string& name, Vec2 at, Vec2 size) {
    SceneObject& o = LayoutHelpers::Child(parent, name, {0.5f, 0.5f}, at, size);
    AddImage(o, kTrack);
    SceneObject& fill = o.CreateChild("Fill");
    engine::ui::RectOf(fill).Stretch();
    AddImage(fill, kFill);
    auto& slider = o.AddComponent<engine::ui::Slider>();
    slider.interactable = false;
    slider.fillRect = &engine::ui::RectOf(fill);
    return slider;
}

// A red badge in the upper right of `parent`, shown by its counter while something is ready.
template <class Counter>
void AddBadge(SceneObject& parent) {
    // The counter sits on the holder and not on the badge, so hiding the badge does not switch off
    // the component that has to show it again.
    SceneObject& holder = LayoutHelpers::Child(parent, "Ready", {1, 1}, {-6, -6}, {34, 34});
    auto& counter = holder.AddComponent<Counter>();
    SceneObject& badge = holder.CreateChild("Badge");
    engine::ui::RectOf(badge).Stretch();
    AddImage(badge, kBadge);
    counter.countTMP = &AddText(badge, "Count", {0.5f, 0.5f}, {0, 0}, {34, 34}, 20);
    badge.SetActive(false);
}

// One entry: title, progress bar and text, reward tile, collect button.
void BuildItem(SceneObject& root) {
    // The size is given twice, to the rect and as the preferred size that a layout group asks for.
    // Keep the two equal when changing the row.
    engine::ui::RectOf(root).sizeDelta = {480, QuestScreens::kRowHeight};
    auto& element = root.AddComponent<engine::ui::LayoutElement>();
    element.preferredWidth = 480;
    element.preferredHeight = QuestScreens::kRowHeight;
    AddImage(root, kRow);
    auto& view = root.AddComponent<quest::QuestsListItemView>();
    SceneObject& tile = LayoutHelpers::Child(root, "Reward", {0, 0.5f}, {60, 0}, {90, 110});
    // Relies on BuildRewardView returning the very object that carries the RewardView component.
    view.rewardView = QuestScreens::BuildRewardView(tile, 0.55f).GetComponent<quest::RewardView>();
    view.TitleTMP = &AddText(root, "Title", {0, 1}, {250, -30}, {270, 36}, 20, TextAlign::Left);
    view.ProgressSlider = &AddBar(root, "Progress", {-10, -20}, {250, 28});
    view.ProgressTMP =
        &AddText(view.ProgressSlider->object(), "Text", {0.5f, 0.5f}, {0, 0}, {250, 28}, 18);
    SceneObject& button = LayoutHelpers::Child(root, "Collect", {1, 0.5f}, {-70, -10}, {120, 56});
    view.Button = &AddButton(button, Color::FromBytes(70, 150, 80));
    view.ButtonTMP = &AddText(button, "Caption", {0.5f, 0.5f}, {0, 0}, {116, 52}, 20);
    // Starts hidden, so a fresh entry offers nothing to collect before its view has been given a
    // quest.
    button.SetActive(false);
}

// A scrolling column below `top` px of the page whose entries the list view makes.
template <class List>
void AddList(SceneObject& page, float top) {
    // ScrollColumn returns the content rect, which becomes the container for the entries, and must
    // also have made the "Viewport" child, since the result of Find is used unchecked. The
    // negative offset pulls the viewport's top edge down by `top`. With 125, it clears a header
    // centred 60 below the page top and 110 high, which ends at 115.
    engine::ui::RectTransform& crt = LayoutHelpers::ScrollColumn(page, 8);
    engine::ui::RectOf(*page.Find("Viewport")).SetOffsetMax({0, -top});
    auto& list = page.AddComponent<List>();
    list.container = &crt.object();
    list.itemTemplate = QuestScreens::kItemPrefab;
}

// The bonus and the time till the next period, above a list.
template <class Header>
void AddHeader(SceneObject& page) {
    // The progress bar and the collect button occupy the same spot, {0, -6}, each in its own
    // holder. Both are left active here, and the header component gets the slider and the button
    // to work with. The collect caption is the one text set at once; title, progress and time stay
    // empty.
    SceneObject& head = LayoutHelpers::Child(page, "Header", {0.5f, 1}, {0, -60}, {480, 110});
    AddImage(head, kRow);
    auto& header = head.AddComponent<Header>();
    header.titleTMP = &AddText(head, "Title", {0.5f, 1}, {0, -24}, {460, 36}, 20);
    SceneObject& bar =
        LayoutHelpers::Child(head, "ProgressHolder", {0.5f, 0.5f}, {0, -6}, {300, 28});
    header.progressSlider = &AddBar(bar, "Progress", {0, 0}, {300, 28});
    header.progressTMP =
        &AddText(header.progressSlider->object(), "Text", {0.5f, 0.5f}, {0, 0}, {300, 28}, 18);
    SceneObject& holder =
        LayoutHelpers::Child(head, "CollectHolder", {0.5f, 0.5f}, {0, -6}, {160, 44});
    SceneObject& button = LayoutHelpers::Child(holder, "Collect", {0.5f, 0.5f}, {0, 0}, {160, 44});
    header.collectBTN = &AddButton(button, Color::FromBytes(70, 150, 80));
    AddText(button, "Caption", {0.5f, 0.5f}, {0, 0}, {156, 40}, 20).text = Term("Button/Collect");
    header.timeTMP = &AddText(head, "Time", {0.5f, 0}, {0, 16}, {460, 26}, 16);
}

struct Tab {
    const char* name;
    const char* term;
};

// Looks the window up on each call and keeps no pointer, so the command can be registered before
// the home screen exists.
std::string OpenCommand(const std::vector<std::string>& /*args*/) {
    SceneObject* window = engine::InputScript::FindPath(kWindowPath);
    if (!window) return "quests: only on the home screen";
    window->SetActive(true);
    return "quests: shown";
}

}  // namespace

// The scale is set on the root's transform, so it also applies to tiles added later, while the
// root's own size stays that of a full tile. The grid is made right away, still empty, because
// MakeTile looks for it under this root.
SceneObject& QuestScreens::BuildRewardView(SceneObject& parent, float scale) {
    SceneObject& root = LayoutHelpers::Child(parent, "RewardView", {0.5f, 0.5f}, {0, 0},
                                             {RewardTiles::kTileWidth, RewardTiles::kTileHeight});
    root.transform().SetLocalScale({scale, scale, 1});
    RewardTiles::BuildGrid(root);
    // A tile is made when a reward first needs its kind: most views only ever show one.
    root.AddComponent<quest::RewardView>().makeTile = &RewardTiles::MakeTile;
    return root;
}

void QuestScreens::Register() {
    engine::Prefabs::Register(kItemPrefab, BuildItem);
    engine::DebugConsole::Register("quests", "quests: the daily, weekly and achievement lists",
                                   OpenCommand);
}

// Call once per canvas, after the campaign page and HomePopups exist: each call adds another popup
// and button, and without either anchor nothing is built.
void QuestScreens::Build(SceneObject& homeCanvas) {
    SceneObject* page = Find(homeCanvas, {"Pages", "Content", "CampaignPage"});
    SceneObject* popups = Find(homeCanvas, {"HomePopups"});
    if (!page || !popups) return;
    // A screen built without the game's registration (a test's) still gets its entries.
    if (!engine::Prefabs::Exists(kItemPrefab)) engine::Prefabs::Register(kItemPrefab, BuildItem);

    SceneObject& window =
        DialogLayout::Build(*popups, "QuestsPopup", Term("Quests/Title"), "", true);
    engine::ui::RectOf(window).sizeDelta = {510, 820};
    window.AddComponent<Popup>();
    DialogLayout::AddCloseButton(window);
    SceneObject& area = LayoutHelpers::Child(window, "Area", {0.5f, 0.5f}, {0, -50}, {500, 700});

    // The position in this array is the index used everywhere below: page, tab and badge number 0
    // are daily, 1 weekly, 2 achievements.
    const Tab tabs[] = {{"Daily", "Quests/Daily"},
                        {"Weekly", "Quests/Weekly"},
                        {"Achievements", "Quests/Achievements"}};
    std::vector<engine::Ref<SceneObject>> pages;
    for (int i = 0; i < 3; ++i) {
        SceneObject& p = area.CreateChild(std::string(tabs[i].name) + "Page");
        auto& rt = engine::ui::RectOf(p);
        rt.Stretch();
        // Leaves room for the tab strip: tabs centred 28 below the top and 54 high end at 55, so
        // the pages start 9 px lower.
        rt.SetOffsetMax({0, -64});
        pages.emplace_back(&p);
    }
    AddHeader<quest::QuestHeaderDaily>(*pages[0]);
    AddList<quest::DailyQuestListView>(*pages[0], 125);
    AddHeader<quest::QuestHeaderWeekly>(*pages[1]);
    AddList<quest::WeeklyQuestListView>(*pages[1], 125);
    // Achievements have no header, so their list starts at the page's top edge.
    AddList<quest::AchievementsListView>(*pages[2], 0);

    for (int i = 0; i < 3; ++i) {
        // The centres fall at -165, 0 and 165, and a width of 158 leaves 7 px between tabs.
        SceneObject& t =
            LayoutHelpers::Child(area, std::string(tabs[i].name) + "Tab", {0.5f, 1},
                                 {-165.0f + 165.0f * static_cast<float>(i), -28}, {158, 54});
        // Each button holds its own copy of the page references, which therefore outlive this
        // function. A click visits every page and leaves active just the one whose index equals
        // the tab's.
        AddButton(t, kTab).onClick.AddLambda([pages, i] {
            for (size_t k = 0; k < pages.size(); ++k)
                if (pages[k]) pages[k]->SetActive(static_cast<int>(k) == i);
        });
        AddText(t, "Caption", {0.5f, 0.5f}, {0, 0}, {150, 50}, 20).text = Term(tabs[i].term);
        if (i == 0) AddBadge<quest::DailyQuestsReady>(t);
        if (i == 1) AddBadge<quest::WeeklyQuestsReady>(t);
        if (i == 2) AddBadge<quest::AchievementsReady>(t);
    }
    // Daily is the page shown at first. The entry button below activates the window without
    // choosing a tab.
    pages[1]->SetActive(false);
    pages[2]->SetActive(false);

    SceneObject& entry = LayoutHelpers::Child(*page, "QuestsButton", {1, 1}, {-58, -110}, {92, 64});
    AddButton(entry, Color::FromBytes(52, 34, 78))
        .onClick.AddLambda([w = engine::Ref<SceneObject>(&window)] {
            if (w) w->SetActive(true);
        });
    AddText(entry, "Caption", {0.5f, 0.5f}, {0, 0}, {88, 60}, 18).text = Term("Quests/Title");
    AddBadge<quest::TotalQuestsReady>(entry);
}

}  // namespace dusk
