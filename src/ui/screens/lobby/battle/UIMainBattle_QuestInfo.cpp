/*
 * Fills the quest bubble and its goal list, and runs the season countdown with its own bubble and
 * button. A page redraw enters through UpdateMainBattle, which raises the season bubble for three
 * seconds and reads the quests again if their revision has changed. From then on Update wears the
 * bubble's time down frame by frame and runs the countdown step about once a second. The redraw,
 * that step and the countdown's button share _state_seasonEnd and _seasonEnd_onEnable_time, so the
 * two must be kept in step. InitMainBattle has to come first, since it makes the animation
 * parameter's id.
 */
#include "ui/screens/lobby/battle/UIMainBattle_QuestInfo.h"

#include <algorithm>
#include <chrono>
#include <climits>

#include "engine/Engine.h"
#include "engine/NameHash.h"
#include "engine/animation/Animator.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/text/Text.h"
#include "engine/ui/widgets/Button.h"
#include "refdata/RefDataManager.h"
#include "refdata/constants/AnimationIds.h"
#include "refdata/constants/Const.h"
#include "refdata/league/RefLeagueGroup.h"
#include "refdata/strings/StringManager.h"
#include "ui/framework/sound/SoundControl.h"
#include "ui/framework/widgets/icons/Others_IconsData_Manager.h"
#include "ui/screens/lobby/LobbyHooks.h"
#include "ui/screens/lobby/battle/UIMainBattle.h"
#include "userdata/UserDataManager.h"
#include "userdata/league/LeagueData.h"
#include "userdata/managers/progress/MilestoneManager_Client.h"
#include "userdata/quests/UserQuest.h"

namespace {

constexpr engine::Color kWhite{1.0f, 1.0f, 1.0f, 1.0f};
// 36 hours are 129600 seconds; the count is widened before the product to match the 64-bit seconds
// it is compared with.
constexpr int64_t kLastSeconds = int64_t{UIMainBattle_QuestInfo::kLastHours} * 3600;

void SetActive(engine::GameObject* o, bool active) {
  if (o != nullptr) o->SetActive(active);
}
void SetActive(engine::Component* c, bool active) {
  if (c != nullptr) c->gameObject()->SetActive(active);
}

// A missing sprite sets an empty name, so the picture shown before does not stay.
void SetSprite(engine::Image* image, const Others_IconsData_Manager::Sprite& sprite) {
  if (image != nullptr) image->set_sprite(sprite != nullptr ? sprite->name : std::string());
}

// Without an engine the time stands at 0: Update then runs its first countdown step, sets the next
// one to 1.0 and does not reach it.
float GameTime() {
  engine::Engine* e = engine::Engine::Current();
  return e != nullptr ? e->time().time() : 0.0f;
}

float FrameSeconds() {
  engine::Engine* e = engine::Engine::Current();
  return e != nullptr ? e->time().deltaTime() : 0.0f;
}

bool TutorialRemains() { return LobbyHooks::Ask("UITutorial_TEST.IsRemainTutorialStep") != 0; }

}  // namespace

void UIMainBattle_Quest_Item::Setup(const std::shared_ptr<UserQuest>& quest, const UIMainBattle_QuestInfo& owner) {
  if (quest == nullptr || (!quest->is_proceeding() && !quest->is_complete())) {
    gameObject()->SetActive(false);
    return;
  }
  _user_quest = quest;
  const bool complete = quest->is_complete();
  if (txt_quest_desc != nullptr) {
    txt_quest_desc->set_text(quest->goal_text());
    // White is set as well, because the same line may have shown a complete quest before.
    txt_quest_desc->set_color(complete ? owner.clr_complete : kWhite);
  }
  if (Others_IconsData_Manager* icons = Others_IconsData_Manager::instance()) {
    SetSprite(icon_quest_state, icons->GetQuestStateIcon(complete ? 1 : 0));
  }
  gameObject()->SetActive(true);
}

void UIMainBattle_QuestInfo::InitMainBattle() {
  MainBattleBase::InitMainBattle();
  // The id must exist before SetSeasonEndParameter uses it a few lines below.
  id_season_end = engine::NameHash("enalbe");
  UpdateUserLeagueGroup();
  SetSeasonEndParameter(_state_seasonEnd);
  SetActive(tr_detail_root, false);
}

