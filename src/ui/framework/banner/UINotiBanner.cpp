/*
 * Fills one of the banner's views, shows it with its effect and removes the banner again by timer.
 * The Show overloads prepare a view and then call Present, which records what is shown, switches
 * the views and effects and sets next_hide_time. Update watches two deadlines in game time, where
 * 0 means none is due. The first, next_hide_time, leads to StartLeaving, which sets destroy_time;
 * the second, destroy_time, leads to Hide, which gives the object back to GameObjectCache.
 */
#include "ui/framework/banner/UINotiBanner.h"

#include <array>

#include <fmt/format.h>

#include "engine/Engine.h"
#include "engine/animation/Animator.h"
#include "engine/log/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/GameObjectCache.h"
#include "engine/NameHash.h"
#include "engine/ui/text/Text.h"
#include "refdata/constants/AnimationIds.h"
#include "refdata/honor/RefHonorStoryMission.h"
#include "ui/framework/anim/ShowAnimation.h"
#include "ui/framework/popup/PartLink.h"
#include "ui/framework/popup/UIPopupRoot.h"
#include "ui/framework/sound/SoundControl.h"
#include "ui/framework/widgets/layout/CorrectAspectRatio.h"
#include "userdata/honor/HonorSystem.h"
#include "userdata/honor/TrophyData.h"
#include "userdata/quests/UserQuest.h"

namespace {

// Removal after the leaving animation (or, without one, after the show time).
constexpr float kRemoveAfter = 1.0f;
constexpr int32_t kTriggerStart = engine::NameHash("start");

void PlayUISound(int32_t id) {
  if (SoundControl* sound = SoundControl::instance()) sound->PlayUISound(id, 1);
}

// The default set-up of a view: its first text says what is shown.
void SetLine(engine::GameObject* view, const std::string& line) {
  if (view == nullptr) return;
  if (auto* text = view->GetComponentInChildren<engine::Text>(true)) text->set_text(line);
}

}  // namespace

void UINotiBanner::Awake() {
  if (viewport != nullptr) {
    engine::GameObject* own = PartLink::OwnObject(viewport->gameObject(), *gameObject());
    viewport = own != nullptr ? &own->transform() : nullptr;
  }
  // The views and effects are the template's: each copy finds its own.
  for (engine::GameObject** part : {&ui_quest_item, &ui_achievement_item, &ui_achievement_league_item, &ui_event_item,
                                    &ui_honor_icon_item, &ui_honor_icon_new_item, &ui_hero_story_item, &ui_event_item2,
                                    &eff_show, &tr_eff_icon, &tr_eff_story, &tr_eff_daily, &tr_eff_daily_quest}) {
    // A null result is stored as well, so the old pointer is not kept and later code has to test
    // each part before using it.
    if (*part != nullptr) *part = PartLink::OwnObject(*part, *gameObject());
  }
}

float UINotiBanner::Now() const { return engine().time().time(); }

void UINotiBanner::Present(const char* kind, int32_t value, const void* subject, engine::GameObject* view,
                           engine::GameObject* effect, bool schedule_hide) {
  kind_ = kind;
  value_ = value;
  // Only the address is stored, so the record has to outlive its use here; a shared record can be
  // passed to Hold.
  subject_ = subject;
  waiting_ = !schedule_hide;
  // Cancels a removal still due from an earlier show, so a banner shown again while it is leaving
  // is not taken away by the old deadline.
  destroy_time = 0.0f;
  if (auto* correct = gameObject()->GetComponent<CorrectAspectRatio>()) correct->ResetScale();
  for (engine::GameObject* v : {ui_quest_item, ui_achievement_item, ui_achievement_league_item, ui_event_item,
                                ui_honor_icon_item, ui_honor_icon_new_item, ui_hero_story_item, ui_event_item2}) {
    if (v != nullptr) v->SetActive(v == view);
  }
  // Null entries are skipped, so an `effect` of nullptr matches none and switches all five off, as
  // the waiting quest, treasure and coin banners do.
  for (engine::GameObject* e : {eff_show, tr_eff_icon, tr_eff_story, tr_eff_daily, tr_eff_daily_quest}) {
    if (e != nullptr) e->SetActive(e == effect);
  }
  shown_view_ = view;
  shown_effect_ = effect;
  // With the default show_time of 2 and the clock at 10, leaving starts at 12. Without a schedule
  // the 0 keeps Update from ever starting it.
  next_hide_time = schedule_hide ? Now() + show_time : 0.0f;
  // Activated last, so the banner does not come on with the view or effect of its previous use.
  gameObject()->SetActive(true);
}

