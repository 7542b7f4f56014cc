/*
 * Draws one quest slot either as a running quest with goal, gauge, reward and portrait, or as a
 * wait with a countdown to the next quest. Setup must hand over a quest first; until then Update
 * and the button handlers return at once. From there Update compares the quest's revision with the
 * one last drawn and redraws the whole slot on a difference, while the countdown text refreshes on
 * its own timer. Drawing goes through small helpers that accept null scene references, so a layout
 * may leave out most of its parts.
 */
#include "ui/screens/lobby/battletab/UIQuestInfo_Item.h"

#include <algorithm>
#include <chrono>
#include <string>

#include "engine/Engine.h"
#include "engine/NameHash.h"
#include "engine/animation/Animator.h"
#include "engine/log/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/text/Text.h"
#include "foundation/util/NumberFormat.h"
#include "refdata/RefDataManager.h"
#include "refdata/actors/RefActor.h"
#include "refdata/constants/AnimationIds.h"
#include "refdata/constants/Const.h"
#include "refdata/league/RefLeagueGrowth.h"
#include "refdata/quests/RefQuest.h"
#include "refdata/quests/RefQuestGroup.h"
#include "refdata/shop/RefCardPack.h"
#include "refdata/strings/StringManager.h"
#include "ui/framework/notice/UIInform.h"
#include "ui/framework/preview/HeroSkin_Pivot.h"
#include "ui/framework/sound/SoundControl.h"
#include "ui/framework/widgets/icons/Others_IconsData_Manager.h"
#include "ui/screens/lobby/LobbyHooks.h"
#include "userdata/UserDataManager.h"
#include "userdata/managers/skills/SkillManager_Client.h"
#include "userdata/managers/cosmetics/SkinInfo.h"
#include "userdata/managers/cosmetics/SkinManager_Client.h"
#include "userdata/quests/UserQuest.h"

namespace {

constexpr int32_t kSoldierHero = 10200;
constexpr int32_t kHeroType = 3;
constexpr int32_t kTutorialGroup = 4;
constexpr int32_t kQuestRewardSkill = 7;

// Compares with the object's own flag, not its visibility in the hierarchy, so the state is also
// set correctly under a hidden parent.
void Shown(engine::GameObject* o, bool shown) {
  if (o != nullptr && o->activeSelf() != shown) o->SetActive(shown);
}
void Shown(engine::Component* c, bool shown) {
  if (c != nullptr) Shown(c->gameObject(), shown);
}
void Write(engine::Text* t, const std::string& value) {
  if (t != nullptr && t->text() != value) t->set_text(value);
}
// A look-up without that sprite keeps the layout's own.
void Sprite(engine::Image* image, const Others_IconsData_Manager::Sprite& sprite) {
  if (image != nullptr && sprite != nullptr) image->set_sprite(sprite->name);
}
const Others_IconsData_Manager* Icons() { return Others_IconsData_Manager::instance(); }
// Without an engine the clock stays at 0, so a countdown due at 1.0 never ticks.
float Now() {
  engine::Engine* e = engine::Engine::Current();
  return e != nullptr ? e->time().time() : 0.0f;
}
float SkillRate() { return SkillManager_Client::instance().getCurrentSkillLevel_ValueRate(kQuestRewardSkill, true); }
std::string Count(int64_t value, bool grouped) { return "x" + (grouped ? NumberFormat::Format(static_cast<double>(value), "N0") : std::to_string(value)); }

}  // namespace

// A null quest or one with id 0 is ignored, and the slot keeps the quest it had. All states are
// hidden before drawing, so a quest whose data row is missing leaves the slot blank instead of
// showing its predecessor.
void UIQuestInfo_Item::Setup(const std::shared_ptr<UserQuest>& quest) {
  if (quest == nullptr || quest->ref_id == 0) return;
  _renew_ani = gameObject()->GetComponent<engine::Animator>();
  _bubble_ani = img_state_board != nullptr ? img_state_board->gameObject()->GetComponent<engine::Animator>() : nullptr;
  _quest = quest;
  _revision = -1;
  for (engine::GameObject* state : tr_state) Shown(state, false);
  Draw();
}

void UIQuestInfo_Item::Update() {
  if (_quest == nullptr) return;
  // The quest's own counter moves with its progress and with a new quest
  // set in the slot before the server answers.
  if (_revision != _quest->revision()) Draw();
  // A negative time means that no countdown is running.
  if (_next_renew_refresh >= 0.0f && Now() >= _next_renew_refresh) RefreshRenewText();
}

void UIQuestInfo_Item::Draw() {
  if (_quest->is_complete() || _quest->is_proceeding()) {
    DrawActive();
  } else {
    DrawWaiting();
  }
  // Recorded even when DrawActive gives up on a missing row, so such a quest is tried again only
  // when its counter moves, not every frame.
  _revision = _quest->revision();
}

