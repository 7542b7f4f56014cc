/*
 * Assembles the match result screen in code: Build creates the object tree, stores pointers to its
 * pieces in the fields of UIMatchOver and attaches the button listeners. Labels whose text depends
 * on the match start empty, and UIMatchOver fills them and switches the panels through those same
 * fields. Several alternatives are built on the same spot, so the active flags, not the layout,
 * decide what the player sees. The screen is added under the root first and moved to its place
 * among the siblings at the end, followed by the replay curtain and the match room.
 */
#include "ui/screens/match/result/ResultSamples.h"

#include "engine/animation/Animator.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/RaycastTarget.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/text/Text.h"
#include "engine/ui/widgets/Button.h"
#include "ui/framework/anim/UIScreenLock.h"
#include "ui/framework/back/BackButtonHandler.h"
#include "ui/framework/notice/UIInform.h"
#include "ui/framework/popup/PopupSamples.h"
#include "ui/framework/popup/UIPopupRoot.h"
#include "ui/framework/select/UISelectPopup.h"
#include "ui/framework/widgets/WidgetSamples.h"
#include "ui/screens/match/result/UIMatchOver.h"
#include "ui/screens/match/result/UIMatchOver_Replay.h"
#include "ui/screens/match/result/UIMatchRoom.h"
#include "ui/screens/match/result/UIMatchOver_Tooltip_Item.h"
#include "ui/screens/match/result/UIMatchOver_WaitingRoom.h"
#include "ui/framework/widgets/card/UICardHeroEdge.h"
#include "ui/framework/widgets/reward/RewardSlotSamples.h"
#include "ui/framework/widgets/reward/UIMatchReward_Item.h"

namespace {

using WidgetSamples::Label;
using WidgetSamples::Panel;
using WidgetSamples::Rect;

// The last component is zero, so the background made with this colour starts out fully
// transparent.
constexpr engine::Color kGrey{0.12f, 0.12f, 0.14f, 0.0f};
constexpr engine::Color kWin{0.95f, 0.78f, 0.25f, 1.0f};
constexpr engine::Color kLose{0.85f, 0.35f, 0.32f, 1.0f};
constexpr engine::Color kButton{0.35f, 0.55f, 0.40f, 1.0f};

}  // namespace