void UINotiBanner::Show(const UserQuest& user_quest) {
  // The custom set-up needs both its function and the view. Otherwise SetLine writes the default
  // text, and does nothing if the view is null.
  if (view_setup().quest && ui_quest_item != nullptr) view_setup().quest(*ui_quest_item, user_quest);
  else SetLine(ui_quest_item, fmt::format("{0} {1}", user_quest.name(), user_quest.goal_text()));
  Present("quest", 0, &user_quest, ui_quest_item, eff_show, true);
  // A completed quest requests two sounds, the completion alert and then the usual one.
  if (user_quest.is_complete()) PlayUISound(Const::UISound_Default_Alert_Complete);
  PlayUISound(Const::UISound_Deck);
}

// Draws the same content as Show for a quest, but without an effect or a deadline. Update's first
// test therefore skips it until SetReserveHide or another show sets next_hide_time.
void UINotiBanner::Show_N_Waiting(const UserQuest& user_quest) {
  if (view_setup().quest && ui_quest_item != nullptr) view_setup().quest(*ui_quest_item, user_quest);
  else SetLine(ui_quest_item, fmt::format("{0} {1}", user_quest.name(), user_quest.goal_text()));
  Present("quest", 0, &user_quest, ui_quest_item, nullptr, false);
  if (user_quest.is_complete()) PlayUISound(Const::UISound_Default_Alert_Complete);
  PlayUISound(Const::UISound_Deck);
}

void UINotiBanner::Show(const UserTrophy& user_trophy) {
  if (view_setup().trophy && ui_achievement_item != nullptr) view_setup().trophy(*ui_achievement_item, user_trophy);
  else SetLine(ui_achievement_item, fmt::format("Trophy {0}", user_trophy.ref_id));
  Present("trophy", 0, &user_trophy, ui_achievement_item, eff_show, true);
  PlayUISound(Const::UISound_Deck);
}

// The reward's fields are not read: its address and the product type are kept for subject() and
// value(), and the text is fixed.
void UINotiBanner::Show(const RefAttendanceRewards* item, int32_t product_type) {
  SetLine(ui_event_item2, "Attendance reward");
  Present("attendance_reward", product_type, item, ui_event_item2, tr_eff_daily, true);
  PlayUISound(Const::UISound_UI_Confirmation_03);
}

void UINotiBanner::Show(const UserAttendanceSlot& item) {
  if (view_setup().attendance_slot && ui_event_item2 != nullptr) view_setup().attendance_slot(*ui_event_item2, item);
  else SetLine(ui_event_item2, "Attendance");
  Present("attendance_slot", 0, &item, ui_event_item2, tr_eff_daily, true);
  PlayUISound(Const::UISound_UI_Confirmation_03);
}

void UINotiBanner::Show(const UserHonorPlayerIconMission& honor_icon_mission) {
  // An unset icon_mission_bonus counts as off and selects the plain view; it is tested first
  // because calling an empty std::function throws.
  engine::GameObject* view = icon_mission_bonus && icon_mission_bonus() ? ui_honor_icon_new_item : ui_honor_icon_item;
  if (view_setup().honor_icon && view != nullptr) view_setup().honor_icon(*view, honor_icon_mission);
  else SetLine(view, fmt::format("Player icon mission {0} complete", honor_icon_mission.mission_id));
  Present("honor_icon", 0, &honor_icon_mission, view, tr_eff_icon, true);
}

