/*
 * Creates the battle page's object tree from fixed positions and sprite names, and hands each
 * panel the pointers it later draws through. Build makes the page object and calls one builder per
 * panel; a builder adds a root under the page, puts the panel component on it and fills its fields
 * with what Picture, Label and TapArea return. Taps travel the other way: a button's listener
 * holds the raw panel pointer and calls a method of that panel. Offsets count from the parent's
 * centre, y upwards. Labels such as the hero's name stay without text, since the panel writes them
 * when it updates.
 */
#include "ui/screens/lobby/battle/BattlePageSamples.h"

#include <functional>
#include <string>

#include "engine/animation/Animator.h"
#include "engine/animation/PlayableDirector.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"
#include "engine/ui/RaycastTarget.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/text/Text.h"
#include "ui/framework/widgets/WidgetSamples.h"
#include "ui/framework/widgets/buttons/QButton.h"
#include "ui/screens/lobby/battle/MainBattle_BattleButton.h"
#include "ui/framework/preview/HeroSkin_Pivot.h"
#include "ui/framework/preview/PreviewSamples.h"
#include "ui/screens/lobby/battle/MainBattle_SelectedHero.h"
#include "ui/screens/lobby/battle/MainBattle_UserInfo.h"
#include "ui/screens/lobby/battle/UIMainBattle.h"
#include "ui/screens/lobby/battle/UIMainBattle_QuestInfo.h"
#include "ui/framework/widgets/reward/UIWinnerCardPack_KeyItem.h"
#include "ui/screens/lobby/items/UIMenu_Item_Panel.h"
#include "ui/screens/lobby/battletab/SelectBattleType.h"

