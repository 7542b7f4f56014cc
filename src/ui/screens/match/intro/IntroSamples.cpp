/*
 * Builds the versus screen's object tree in code and hands its parts to UIMatchStart, which later
 * fills and shows or hides them through those pointers. Build makes the full-screen backdrop
 * first, then two sibling layouts under it: the one-against-one layout from two BuildSide cards,
 * and the team layout from TeamRow cards. Labels start empty and the icons get no sprite here,
 * because the set-up methods of UIMatchStart write both for each match. The finished screen is
 * moved to its place among the root's children last.
 */
#include "ui/screens/match/intro/IntroSamples.h"

#include <string>

#include "engine/animation/Animator.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/text/Text.h"
#include "ui/framework/popup/PopupSamples.h"
#include "ui/framework/preview/HeroSkin_Pivot.h"
#include "ui/framework/preview/PreviewSamples.h"
#include "ui/framework/widgets/QWebImage.h"
#include "ui/framework/widgets/WidgetSamples.h"
#include "ui/framework/widgets/card/UICardHeroEdge.h"
#include "ui/screens/match/intro/UIMatchStart.h"
#include "ui/screens/match/intro/UIMatchStart_UserItem.h"

namespace {

using WidgetSamples::Label;
using WidgetSamples::Panel;
using WidgetSamples::Rect;

// Opaque: the intro covers the lobby whole, a notice left open there too.
constexpr engine::Color kBack{0.10f, 0.09f, 0.16f, 1.0f};
constexpr engine::Color kCard{0.20f, 0.18f, 0.30f, 0.92f};
constexpr engine::Color kFrame{0.78f, 0.62f, 0.30f, 1.0f};
constexpr engine::Color kIcon{1, 1, 1, 1};

// One side's card: hero in its edge frame, name, guild, points, grade,
// flags; the hero's model (or the random portrait) stands on the card's
// outer side, away from the badge between the two cards.
void BuildSide(UIMatchStart::Side& s, engine::GameObject* parent, const std::string& name, Vector2f at, bool opponent) {
  // The whole side hangs under this one panel, so the offsets below are relative to the card and
  // both sides share them; just the model spot and the flag depend on `opponent`.
  engine::GameObject* o = Panel(name, parent, at, {980, 420}, kCard)->gameObject();
  const Vector2f model_at{0, opponent ? 400.0f : -400.0f};
  s.random_portrait = Panel("RandomPortrait", o, model_at, {300, 300}, {0.4f, 0.4f, 0.5f, 0.6f})->gameObject();
  // The holder places itself by the model's placement, inside its spot.
  engine::GameObject* spot = Rect("HeroSpot", o, model_at, {320, 320});
  s.hero_skin = Rect("HeroSkin", spot, {0, 0}, {320, 320})->AddComponent<HeroSkin_Pivot>();
  // The frame is made before the hero picture and is larger: 280 against 230 leaves a border of 25
  // on each side of the hero.
  engine::GameObject* edge = Rect("Edge", o, {-340, 0}, {280, 280});
  s.edge = edge->AddComponent<UICardHeroEdge>();
  s.edge->icon_hero_edge = edge->AddComponent<engine::Image>();
  s.edge->icon_hero_edge->set_color(kFrame);
  s.hero_icon = Panel("Hero", o, {-340, 0}, {230, 230}, kIcon);
  s.honor_icon = Panel("HonorIcon", o, {-110, 110}, {110, 110}, kIcon);
  s.name = Label("Name", o, {170, 110}, {560, 90}, 56, "");
  s.guild_name = Label("Guild", o, {170, 20}, {560, 70}, 40, "");
  s.point_icon = Panel("PointIcon", o, {-60, -90}, {80, 80}, kIcon);
  s.point = Label("Point", o, {170, -90}, {400, 80}, 52, "");
  // The grade icon sits on this object and the grade name is its child, so SetGrade hides both by
  // switching off this single root.
  s.tr_user_grade = Rect("Grade", o, {400, -150}, {100, 100});
  s.grade_icon = s.tr_user_grade->AddComponent<engine::Image>();
  s.user_grade = Label("GradeName", s.tr_user_grade, {0, -60}, {200, 40}, 26, "");
  // The opponent has two flags on the same spot. SetupFlags shows the first in ranked and the
  // second in casual matches, so they don't overlap on screen.
  s.flag = Rect(opponent ? "FlagRanked" : "Flag", o, {410, 110}, {100, 66})->AddComponent<QWebImage>();
  if (opponent) s.flag_casual = Rect("FlagCasual", o, {410, 110}, {100, 66})->AddComponent<QWebImage>();
}

UIMatchStart_UserItem* TeamRow(engine::GameObject* parent, int index, float x) {
  // Rows step down by 360 from the top: index 0, 1 and 2 land at y 360, 0 and -360. With a height
  // of 320 this leaves a gap of 40 between rows.
  engine::GameObject* o = Panel("Member" + std::to_string(index), parent, {x, 360.0f - 360.0f * index}, {500, 320}, kCard)
                              ->gameObject();
  auto* row = o->AddComponent<UIMatchStart_UserItem>();
  engine::GameObject* edge = Rect("Edge", o, {-150, 40}, {180, 180});
  row->hero_edge = edge->AddComponent<UICardHeroEdge>();
  row->hero_edge->icon_hero_edge = edge->AddComponent<engine::Image>();
  row->hero_edge->icon_hero_edge->set_color(kFrame);
  row->img_hero_icon = Panel("Hero", o, {-150, 40}, {150, 150}, kIcon);
  row->img_player_icon = Panel("PlayerIcon", o, {30, 80}, {70, 70}, kIcon);
  row->txt_user_name = Label("Name", o, {60, 10}, {340, 60}, 38, "");
  row->img_guild_flag = Panel("GuildFlag", o, {-150, -110}, {70, 70}, kIcon);
  // Shares its centre with the flag and is smaller, 54 against 70, so the flag still shows around
  // the symbol.
  row->img_guild_icon = Panel("GuildSymbol", o, {-150, -110}, {54, 54}, kIcon);
  row->txt_guild_name = Label("Guild", o, {60, -110}, {340, 56}, 30, "");
  row->tr_grade_root = Rect("Grade", o, {200, 100}, {70, 70});
  row->img_user_grade = row->tr_grade_root->AddComponent<engine::Image>();
  row->txt_user_grade = Label("GradeName", row->tr_grade_root, {0, -50}, {160, 34}, 22, "");
  return row;
}

}  // namespace

