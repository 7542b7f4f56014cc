#include "ui/screens/achievements/AchievementSamples.h"

#include <string>

#include "engine/animation/Animator.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/text/Text.h"
#include "engine/ui/widgets/Button.h"
#include "ui/framework/popup/PopupSamples.h"
#include "ui/framework/widgets/WidgetSamples.h"
#include "ui/screens/achievements/UIAchievement.h"
#include "ui/screens/achievements/UIAchievement_Item.h"
#include "ui/screens/achievements/UIAchievement_Item_Icon.h"

namespace AchievementSamples {
namespace {

using WidgetSamples::Label;
using WidgetSamples::Panel;
using WidgetSamples::Rect;

constexpr engine::Color kPanel{0.16f, 0.18f, 0.24f, 1.0f};
constexpr engine::Color kRow{0.24f, 0.27f, 0.35f, 1.0f};
constexpr engine::Color kButton{0.30f, 0.45f, 0.75f, 1.0f};
constexpr engine::Color kClaim{0.85f, 0.65f, 0.2f, 1.0f};
constexpr engine::Color kIcon{0.55f, 0.6f, 0.75f, 1.0f};
constexpr engine::Color kGauge{0.3f, 0.75f, 0.4f, 1.0f};
constexpr engine::Color kDone{0.2f, 0.8f, 0.3f, 1.0f};

engine::Text* Left(engine::Text* text) {
  text->set_alignment(engine::TextAnchor::MiddleLeft);
  return text;
}

engine::GameObject* Hidden(engine::GameObject* o) {
  o->SetActive(false);
  return o;
}

engine::GameObject* Column(engine::GameObject* parent, const std::string& name, Vector2f at, Vector2f size) {
  engine::GameObject* o = Rect(name, parent, at, size);
  auto* column = o->AddComponent<engine::VerticalLayoutGroup>();
  column->spacing = 10;
  column->childAlignment = engine::TextAnchor::UpperCenter;
  column->childForceExpandHeight = false;
  column->childForceExpandWidth = false;
  return o;
}

UIAchievement_Item* TrophyRow(engine::GameObject* parent) {
  engine::GameObject* o = Rect("TrophyRow", parent, {0, 0}, {920, 130});
  o->AddComponent<engine::Image>()->set_color(kRow);
  auto* row = o->AddComponent<UIAchievement_Item>();
  row->img_type_icon = Panel("TypeIcon", o, {-400, 10}, {72, 72}, kIcon);
  row->txt_level = Label("Level", o, {-400, -45}, {100, 30}, 20, "");
  row->txt_title = Left(Label("Title", o, {-120, 40}, {420, 36}, 26, ""));
  row->txt_subtitle = Left(Label("Subtitle", o, {-120, 5}, {420, 30}, 20, ""));
  engine::GameObject* gauge = Rect("Gauge", o, {-120, -35}, {420, 26});
  Panel("GaugeBack", gauge, {0, 0}, {420, 22}, {0.1f, 0.1f, 0.12f, 1});
  row->img_gauge = Panel("GaugeFill", gauge, {0, 0}, {420, 22}, kGauge);
  row->txt_progress = Label("Progress", gauge, {0, 0}, {300, 26}, 18, "");
  row->tr_reward_base = Rect("RewardBase", o, {260, 0}, {150, 110});
  row->img_reward_base = Panel("RewardBack", row->tr_reward_base, {0, 0}, {150, 44.5f}, {0.12f, 0.12f, 0.16f, 1});
  row->img_reward_icon = Panel("RewardIcon", row->tr_reward_base, {-40, 0}, {44, 44}, kClaim);
  row->txt_reward_count = Label("RewardCount", row->tr_reward_base, {30, 0}, {90, 36}, 24, "");
  row->btn_go = PopupSamples::BuildTapButton("Go", o, {405, 0}, {90, 80}, [row] { row->OnBtnGo(); }, "Go", kButton);
  row->btn_get_reward = PopupSamples::BuildTapButton("Claim", o, {260, 0}, {190, 100}, [row] { row->OnBtnGetReward(); }, "", kClaim);
  row->img_reward_icon2 = Panel("RewardIcon2", row->btn_get_reward->gameObject(), {-50, 0}, {44, 44}, {0.95f, 0.85f, 0.35f, 1});
  row->txt_reward_count2 = Label("RewardCount2", row->btn_get_reward->gameObject(), {30, 0}, {110, 40}, 26, "");
  row->tr_complete = Hidden(Label("Complete", o, {120, 45}, {160, 30}, 18, "Reached!")->gameObject());
  row->tr_check = Hidden(Panel("Check", o, {390, 0}, {50, 50}, kDone)->gameObject());
  row->animator = o->AddComponent<engine::Animator>();
  return row;
}

UIAchievement_Item_Icon* IconRow(engine::GameObject* parent, bool bonus) {
  engine::GameObject* o = Rect(bonus ? "IconBonusRow" : "IconRow", parent, {0, 0}, {920, 120});
  o->AddComponent<engine::Image>()->set_color(kRow);
  auto* row = o->AddComponent<UIAchievement_Item_Icon>();
  row->img_honor_icon = Panel("HonorIcon", o, {-400, 0}, {90, 90}, kIcon);
  row->txt_title = Left(Label("Title", o, {-120, 35}, {420, 34}, 26, ""));
  row->txt_desc = Left(Label("Desc", o, {-120, 0}, {420, 30}, 20, ""));
  row->tr_gauge = Rect("Gauge", o, {-120, -35}, {420, 26});
  Panel("GaugeBack", row->tr_gauge, {0, 0}, {420, 22}, {0.1f, 0.1f, 0.12f, 1});
  row->img_gauge = Panel("GaugeFill", row->tr_gauge, {0, 0}, {420, 22}, kGauge);
  row->txt_count = Label("Count", row->tr_gauge, {0, 0}, {300, 26}, 18, "");
  row->tr_complete = Hidden(Label("Owned", o, {-120, -35}, {420, 26}, 20, "Owned")->gameObject());
  row->tr_check = Hidden(Panel("Check", o, {-360, 40}, {36, 36}, kDone)->gameObject());
  row->tr_noti = Hidden(Panel("Noti", o, {-440, 50}, {20, 20}, {0.9f, 0.2f, 0.2f, 1})->gameObject());
  if (bonus) {
    row->btn_get_reward = PopupSamples::BuildTapButton("Claim", o, {330, 0}, {220, 90}, [row] { row->OnBtnGetReward(); }, "Claim", kClaim);
    row->img_new_reward = Panel("NewReward", o, {180, 0}, {50, 50}, kClaim);
    row->txt_new_reward_count = Label("NewRewardCount", o, {180, -40}, {80, 30}, 20, "");
    row->tr_reveal = Hidden(Panel("Reveal", o, {330, 0}, {240, 110}, {1.0f, 0.9f, 0.4f, 0.4f})->gameObject());
    // The reveal's clip frees the row's flight at its end (event 2).
    auto* reveal = o->AddComponent<engine::Animator>();
    reveal->set_clips({{"touched", 0.6f, {{0.3f, "OnAnimationProcess", 1}, {0.6f, "OnAnimationProcess", 2}}}});
    row->base_animator = reveal;
  }
  return row;
}

void Tabs(engine::GameObject* panel, UIAchievement* screen, float y) {
  const char* names[4] = {"Trophies", "Icons", "Story", "Rankings"};
  for (int i = 0; i < 4; ++i) {
    engine::Button* b = PopupSamples::BuildTapButton(std::string("Tab") + names[i], panel, {-345.0f + 230.0f * static_cast<float>(i), y}, {220, 70},
                                                     [screen, i] { screen->OnTab(i); }, names[i], kButton);
    screen->tab_frames.push_back(b->gameObject()->GetComponent<engine::Image>());
    screen->tab_labels.push_back(b->gameObject()->GetComponentInChildren<engine::Text>());
    if (i < 3) screen->tr_tap_noti[static_cast<size_t>(i)] = Hidden(Panel("Mark", b->gameObject(), {95, 25}, {20, 20}, {0.9f, 0.2f, 0.2f, 1})->gameObject());
  }
}

}  // namespace

UIAchievement* Build(engine::GameObject& ui_root) {
  const int first_new = ui_root.childCount();
  const int place = PopupSamples::FirstOverlayIndex(ui_root);
  UIBlurredBackground* background = nullptr;
  const Vector2f size{1000, 1500};
  engine::GameObject* panel = PopupSamples::BuildBlurredLayer("Achievement", ui_root, size, kPanel, &background);
  auto* screen = panel->parent()->AddComponent<UIAchievement>();
  screen->background = background;
  const float top = size.y / 2;
  screen->txt_title = Label("Title", panel, {0, top - 55}, {600, 60}, 38, "Achievements");
  screen->txt_detail_title = Hidden(Label("DetailTitle", panel, {0, top - 55}, {600, 60}, 34, "")->gameObject())->GetComponent<engine::Text>();
  PopupSamples::BuildTapButton("Close", panel, {size.x / 2 - 60, top - 55}, {80, 70}, [screen] { screen->OnBtnClose(); }, "X", kButton);
  Tabs(panel, screen, top - 140);
  const float page_h = size.y - 220;
  screen->page_tab[UIAchievement::kTrophies] = Rect("TrophyPage", panel, {0, -90}, {960, page_h});
  screen->content_root[0] = Column(screen->page_tab[0], "TrophyRows", {0, 0}, {960, page_h - 20});
  screen->trophy_source = TrophyRow(panel);
  engine::GameObject* icons = Rect("IconPage", panel, {0, -90}, {960, page_h});
  screen->page_tab[UIAchievement::kIcons] = Hidden(icons);
  screen->img_my_icon = Panel("MyIcon", icons, {-400, page_h / 2 - 70}, {100, 100}, kIcon);
  screen->txt_my_name = Left(Label("MyName", icons, {-100, page_h / 2 - 50}, {400, 50}, 30, ""));
  PopupSamples::BuildTapButton("HonorShop", icons, {250, page_h / 2 - 70}, {200, 70}, [screen] { screen->OnBtnHonorShop(); }, "Icons", kButton);
  PopupSamples::BuildTapButton("HonorTip", icons, {400, page_h / 2 - 70}, {70, 70}, [screen] { screen->OnDownHonorTootip(); }, "?", kButton);
  screen->content_root[1] = Column(icons, "IconRows", {0, -70}, {960, page_h - 160});
  screen->tr_honor_tooltip = Hidden(Rect("HonorTooltip", icons, {150, page_h / 2 - 160}, {520, 100}));
  Panel("TooltipBack", screen->tr_honor_tooltip, {0, 0}, {520, 100}, {0.05f, 0.05f, 0.08f, 0.95f});
  screen->txt_honor_tooltip = Label("TooltipText", screen->tr_honor_tooltip, {0, 0}, {500, 90}, 22, "");
  screen->page_tab[UIAchievement::kRankings] = Hidden(Label("RankingPage", panel, {0, 0}, {900, 80}, 28, "Trophy rankings")->gameObject());
  screen->icon_source = IconRow(panel, false);
  screen->icon_bonus_source = IconRow(panel, true);
  const int built = ui_root.childCount() - first_new;
  for (int i = 0; i < built; ++i) ui_root.GetChild(first_new + i)->SetSiblingIndex(place + i);
  return screen;
}

}  // namespace AchievementSamples