namespace BattlePageSamples {
namespace {

using WidgetSamples::Rect;

// Adds no RaycastTarget, which TapArea does, so a picture laid over a button brings no tap area of
// its own. Callers pass an empty sprite name for a picture that has no fixed sprite, such as the
// league icons or the hero mask.
engine::Image* Picture(const std::string& name, engine::GameObject* parent, Vector2f at, Vector2f size,
                       const std::string& sprite) {
  auto* image = Rect(name, parent, at, size)->AddComponent<engine::Image>();
  image->set_sprite(sprite);
  return image;
}

// Fixes only the font size and the centring. The text itself is left to a later set_text, and
// nothing here shrinks a long one to the given size.
engine::Text* Label(const std::string& name, engine::GameObject* parent, Vector2f at, Vector2f size, int px) {
  auto* label = Rect(name, parent, at, size)->AddComponent<engine::Text>();
  label->set_fontSize(px);
  label->set_alignment(engine::TextAnchor::MiddleCenter);
  return label;
}

// The image sits on the same object as the button, so callers can fetch it again with
// GetComponent: BuildSelectedHero takes the hero background that way and BuildQuestInfo the
// bubble's board. Whatever the action captures by pointer has to live as long as the button can be
// tapped.
QButton* TapArea(const std::string& name, engine::GameObject* parent, Vector2f at, Vector2f size,
                 const std::string& sprite, std::function<void()> action) {
  engine::GameObject* o = Rect(name, parent, at, size);
  o->AddComponent<engine::RaycastTarget>();
  o->AddComponent<engine::Image>()->set_sprite(sprite);
  auto* button = o->AddComponent<QButton>();
  button->AddListener(std::move(action));
  return button;
}

// `top` is the y of the page's upper edge. The root is 320 high and centred 160 below it, so it
// ends flush with the edge: on a page 1920 high, top is 960, the centre lies at 800 and the panel
// covers 640 to 960.
MainBattle_UserInfo* BuildUserInfo(engine::GameObject* page, float top) {
  engine::GameObject* root = Rect("MainBattle_UserInfo", page, {0, top - 160}, {1040, 320});
  auto* info = root->AddComponent<MainBattle_UserInfo>();
  // The raw pointer holds because the button is a child of the object that carries the panel. The
  // other panels' buttons are wired on the same terms.
  QButton* league = TapArea("League", root, {-420, 60}, {170, 170}, "league_badge_back", [info] { info->OnBtnShowRanking(); });
  const std::array<Vector2f, 4> places{Vector2f{0, 0}, Vector2f{-60, -40}, Vector2f{60, -40}, Vector2f{0, -70}};
  for (size_t i = 0; i < places.size(); ++i) {
    // Index 0 is the large icon in the middle; 1 to 3 are the small ones to its lower left, lower
    // right and straight below. The loop index is also the index in array_icon_league, so
    // reordering `places` changes which icon the panel addresses.
    info->array_icon_league[i] = Picture("LeagueIcon", league->gameObject(), places[i], i == 0 ? Vector2f{130, 130} : Vector2f{48, 48}, "");
  }
  info->img_ribbon = Picture("Ribbon", root, {-420, -60}, {220, 50}, "league_ribbon");
  info->txt_league_name = Label("LeagueName", info->img_ribbon->gameObject(), {0, 0}, {220, 50}, 28);

  engine::GameObject* keys = Rect("Keys", root, {80, 90}, {620, 90});
  auto* layout = keys->AddComponent<engine::HorizontalLayoutGroup>();
  layout->spacing = 8.0f;
  // Without forced expansion the keys keep their size and stay together instead of spreading over
  // the row. At 80 wide with 8 between them, seven keys take 608 of the 620; an eighth would need
  // 696.
  layout->childForceExpandWidth = false;
  layout->childForceExpandHeight = false;
  info->layout_group_unpackKey = layout;
  engine::GameObject* key = Rect("Key", keys, {0, 0}, {80, 80});
  key->AddComponent<engine::Image>()->set_sprite(UIWinnerCardPack_KeyItem::kEmptySprite);
  key->AddComponent<UIWinnerCardPack_KeyItem>();
  info->item_key_source = key;
  engine::GameObject* over = Picture("OverCount", root, {440, 90}, {110, 64}, "badge_count")->gameObject();
  info->txt_key_over_count = Label("Text", over, {0, 0}, {110, 64}, 34);
  info->pt_key_get_effect = Picture("KeyGetEffect", root, {440, 90}, {120, 120}, "effect_key_get")->gameObject();
  info->tr_move_param_target = Rect("KeyTarget", root, {80, 90}, {10, 10});
  // The remaining time is a child of the ribbon, so hiding tr_event hides both.
  info->tr_event = Picture("KeyEvent", root, {80, 20}, {300, 44}, "ribbon_event")->gameObject();
  info->txt_remain_event_time = Label("Time", info->tr_event, {0, 0}, {300, 44}, 26);

  // One button covers the whole row. The slots inside are plain pictures without listeners, so the
  // call does not tell which pack was tapped.
  QButton* packs = TapArea("WinnerPacks", root, {120, -90}, {660, 150}, "panel_card_packs",
                           [info] { info->OnBtnOpenWinnerCardPack(); });
  info->btn_winner_pack = packs;
  for (int i = 0; i < MainBattle_UserInfo::_cardpack_max_count; ++i) {
    // Slots are 210 apart from -210 on: i = 0, 1, 2 gives x = -210, 0, 210. Being 180 wide, they
    // leave gaps of 30, and three of them span 600 of the row's 660. A larger _cardpack_max_count
    // would run past the right edge.
    engine::GameObject* slot = Picture("Slot", packs->gameObject(), {-210.0f + 210.0f * static_cast<float>(i), 0},
                                       {180, 130}, "card_pack_slot")->gameObject();
    info->array_anim_cardpacks[i] = slot->AddComponent<engine::Animator>();
    info->array_icon_cardpacks[i] = Picture("Pack", slot, {0, 0}, {110, 110}, "");
  }
  return info;
}

// Left of the milestone road, which runs up the page's middle: the
// portrait with the hero's name, level and wins on a plate below it.
MainBattle_SelectedHero* BuildSelectedHero(engine::GameObject* page) {
  engine::GameObject* root = Rect("MainBattle_SelectedHero", page, {-370, 60}, {320, 460});
  auto* hero = root->AddComponent<MainBattle_SelectedHero>();
  QButton* portrait = TapArea("Portrait", root, {0, 70}, {300, 300}, "hero_bg_random",
                              [hero] { hero->OnBtnShowChangeHero(); });
  hero->img_backGround = portrait->gameObject()->GetComponent<engine::Image>();
  hero->img_random_hero = Picture("Random", portrait->gameObject(), {0, 0}, {260, 260}, "icon_card_hero_random");
  hero->img_hero_mask = Picture("HeroMask", portrait->gameObject(), {0, -7}, {272, 272}, "");
  // Fully transparent, so the shape is not drawn as a picture of its own; the panel passes this
  // image to the hero model as its mask when the animation ends.
  hero->img_hero_mask->set_color({1.0f, 1.0f, 1.0f, 0.0f});
  // Done before the pivot exists, so the sample models are installed by the time DrawHero first
  // calls Setup on it.
  PreviewSamples::InstallSampleSkinModels();
  hero->hero_skin = Rect("HeroSkin", portrait->gameObject(), {0, 0}, {260, 260})->AddComponent<HeroSkin_Pivot>();
  // ActiveSkin switches this object on and off, which takes the plate, name, level and wins with
  // it. Anything that should stay visible then belongs under root or the portrait instead.
  hero->tr_foward_ui = Rect("Front", root, {0, 0}, {320, 460});
  // A dark, nearly opaque panel from y = -190 to -80. The name fills the upper part (-133 to -83);
  // level and wins share the lower one (-182 to -138), from x = -150 to -6 and from 6 to 150, so
  // they do not touch.
  engine::Image* plate = Picture("Plate", hero->tr_foward_ui, {0, -135}, {320, 110}, "");
  plate->set_color({0.08f, 0.1f, 0.08f, 0.92f});
  hero->txt_hero_name = Label("Name", hero->tr_foward_ui, {0, -108}, {300, 50}, 40);
  hero->txt_hero_level = Label("Level", hero->tr_foward_ui, {-78, -160}, {144, 44}, 30);
  hero->txt_win_count = Label("Wins", hero->tr_foward_ui, {78, -160}, {144, 44}, 30);
  hero->tr_new_hero = Picture("NewHero", root, {90, 200}, {160, 60}, "tooltip_new_hero")->gameObject();
  // PlayGetHeroEffect turns on whatever is in this list, and InitMainBattle and UpdateSelectedHero
  // turn it off again, so a further effect needs only another push_back.
  hero->tr_get_hero_effect.push_back(Picture("GetHero", root, {0, 70}, {320, 320}, "effect_get_hero")->gameObject());
  return hero;
}

// `bottom` is the y of the page's lower edge, a negative number. On a page 1920 high it is -960,
// the centre lies at -810 and the panel covers -960 to -660.
MainBattle_BattleButton* BuildBattleButton(engine::GameObject* page, float bottom) {
  engine::GameObject* root = Rect("MainBattle_BattleButton", page, {0, bottom + 150}, {1040, 300});
  auto* panel = root->AddComponent<MainBattle_BattleButton>();
  QButton* start = TapArea("Start", root, {-40, 0}, {520, 190}, "button_face_confirm",
                           [panel] { panel->OnBtnStart1v1Battle(); });
  panel->btn_start = start;
  panel->txt_1v1_battle = Label("Text", start->gameObject(), {0, 0}, {480, 120}, 60);
  WidgetSamples::Outlined(panel->txt_1v1_battle);
  QButton* team = TapArea("Team", root, {380, 20}, {240, 150}, "button_face_team",
                          [panel] { panel->OnBtnTeamMatch(); });
  panel->btn_3v3_battle = team;
  panel->txt_3v3_battle = Label("Text", team->gameObject(), {0, 0}, {220, 100}, 40);
  // InitMainBattle lowers the roots in this list on narrow screens. The schedule and the guard are
  // not in it and keep their place.
  panel->rt_btns_root = {start->gameObject()->GetComponent<engine::RectTransform>(),
                         team->gameObject()->GetComponent<engine::RectTransform>()};
  // The schedule component shares the start panel's object, while what it draws hangs under
  // tr_schedule_base.
  auto* schedule = panel->select_battle_type = root->AddComponent<SelectBattleType>();
  schedule->tr_schedule_base = Rect("Schedule", root, {380, -90}, {240, 40});
  schedule->tr_icon_clock = Picture("Clock", schedule->tr_schedule_base, {-140, 0}, {32, 32}, "icon_clock")->gameObject();
  schedule->txt_teamMatch_time = Label("Time", schedule->tr_schedule_base, {10, 0}, {250, 34}, 15);

  QButton* guard = TapArea("PenaltyGuard", root, {-410, 0}, {150, 150}, "button_face_round",
                           [panel] { panel->OnBtnPenaltyGuardInfo(); });
  panel->btn_penaltyGuard = guard;
  // A layer between the button and its pictures: RefreshPenaltyGuard hides this object, and the
  // button's own object stays active.
  panel->tr_penalty_guard = Rect("Guard", guard->gameObject(), {0, 0}, {150, 150});
  // The glow behind the icon and the count.
  panel->penalty_guard_effects.push_back(
      Picture("Glow", panel->tr_penalty_guard, {0, 15}, {130, 130}, "effect_penalty_guard")->gameObject());
  panel->icon_penalty_guard = Picture("Icon", panel->tr_penalty_guard, {0, 15}, {96, 96}, "icon_penalty_guard");
  panel->text_count_x = Label("X", panel->tr_penalty_guard, {-22, -52}, {40, 40}, 30);
  // Set once, because the panel only recolours this sign. The number is a separate label, so three
  // guards read as "x" followed by "3".
  panel->text_count_x->set_text("x");
  panel->text_penalty_guard = Label("Count", panel->tr_penalty_guard, {20, -50}, {60, 40}, 34);
  panel->animator_penalty_guard = panel->tr_penalty_guard->AddComponent<engine::Animator>();
  return panel;
}

// Under the hero, hidden until an offer is on sale.
UIMenu_Item_Panel* BuildItemPanel(engine::GameObject* page) {
  // The panel component goes on the picture's own object, so hiding that object hides the offer as
  // a whole. It shares the hero's column, from y = -375 to -225, and the hero panel ends above it
  // at -170.
  engine::Image* back = Picture("UIMenu_Item_Panel", page, {-370, -300}, {220, 150}, "panel_offer");
  auto* panel = back->gameObject()->AddComponent<UIMenu_Item_Panel>();
  Picture("Icon", back->gameObject(), {0, 30}, {72, 72}, "icon_shop_package");
  panel->txt_package_name = Label("Name", back->gameObject(), {0, -25}, {210, 40}, 26);
  panel->txt_package_end_time = Label("Time", back->gameObject(), {0, -58}, {210, 32}, 22);
  back->gameObject()->SetActive(false);
  return panel;
}

// Right of the hero: the quest bubble with its unfolding goals, and the
// season countdown with its button below it.
UIMainBattle_QuestInfo* BuildQuestInfo(engine::GameObject* page) {
  engine::GameObject* root = Rect("UIMainBattle_QuestInfo", page, {400, 160}, {240, 420});
  auto* quest = root->AddComponent<UIMainBattle_QuestInfo>();
  QButton* bubble = TapArea("Quest", root, {0, 110}, {150, 150}, "quest_bubble_board", [quest] { quest->OnBtnDetail(); });
  quest->btn_quest = bubble;
  quest->icon_quest_bubble_base = bubble->gameObject()->GetComponent<engine::Image>();
  quest->icon_quest_bubble_icon = Picture("Icon", bubble->gameObject(), {0, 0}, {90, 90}, "");
  quest->anim_quest = bubble->gameObject()->AddComponent<engine::Animator>();
  quest->tr_complete_quest = Picture("Complete", bubble->gameObject(), {55, 55}, {44, 44}, "badge_complete")->gameObject();
  // The tooltip opens to the left: its centre is at page x = 400 - 330 = 70, so it reaches from
  // -140 to 280, exactly where the quest column begins.
  engine::GameObject* detail = Picture("Detail", root, {-330, 110}, {420, 260}, "tooltip_board")->gameObject();
  quest->tr_detail_root = detail;
  for (int i = 0; i < 3; ++i) {
    // Lines stand at y = 80, 0 and -80; at a height of 70 that leaves 10 between them. The push
    // order below makes arr_quest_item run from top to bottom.
    engine::GameObject* line = Rect("Line", detail, {0, 80.0f - 80.0f * static_cast<float>(i)}, {400, 70});
    auto* item = line->AddComponent<UIMainBattle_Quest_Item>();
    item->icon_quest_state = Picture("State", line, {-170, 0}, {44, 44}, "");
    item->txt_quest_desc = Label("Goal", line, {30, 0}, {340, 60}, 24);
    quest->arr_quest_item.push_back(item);
  }
  TapArea("ToDaily", detail, {160, -120}, {90, 40}, "button_face_small", [quest] { quest->OnBtnShowQuestInfo(); });
  engine::GameObject* season = Rect("SeasonEnd", root, {0, -60}, {240, 160});
  quest->tr_seasonEnd = season;
  QButton* season_button = TapArea("Button", season, {0, 30}, {110, 110}, "button_face_round",
                                   [quest] { quest->OnBtnSeasonEnd(); });
  quest->btn_season_end = season_button;
  quest->anim_sesaon_end = season_button->gameObject()->AddComponent<engine::Animator>();
  // The position in this array is the index in img_noti_stats, so both must keep the same order.
  // The loop below runs to the size of img_noti_stats, which therefore must not exceed these three
  // names.
  const char* stats[3] = {"icon_season_end_none", "icon_season_end_claim", "icon_season_end_claim_last"};
  for (size_t i = 0; i < quest->img_noti_stats.size(); ++i) {
    quest->img_noti_stats[i] = Picture("Stat", season_button->gameObject(), {0, 0}, {80, 80}, stats[i]);
  }
  quest->tr_outlineEffect = Picture("Outline", season_button->gameObject(), {0, 0}, {124, 124}, "effect_outline")->gameObject();
  quest->txt_seasonEnd_time = Label("Time", season, {0, -50}, {320, 40}, 20);
  return quest;
}

// The page's six timelines, in their index order.
std::vector<engine::PlayableDirector*> BuildTimelines(engine::GameObject* page) {
  std::vector<engine::PlayableDirector*> timelines;
  // The position in this list becomes the index in playable_directors, so a new timeline goes at
  // the end; one inserted earlier would shift those after it. They start inactive, so none is
  // active before the page picks one.
  for (const char* name : {"Normal", "RankWin", "Tutorial1", "Tutorial2", "Tutorial3", "Tutorial4"}) {
    engine::GameObject* o = Rect(std::string("Timeline_") + name, page, {0, 0}, {1, 1});
    timelines.push_back(o->AddComponent<engine::PlayableDirector>());
    o->SetActive(false);
  }
  return timelines;
}

}  // namespace

// page_root must carry a RectTransform, since its size is read without a check. That size is taken
// once, here, to place the top and bottom panels; a later resize does not move them through this
// code.
UIMainBattle* Build(engine::GameObject& page_root) {
  const Vector2f size = page_root.GetComponent<engine::RectTransform>()->size();
  engine::GameObject* root = Rect("UIMainBattle", &page_root, {0, 0}, size);
  auto* page = root->AddComponent<UIMainBattle>();
  page->mainbattle_userinfo = BuildUserInfo(root, size.y / 2);
  page->mainbattle_selected_hero = BuildSelectedHero(root);
  page->mainbattle_battlebutton = BuildBattleButton(root, -size.y / 2);
  page->mainbattle_questInfo = BuildQuestInfo(root);
  // Copies the pointers, so the four panels have to be built first. The item panel is left out and
  // has to be driven through item_panel.
  page->mainbattle_bases = {page->mainbattle_battlebutton, page->mainbattle_selected_hero, page->mainbattle_userinfo,
                            page->mainbattle_questInfo};
  page->playable_directors = BuildTimelines(root);
  page->item_panel = BuildItemPanel(root);
  return page;
}

}  // namespace BattlePageSamples