void UIQuestInfo_Item::DrawActive() {
  const RefQuest* row = _quest->ref_data();
  if (row == nullptr) return;
  Shown(tr_state[0], true);
  Shown(tr_state[1], false);
  Shown(tr_state[2], false);
  // Stops the countdown, whose text belongs to the waiting state hidden above.
  _next_renew_refresh = -1.0f;
  Write(txt_name, StringManager::GetQuestName(_quest->ref_id));
  Write(txt_goal, _quest->goal_text());
  Write(txt_progress, std::to_string(_quest->progress_display()) + "/" + std::to_string(row->goal));
  // The trigger fires only when the quest id differs from the last one drawn, so mere progress
  // doesn't replay it. The id is stored even while the object is inactive; a quest first drawn
  // then doesn't play the animation later.
  if (_quest->ref_id != _drawn_ref_id) {
    _drawn_ref_id = _quest->ref_id;
    if (_renew_ani != nullptr && gameObject()->activeInHierarchy()) _renew_ani->SetTrigger(engine::NameHash("renew"));
  }
  // Keeps the division below from dividing by zero. Progress 3 of goal 4 fills the gauge to 0.75.
  const int goal = std::max(row->goal, 1);
  if (img_gauge != nullptr) img_gauge->set_fillAmount(static_cast<float>(_quest->progress_display()) / static_cast<float>(goal));
  const bool complete = _quest->is_complete();
  if (_bubble_ani != nullptr) {
    _bubble_ani->SetFloat(engine::NameHash("complete"), complete ? 1.0f : 0.0f);
    if (!complete && img_state_board != nullptr) {
      if (auto* rect = img_state_board->gameObject()->GetComponent<engine::RectTransform>()) {
        rect->SetAnchoredPosition(battle_page_type ? Vector2f{-54.5f, 22.0f} : Vector2f{-43.4f, 49.6f});
      }
    }
  }
  Shown(tr_complete_effect, complete);
  Shown(tr_complete, complete);
  Shown(tr_effect, complete);
  if (const Others_IconsData_Manager* icons = Icons()) {
    Sprite(img_state_board, icons->GetQuestStateBoard(complete ? 1 : 0));
    Sprite(img_state_icon, icons->GetQuestStateIcon(complete ? 1 : 0));
    Sprite(img_gauge, icons->GetGauge(complete ? 2 : 3));
    Sprite(img_state_base, icons->GetQuestBoard(complete ? 1 : 0));
    const RefQuestGroup* group = _quest->ref_quest_group();
    // Group 1 takes precedence over the reward type: a group 1 quest paying type 30 gets frame 1,
    // not 2.
    const int frame = group != nullptr && group->id == 1 ? 1 : row->reward_type == 30 ? 2 : 0;
    Sprite(img_title_frame, icons->GetUIFrame(frame));
  }
  DrawReward();
  DrawPortrait();
}

// The reward by the quest's own kind; amounts scaled by the league the
// quest was given in and the research skill, as the server pays them.
void UIQuestInfo_Item::DrawReward() {
  // Relies on DrawActive having checked that the data row exists; DrawPortrait does too.
  const RefQuest& row = *_quest->ref_data();
  // This amount stands for types 30, 70 and 91 and for unknown ones; types 31, 10 and 11 overwrite
  // it below.
  Write(txt_reward_count, Count(_quest->view_reward_amount(), true));
  const Others_IconsData_Manager* icons = Icons();
  switch (row.reward_type) {
    case 30:
    case 31:
      Shown(img_cardpack_reward, false);
      Shown(img_reward, true);
      if (icons != nullptr) Sprite(img_reward, icons->GetPaymentIcon(row.reward_type, false));
      if (row.reward_type == 31) {
        const RefLeagueGrowth* growth =
            RefDataManager::GetRefData<RefLeagueGrowth>(RefLeagueGrowth::makeKey(31, _quest->league_growth_ref_id));
        // Without a growth row the league leaves the amount unscaled. The product is cut to a
        // whole number: ratio 1.5, value 50 and skill rate 1.25 give 93.75, shown as x93.
        const float ratio = growth != nullptr ? growth->growh_ratio : 1.0f;
        Write(txt_reward_count, Count(static_cast<int64_t>(ratio * static_cast<float>(row.reward_value) * SkillRate()), true));
      }
      break;
    case 10:
    // Types 10 and 11 share the icon and growth lookup of type 11. The count is written without
    // digit grouping, such as x12500.
    case 11:
      Shown(img_cardpack_reward, false);
      Shown(img_reward, true);
      if (icons != nullptr) Sprite(img_reward, icons->GetPaymentIcon(11, false));
      Write(txt_reward_count,
            Count(static_cast<int64_t>(SkillRate() * static_cast<float>(RefLeagueGrowth::GetRewardAmount(
                                                         11, _quest->league_growth_ref_id, row.reward_value))),
                  false));
      break;
    case 70:
      if (icons != nullptr) Sprite(img_reward, icons->GetPaymentIcon(70, false));
      break;
    case 91: {
      Shown(img_reward, false);
      const RefCardPack* pack = RefDataManager::GetRefData<RefCardPack>(row.reward_ref_id);
      if (img_cardpack_reward != nullptr) img_cardpack_reward->set_sprite(pack != nullptr ? pack->icon : std::string());
      Shown(img_cardpack_reward, true);
      break;
    }
    default:
      engine::LogError("unknown reward_type!! - {0}", row.reward_type);
  }
}

