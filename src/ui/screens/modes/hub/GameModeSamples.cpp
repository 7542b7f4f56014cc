/*
 * Lays out the page as one tree of buttons and labels and hands the finished parts to the page
 * component through its public pointers. The component is created first, since each entry's tap
 * handler captures its pointer. The challenge entry is built before its texts, badge and card
 * because they are its children and are placed from its centre. Positions derive from the root's
 * size as read at build time, so a later resize doesn't move them.
 */
#include "ui/screens/modes/hub/GameModeSamples.h"

#include <string>

#include "engine/scene/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/text/Text.h"
#include "engine/ui/widgets/Button.h"
#include "ui/framework/popup/PopupSamples.h"
#include "ui/framework/widgets/WidgetSamples.h"
#include "ui/screens/modes/hub/UIChellenge_Item.h"
#include "ui/screens/modes/hub/UIGameMode.h"

namespace GameModeSamples {
namespace {

using WidgetSamples::Label;
using WidgetSamples::Panel;

constexpr engine::Color kPage{0.13f, 0.15f, 0.2f, 1.0f};
constexpr engine::Color kEntry{0.22f, 0.3f, 0.45f, 1.0f};
constexpr engine::Color kChallenge{0.45f, 0.25f, 0.3f, 1.0f};
constexpr engine::Color kBadge{0.9f, 0.2f, 0.2f, 1.0f};
constexpr engine::Color kBubble{0.95f, 0.8f, 0.3f, 1.0f};

// The tap handler keeps `page` and `mode` by value, so it needs the page component to live as long
// as the button. The title is centred 40 below the entry's top edge: an entry 480 high has it at y
// 200, one 360 high at y 140.
engine::GameObject* Entry(UIGameMode* page, engine::GameObject* root, const std::string& name, int mode, Vector2f at,
                          Vector2f size, engine::Color color) {
  engine::Button* button =
      PopupSamples::BuildTapButton(name, root, at, size, [page, mode] { page->OnBtnGameMode(mode); }, "", color);
  Label(name + "Title", button->gameObject(), {0, size.y / 2 - 40}, {size.x - 20, 50}, 34, name);
  return button->gameObject();
}

// The card starts hidden and is shown by `UIChellenge_Item::Setup`, so its "-" texts are
// placeholders until then. `ui_hero_edge` stays null here, which the item accepts.
void BuildChallengeCard(UIGameMode* page, engine::GameObject* entry) {
  engine::GameObject* card = WidgetSamples::Rect("ChallengeCard", entry, {0, -60}, {400, 160});
  auto* item = card->AddComponent<UIChellenge_Item>();
  item->icon_hero = Panel("Hero", card, {-140, 0}, {110, 110}, {0.55f, 0.4f, 0.7f, 1});
  Label("BestTitle", card, {60, 40}, {260, 30}, 20, "Best time");
  item->txt_best_time = Label("BestTime", card, {60, 5}, {260, 40}, 30, "-");
  item->txt_current_rank = Label("Rank", card, {60, -45}, {260, 40}, 26, "-");
  card->SetActive(false);
  page->chellenge_item = item;
}

}  // namespace

UIGameMode* Build(engine::GameObject& page_root) {
  const Vector2f size = page_root.GetComponent<engine::RectTransform>()->size();
  engine::GameObject* root = Panel("UIGameMode", &page_root, {0, 0}, size, kPage)->gameObject();
  auto* page = root->AddComponent<UIGameMode>();
  // Leaves a margin of 40 on either side: a root 1080 wide gives entries within 1000.
  const float w = size.x - 80;
  const float top = size.y / 2;
  Label("Title", root, {0, top - 60}, {600, 60}, 40, "Game modes");
  // Challenge mode on top, the three others below it.
  engine::GameObject* challenge = Entry(page, root, "Challenge", UIGameMode::ChallengeMode, {0, top - 400}, {w, 480}, kChallenge);
  page->txt_chellenge_remain_time = Label("SeasonRemain", challenge, {0, 150}, {w - 40, 36}, 24, "");
  page->tr_free_count_root = WidgetSamples::Rect("FreeRoot", challenge, {0, -190}, {w - 40, 40});
  page->txt_chellenge_free_entrance_count = Label("Free", page->tr_free_count_root, {0, 0}, {w - 40, 40}, 26, "");
  page->txt_challenge_need_castle_level = Label("NeedLevel", challenge, {0, -150}, {w - 40, 30}, 20, "");
  page->tr_noti_challenge = Panel("Badge", challenge, {w / 2 - 30, 210}, {40, 40}, kBadge)->gameObject();
  page->tr_noti_challenge->SetActive(false);
  BuildChallengeCard(page, challenge);
  // The challenge entry spans top - 160 to top - 640; a row centred here with height 360 starts at
  // top - 720, which leaves a gap of 80.
  const float row = top - 900;
  // Three columns with two gaps of 20: for w = 1000 each is 320 wide, centred at -340, 0 and 340.
  const float third = (w - 40) / 3;
  engine::GameObject* practice =
      Entry(page, root, "Practice", UIGameMode::PracticeMode, {-third - 20, row}, {third, 360}, kEntry);
  page->txt_practice_clear_count = Label("Cleared", practice, {0, -40}, {third - 20, 50}, 26, "");
  page->tr_bubble_free = Panel("Bubble", practice, {third / 2 - 30, 150}, {44, 44}, kBubble)->gameObject();
  page->tr_bubble_free->SetActive(false);
  Entry(page, root, "Training", UIGameMode::TrainingMode, {0, row}, {third, 360}, kEntry);
  engine::GameObject* replay = Entry(page, root, "Replays", UIGameMode::ReplayMode, {third + 20, row}, {third, 360}, kEntry);
  page->tr_today_replay = Label("Today", replay, {0, -60}, {third - 20, 40}, 22, "Today's best")->gameObject();
  root->SetActive(false);
  return page;
}

}  // namespace GameModeSamples
