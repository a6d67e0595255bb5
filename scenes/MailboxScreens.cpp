/*
 * Builds the mailbox's interface: prefabs for a mail in the list and for a reward tile, the popup
 * with its list, preview and bulk buttons, and the entry with its badge on the campaign page. No
 * mail is read here; the views get containers, labels, buttons and prefab names, and fill them
 * later. Both prefabs therefore have to be registered before a view instantiates one, which Build
 * sees to. Inside Build the preview has to exist before the view for the empty look, which finds
 * it by name.
 */
#include "scenes/MailboxScreens.h"

#include <string>

#include "engine/Prefabs.h"
#include "engine/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollView.h"
#include "liveops/mailbox/MailboxViews.h"
#include "ui/DialogLayout.h"
#include "ui/HorizontalScrollEdges.h"
#include "ui/LayoutHelpers.h"
#include "ui/ScrollRectArrows.h"

namespace dusk {

namespace {

using engine::Color;
using engine::SceneObject;
using play_fab::MailboxItemPreviewView;
using play_fab::MailboxListItemView;
using play_fab::MailboxPopupView;

const Color kPanel = Color::FromBytes(58, 40, 86);
const Color kRow = Color::FromBytes(72, 52, 104);
const Color kMuted = Color::FromBytes(141, 127, 176);
constexpr float kRowHeight = 110;
// Shared by the list's frame and the items in it. The list starts at 20 and so ends at 210, just
// where the preview begins: 500 - 150 - 140 = 210. A wider list needs the preview moved or
// narrowed.
constexpr float kListWidth = 190;

// The text starts empty and is written later by the view that gets the label; the divider is the
// exception and is filled in BuildPreview.
engine::ui::Label& AddText(SceneObject& parent, const std::string& name, engine::Vec2 anchor,
                           engine::Vec2 position, engine::Vec2 size, float fontSize,
                           engine::TextAlign align = engine::TextAlign::Center) {
    engine::ui::Label& label = DialogLayout::AddLabel(
        LayoutHelpers::Child(parent, name, anchor, position, size), "", fontSize);
    label.alignment = align;
    return label;
}

// Hung from the middle of the parent's bottom edge, so a positive y goes up. The key is looked up
// in the "Mail" terms, and the caption takes the size passed here; it is not resized if the button
// is placed anew later.
engine::ui::Button& AddButton(SceneObject& parent, const std::string& name, const std::string& key,
                              engine::Vec2 position, engine::Vec2 size, Color color) {
    SceneObject& o = LayoutHelpers::Child(parent, name, {0.5f, 0}, position, size);
    o.AddComponent<engine::ui::Image>().color = color;
    auto& button = o.AddComponent<engine::ui::Button>();
    DialogLayout::AddTerm(LayoutHelpers::Child(o, "Caption", {0.5f, 0.5f}, {0, 0}, size), "Mail",
                          key, 20);
    return button;
}

void BuildListItem(SceneObject& root) {
    engine::ui::RectOf(root).sizeDelta = {kListWidth, kRowHeight};
    // A layout group asks for the preferred size, so it has to agree with the sizeDelta set above.
    auto& element = root.AddComponent<engine::ui::LayoutElement>();
    element.preferredWidth = kListWidth;
    element.preferredHeight = kRowHeight;
    root.AddComponent<engine::ui::Button>();
    auto& view = root.AddComponent<MailboxListItemView>();
    // The visible row is a child of 182 by 104 in a root of 190 by 110, which leaves 4 units at
    // the sides and 3 above and below. The list's layout places the root, so this child can be
    // moved without upsetting the column.
    SceneObject& bg = LayoutHelpers::Child(root, "Background", {0.5f, 0.5f}, {0, 0},
                                           {kListWidth - 8, kRowHeight - 6});
    bg.AddComponent<engine::ui::Image>().color = kRow;
    view.bgRect = &bg;
    view.envelopeIMG =
        &LayoutHelpers::AddImage(LayoutHelpers::Child(bg, "Envelope", {0, 0.5f}, {26, 4}, {36, 36}),
                                 "MailSealed", Color::White());
    // The envelope begins sealed, and the view gets both image names to switch between. The sealed
    // name has to match the one the image was created with.
    view.openEnvelopeSprite = "MailOpen";
    view.sealedEnvelopeSprite = "MailSealed";
    // Starts at 116 - 68 = 48, which is 4 past the envelope's right edge at 26 + 18 = 44. The date
    // below uses the same left edge.
    view.titleTMP =
        &AddText(bg, "Title", {0, 1}, {116, -42}, {136, 76}, 15, engine::TextAlign::Left);
    view.dateTMP = &AddText(bg, "Date", {0, 0}, {116, 12}, {136, 18}, 13, engine::TextAlign::Left);
    view.dateTMP->color = kMuted;
    // A shade of the row's own size, so it darkens the whole row, texts included. It starts hidden
    // and is the view's to show.
    SceneObject& claimed =
        LayoutHelpers::Child(bg, "Claimed", {0.5f, 0.5f}, {0, 0}, {kListWidth - 8, kRowHeight - 6});
    claimed.AddComponent<engine::ui::Image>().color = Color{0, 0, 0, 0.35f};
    claimed.SetActive(false);
    view.disabledObj = &claimed;
}

void BuildReward(SceneObject& root) {
    engine::ui::RectOf(root).sizeDelta = {80, 80};
    auto& element = root.AddComponent<engine::ui::LayoutElement>();
    element.preferredWidth = 80;
    element.preferredHeight = 80;
    root.AddComponent<engine::ui::Image>().color = kRow;
    auto& view = root.AddComponent<play_fab::MailboxRewardView>();
    // Created without an image name, since the picture depends on the reward the view is given.
    view.Icon = &LayoutHelpers::AddImage(
        LayoutHelpers::Child(root, "Icon", {0.5f, 0.5f}, {0, 8}, {48, 48}), "", Color::White());
    view.AmountTMP = &AddText(root, "Amount", {0.5f, 0}, {0, 12}, {78, 22}, 18);
    // The necromancer's skins the operators hand out by mail, by id and slot.
    view.skins = {{1, EquipmentType::Head, "Necromancer"},
                  {1, EquipmentType::Body, "Necromancer"},
                  {1, EquipmentType::Staff, "Necromancer"},
                  {1, EquipmentType::OffHand, "Necromancer"}};
}

// A mail's rewards in a row that scrolls sideways when they are more than fit: shades on the
// strip's ends and arrows beside it tell that more lie that way. Returns the row.
SceneObject& RewardStrip(SceneObject& panel) {
    // Tiles are 80 wide with gaps of 6: three take 3 * 80 + 2 * 6 = 252 and fit, while a fourth
    // makes 338 and the row has to scroll.
    constexpr float kWidth = 260, kHeight = 90;
    SceneObject& strip =
        LayoutHelpers::Child(panel, "Rewards", {0.5f, 1}, {0, -360}, {kWidth, kHeight});
    LayoutHelpers::AddImage(strip, "", Color::Clear(), true);  // takes the drags
    // Cuts off the tiles that reach past the strip's ends.
    strip.AddComponent<engine::ui::RectMask>();
    SceneObject& content = strip.CreateChild("Content");
    auto& crt = engine::ui::RectOf(content);
    // From the strip's left edge, as the edge shades count.
    crt.anchorMin = crt.anchorMax = {0, 0.5f};
    crt.pivot = {0.5f, 0.5f};
    crt.sizeDelta = {kWidth, kHeight};
    // With the pivot in the middle, a row of 260 placed at 130 covers the strip from 0 to 260.
    crt.SetAnchoredPosition({kWidth / 2, 0});
    auto& row = content.AddComponent<engine::ui::HorizontalLayoutGroup>();
    row.spacing = 6;
    row.childAlignment = engine::TextAlign::Center;
    // Keeps the tiles at their 80 by 80 instead of stretching them over the free space.
    row.childForceExpandWidth = row.childForceExpandHeight = false;
    // Never narrower than the strip, so a few rewards stay centred.
    content.AddComponent<engine::ui::LayoutElement>().minWidth = kWidth;
    // The row takes the larger of its tiles' width and the minimum above: one tile gives 260 and
    // not 80, four give 338. That width is what the scroll view compares with the strip.
    content.AddComponent<engine::ui::ContentSizeFitter>().horizontalFit =
        engine::ui::FitMode::PreferredSize;
    auto& scroll = strip.AddComponent<engine::ui::ScrollView>();
    scroll.content = &crt;
    scroll.vertical = false;

    // The shades are children of the strip and not of the row, so they stay at the ends while the
    // tiles move.
    const auto shade = [&](const char* name, float x) -> SceneObject& {
        SceneObject& o = LayoutHelpers::Child(strip, name, {x, 0.5f}, {0, 0}, {14, kHeight});
        // Matching the pivot to the anchor keeps the shade wholly inside: the left one covers 0 to
        // 14, the right one 246 to 260. With a central pivot the mask would cut off half of it.
        // The position is set again because it is measured from the pivot.
        engine::ui::RectOf(o).pivot = {x, 0.5f};
        engine::ui::RectOf(o).SetAnchoredPosition({0, 0});
        LayoutHelpers::AddImage(o, "", Color{0, 0, 0, 0.45f});
        o.SetActive(false);  // until the row tells there is more that way
        return o;
    };
    auto& edges = content.AddComponent<HorizontalScrollEdges>();
    edges.Left = &shade("LeftEdge", 0);
    edges.Right = &shade("RightEdge", 1);

    // The arrows stand outside the mask, beside the strip.
    const auto arrow = [&](const char* name, float x, const char* glyph) -> SceneObject& {
        // Parented to the panel, at the strip's height. The box ends at 133 + 6 = 139 from the
        // middle, just within the panel's half width of 140.
        SceneObject& o = LayoutHelpers::Child(panel, name, {0.5f, 1}, {x, -360}, {12, 40});
        engine::ui::Label& mark = DialogLayout::AddLabel(o, glyph, 28);
        // The glyphs are angle brackets, and "<" would be taken for the start of a tag in rich
        // text.
        mark.richText = false;
        mark.fontStyle = engine::kFontBold;
        mark.color = Color::FromBytes(255, 214, 120);
        return o;
    };
    // Off until both arrows are assigned, so ScrollRectArrows does not become active with Left and
    // Right unset.
    strip.SetActive(false);
    auto& arrows = strip.AddComponent<ScrollRectArrows>();
    arrows.Left = &arrow("LeftArrow", -kWidth / 2 - 3, "<");
    arrows.Right = &arrow("RightArrow", kWidth / 2 + 3, ">");
    arrows.Left->SetActive(false);
    arrows.Right->SetActive(false);
    strip.SetActive(true);
    // The row and not the strip: tiles added to the strip itself would be neither laid out nor
    // scrolled.
    return content;
}

void BuildPreview(SceneObject& window, MailboxPopupView& popup) {
    SceneObject& panel =
        LayoutHelpers::Child(window, "Preview", {1, 0.5f}, {-150, -10}, {280, 600});
    panel.AddComponent<engine::ui::Image>().color = kPanel;
    auto& preview = panel.AddComponent<MailboxItemPreviewView>();
    // From the panel's top, the title takes 10 to 130, the description 135 to 265, the divider 275
    // to 305, the rewards 315 to 405, the claimed note 425 to 455 and the buttons 522 to 578. The
    // gaps are small, so moving one part means checking its neighbours.
    preview.titleTMP = &AddText(panel, "Title", {0.5f, 1}, {0, -70}, {260, 120}, 20);
    preview.descriptionTMP = &AddText(panel, "Description", {0.5f, 1}, {0, -200}, {260, 130}, 18);
    preview.rewardDeviderTMP = &AddText(panel, "Divider", {0.5f, 1}, {0, -290}, {260, 30}, 18);
    // The tag writes kMuted out in hexadecimal: 8d, 7f, b0 are 141, 127, 176. Change the two
    // together.
    preview.rewardDeviderTMP->text = "<color=#8d7fb0>- - - - - - - -</color>";
    preview.rewardContainer = &RewardStrip(panel);
    // A prefab name and not an object, so it is resolved when the view makes a tile.
    preview.rewardPrefab = MailboxScreens::kRewardPrefab;
    preview.claimBTN =
        &AddButton(panel, "Claim", "Claim", {0, 50}, {200, 56}, Color::FromBytes(70, 140, 90));
    // In the very place of the claim button, so just one of the two should be visible for a mail.
    preview.deleteBTN =
        &AddButton(panel, "Delete", "Delete", {0, 50}, {200, 56}, Color::FromBytes(150, 60, 70));
    SceneObject& claimed = LayoutHelpers::Child(panel, "Claimed", {0.5f, 1}, {0, -440}, {260, 30});
    DialogLayout::AddTerm(claimed, "Mail", "Claimed", 18);
    claimed.SetActive(false);
    preview.disabledObj = &claimed;
    popup.preview = &preview;
}

}  // namespace

void MailboxScreens::Register() {
    engine::Prefabs::Register(kListItemPrefab, BuildListItem);
    engine::Prefabs::Register(kRewardPrefab, BuildReward);
}

void MailboxScreens::Build(SceneObject& popups, SceneObject& campaignPage) {
    // One name is checked for both, since Register adds them together. A prefab registered
    // elsewhere on its own would break that assumption.
    if (!engine::Prefabs::Exists(kListItemPrefab)) Register();
    SceneObject& window = DialogLayout::Build(popups, "MailboxPopup", "", "", true);
    engine::ui::RectOf(window).sizeDelta = {500, 760};
    auto& popup = window.AddComponent<MailboxPopupView>();
    DialogLayout::AddCloseButton(window);
    DialogLayout::AddTerm(LayoutHelpers::Child(window, "Title", {0.5f, 1}, {0, -36}, {380, 48}),
                          "Mail", "Mailbox", 30);

    // The list on the left, the empty look in its place while there is no mail.
    SceneObject& list = LayoutHelpers::Child(window, "List", {0, 0.5f}, {20 + kListWidth / 2, -10},
                                             {kListWidth, 600});
    // The items go into the scrolled column inside `list`, while the empty look below hides `list`
    // as a whole.
    popup.listContainer = &LayoutHelpers::ScrollColumn(list, 4).object();
    popup.listItemPrefab = kListItemPrefab;
    SceneObject& empty = LayoutHelpers::Child(window, "Empty", {0.5f, 0.5f}, {0, 0}, {440, 120});
    DialogLayout::AddTerm(empty, "Mail", "Empty", 24);
    // Has to come before the lookup of "Preview" below, which finds the panel made here by its
    // name.
    BuildPreview(window, popup);
    auto& looks = window.AddComponent<play_fab::MailBoxEmptyToggleView>();
    looks.hideOnEmpty = {&list, window.Find("Preview")};
    looks.showOnEmpty = {&empty};

    // The position and height given here are provisional; the loop below sets the final ones for
    // both buttons.
    popup.claimAllBtn = &AddButton(window, "ClaimAll", "ClaimAll", {0, -330}, {220, 0}, kPanel);
    popup.deleteAllBtn = &AddButton(window, "DeleteAll", "DeleteAll", {0, -330}, {220, 0}, kPanel);
    // Both buttons share one place under the list. Their top is at 36 + 25 = 61 from the window's
    // bottom, and the list ends at 380 - 10 - 300 = 70.
    for (engine::ui::Button* b : {popup.claimAllBtn.get(), popup.deleteAllBtn.get()})
        LayoutHelpers::Place(b->object(), {0.5f, 0}, {0, 36}, {220, 50});

    // The entry under the quests' one at the page's right, with the number of open mails.
    SceneObject& entry =
        LayoutHelpers::Child(campaignPage, "MailboxButton", {1, 1}, {-58, -188}, {92, 56});
    entry.AddComponent<engine::ui::Image>().color = kPanel;
    entry.AddComponent<engine::ui::Button>();
    entry.AddComponent<play_fab::MailboxToggleView>();
    LayoutHelpers::AddImage(LayoutHelpers::Child(entry, "Icon", {0.5f, 0.5f}, {0, 7}, {32, 32}),
                            "Mailbox", Color::White());
    DialogLayout::AddTerm(LayoutHelpers::Child(entry, "Caption", {0.5f, 0}, {0, 10}, {90, 20}),
                          "Mail", "Mailbox", 14);
    // Its centre is 8 in from the corner and its half size is 13, so it sticks out 5 units over
    // the entry's top and right edges.
    SceneObject& badge = LayoutHelpers::Child(entry, "Badge", {1, 1}, {-8, -8}, {26, 26});
    badge.AddComponent<engine::ui::Image>().color = Color::FromBytes(220, 60, 60);
    // Lets the badge and its number be faded as one while the object stays active, which matters
    // because the counting view sits on the badge itself.
    badge.AddComponent<engine::ui::CanvasGroup>();
    auto& count = AddText(badge, "Count", {0.5f, 0.5f}, {0, 0}, {26, 26}, 16);
    auto& notifications = badge.AddComponent<play_fab::MailboxNotificationsView>();
    notifications.countTMP = &count;
    // The whole entry and not just the badge, so button, icon and number move together.
    notifications.bounceObject = &entry;
}

}  // namespace dusk