// A hero shows its equipped skin's model (the soldier icon when none is
// placed); a unit its card icon.
void UIQuestInfo_Item::DrawPortrait() {
  if (img_unit_icon == nullptr) return;
  // Both icons are hidden first, so an id with no actor row shows no portrait.
  for (engine::GameObject* icon : tr_icon) Shown(icon, false);
  const int32_t client_id = _quest->ref_data()->client_id;
  const RefActor* actor = RefDataManager::GetRefData<RefActor>(client_id);
  if (actor == nullptr) return;
  const bool hero = actor->type == kHeroType;
  // The soldier id takes this branch whatever its actor type. If that type isn't the hero type, no
  // model is requested and the soldier icon shows.
  if (hero || client_id == kSoldierHero) {
    Shown(tr_icon[0], true);
    _model_placed = false;
    if (hero && hero_pivot != nullptr) {
      const SkinInfo* skin = SkinManager_Client::instance().GetCurrentSkinInfo(client_id);
      _model_placed = hero_pivot->Setup(client_id, skin != nullptr ? skin->skin_id() : 0, kHeroUIIndexQuestBanner);
    }
    Shown(img_soldier_icon, !_model_placed);
    if (_model_placed) {
      Shown(hero_pivot, true);
      hero_pivot->SetupLayer(Const::SortingLayer_UI, 4);
    }
    return;
  }
  Shown(tr_icon[1], true);
  img_unit_icon->set_sprite(actor->icon);
  img_unit_icon->transform().SetLocalPosition({0.0f, 0.0f, 0.0f});
  img_unit_icon->transform().SetLocalScale({1.0f, 1.0f, 1.0f});
}

void UIQuestInfo_Item::DrawWaiting() {
  Shown(tr_state[0], false);
  const RefQuest* row = _quest->ref_data();
  // The tutorial state is used only if the layout has one; otherwise a tutorial quest falls back
  // to the ordinary waiting state.
  const bool tutorial = row != nullptr && row->group_id == kTutorialGroup && tr_state[2] != nullptr;
  Shown(tr_state[1], !tutorial);
  Shown(tr_state[2], tutorial);
  RefreshRenewText();
}

// Writes the remaining time and books the next refresh one second ahead. Fractions are dropped:
// 2.9 seconds count as 2, and 0.4 counts as 0, which ends the ticking and leaves the last text in
// place until a redraw calls this again.
void UIQuestInfo_Item::RefreshRenewText() {
  _next_renew_refresh = -1.0f;
  if (txt_renew_time == nullptr || _quest == nullptr) return;
  const auto seconds = std::chrono::duration_cast<std::chrono::seconds>(_quest->renew_remain_time()).count();
  if (seconds <= 0) return;
  // The clamp keeps a very long wait from overflowing the 32-bit argument.
  Write(txt_renew_time, StringManager::MakeTimeSpanString(static_cast<int32_t>(std::min<int64_t>(seconds, INT32_MAX))));
  _next_renew_refresh = Now() + 1.0f;
}

void UIQuestInfo_Item::OnBtnInfo() {
  if (_quest == nullptr) return;
  if (SoundControl* sound = SoundControl::instance()) sound->PlayUISound(Const::UISound_Default_Touch01, 1);
  // A handler set by the owner receives the quest itself; the fallback passes only a screen name.
  if (show_detail) {
    show_detail(_quest);
  } else {
    LobbyHooks::Show("UIQuestInfoDetail_2");
  }
}

void UIQuestInfo_Item::OnBtnRenewNow() {
  if (_quest == nullptr) return;
  const RefQuestGroup* group = _quest->ref_quest_group();
  // A quest without a group row also gets the warning.
  if (group != nullptr && group->can_renew_now) return;
  if (UIInform* inform = UIInform::instance()) {
    inform->Single(UIInform::Type_Warn, StringManager::FindUIString("QUEST_CANNOT_REPLACE"), false);
  }
}
