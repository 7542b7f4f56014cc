/*
 * Builds the season-end screen, the challenge season-end screen and the season record under one UI
 * root, all left inactive. The two season-end screens share a layer of backdrop, shade and
 * full-screen button, and each gets an animator whose clips raise numbered OnAnimationProcess
 * events. Every builder stores the objects it makes in the fields of its screen component, and
 * Build finally moves the new layers to their place among the root's children.
 */
#include "ui/screens/stats/season/SeasonSamples.h"

#include <string>

#include "engine/animation/AnimationClip.h"
#include "engine/animation/Animator.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/graphics/RawImage.h"
#include "engine/ui/text/Text.h"
#include "engine/ui/widgets/Button.h"
#include "ui/framework/anim/UIBlurredBackground.h"
#include "ui/framework/popup/PopupSamples.h"
#include "ui/framework/widgets/WidgetSamples.h"
#include "ui/screens/stats/season/SeasonRecordSamples.h"
#include "ui/screens/stats/season/UIHeroItem_SeasonEnd.h"
#include "ui/screens/stats/season/UISeasonEnd.h"
#include "ui/screens/stats/season/UISeasonEndChallenge.h"

namespace SeasonSamples {
namespace {

using WidgetSamples::Label;
using WidgetSamples::Panel;
using WidgetSamples::Rect;

constexpr engine::Color kButton{0.30f, 0.45f, 0.75f, 1.0f};
constexpr engine::Color kGold{0.85f, 0.72f, 0.3f, 1.0f};
constexpr const char* kEvent = "OnAnimationProcess";

// A full-screen layer over a blurred snapshot, taps anywhere on it.
engine::GameObject* Layer(const std::string& name, engine::GameObject& ui_root, UIBlurredBackground** background,
                          engine::Button** screen_button) {
  // The root needs a RectTransform, as its size is read without a check. That size is taken once,
  // at build time, and used for every part of the layer.
  const Vector2f size = ui_root.GetComponent<engine::RectTransform>()->size();
  engine::GameObject* o = Rect(name, &ui_root, {0, 0}, size);
  engine::GameObject* backdrop = Rect("Background", o, {0, 0}, size);
  backdrop->AddComponent<engine::RawImage>()->set_color({0.0f, 0.0f, 0.0f, 0.55f});
  *background = backdrop->AddComponent<UIBlurredBackground>();
  // Sibling order is drawing order: backdrop, shade, the transparent button, then whatever the
  // caller adds. The Skip button is added later and so lies above the full-screen one and gets its
  // own taps.
  Panel("Shade", o, {0, 0}, size, {0.05f, 0.06f, 0.1f, 0.85f});
  *screen_button = PopupSamples::BuildTapButton("Screen", o, {0, 0}, size, [] {}, "", {0, 0, 0, 0});
  return o;
}

// The caller passes the layout row itself as parent, so unlike the record's templates this one
// stands among the row's children.
UIHeroItem_SeasonEnd* HeroItem(engine::GameObject* parent) {
  engine::GameObject* o = Rect("Hero", parent, {0, 0}, {180, 230});
  auto* item = o->AddComponent<UIHeroItem_SeasonEnd>();
  Panel("Frame", o, {0, 15}, {170, 190}, {0.35f, 0.3f, 0.5f, 1});
  item->icon_hero = Panel("Icon", o, {0, 20}, {140, 150}, {0.6f, 0.5f, 0.35f, 1});
  item->txt_win_count = Label("Wins", o, {0, -95}, {180, 36}, 24, "");
  return item;
}

// The opening clip plays by default and raises event 1. The reset clip does not follow by itself:
// its state has to be played, and it then raises 2 for the score, 4 for the league drop and 3 when
// done.
void SeasonEndAnimation(engine::GameObject& o, UISeasonEnd& screen) {
  auto* animator = o.AddComponent<engine::Animator>();
  // Each clip runs 0.1 past the time it is derived from, so the closing event falls inside the
  // clip and not on its very end. For the reset clip this means kResetDone has to stay the latest
  // of its three times. The numbers are identifiers, not a sequence.
  animator->set_clips({engine::AnimationClip("SeasonEnd", Timing::kOpening + 0.1f, {{Timing::kOpening, kEvent, 1}}),
                       engine::AnimationClip(UISeasonEnd::kResetState, Timing::kResetDone + 0.1f,
                                             {{Timing::kResetScore, kEvent, 2},
                                              {Timing::kLeagueDrop, kEvent, 4},
                                              {Timing::kResetDone, kEvent, 3}})});
  // Must equal the first clip's name, or the opening would not start.
  animator->set_default_state("SeasonEnd");
  screen.anim_seasonEnd = animator;
}

UISeasonEnd* BuildSeasonEnd(engine::GameObject& ui_root) {
  UIBlurredBackground* background = nullptr;
  engine::Button* tap = nullptr;
  engine::GameObject* o = Layer("SeasonEnd", ui_root, &background, &tap);
  const Vector2f size = o->GetComponent<engine::RectTransform>()->size();
  auto* screen = o->AddComponent<UISeasonEnd>();
  screen->background = background;
  screen->btn_screen = tap;
  Label("Title", o, {0, 700}, {900, 70}, 52, "Season over");
  // Made before the league images at the same spot, so it glows behind them. The score effect
  // further down is made after the score row and lies over it, which is why its alpha is only
  // 0.25.
  screen->tr_effect_league_change = Panel("LeagueChange", o, {0, 420}, {420, 420}, {0.9f, 0.3f, 0.3f, 0.35f})->gameObject();
  screen->img_cur_league = {Panel("League", o, {0, 420}, {240, 240}, kGold),
                            Panel("SwordL", o, {-170, 420}, {50, 200}, {0.75f, 0.75f, 0.8f, 1}),
                            Panel("SwordR", o, {170, 420}, {50, 200}, {0.75f, 0.75f, 0.8f, 1}),
                            Panel("Division", o, {0, 290}, {70, 70}, {0.9f, 0.9f, 0.95f, 1})};
  engine::GameObject* score = Rect("Score", o, {0, 200}, {600, 80});
  auto* row = score->AddComponent<engine::HorizontalLayoutGroup>();
  row->spacing = 12;
  row->childForceExpandWidth = false;
  screen->icon_star = Panel("Star", score, {0, 0}, {56, 56}, {1.0f, 0.85f, 0.3f, 1});
  screen->txt_score = Label("Points", score, {0, 0}, {300, 70}, 50, "");
  screen->tr_effect_score_change = Panel("ScoreChange", o, {0, 200}, {620, 90}, {1.0f, 0.9f, 0.4f, 0.25f})->gameObject();
  // The heading and the hero row share this parent, so switching tr_season_info shows or hides
  // both. The reward block below is grouped in the same way, with its penalty guard inside.
  engine::GameObject* info = Rect("SeasonInfo", o, {0, -60}, {size.x - 80, 320});
  Label("HeroesTitle", info, {0, 135}, {800, 40}, 28, "Most used heroes");
  engine::GameObject* heroes = Rect("Heroes", info, {0, -20}, {size.x - 120, 240});
  auto* hero_row = heroes->AddComponent<engine::HorizontalLayoutGroup>();
  hero_row->spacing = 16;
  hero_row->childForceExpandWidth = false;
  screen->tr_season_info = info;
  screen->hero_item_source = HeroItem(heroes);
  engine::GameObject* reward = Rect("Reward", o, {0, -400}, {600, 260});
  Label("RewardTitle", reward, {0, 110}, {600, 40}, 28, "Season reward");
  screen->icon_reward = Panel("RewardPack", reward, {-90, -20}, {170, 170}, {0.5f, 0.35f, 0.75f, 1});
  screen->tr_penalty_guard = Panel("PenaltyGuard", reward, {120, -20}, {150, 150}, {0.3f, 0.6f, 0.8f, 1})->gameObject();
  screen->tr_reward = reward;
  // Placed from the bottom right corner: on a 1080 by 1920 root its centre is at (420, -860), 30
  // units clear of the right edge and 60 of the bottom. The callback is empty; the screen holds
  // the button through btn_skip.
  screen->btn_skip = PopupSamples::BuildTapButton("Skip", o, {size.x / 2 - 120, -size.y / 2 + 100}, {180, 80}, [] {},
                                                  "Skip", kButton);
  screen->change_champion_text = "New season";
  SeasonEndAnimation(*o, *screen);
  // Switched off only after every field is filled, so the screen is complete before it can be
  // activated.
  o->SetActive(false);
  return screen;
}

// Built on the same layer as the season end, but with a single opening clip and event 1 only, as
// there is no reset to animate. The hero component sits on hero_root and is reached through the
// screen's challege_hero.
UISeasonEndChallenge* BuildSeasonEndChallenge(engine::GameObject& ui_root) {
  UIBlurredBackground* background = nullptr;
  engine::Button* tap = nullptr;
  engine::GameObject* o = Layer("SeasonEndChallenge", ui_root, &background, &tap);
  const Vector2f size = o->GetComponent<engine::RectTransform>()->size();
  auto* screen = o->AddComponent<UISeasonEndChallenge>();
  screen->background = background;
  screen->btn_screen = tap;
  Label("Title", o, {0, 700}, {900, 70}, 52, "Challenge season over");
  engine::GameObject* hero_root = Rect("HeroRoot", o, {0, 250}, {size.x - 80, 700});
  auto* hero = hero_root->AddComponent<UISeasonEndChallengeHeroItem>();
  Panel("HeroFrame", hero_root, {0, 180}, {230, 260}, {0.35f, 0.3f, 0.5f, 1});
  hero->hero_icon = Panel("HeroIcon", hero_root, {0, 180}, {200, 230}, {0.6f, 0.5f, 0.35f, 1});
  Label("TimeTitle", hero_root, {-200, -10}, {300, 36}, 26, "Best time");
  hero->txt_score = Label("Time", hero_root, {-200, -60}, {300, 60}, 44, "");
  Label("RankTitle", hero_root, {200, -10}, {300, 36}, 26, "Rank");
  hero->txt_rank = Label("Rank", hero_root, {200, -60}, {300, 60}, 44, "");
  engine::GameObject* deck = Rect("Deck", hero_root, {0, -220}, {size.x - 120, 130});
  auto* deck_row = deck->AddComponent<engine::HorizontalLayoutGroup>();
  deck_row->spacing = 10;
  deck_row->childForceExpandWidth = false;
  // This single panel is the template for the deck's unit icons and stands in the deck row itself.
  screen->unit_icon_source = Panel("Unit", deck, {0, 0}, {100, 120}, {0.45f, 0.55f, 0.4f, 1});
  screen->tr_hero_root = hero_root;
  engine::GameObject* desc = Rect("RewardDesc", o, {0, -330}, {700, 200});
  Label("RewardTitle", desc, {0, 70}, {700, 40}, 28, "Season reward");
  // These two fields belong to the hero component, yet their objects hang under the reward block.
  // Hiding tr_hero_root therefore leaves the reward visible, and tr_reward_desc controls it
  // separately.
  hero->reward_icon = Panel("RewardIcon", desc, {-80, -20}, {80, 80}, {0.85f, 0.25f, 0.35f, 1});
  hero->txt_reward = Label("Reward", desc, {60, -20}, {200, 60}, 40, "");
  screen->tr_reward_desc = desc;
  screen->challege_hero = hero;
  screen->btn_skip = PopupSamples::BuildTapButton("Skip", o, {size.x / 2 - 120, -size.y / 2 + 100}, {180, 80}, [] {},
                                                  "Skip", kButton);
  auto* animator = o->AddComponent<engine::Animator>();
  animator->set_clips({engine::AnimationClip("SeasonEndChallenge", Timing::kOpening + 0.1f, {{Timing::kOpening, kEvent, 1}})});
  animator->set_default_state("SeasonEndChallenge");
  o->SetActive(false);
  return screen;
}

}  // namespace

Screens Build(engine::GameObject& ui_root) {
  // Both indices are read before anything is built, while the root holds only its earlier
  // children. Read later, they would take in the new layers too.
  const int first_new = ui_root.childCount();
  const int place = PopupSamples::FirstOverlayIndex(ui_root);
  Screens out;
  out.season_end = BuildSeasonEnd(ui_root);
  out.season_end_challenge = BuildSeasonEndChallenge(ui_root);
  const SeasonRecordSamples::Screens record = SeasonRecordSamples::Build(ui_root);
  out.record_base = record.base;
  out.record = record.record;
  // Counted from the root, so the loop stays right if a builder adds more than one child.
  const int built = ui_root.childCount() - first_new;
  // Moving a layer forward shifts the children it passes up by one, so the next new layer is still
  // found at first_new + i. With first_new 5, place 2 and three layers, the moves are 5 to 2, 6 to
  // 3 and 7 to 4: the new layers keep their order and the old children from 2 to 4 end at 5 to 7.
  // This relies on place not being greater than first_new.
  for (int i = 0; i < built; ++i) ui_root.GetChild(first_new + i)->SetSiblingIndex(place + i);
  return out;
}

}  // namespace SeasonSamples