void UINotiBanner::Show(const RefHonorStoryMission& ref_stroy_mission, int sub_seq) {
  // Marks that Hide owes the popup root one LowerStoryNotiCount. The count is not raised here.
  _story_noty = true;
  if (view_setup().story && ui_hero_story_item != nullptr) {
    view_setup().story(*ui_hero_story_item, ref_stroy_mission, sub_seq);
  } else {
    SetLine(ui_hero_story_item, fmt::format("Hero story {0} - chapter {1}, mission {2} complete",
                                            ref_stroy_mission.hero_ref_id, ref_stroy_mission.chapter, sub_seq));
  }
  Present("hero_story", sub_seq, &ref_stroy_mission, ui_hero_story_item, tr_eff_story, true);
}

void UINotiBanner::Show(const EventTreasureClientData& event_data, int32_t reward_amount) {
  if (view_setup().treasure && ui_event_item2 != nullptr) view_setup().treasure(*ui_event_item2, event_data, reward_amount);
  else SetLine(ui_event_item2, fmt::format("Event reward x{0}", reward_amount));
  Present("event_treasure", reward_amount, &event_data, ui_event_item2, nullptr, true);
}

void UINotiBanner::Show(const std::string& sprite_event_coin, int32_t reward_amount) {
  auto* animator = ui_event_item != nullptr ? ui_event_item->GetComponent<engine::Animator>() : nullptr;
  // The trigger is cleared before the banner is shown and set only after Present has activated it,
  // so one left over from an earlier show does not start the animation too soon.
  if (animator != nullptr) animator->ResetTrigger(kTriggerStart);
  sprite_ = sprite_event_coin;
  SetLine(ui_event_item, fmt::format("x{0}", reward_amount));
  Present("event_coin", reward_amount, nullptr, ui_event_item, nullptr, true);
  if (animator != nullptr) animator->SetTrigger(kTriggerStart);
}

// Daily castle quests share the trophy's view; the effect and kind_ tell the two apart.
void UINotiBanner::Show(const UserQuestDailyCastleSlot& user_daily_quest) {
  if (view_setup().daily_quest && ui_achievement_item != nullptr) view_setup().daily_quest(*ui_achievement_item, user_daily_quest);
  else SetLine(ui_achievement_item, "Daily castle quest");
  Present("daily_quest", 0, &user_daily_quest, ui_achievement_item, tr_eff_daily_quest, true);
  PlayUISound(Const::UISound_Deck);
}

// Replaces any deadline already set instead of adding to it: with the clock at 20 and a t of 3,
// leaving starts at 23. waiting_ keeps its value.
void UINotiBanner::SetReserveHide(float t) { next_hide_time = Now() + t; }

void UINotiBanner::Update() {
  const float now = Now();
  if (next_hide_time > 0.0f && now >= next_hide_time) {
    // Cleared first, so leaving starts once and not again on each following frame.
    next_hide_time = 0.0f;
    StartLeaving();
  }
  if (destroy_time > 0.0f && now >= destroy_time) {
    destroy_time = 0.0f;
    Hide();
  }
}

void UINotiBanner::StartLeaving() {
  show_ani_script = gameObject()->GetComponentInChildren<ShowAnimation>(true);
  if (show_ani_script != nullptr && show_ani_script->enabled()) {
    show_ani_script->DisappearAnimation();
    // With a duration of 0.5 and the clock at 12, removal is due at 13.5, which lets the animation
    // finish before the object goes.
    destroy_time = Now() + show_ani_script->duration + kRemoveAfter;
    return;
  }
  destroy_time = Now() + kRemoveAfter;  // no leaving animation: removed all the same
}

void UINotiBanner::Hide() {
  if (_story_noty) {
    // Cleared before the count is lowered, so a second Hide of the same banner does not lower it
    // twice.
    _story_noty = false;
    if (UIPopupRoot* root = UIPopupRoot::instance()) {
      root->LowerStoryNotiCount();
      engine::Log("UIPopupRoot.instance.story_noti_count : {0}", root->story_noti_count());
    }
  }
  kind_.clear();
  held_.reset();
  next_hide_time = destroy_time = 0.0f;
  // Comes last, once the deadlines and the held record are cleared, so a banner taken from the
  // cache again brings no old timer with it.
  GameObjectCache::Delete(engine::Ref<engine::Transform>(&transform()));
}