// Leaves a null group when the account has no league data; UpdateSeasonEnd then hides the
// countdown.
void UIMainBattle_QuestInfo::UpdateUserLeagueGroup() {
  const auto& league = UserDataManager::instance().league();
  cur_league_group = league != nullptr ? RefDataManager::GetRefData<RefLeagueGroup>(league->cur_ref_league_group_id()) : nullptr;
}

// The animation's bool parameter, held as 0 or 1.
void UIMainBattle_QuestInfo::SetSeasonEndParameter(bool shown) {
  if (anim_sesaon_end != nullptr) anim_sesaon_end->SetFloat(id_season_end, shown ? 1.0f : 0.0f);
}

void UIMainBattle_QuestInfo::UpdateMainBattle() {
  Show();
  if (anim_sesaon_end != nullptr) anim_sesaon_end->set_enabled(true);
  // A redraw raises the bubble again, even after the player has closed it with the button.
  _state_seasonEnd = true;
  _seasonEnd_onEnable_time = kSeasonEndBubbleSeconds;
  SetSeasonEndParameter(_state_seasonEnd);
  UpdateUserLeagueGroup();
  UpdateQuestState();
  // The tutorial keeps the bubble away; the quests are still read.
  if (TutorialRemains()) SetActive(btn_quest, false);
}

void UIMainBattle_QuestInfo::UpdateQuestState() {
  SetActive(btn_quest, true);
  SetActive(tr_detail_root, false);
  UserDataManager& data = UserDataManager::instance();
  // The bubble is shown and the list folded before this return, so both happen on a redraw with
  // unchanged quests too. The item lines, marks and sprites below are touched again only after the
  // revision moves.
  if (_mainBattle_revision == data.quest_revision()) return;
  _mainBattle_revision = data.quest_revision();

  const std::vector<std::shared_ptr<UserQuest>> quests = data.quest_list();
  bool any_complete = false;
  // Quests and lines pair by position and the shorter list ends the loop: with five quests and
  // three lines, the last two are neither drawn nor counted as complete.
  for (size_t i = 0; i < quests.size() && i < arr_quest_item.size(); ++i) {
    if (arr_quest_item[i] != nullptr) arr_quest_item[i]->Setup(quests[i], *this);
    if (quests[i] != nullptr && quests[i]->is_complete()) any_complete = true;
  }
  SetActive(tr_complete_quest, any_complete);
  if (anim_quest != nullptr) anim_quest->set_enabled(any_complete);
  const int state = any_complete ? 1 : 0;
  if (Others_IconsData_Manager* icons = Others_IconsData_Manager::instance()) {
    SetSprite(icon_quest_bubble_base, icons->GetQuestStateBoard(state));
    SetSprite(icon_quest_bubble_icon, icons->GetQuestStateIcon(state));
  }
  // Played after the animator was enabled above; with nothing complete it stays disabled.
  if (any_complete && anim_quest != nullptr) anim_quest->Play("Mainbattle_Quest_Complete");
}

void UIMainBattle_QuestInfo::OnBtnDetail() {
  if (tr_detail_root == nullptr) return;
  const bool shown = tr_detail_root->activeSelf();
  // The touch sound goes with unfolding; folding the list is silent.
  if (!shown) {
    if (SoundControl* sound = SoundControl::instance()) sound->PlayUISound(Const::UISound_Default_Touch01, 1);
  }
  tr_detail_root->SetActive(!shown);
}

void UIMainBattle_QuestInfo::OnBtnShowQuestInfo() {
  LobbyHooks::Show("UIDailyQuest");
  // Puts the page on the turn-on stack, from which it comes back and is redrawn.
  if (UIMainBattle* page = UIMainBattle::instance()) page->PushTurnOn();
}

void UIMainBattle_QuestInfo::SetEnableScrollButton() {
  if (btn_season_end != nullptr) btn_season_end->set_interactable(true);
}

void UIMainBattle_QuestInfo::Update() {
  // Runs on each frame, ahead of the one-second gate, but the step reads it behind that gate. A
  // bubble raised for 3.0 seconds is therefore lowered at the first step after they have run out,
  // up to about a second late.
  if (_seasonEnd_onEnable_time > 0.0f) _seasonEnd_onEnable_time -= FrameSeconds();
  const float now = GameTime();
  if (now < _next_update_time) return;
  _next_update_time = now + 1.0f;
  UpdateSeasonEnd();
}