namespace IntroSamples {

UIMatchStart* Build(engine::GameObject& ui_root) {
  // The root must carry a RectTransform, as its size is read without a check; backdrop and layouts
  // are all made this large.
  const Vector2f screen = ui_root.GetComponent<engine::RectTransform>()->size();
  // Taken before the screen is added, so the index describes the root's children without it;
  // SetSiblingIndex uses it at the end.
  const int place = PopupSamples::FirstOverlayIndex(ui_root);
  engine::GameObject* o = Panel("UIMatchStart", &ui_root, {0, 0}, screen, kBack)->gameObject();
  auto* intro = o->AddComponent<UIMatchStart>();
  PreviewSamples::InstallSampleSkinModels();  // the sample content ships no skin models
  intro->animator = o->AddComponent<engine::Animator>();

  intro->tr_normal_match_pivot = Rect("Normal", o, {0, 0}, screen);
  // With centres at -380 and 380 and a height of 420, the cards end 170 from the middle, which
  // leaves a band of 340 for the badge.
  BuildSide(intro->player, intro->tr_normal_match_pivot, "Player", {0, -380}, false);
  BuildSide(intro->opponent, intro->tr_normal_match_pivot, "Opponent", {0, 380}, true);
  // Another name for the layout root, not an object of its own: the badge and stage line vanish
  // with the cards when the team layout is shown.
  engine::GameObject* badge = intro->tr_normal_match_pivot;
  intro->league_icon_sword_l = Panel("SwordL", badge, {-130, 0}, {120, 120}, kIcon);
  intro->league_icon_sword_r = Panel("SwordR", badge, {130, 0}, {120, 120}, kIcon);
  intro->league_icon = Panel("League", badge, {0, 0}, {150, 150}, kIcon);
  WidgetSamples::Outlined(Label("Vs", badge, {0, 0}, {300, 120}, 80, "VS"));
  intro->stage_name = Label("StageName", badge, {0, 720}, {900, 70}, 44, "");
  // The six icons run from x -375 to 375 in steps of 150, centred on the screen. Their order in
  // the vector is the order in which SetupOpponentName assigns the unit icons.
  for (int i = 0; i < 6; ++i) {
    intro->icon_single_mode_enermy.push_back(
        Panel("Enemy" + std::to_string(i), badge, {-375.0f + 150.0f * i, 620}, {120, 120}, kIcon));
  }

  intro->tr_team_match_pivot = Rect("Team", o, {0, 0}, screen);
  // Both columns are pushed top row first, and the team set-up fills them by index, so the first
  // listed member stands on top.
  for (int i = 0; i < 3; ++i) {
    intro->player_team.push_back(TeamRow(intro->tr_team_match_pivot, i, -260));
    intro->opponent_team.push_back(TeamRow(intro->tr_team_match_pivot, i, 260));
  }
  WidgetSamples::Outlined(Label("Vs", intro->tr_team_match_pivot, {0, 560}, {300, 120}, 80, "VS"));
  // Just one layout may be visible at a time; ShowLayout switches the pair for each match.
  intro->tr_team_match_pivot->SetActive(false);
  o->SetSiblingIndex(place);
  return intro;
}

}  // namespace IntroSamples