namespace ResultSamples {

// Needs a root that already has a RectTransform, since the screen takes its full size from it. The
// returned component belongs to the new object under the root.
UIMatchOver* Build(engine::GameObject& ui_root) {
  const Vector2f screen = ui_root.GetComponent<engine::RectTransform>()->size();
  // Read before anything is added under the root, so the index describes the children as the
  // caller left them. The screen takes this index at the end and the replay curtain the one after
  // it.
  const int place = PopupSamples::FirstOverlayIndex(ui_root);
  engine::GameObject* o = Rect("UIMatchOver", &ui_root, {0, 0}, screen);
  auto* r = o->AddComponent<UIMatchOver>();
  r->background_image = Panel("Background", o, {0, 0}, screen, kGrey);
  r->background_image->gameObject()->AddComponent<engine::RaycastTarget>();

  engine::GameObject* win = Rect("WinPanel", o, {0, 420}, {900, 220});
  r->tr_win = win;
  // The victory title hangs under this panel and hides with it. The result line below sits outside
  // the panel at the same position and size, so the two are meant as alternatives and not as
  // neighbours.
  win->SetActive(false);
  r->txt_match_result_win = Label("Title", win, {0, 0}, {900, 200}, 120, "");
  r->txt_match_result_win->set_color(kWin);
  r->match_result = Label("Result", o, {0, 420}, {900, 200}, 120, "");
  r->match_result->set_color(kLose);

  r->tr_draw_result = Rect("Draw", o, {0, 250}, {900, 100});
  r->txt_time_out = Label("TimeOut", r->tr_draw_result, {0, 0}, {900, 90}, 44, "Time is up");
  r->txt_draw_result = Label("Judged", r->tr_draw_result, {0, 0}, {900, 90}, 44, "The match was judged a draw");
  // Both draw notes share one spot. The time-out note stays active inside its hidden parent, so
  // switching on the parent alone shows "Time is up"; the judged note has to be switched on as
  // well, and the other off.
  r->txt_draw_result->gameObject()->SetActive(false);
  r->tr_draw_result->SetActive(false);

  r->point_root = Rect("Points", o, {0, 200}, {800, 160});
  // The point and rank labels overlap exactly, and so do the two icons below. Both of a pair are
  // active as built, so whoever shows the points has to hide one of each.
  r->txt_point = Label("Point", r->point_root, {-80, 0}, {400, 110}, 80, "");
  r->txt_rank_point = Label("Rank", r->point_root, {-80, 0}, {400, 110}, 80, "");
  r->txt_add_point = Label("AddPoint", r->point_root, {240, 0}, {280, 90}, 60, "");
  r->win_icon = Panel("PointIcon", r->point_root, {-300, 0}, {70, 70}, kWin);
  r->win_icon_rank = Panel("RankIcon", r->point_root, {-300, 0}, {70, 70}, {0.75f, 0.55f, 0.95f, 1});
  r->txt_rank_up = Label("RankUp", r->point_root, {240, 70}, {280, 50}, 34, "Rank up!");
  r->txt_rank_up->set_color(kWin);
  // This animator covers the points area alone. PenaltyGuardShown sends its trigger here, while
  // the triggers of the whole screen go to the animator on the root object.
  r->animator_rank_up = r->point_root->AddComponent<engine::Animator>();
  r->pivot_wining_streak = Panel("StreakBonus", r->point_root, {240, -80}, {200, 40}, kWin)->gameObject();
  r->txt_streak_wins = Label("StreakTitle", o, {0, 320}, {900, 70}, 48, "");
  r->txt_streak_wins->set_color(kWin);

  // The league gauge, then gold and the card-pack gauge.
  r->effect_wingauge_pivot = Rect("LeagueGauge", o, {0, 80}, {700, 50});
  Panel("Back", r->effect_wingauge_pivot, {0, 0}, {700, 40}, {0.2f, 0.2f, 0.25f, 1});
  // The size of this bar is the measure for the league sweep: LeagueSweep reads 700 by 40 from it
  // and gives the bright bar a share of that width, so a ratio of 0.5 makes it 350 wide.
  r->gauge_league = Panel("Fill", r->effect_wingauge_pivot, {0, 0}, {700, 40}, {0.35f, 0.65f, 0.95f, 1});
  r->txt_next_league_point = Label("Next", r->effect_wingauge_pivot, {420, 0}, {140, 50}, 34, "");
  r->tr_gold_reward = Rect("Gold", o, {0, -40}, {800, 110});
  r->txt_reward_gold_title = Label("Title", r->tr_gold_reward, {-250, 0}, {300, 70}, 40, "");
  // The array holds two pairs: entries 0 and 1 belong to the main gold amount, entries 2 and 3 to
  // the bonus root further down. The second icon of each pair is shifted by 10 and 8 so that it
  // peeks out from behind or over the first.
  r->icon_big_rewards[0] = Panel("GoldIcon", r->tr_gold_reward, {-50, 0}, {80, 80}, kWin);
  r->icon_big_rewards[1] = Panel("GoldIcon2", r->tr_gold_reward, {-40, 8}, {80, 80}, kWin);
  r->icon_big_rewards[1]->gameObject()->SetActive(false);
  r->icon_reward_small = Panel("SmallIcon", r->tr_gold_reward, {250, -40}, {36, 36}, kWin);
  r->tr_reward_mask_effect[0] = Rect("Mask0", r->tr_gold_reward, {-50, 0}, {10, 10});
  r->tr_reward_mask_effect[1] = Rect("Mask1", r->tr_gold_reward, {-50, 0}, {10, 10});
  r->txt_reward_gold = Label("Amount", r->tr_gold_reward, {120, 0}, {220, 80}, 56, "");
  r->txt_reward_bonus = Label("Bonus", r->tr_gold_reward, {320, 0}, {180, 70}, 44, "");
  r->txt_reward_bonus->set_color({0.55f, 0.90f, 0.45f, 1});
  r->tr_bonus_root = Rect("BonusRoot", r->tr_gold_reward, {0, 0}, {10, 10});
  r->icon_big_rewards[2] = Panel("GoldIcon", r->tr_bonus_root, {-90, 0}, {70, 70}, kWin);
  r->icon_big_rewards[3] = Panel("GoldIcon2", r->tr_bonus_root, {-80, 8}, {70, 70}, kWin);
  r->tr_icon_gold_reward_add = Panel("AddIcon", r->tr_bonus_root, {-20, 0}, {50, 50}, kWin)->gameObject();
  r->tr_reward_plus = Label("Plus", r->tr_bonus_root, {-55, 0}, {40, 60}, 44, "+")->gameObject();
  r->txt_bonus_info = Label("BonusInfo", o, {0, -110}, {900, 50}, 32, "");
  // Lies on the same spot as the gold row, as the note that can stand in its place.
  r->root_noti_gold_get_all = Rect("GoldAllTaken", o, {0, -40}, {800, 90});
  Label("Text", r->root_noti_gold_get_all, {0, 0}, {800, 80}, 36, "Today's gold rewards are all taken");
  r->tr_reward_card_pivot = Rect("CardPack", o, {0, -190}, {700, 90});
  Panel("Back", r->tr_reward_card_pivot, {0, 0}, {600, 40}, {0.2f, 0.2f, 0.25f, 1});
  r->gauge_piece_front = Panel("Fill", r->tr_reward_card_pivot, {0, 0}, {600, 40}, {0.85f, 0.55f, 0.95f, 1});
  r->txt_piece_count = WidgetSamples::Outlined(Label("Count", r->tr_reward_card_pivot, {0, 0}, {300, 44}, 32, ""));
  r->txt_piece_percent = Label("Percent", r->tr_reward_card_pivot, {380, 0}, {150, 44}, 32, "");
  // PickCheckCardPack compares ray-cast hits with this very object by pointer, so the
  // RaycastTarget has to sit on the fill itself and not on its parent or on the back panel.
  r->pick_check_object = r->gauge_piece_front->gameObject();
  r->pick_check_object->AddComponent<engine::RaycastTarget>();
  r->tr_tooltip = Panel("Tooltip", r->tr_reward_card_pivot, {0, 110}, {640, 120}, {0.12f, 0.12f, 0.18f, 0.95f})->gameObject();
  Label("Text", r->tr_tooltip, {0, 0}, {620, 110}, 28, "Win matches to fill the gauge and earn a card pack");
  // Starts closed. Update opens it on a touch on the gauge and closes it on the next touch,
  // wherever that lands.
  r->tr_tooltip->SetActive(false);
  r->tr_reward_gold_pivot = Rect("GoldPivot", o, {0, 0}, {10, 10});
  // CardRewardBlock and the 3v3 setup show either this object or the "slots full" note below,
  // never both, so the two must remain separate siblings.
  r->tr_card_reward = Rect("CardReward", r->tr_reward_card_pivot, {0, 0}, {10, 10});
  r->root_noti_cardpack_full = Rect("SlotsFull", r->tr_reward_card_pivot, {0, -50}, {700, 44});
  Label("Text", r->root_noti_cardpack_full, {0, 0}, {700, 44}, 30, "Every reward slot is full");
  r->reward_icon = Panel("RewardIcon", r->tr_reward_card_pivot, {-360, 0}, {70, 70}, {0.85f, 0.55f, 0.95f, 1})->gameObject();
  r->tr_effect_card_get_reward = Panel("CardGet", r->tr_reward_card_pivot, {-440, 0}, {150, 180}, {1, 1, 1, 0.4f})->gameObject();
  // Kept as a RectTransform because the sweep changes the width of this bar, whereas the fill
  // beneath it is driven by its fill amount.
  r->gauge_league_bright = Panel("Bright", r->effect_wingauge_pivot, {0, 0}, {700, 40}, {1, 1, 1, 0.25f})
                               ->gameObject()->GetComponent<engine::RectTransform>();
  r->gauge_effect = Rect("GaugeEffect", r->effect_wingauge_pivot, {0, 0}, {700, 50});
  Panel("Glow", r->gauge_effect, {0, 24}, {700, 4}, {0.75f, 0.90f, 1.0f, 1});
  r->gauge_effect_deco1 = Rect("Deco1", r->effect_wingauge_pivot, {0, 0}, {10, 10});
  r->gauge_effect_dece2 = Rect("Deco2", r->effect_wingauge_pivot, {0, 0}, {10, 10});
  r->rankup_effect = Label("RankUp", r->effect_wingauge_pivot, {0, 50}, {400, 50}, 36, "League up!")->gameObject();
  r->effect_rank_win = Rect("RankWin", o, {0, 0}, {10, 10});

  // The won slot beside the card-pack gauge, at half size; its pack is the
  // icon the gauge reveals.
  r->tr_reward_empty_icon.push_back(
      Panel("EmptyIcon", r->tr_reward_card_pivot, {-440, 0}, {84, 84}, {0.25f, 0.25f, 0.30f, 1})->gameObject());
  r->tr_get_key_root = Rect("KeyGet", r->tr_reward_card_pivot, {0, -60}, {10, 10});
  r->tr_empty_key_root = Rect("KeyEmpty", r->tr_reward_card_pivot, {0, -60}, {10, 10});
  r->match_reward_slot = RewardSlotSamples::Build(*r->tr_reward_card_pivot, {-440, 0});
  r->match_reward_slot->transform().SetLocalScale({0.5f, 0.5f, 1});
  // The slot is set up empty before its icon is taken over as the gauge's reward icon below.
  r->match_reward_slot->Setup(nullptr);
  // The panel made earlier must be hidden before the pointer moves on, because afterwards nothing
  // in the screen refers to it and it would stay visible. From here on reward_icon means the icon
  // inside the slot, whose active flag also tells the gauge whether the pack has already been
  // revealed.
  r->reward_icon->SetActive(false);
  r->reward_icon = r->match_reward_slot->icon_reward->gameObject();
  r->tr_effect_card_get = Panel("CardGetEffect", r->tr_reward_card_pivot, {0, 0}, {620, 56}, {1, 1, 1, 0.15f})->gameObject();
  r->txt_rank_piece_reward = Label("Ranked", r->tr_tooltip, {0, 35}, {620, 36}, 26, "");
  r->txt_casual_piece_reward = Label("Casual", r->tr_tooltip, {0, 0}, {620, 36}, 26, "");
  r->txt_lose_piece_reward = Label("Lose", r->tr_tooltip, {0, -35}, {620, 36}, 26, "");
  r->txt_info_desc = Label("Desc", r->tr_tooltip, {0, 70}, {620, 36}, 26, "");

  // The player's hero with its edge (or a defeat's frame), and the castle.
  engine::GameObject* hero = Rect("Hero", o, {-140, 800}, {200, 200});
  r->img_hero_frame_lose = Panel("FrameLose", hero, {0, 0}, {196, 196}, {0.55f, 0.45f, 0.70f, 1});
  r->icon_hero1 = Panel("Icon", hero, {0, 0}, {160, 160}, {0.40f, 0.55f, 0.80f, 1});
  engine::GameObject* edge = Rect("Edge", hero, {0, 0}, {200, 200});
  // The edge component is added bare, so its image has to be wired by hand. Event 10 of the result
  // clip plays this edge's animation.
  r->ui_hero_edge = edge->AddComponent<UICardHeroEdge>();
  r->ui_hero_edge->icon_hero_edge = Panel("EdgeIcon", edge, {0, -90}, {200, 24}, kWin);
  r->icon_castle_icon = Panel("Castle", o, {140, 800}, {160, 160}, {0.70f, 0.55f, 0.40f, 1});
  // The challenge panel's copy of the hero, left of its times.
  engine::GameObject* hero2 = Rect("Hero", r->tr_challenge_result, {-380, 20}, {130, 130});
  r->icon_hero2 = Panel("Icon", hero2, {0, 0}, {110, 110}, {0.40f, 0.55f, 0.80f, 1});
  engine::GameObject* edge2 = Rect("Edge", hero2, {0, 0}, {130, 130});
  r->ui_hero_edge_chellenge = edge2->AddComponent<UICardHeroEdge>();
  r->ui_hero_edge_chellenge->icon_hero_edge = Panel("EdgeIcon", edge2, {0, -60}, {130, 18}, kWin);

  // The practice panel: clear or defeat, the stage, the deck played.
  r->tr_singlemode_viewport = Rect("Practice", o, {0, 180}, {960, 300});
  r->txt_single_result = Label("Result", r->tr_singlemode_viewport, {0, 110}, {900, 70}, 60, "");
  r->txt_single_stage_name = Label("Stage", r->tr_singlemode_viewport, {0, 40}, {900, 50}, 36, "");
  // Eight cards of width 100 at a step of 110, centred on the panel: the first stands at -385, the
  // last at -385 + 770 = 385, with gaps of 10 between them.
  for (int i = 0; i < 8; ++i) {
    UIMatchOver::UIResultProductCard card;
    card.tr_parent = Rect("Card" + std::to_string(i), r->tr_singlemode_viewport, {-385.0f + 110.0f * i, -70}, {100, 130});
    card.icon_card = Panel("Icon", card.tr_parent, {0, 0}, {100, 130}, {0.55f, 0.60f, 0.75f, 1});
    // The list stores a copy of the struct, so both pointers must be set before the card is
    // pushed.
    r->single_product_card.push_back(card);
  }

  // The notice after a won training match.
  r->root_noti_training = Rect("TrainingNotice", o, {0, -330}, {900, 70});
  Label("Text", r->root_noti_training, {0, 0}, {900, 70}, 36, "Training won: try a ranked match next");
  r->rt_interval_top = Rect("TrainingGap", o, {0, 0}, {10, 10});

  // The penalty guard beside the points.
  r->tr_penalty_guard = Rect("PenaltyGuard", o, {330, 200}, {200, 100});
  r->icon_penalty_guard = Panel("Icon", r->tr_penalty_guard, {-50, 0}, {80, 80}, {0.3f, 0.8f, 0.9f, 1});
  r->txt_penalty_guard_x = Label("X", r->tr_penalty_guard, {10, 0}, {40, 60}, 36, "x");
  r->txt_penalty_guard_count = Label("Count", r->tr_penalty_guard, {60, 0}, {60, 60}, 44, "");
  // PenaltyGuardUsed switches on one of these two effects: the first while guards remain, the
  // second when the count has reached zero.
  r->tr_effect_counting = Rect("Counting", r->tr_penalty_guard, {0, 0}, {10, 10});
  r->tr_effect_counting_zero = Rect("CountingZero", r->tr_penalty_guard, {0, 0}, {10, 10});

  // The challenge's times and rank.
  r->tr_challenge_result = Rect("Challenge", o, {0, 150}, {900, 260});
  r->txt_challenge_current = Label("Current", r->tr_challenge_result, {0, 90}, {800, 60}, 40, "");
  r->txt_challenge_playtime = Label("PlayTime", r->tr_challenge_result, {0, 20}, {800, 70}, 60, "");
  r->txt_challenge_besttime = Label("Best", r->tr_challenge_result, {-200, -60}, {400, 50}, 36, "");
  r->txt_challenge_ranking = Label("Ranking", r->tr_challenge_result, {200, -60}, {400, 50}, 36, "");
  // Nine pictures from -360 to 360 at a step of 90. SetupMatch_Challenge gives the last one to the
  // hero and the eight before it to the deck, so their order in the list matters.
  for (int i = 0; i < 9; ++i) {
    r->icons_challenge_actor.push_back(Panel("Actor" + std::to_string(i), r->tr_challenge_result,
                                             {-360.0f + 90.0f * i, -130}, {80, 80}, {0.55f, 0.60f, 0.75f, 1}));
  }
  r->tr_new_record_effect = Label("NewRecord", r->tr_challenge_result, {0, 150}, {500, 50}, 36, "New record!")->gameObject();

  // The 3v3 result line and its rematch button.
  r->result_3v3 = Rect("Result3v3", o, {0, 640}, {900, 160});
  // The list mixes an image and a text on purpose: the 3v3 setup greys each kind in its own way
  // after a defeat or a draw, and leaves anything else in the list alone.
  r->target_graphics.push_back(Panel("Banner", r->result_3v3, {0, 0}, {700, 150}, {0.30f, 0.45f, 0.75f, 1}));
  r->txt_result_3v3 = Label("Title", r->result_3v3, {0, 0}, {900, 150}, 90, "");
  r->target_graphics.push_back(r->txt_result_3v3);
  r->tr_btn_rematch = Rect("Rematch", o, {0, -480}, {460, 130});
  engine::Image* rematch = Panel("Button", r->tr_btn_rematch, {0, 0}, {440, 120}, kButton);
  rematch->gameObject()->AddComponent<engine::RaycastTarget>();
  // The button must share its object with the image, because the rematch code finds the image
  // through the button's object to grey it or restore it. The listener holds a plain pointer to
  // the screen, and the button is a descendant of that screen.
  r->btn_rematch = rematch->gameObject()->AddComponent<engine::Button>();
  r->btn_rematch->AddListener([r] { r->OnBtnRematchButton(); });
  r->txt_btn_rematch = Label("Label", rematch->gameObject(), {0, 0}, {420, 100}, 44, "Rematch");
  // The remaining time goes below the button and the ready text above it, each 90 from the centre,
  // so both can show at once.
  r->tr_rematch_parent = Rect("RemainRoot", r->tr_btn_rematch, {0, -90}, {600, 50});
  r->txt_rematch_reamin_time = Label("Remain", r->tr_rematch_parent, {0, 0}, {600, 50}, 32, "");
  r->txt_btn_ready = Label("Ready", r->tr_btn_rematch, {0, 90}, {600, 50}, 32, "");
  r->tr_rematch_check = Rect("Check", r->tr_btn_rematch, {0, 0}, {10, 10});
  r->tr_path_effect = Rect("Path", r->tr_btn_rematch, {0, 0}, {10, 10});
  // The tutorial's retry, under the outcome, clear of a defeat's rows.
  r->tr_retry_place = Rect("RetryPlace", o, {0, 170}, {460, 130});

  // The player's team under the 3v3 title: three member rows and the best player's reason.
  engine::GameObject* team = Rect("Team", r->result_3v3, {0, -330}, {960, 420});
  r->waiting_room = team->AddComponent<UIMatchOver_WaitingRoom>();
  r->waiting_room->tr_bestPlayer_base = Panel("Best", team, {0, 180}, {60, 60}, kWin)->gameObject();
  r->waiting_room->txt_reason_bestPlayer = Label("Reason", team, {0, -190}, {900, 50}, 30, "");
  for (int i = 0; i < 3; ++i) {
    // Three rows of width 300 at -320, 0 and 320, which leaves 20 between neighbours.
    engine::GameObject* row = Panel("Member" + std::to_string(i), team, {-320.0f + 320.0f * i, 0}, {300, 320},
                                    {0.18f, 0.18f, 0.26f, 1})->gameObject();
    auto* item = row->AddComponent<UIMatchOver_UserItem>();
    engine::GameObject* edge = Rect("Edge", row, {0, 40}, {180, 180});
    item->hero_edge = edge->AddComponent<UICardHeroEdge>();
    // Here the edge image sits on the edge object itself, unlike the player's hero above, where it
    // is a panel beneath the edge.
    item->hero_edge->icon_hero_edge = edge->AddComponent<engine::Image>();
    item->img_banner = Panel("Banner", row, {0, 140}, {280, 40}, {1, 1, 1, 1});
    item->img_hero_icon = Panel("Hero", row, {0, 40}, {150, 150}, {1, 1, 1, 1});
    item->img_profile_icon = Panel("Icon", row, {-100, -80}, {70, 70}, {1, 1, 1, 1});
    item->txt_user_name = Label("Name", row, {30, -80}, {220, 50}, 30, "");
    item->txt_ready = Label("Ready", row, {0, -130}, {280, 40}, 26, "");
    item->tr_ready_effect = {Rect("Glow", row, {0, 0}, {10, 10})};
    // The three rows share the one "Best" marker, so a change made to it through one row is seen
    // by the others too.
    item->tr_best_player = r->waiting_room->tr_bestPlayer_base;
    r->waiting_room->users_item.push_back(item);
  }

  // The comparison after a defeat: five rows of the player against the opponent.
  r->tr_lose_tooltip_root[0] = Rect("Tips", o, {0, -480}, {900, 120});
  r->root_tips = r->tr_lose_tooltip_root[0]->GetComponent<engine::RectTransform>();
  r->txt_tip = Label("Tip", r->tr_lose_tooltip_root[0], {0, 0}, {880, 110}, 32, "");
  r->tr_lose_tooltip_root[1] = Rect("Comparison", o, {0, -480}, {900, 330});
  r->animator_lose_tooltip = r->tr_lose_tooltip_root[1]->AddComponent<engine::Animator>();
  // The order has to match the comparison values in the match view. SetupLoseTooltip treats the
  // first three rows as counts and the last two as tier-up times.
  const char* rows[] = {"Mana", "Seer", "Returns", "Tier 2", "Tier 3"};
  for (int i = 0; i < 5; ++i) {
    // Rows of height 60 at a step of 62, from 130 down to 130 - 248 = -118.
    engine::GameObject* row = Rect(std::string("Row") + rows[i], r->tr_lose_tooltip_root[1], {0, 130.0f - 62.0f * i}, {900, 60});
    auto* item = row->AddComponent<UIMatchOver_Tooltip_Item>();
    Label("Name", row, {-330, 0}, {220, 56}, 30, rows[i]);
    item->txt_my_value = Label("Mine", row, {-110, 0}, {180, 56}, 32, "");
    item->txt_gap_value = Label("Gap", row, {90, 0}, {180, 56}, 32, "");
    item->txt_opponent_value = Label("Theirs", row, {300, 0}, {180, 56}, 32, "");
    item->tr_effect = Rect("Effect", row, {0, 0}, {10, 10});
    item->tr_slush = Rect("Slush", row, {0, 0}, {10, 10});
    // The position in this list is the row number that the clip events and the comparison walk
    // count by.
    r->arr_tooltip_info.push_back(item);
  }
  r->result_win = Rect("ResultWin", o, {0, 0}, {10, 10});
  r->result_lose = Rect("ResultLose", o, {0, 0}, {10, 10});
  // Sits on the root object of the screen and receives the main triggers, such as "win_reward",
  // "lose_reward" and "card_get".
  r->animator = o->AddComponent<engine::Animator>();
  r->tr_replay_desc = Rect("ReplayNote", o, {0, -270}, {900, 90});
  Label("Text", r->tr_replay_desc, {0, 0}, {900, 90}, 38, "Watch the replay to see how it went");
  r->tr_replay_desc->SetActive(false);
  r->background_wait_net_msg = Rect("WaitServer", o, {0, -420}, {900, 80});
  Label("Text", r->background_wait_net_msg, {0, 0}, {900, 80}, 38, "Waiting for the server...");
  r->background_wait_net_msg->SetActive(false);

  r->root_btns = Rect("Buttons", o, {0, -740}, {900, 160});
  // The RectTransform is kept instead of the image, so the base can be resized or moved without
  // looking it up again.
  r->rt_btn_base = Panel("Base", r->root_btns, {0, 0}, {1000, 66.8f}, {0.10f, 0.10f, 0.14f, 0.9f})
                       ->gameObject()->GetComponent<engine::RectTransform>();
  engine::GameObject* ok = Panel("OK", r->root_btns, {0, 0}, {460, 150}, kButton)->gameObject();
  ok->AddComponent<engine::RaycastTarget>();
  r->btn_ok = ok->AddComponent<engine::Button>();
  r->btn_ok->AddListener([r] { r->OnBtnOk(); });
  // The handler sits on the screen's root, and the back key goes to its own method rather than to
  // the OK listener.
  o->AddComponent<BackButtonHandler>()->backbutton_callback.AddListener([r] { r->OnBtnBackButton(); });
  Label("Label", ok, {0, 0}, {420, 120}, 52, "OK");
  // OK is hidden by itself and also through its parent, which is switched off below. Both have to
  // be switched on before it shows, and its interactable flag is a third, separate condition.
  ok->SetActive(false);
  engine::GameObject* replay = Panel("Replay", r->root_btns, {330, 0}, {180, 150}, {0.35f, 0.40f, 0.60f, 1})->gameObject();
  replay->AddComponent<engine::RaycastTarget>();
  r->btn_replay = replay->AddComponent<engine::Button>();
  r->btn_replay->AddListener([r] { r->OnBtnReplay(); });
  Label("Label", replay, {0, 0}, {170, 120}, 40, "Replay");
  engine::GameObject* stats = Panel("BattleInfo", r->root_btns, {-330, 0}, {180, 150}, {0.35f, 0.40f, 0.60f, 1})->gameObject();
  stats->AddComponent<engine::RaycastTarget>();
  stats->AddComponent<engine::Button>()->AddListener([r] { r->OnBtnBattleInfo(); });
  Label("Label", stats, {0, 0}, {170, 120}, 40, "Stats");
  // Just the object is kept, because the button has its listener already and is only shown or
  // hidden as a whole.
  r->tr_btn_battle_info = stats;
  r->root_btns->SetActive(false);
  // Moving the screen to this index pushes the overlays up by one. If the first overlay was at 4,
  // the screen takes 4, the curtain below takes 5, and that overlay ends at 6, still above both.
  o->SetSiblingIndex(place);
  // The replay's passage: a plain curtain over the battle for its two seconds.
  engine::Image* curtain = Panel("UIMatchOver_Replay", &ui_root, {0, 0}, screen, {0.05f, 0.05f, 0.08f, 1});
  auto* passage = curtain->gameObject()->AddComponent<UIMatchOver_Replay>();
  passage->animator = curtain->gameObject()->AddComponent<engine::Animator>();
  // One above the screen, so the curtain covers the result yet stays beneath popups and locks. It
  // relies on the screen having been moved first.
  curtain->gameObject()->SetSiblingIndex(place + 1);
  Rect("UIMatchRoom", &ui_root, {0, 0}, screen)->AddComponent<UIMatchRoom>();
  return r;
}

}  // namespace ResultSamples