void UIMainBattle_QuestInfo::UpdateSeasonEnd() {
  // Looked up anew: the reference tables may have been read again since
  // (the client's offline battle does), which frees the rows held before.
  UpdateUserLeagueGroup();
  const auto left = std::chrono::duration_cast<std::chrono::seconds>(
                        UserDataManager::instance().RemainNextSeasonTime(UserDataManager::kLeague))
                        .count();
  // Zero seconds left still shows the countdown; a negative remainder hides it, as does a league
  // group that does not display its season time.
  if (cur_league_group == nullptr || !cur_league_group->view_season_remain_time || left < 0) {
    SetActive(tr_seasonEnd, false);
    return;
  }
  bool bubble = _state_seasonEnd;
  if (_seasonEnd_onEnable_time <= 0.0f) {
    _state_seasonEnd = false;
    bubble = false;
  }
  SetSeasonEndParameter(bubble);
  SetActive(tr_seasonEnd, true);
  if (txt_seasonEnd_time != nullptr) {
    txt_seasonEnd_time->set_text(StringManager::FormatUIString(
        "LEAGUE_SEASON_COUNTDOWN", {StringManager::MakeTimeSpanString(StringManager::Duration::FromSeconds(left))}));
  }
  UpdateSeasonEndState(left);
}

// Switches all three marks and the outline off first, so that exactly one mark is on afterwards,
// whatever the last step showed.
void UIMainBattle_QuestInfo::UpdateSeasonEndState(int64_t seconds_left) {
  // The colour follows the time alone: 129601 seconds left is white, 129600 takes the league
  // colour, whether or not a milestone can be claimed.
  const bool last_hours = seconds_left <= kLastSeconds;
  if (txt_seasonEnd_time != nullptr) txt_seasonEnd_time->set_color(last_hours ? Const::LeaugePointFontColors[1] : kWhite);
  SetActive(tr_outlineEffect, false);
  for (engine::Image* stat : img_noti_stats) SetActive(stat, false);
  if (MilestoneManager_Client::instance().dic_can_get_milestone().empty()) {
    SetActive(img_noti_stats[0], true);
    return;
  }
  if (!last_hours) {
    SetActive(img_noti_stats[1], true);
    return;
  }
  SetActive(img_noti_stats[2], true);
  SetActive(tr_outlineEffect, true);
}

void UIMainBattle_QuestInfo::OnBtnSeasonEnd() {
  if (btn_season_end == nullptr || !btn_season_end->interactable()) return;
  // Blocks a second press while the road scrolls; each path below must give the button back, or it
  // stays dead.
  btn_season_end->set_interactable(false);
  const MilestoneManager_Client& milestones = MilestoneManager_Client::instance();
  if (!milestones.dic_can_get_milestone().empty()) {
    _state_seasonEnd = false;
    _seasonEnd_onEnable_time = 0.0f;
    if (anim_sesaon_end != nullptr) anim_sesaon_end->set_enabled(true);
    SetSeasonEndParameter(_state_seasonEnd);
    int target = INT_MAX;
    // The lowest point wins whatever order the entries come in: with 500, 300 and 900 claimable
    // the target is 300.
    for (const auto& [point, claimable] : milestones.dic_can_get_milestone()) target = std::min(target, point);
    // The road gives the button back when its scroll ends.
    UIMainBattle* page = UIMainBattle::instance();
    if (page != nullptr && page->milestone.scroll_to_page) {
      page->milestone.scroll_to_page(milestones.CalculUserBelongingToPage(target), target);
    } else {
      // With no road to scroll, nobody else would enable the button again.
      SetEnableScrollButton();
    }
    return;
  }
  // Nothing to claim, so the press toggles the bubble; raising it needs a fresh three seconds, or
  // the next step would lower it at once.
  if (_state_seasonEnd) {
    _state_seasonEnd = false;
  } else {
    _state_seasonEnd = true;
    _seasonEnd_onEnable_time = kSeasonEndBubbleSeconds;
  }
  if (anim_sesaon_end != nullptr) anim_sesaon_end->set_enabled(true);
  SetSeasonEndParameter(_state_seasonEnd);
  SetEnableScrollButton();
}
