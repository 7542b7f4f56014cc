/*
 * Runs the lobby's battle tab: its opening and hiding, league header, quest list, match-mode
 * switch, effects and the launch of a battle. Show leads to Setup, which takes the user data
 * together with its revision numbers; Update later compares those revisions and redraws when one
 * has moved. OnEnable picks the opening trigger from the tutorial stage, the mode and
 * _lock_anmation, and the clips report back through OnAnimationProcess. Timed work runs in
 * coroutines that OnDisable stops, so it also resets state they would leave behind. Other screens
 * are mostly reached by name through LobbyHooks.
 */
#include "ui/screens/lobby/battletab/UIMain_Battle.h"

#include <algorithm>

#include "app/MainControl.h"
#include "engine/Engine.h"
#include "engine/NameHash.h"
#include "engine/animation/Animator.h"
#include "engine/log/Log.h"
#include "engine/rendering/ParticleSystem.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Messages.h"
#include "engine/tween/Tween.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/graphics/RawImage.h"
#include "engine/ui/text/Text.h"
#include "engine/ui/widgets/Button.h"
#include "refdata/RefDataManager.h"
#include "refdata/config/RefCommonConfig.h"
#include "refdata/constants/AnimationIds.h"
#include "refdata/constants/Const.h"
#include "refdata/constants/ConstKeys.h"
#include "refdata/constants/GameConstConfig.h"
#include "refdata/league/RefLeague.h"
#include "refdata/strings/StringManager.h"
#include "foundation/util/NumberFormat.h"
#include "ui/framework/popup/UIPopup.h"
#include "ui/framework/popup/UIPopupRoot.h"
#include "ui/framework/sound/SoundControl.h"
#include "userdata/LocalPref.h"
#include "ui/framework/anim/ShowAnimation.h"
#include "ui/framework/preview/RenderTextureCamera.h"
#include "ui/framework/widgets/icons/Others_IconsData_Manager.h"
#include "ui/framework/widgets/input/FieldInputModule.h"
#include "ui/framework/widgets/panels/UITooltipText.h"
#include "ui/screens/lobby/LobbyHooks.h"
#include "ui/screens/lobby/UIMain.h"
#include "ui/screens/lobby/UIMenu.h"
#include "ui/screens/lobby/battle/UIMain_Battle_HeroItem.h"
#include "ui/screens/lobby/battletab/SelectBattleType.h"
#include "ui/screens/lobby/battletab/TabShow.h"
#include "ui/screens/lobby/battletab/UISelectMatchMode.h"
#include "ui/screens/lobby/battletab/UIQuestInfo_Item.h"
#include "userdata/UserDataManager.h"
#include "userdata/account/UserGameData.h"
#include "userdata/league/LeagueData.h"
#include "userdata/quests/UserQuest.h"

namespace {

constexpr int kForcedUpdateCode = 3;

using TabShow::IsShown;
using TabShow::SetActive;
using TabShow::SetShown;

void SetText(engine::Text* text, const std::string& value) {
  if (text != nullptr) text->set_text(value);
}

void PlayUISound(int32_t id) {
  if (SoundControl* sound = SoundControl::instance()) sound->PlayUISound(id, 1);
}

void TouchSound() { PlayUISound(Const::UISound_Default_Touch01); }

bool TutorialRemains() { return LobbyHooks::Ask("UITutorial_TEST.IsRemainTutorialStep") != 0; }

void SetSprite(engine::Image* image, const Others_IconsData_Manager::Sprite& sprite) {
  // A missing sprite clears the name, so the image does not keep the previous league's picture.
  if (image != nullptr) image->set_sprite(sprite != nullptr ? sprite->name : std::string());
}

// Reads the league from the user data on each call instead of using _league, which Setup assigns.
// Null means there is no league data or no row for it.
const RefLeague* CurrentLeagueRow() {
  const auto& league = UserDataManager::instance().league();
  return league != nullptr ? league->cur_ref_league() : nullptr;
}

// A popup of the popup root is up.
bool AnyPopupShown() {
  UIPopupRoot* root = UIPopupRoot::instance();
  if (root == nullptr) return false;
  engine::GameObject* o = root->gameObject();
  for (int i = 0; i < o->childCount(); ++i) {
    engine::GameObject* child = o->GetChild(i);
    // Both conditions matter: the root may have active children that are not popups, and popups
    // that are present but switched off. Only direct children are examined.
    if (child->activeSelf() && child->GetComponent<UIPopup>() != nullptr) return true;
  }
  return false;
}

}  // namespace

UIMain_Battle::CompareHero& UIMain_Battle::compare_hero() {
  // A function-local static is built on the first call and lives until the program ends, so its
  // contents outlast any one showing of the tab.
  static CompareHero shared;
  return shared;
}

// Puts the optional parts into their hidden state and switches the tab itself off, so nothing is
// seen until Show.
void UIMain_Battle::InitSingleton() {
  UISingleton<UIMain_Battle>::InitSingleton();
  SetShown(tooltip_hero_skill, false);
  SetShown(tooltip_new_hero, false);
  if (ui_effect.size() > kEffectChampions) SetActive(ui_effect[kEffectChampions], false);
  SetActive(tr_new_hero_eff, false);
  gameObject()->SetActive(false);
  SetShown(text_earlyaccess_desc, false);
  SetActive(tr_event_noti, false);
  SetShown(battle_heroes_source, false);
  // The tab's clips report their steps by event.
  static const bool registered = [] {
    // Runs once per process as the initializer of a static, so a repeated InitSingleton does not
    // register the handler again.
    engine::MessageRegistry::Instance().Register<UIMain_Battle, int>("OnAnimationProcess", &UIMain_Battle::OnAnimationProcess);
    return true;
  }();
  (void)registered;
}

void UIMain_Battle::Show() {
  // Clears _lock_anmation before the base Show, so an OnEnable that follows picks the full opening
  // trigger instead of an idle one.
  LockShowAni(false);
  UISingleton<UIMain_Battle>::Show();
  SetActive(tr_dont_touch, false);
  SetShown(tooltip_hero_skill, false);
  _change_lock = false;
  _match_tooltip = false;
  Setup();
  // Blanks the countdown that UpdateRewardSlot wrote during Setup; the next RefreshNextChargeTime
  // fills it in again.
  SetText(txt_key_refresh_time, "");
  SetTooltipImagesAlpha(0.0f, 0.0f);
  // The start button is usable again each time the tab opens; a start
  // disables it, and nothing else would bring it back.
  if (btn_start != nullptr) btn_start->set_interactable(true);
  if (!TutorialRemains()) {
    if (MainControl* control = MainControl::instance()) control->checkNProcessBindAccountResult();
  }
}

void UIMain_Battle::Setup() {
  SetText(txt_team_match_3v3, StringManager::FindUIString("MATCH_TYPE_TEAM"));
  SetText(txt_normal_match, StringManager::FindUIString("BATTLE_TEXT_1v1"));
  SetShown(tooltip_new_hero, false);
  // The hero list is built once and kept for later openings.
  if (ref_hero_list.empty()) BuildHeroList();
  // Passing the current mode takes the short path in OnBtnMatchMode: the state is applied again
  // without a sound or an event notice.
  OnBtnMatchMode(cur_game_mode);
  if (TutorialRemains()) {
    if (LobbyHooks::Ask("UITutorial_TEST.CompleteStepIndex") <= 2) {
      // Hides the tab in the first tutorial steps but does not return, so the data below is still
      // filled in.
      gameObject()->SetActive(false);
    } else {
      SetActive(root_league, false);
    }
  } else {
    SetActive(root_league, true);
  }
  UserDataManager& data = UserDataManager::instance();
  // These revisions are the baseline for Update. Taking them here, next to the full redraw below,
  // keeps the following Update from repeating that redraw for the same data.
  revision = data.revision();
  _game_data = data.game_data();
  _game_data_revision = _game_data != nullptr ? _game_data->revision() : -1;
  _league = data.league();
  _league_revision = _league != nullptr ? _league->revision() : -1;
  SetLeagueHeader();
  selected_hero_id = _game_data != nullptr ? _game_data->hero : 0;
  UpdateRewardSlot();
  UpdateQuestList();
  UpdateHeroItems();
  UpdateHeroPortrait();
  SetActive(tr_btn_wardrobe, _league != nullptr && _league->total_season_max_league_ref_id > 2);
  RefreshNewSkinNoti();
  const bool rank_up = IsRankUpInRookieLeague();
  // The score text and the rank-up button exclude each other.
  SetShown(text_league_score, !rank_up);
  SetActive(img_rankup_btn, rank_up);
  if (select_battle_type != nullptr) select_battle_type->RefreshMatchSchedule();
}

// Fills in the league name, score and icons. The score is first written as points such as "1,234",
// then replaced by a rank string when the league row is viewed as a rank.
void UIMain_Battle::SetLeagueHeader() {
  if (_league == nullptr) return;
  SetText(text_league_score, NumberFormat::Format(static_cast<double>(_league->cur_point), "N0"));
  const RefLeague* row = _league->cur_ref_league();
  SetText(text_league_name, row != nullptr ? row->name() : std::string());
  const Others_IconsData_Manager* icons = Others_IconsData_Manager::instance();
  if (row != nullptr && row->view_as_rank) {
    const auto& rank = UserDataManager::instance().league_rank();
    // Also the value CheckRanking compares with, so the score is rewritten only when the rank
    // differs from the one drawn here.
    _cur_ranking = rank != nullptr ? rank->rank : 0;
    SetText(text_league_score, RefLeague::GetChampionsLeaguePointString(champions_font_size, _cur_ranking));
    SetSprite(win_icon, row->icon_sprite_small());
    if (text_league_score != nullptr) text_league_score->set_color(Const::LeaugePointFontColors[1]);
  } else {
    SetSprite(win_icon, icons != nullptr ? icons->GetPointIcon() : nullptr);
    if (text_league_score != nullptr) text_league_score->set_color(Const::LeaugePointFontColors[0]);
  }
  // Without a league row the name is cleared, but the four league icons stay as they are.
  if (row == nullptr) return;
  SetSprite(icon_league_set[0], row->icon_sprite());
  SetSprite(icon_league_set[1], row->icon_sprite_sword());
  SetSprite(icon_league_set[2], row->icon_sprite_sword());
  const auto sub = row->icon_sprite_sub_id();
  SetSprite(icon_league_set[3], sub);
  // The fourth icon is optional: not every league has a sub sprite. That is why other loops over
  // this set stop one short of its end.
  SetShown(icon_league_set[3], sub != nullptr);
}

bool UIMain_Battle::IsRankUpInRookieLeague() const {
  if (_league == nullptr) return false;
  const int begin = static_cast<int>(RefCommonConfig::GetValue(GameConst::ConfigKey::regular_league_begin_id));
  const RefLeague* row = RefDataManager::GetRefData<RefLeague>(begin);
  // True only when the points equal the cutline exactly: with a cutline of 500, a score of 500
  // passes while 499 and 501 do not. Setup and OnBtnRanking both rely on this answer, so button
  // and action agree.
  return row != nullptr && _league->cur_league_group_id == 1 && row->cutline_point == _league->cur_point;
}

void UIMain_Battle::UpdateQuestList() {
  UserDataManager& data = UserDataManager::instance();
  for (int slot = 1; slot <= kSlots; ++slot) {
    UIQuestInfo_Item* item = quest_slot[static_cast<size_t>(slot - 1)];
    if (item == nullptr) continue;
    // Switches the parent where there is one, so whatever surrounds the item disappears along with
    // an empty quest.
    engine::GameObject* holder = item->gameObject()->parent() != nullptr ? item->gameObject()->parent() : item->gameObject();
    const auto quest = data.FindQuest(slot);
    if (quest == nullptr || quest->ref_data() == nullptr) {
      holder->SetActive(false);
      continue;
    }
    holder->SetActive(true);
    item->Setup(quest);
  }
}

UIQuestInfo_Item* UIMain_Battle::GetQuestItem(int index) const {
  return index >= 0 && index < kSlots ? quest_slot[static_cast<size_t>(index)] : nullptr;
}

std::vector<engine::GameObject*> UIMain_Battle::GetQuestItemList() const {
  std::vector<engine::GameObject*> nodes;
  // Empty places are kept as null, so a position in the result still matches the quest slot.
  for (UIQuestInfo_Item* item : quest_slot) nodes.push_back(item != nullptr ? item->gameObject() : nullptr);
  return nodes;
}

// Writes the same flag to both animators, so the league panel and the tab do not disagree about
// the mode.
void UIMain_Battle::SetAnimatorBool(const char* name, bool value) {
  const int32_t id = engine::NameHash(name);
  if (animator_league != nullptr) animator_league->SetBool(id, value);
  if (animator_main_battle != nullptr) animator_main_battle->SetBool(id, value);
}

void UIMain_Battle::OnEnable() {
  // Ignores activations that happen before the singletons are set up.
  if (!singletons_initialized) return;
  // An early-access hero is not carried into ranked; OnBtnMatchMode applies the same rule by
  // choosing the first hero item.
  if (_game_data != nullptr && EarlyAccess(_game_data->hero) && cur_game_mode == match_ranked) {
    UserDataManager::instance().ChangeHero(0);
  }
  const char* trigger = nullptr;
  if (TutorialRemains()) {
    const int stage = LobbyHooks::Ask("UITutorial_TEST.StageIndex");
    // Stage 3 gives "tutorial_first", stage 4 "tutorial_second" and stage 5 "tutorial_third".
    trigger = stage < 4 ? "tutorial_first" : (stage == 4 ? "tutorial_second" : "tutorial_third");
  } else if (cur_game_mode == match_ranked) {
    // A locked return goes straight to the idle pose instead of replaying the opening. The 3v3
    // mode sets no trigger at all.
    trigger = _lock_anmation ? "idle_rank" : "default";
  } else if (cur_game_mode == match_casual) {
    trigger = _lock_anmation ? "idle_casual" : "default_casual";
  }
  if (trigger != nullptr && animator_main_battle != nullptr) animator_main_battle->SetTrigger(engine::NameHash(trigger));
  // The lock serves one activation. It must be cleared after the trigger is chosen, and
  // SetMatchState can then enable the league animator again.
  _lock_anmation = false;
  if (cur_game_mode == match_ranked) SetAnimatorBool("ranking_mode", true);
  if (cur_game_mode == match_casual) SetAnimatorBool("ranking_mode", false);
  // A fade of zero seconds cuts to transparent and cancels a running fade, so the timed fade of
  // the front image starts from nothing.
  FadeTo(img_hero_bg_front, 0.0f, 0.0f);
  FadeTo(img_hero_back, 0.0f, 0.0f);
  FadeTo(img_hero_bg_front, 1.0f, replace_fade_time);
  for (size_t i = 0; i + 1 < icon_league_set.size(); ++i) SetShown(icon_league_set[i], true);
  SetActive(root_league, !TutorialRemains());
  StartCoroutine(_ShowUIEffect());
  if (!LobbyHooks::Shown("UIQuestInfoDetail_2")) UpdateHeroPortrait();
}

void UIMain_Battle::OnDisable() {
  if (!singletons_initialized) return;
  // StopAllCoroutines below ends an arrival before it can clear this flag itself; left set, it
  // would keep a later _Check_n_RookiePopup waiting.
  _reward_cardpack_product = false;
  // Skipped while _lock_anmation is set, as after ShowRanking, so this hide does not change what
  // the preview shows.
  if (RenderTextureCamera* camera = RenderTextureCamera::instance; camera != nullptr && !_lock_anmation) {
    camera->ShowObject(-1, 0);
  }
  if (ui_effect.size() > kEffectFlash) SetActive(ui_effect[kEffectFlash], false);
  LobbyHooks::Close("UIPenaltyGuardInfo");
  StopAllCoroutines();
  // An arrival cut short by the hide leaves no slot hidden for good: the
  // next redraw finds the same pack and only sets its trigger.
  for (engine::Image* slot : reward_slot_icon) SetShown(slot, true);
}

void UIMain_Battle::Update() {
  // The tooltip holds finished text, so a language change while it is open has to look the string
  // up again.
  if (IsShown(tooltip_new_hero) && _last_add_new_hero != 0 &&
      static_cast<int>(StringManager::cur_language_type()) != _cur_langue_type) {
    _cur_langue_type = static_cast<int>(StringManager::cur_language_type());
    tooltip_new_hero->Setup("", StringManager::FindString(5, _last_add_new_hero));
  }
  UserDataManager& data = UserDataManager::instance();
  if (data.revision() != revision) {
    revision = data.revision();
    _game_data = data.game_data();
    // Taken together with the overall revision, so a change already handled by this redraw does
    // not also reach the game-data check further down.
    _game_data_revision = _game_data != nullptr ? _game_data->revision() : -1;
    UpdateRewardSlot();
    UpdateQuestList();
    UpdateHeroItems();
    UpdateHeroPortrait();
  }
  if (_league != nullptr && _league->revision() != _league_revision) {
    _league_revision = _league->revision();
    SetText(text_league_score, NumberFormat::Format(static_cast<double>(_league->cur_point), "N0"));
  }
  if (_game_data != nullptr && _game_data->revision() != _game_data_revision) {
    _game_data_revision = _game_data->revision();
    OnCurrentHeroChanged();
  }
  if (_tooltip_target != nullptr && _new_hero_slot == nullptr) UpdateNewHeroTooltip();
  if (_event_noti_target != nullptr) UpdateEventHeroNoti();
  CheckRanking();
  // _pick_check lets one touch pass. OnBtnTouchDown_MatchMode clears it when it opens the tooltip,
  // so the first touch seen here only sets it again and the next one closes the tooltips.
  if (FieldInputModule::IsTouchDown(false)) {
    if (_pick_check) {
      if (IsShown(tooltip_hero_skill)) SetShown(tooltip_hero_skill, false);
      if (_match_tooltip) OnBtnTouchUp_MatchMode(0);
    }
    _pick_check = true;
  }
}

void UIMain_Battle::CheckRanking() {
  const RefLeague* row = CurrentLeagueRow();
  if (row == nullptr || !row->view_as_rank) return;
  const int rank = LobbyHooks::Ask("UIRanking.cur_user_rank", -1);
  // -1 is the default passed to the hook and means no rank is known. Comparing with the drawn rank
  // avoids formatting the same text on every Update.
  if (rank == -1 || rank == _cur_ranking) return;
  _cur_ranking = rank;
  SetText(text_league_score, RefLeague::GetChampionsLeaguePointString(champions_font_size, rank));
}

void UIMain_Battle::OnBtnMatchMode(int index) {
  if (index == cur_game_mode) {
    SetMatchState(index);
    return;
  }
  UISelectMatchMode* popup = UISelectMatchMode::instance();
  SoundControl* sound = SoundControl::instance();
  if (index == match_casual || index == match_3v3) {
    if (popup != nullptr && sound != nullptr) sound->PlayUISound(popup->sound_casual, 1);
  } else if (index == match_ranked) {
    // Moves off an early-access hero before ranked takes effect, provided there is a hero item to
    // move to.
    if (EarlyAccess(selected_hero_id) && !_battle_heroes.empty()) OnClickHeroItem(*_battle_heroes[0]);
    if (popup != nullptr && sound != nullptr) sound->PlayUISound(popup->sound_rank, 1);
  }
  // Runs while cur_game_mode still holds the previous mode; SetMatchState stores the new one.
  ActiveEventNoti(index);
  SetMatchState(index);
}

void UIMain_Battle::SetMatchState(int index) {
  // Wakes the league animator that LockShowAni(true) switched off, but not while the lock still
  // holds.
  if (!_lock_anmation && animator_league != nullptr && !animator_league->enabled()) animator_league->set_enabled(true);
  if (index != match_ranked) {
    SetAnimatorBool("ranking_mode", false);
    SetShown(text_hero_level, false);
  } else {
    // Held back between clip steps 3 and 2 of OnAnimationProcess, where the league animator is
    // driven by its own trigger.
    if (!_init_training_league) SetAnimatorBool("ranking_mode", true);
    SetShown(text_hero_level, true);
  }
  cur_game_mode = index;
}

void UIMain_Battle::SetMatchMode(int index) { StartCoroutine(_SetMatchMode(index)); }

// Waits for the league panel to move off x = 0 and come back, then switches;
// a panel that moves and never returns gives up after 4 seconds.
engine::Routine UIMain_Battle::_SetMatchMode(int index) {
  engine::RectTransform* rect =
      animator_league != nullptr ? animator_league->gameObject()->GetComponent<engine::RectTransform>() : nullptr;
  // Without a league panel there is no movement to wait for, and the mode stays unchanged.
  if (rect == nullptr) co_return;
  while (rect->anchoredPosition().x == 0.0f) co_await engine::EndOfFrame{};
  // The time limit starts once the panel has left 0; the wait before that has no limit of its own
  // and ends with the move or with OnDisable.
  const float deadline = engine::Engine::Current()->time().time() + 4.0f;
  while (true) {
    if (engine::Engine::Current()->time().time() > deadline) co_return;
    // The comparison is exact: a panel resting at 0.01 does not count as back.
    if (rect->anchoredPosition().x == 0.0f) {
      OnBtnMatchMode(index);
      co_return;
    }
    co_await engine::EndOfFrame{};
  }
}

void UIMain_Battle::SetTooltipImagesAlpha(float alpha, float seconds) {
  for (engine::Image* image : _list_tooltip_imges) FadeTo(image, alpha, seconds);
}

void UIMain_Battle::OnBtnTouchDown_MatchMode(int index) {
  if (IsShown(tooltip_hero_skill)) SetShown(tooltip_hero_skill, false);
  // The tooltip belongs to two presses: ranked while in casual, and 3v3 while in ranked. Pressing
  // again while it is open closes it.
  if ((index == match_ranked && cur_game_mode == match_casual) || (index == match_3v3 && cur_game_mode == match_ranked)) {
    if (_match_tooltip) {
      OnBtnTouchUp_MatchMode(index);
    } else {
      _match_tooltip = true;
      _pick_check = false;
      SetTooltipImagesAlpha(1.0f, 0.5f);
    }
  }
  ActiveEventNoti(index);
}

// Ignores the index, which is why Update can pass 0. The images vanish at once, unlike their
// half-second fade in.
void UIMain_Battle::OnBtnTouchUp_MatchMode(int) {
  _match_tooltip = false;
  SetTooltipImagesAlpha(0.0f, 0.0f);
}

// Passes the account, update and hero checks before committing. Each early return comes before the
// button is disabled, so the player can press start again.
void UIMain_Battle::OnStartBattle() {
  if (MainControl* control = MainControl::instance(); control != nullptr && control->needChooseAccount()) {
    // Read before the bind result is processed, so the decision to stop rests on the state at the
    // moment of the press.
    const bool silent = control->needChooseAccountButSilentProcess();
    control->checkNProcessBindAccountResult();
    if (!silent) return;
  }
  if (UIPopupRoot* popups = UIPopupRoot::instance()) {
    if (popups->CheckInduceUpdates_Client(std::string(Const::Update_RenewBattle), kForcedUpdateCode)) return;
    const auto& game = UserDataManager::instance().game_data();
    if (game != nullptr && popups->ExptionActorsPopup(game->hero)) return;
  }
  if (btn_start != nullptr) btn_start->set_interactable(false);
  ShowUIEffect(false);
  TouchSound();
  if (TutorialRemains()) {
    LobbyHooks::Run("UITutorial_TEST.RenewCurrentMainStep");
    LobbyHooks::Run("UITutorial_TEST.PrepareTutorialBattle");
    // Match type 3 with the tutorial's battle index, asked by the search.
    LobbyHooks::Run("UISearchOpponent.StartOpenAnimation.Tutorial");
    return;
  }
  LobbyHooks::Close("UITutorial_TEST");
  // Always ranked (type 1), whatever mode the switch shows.
  LobbyHooks::Run("UISearchOpponent.StartOpenAnimation.Ranked");
}

void UIMain_Battle::OnBtnRanking() {
  if (IsRankUpInRookieLeague()) {
    if (UIPopupRoot* popups = UIPopupRoot::instance()) popups->ShowRankupPopup();
    return;
  }
  ShowRanking();
}

void UIMain_Battle::ShowRanking() {
  LobbyHooks::Show("UIRanking");
  // Locks before PushTurnOn, so if the tab is switched off and on around the ranking it returns in
  // its idle pose and the preview is left alone.
  LockShowAni(true);
  PushTurnOn();
}

void UIMain_Battle::OnBtnOpenWinnerCardPack() {
  TouchSound();
  LobbyHooks::Show("UIWinnerCardpack");
  LockShowAni(true);
  PushTurnOn();
}

void UIMain_Battle::OnBtnTeamMatch() {
  // ShowUIEffect(false) takes away the effects and league icons before the other screen opens;
  // they stay off until a later call with true.
  ShowUIEffect(false);
  LobbyHooks::Show("UISelectTeamMatch");
  PlayUISound(Const::UISound_CardOpen);
}

void UIMain_Battle::OnBtnWardrobe() {
  ShowUIEffect(false);
  LobbyHooks::Show("UIChangeHero");
}

void UIMain_Battle::ShowSelectMatch() {
  ShowUIEffect(false);
  LobbyHooks::Show("UISelectMatchMode");
}

void UIMain_Battle::OnBtnBackToCastle() {
  if (TutorialRemains()) return;
  if (UIMenu* menu = UIMenu::instance()) menu->OnBtnMenu(0);
}

void UIMain_Battle::OnTempTutorial() {
  TouchSound();
  if (UIMenu* menu = UIMenu::instance()) StartCoroutine(menu->SkipTutorial());
}

void UIMain_Battle::SetDontTouch() {
  SetActive(tr_dont_touch, true);
  UIMain* lobby = UIMain::instance();
  // Without the lobby no timer runs, and the blocker stays up until Show clears it.
  if (lobby == nullptr) return;
  engine::GameObject* blocker = tr_dont_touch;
  // Run by the lobby, not this tab, so OnDisable's StopAllCoroutines cannot leave the blocker on.
  // The pointer is a parameter, not a capture: parameters are copied into the coroutine's frame,
  // while the temporary lambda's captures would be gone after the first suspension.
  lobby->StartCoroutine([](engine::GameObject* o) -> engine::Routine {
    co_await engine::WaitForSeconds(2.0f);
    if (o != nullptr) o->SetActive(false);
  }(blocker));
}

void UIMain_Battle::Check_n_RookiePopup() {
  const int count = LocalPref::getIntPrivate(Const::PrefID_League_Group_Battle_Count, -1);
  // Continues for a stored count of 3 or for -1, which is also the result when nothing is stored.
  // Counts such as 1 or 2 stop here.
  if (count != 3 && count != -1) return;
  StartCoroutine(_Check_n_RookiePopup());
}

engine::Routine UIMain_Battle::_Check_n_RookiePopup() {
  while (LobbyHooks::Shown("UISearchOpponent")) co_await engine::WaitForSeconds(0.1f);
  // Evaluated afresh every 0.1 seconds, so the popup waits until none of these screens is up and
  // no reward arrival is running.
  auto busy = [this] {
    return _reward_cardpack_product || LobbyHooks::Shown("UIShopNotice") ||
           LobbyHooks::Ask("UIHeroWinComplete.is_product") != 0 || LobbyHooks::Shown("UIRankUp") ||
           LobbyHooks::Shown("UISeasonEnd") || LobbyHooks::Shown("UIChallengeSeasonEnd") ||
           LobbyHooks::Shown("UIEventPlate");
  };
  while (busy()) co_await engine::WaitForSeconds(0.1f);
  if (AnyPopupShown() || LobbyHooks::Shown("UISearchOpponent")) {
    // Something else took the screen, so the popup is put off: storing -1 lets the next
    // Check_n_RookiePopup through its count test.
    LocalPref::setIntPrivate(Const::PrefID_League_Group_Battle_Count, -1);
  } else {
    OnBtnRanking();
  }
}

void UIMain_Battle::OnAnimationProcess(int index) {
  switch (index) {
    case 1:
      PlayUIEffect(static_cast<int>(kEffectFlash));
      break;
    case 2:
      // Must be cleared before OnBtnMatchMode, because SetMatchState leaves "ranking_mode" alone
      // while it is set.
      _init_training_league = false;
      OnBtnMatchMode(match_ranked);
      ShowUIEffect(true);
      break;
    case 3:
      engine::Log("----- OnAnimationProcess : 3");
      _init_training_league = true;
      if (animator_league != nullptr) animator_league->SetTrigger(engine::NameHash("set_ranking_mode"));
      // Only the tab's animator gets the flag here; the league animator follows the trigger above
      // until step 2 sets the flag on both.
      if (animator_main_battle != nullptr) animator_main_battle->SetBool(engine::NameHash("ranking_mode"), true);
      break;
    case 4:
      EndNewHeroEffect();
      break;
    case 5:
      ShowUIEffect(true);
      break;
    default:
      break;
  }
}

void UIMain_Battle::ShowUIEffect(bool show) {
  if (!show) {
    // Entries below kEffectSelectedHero, and the one at kEffectKept, are left as they are.
    for (size_t i = kEffectSelectedHero; i < ui_effect.size(); ++i) {
      if (i != kEffectKept) SetActive(ui_effect[i], false);
    }
    for (engine::Image* icon : icon_league_set) SetShown(icon, false);
    return;
  }
  const RefLeague* row = CurrentLeagueRow();
  if (cur_game_mode == match_ranked && _league != nullptr) {
    const int champions = static_cast<int>(RefCommonConfig::GetValue(GameConst::ConfigKey::id_champion_league));
    // The champions league is matched by its configured id and takes precedence over the diamond
    // effect, which is matched by icon name.
    if (_league->cur_league_id() == champions) {
      if (ui_effect.size() > kEffectChampions && ui_effect[kEffectChampions] != nullptr) {
        SetActive(ui_effect[kEffectChampions], true);
        for (auto* particles : ui_effect[kEffectChampions]->GetComponentsInChildren<engine::ParticleSystem>(true)) {
          particles->Play();
        }
      }
    } else if (row != nullptr && row->icon == "icon_League_diamond" && ui_effect.size() > kEffectDiamond) {
      SetActive(ui_effect[kEffectDiamond], true);
    }
  }
  if (ui_effect.size() > kEffectSelectedHero) SetActive(ui_effect[kEffectSelectedHero], true);
  // The flash is not part of the resting state; PlayUIEffect turns it on for a limited time.
  if (ui_effect.size() > kEffectFlash) SetActive(ui_effect[kEffectFlash], false);
  for (size_t i = 0; i + 1 < icon_league_set.size(); ++i) SetShown(icon_league_set[i], true);
  SetShown(icon_league_set[3], row != nullptr && row->icon_sprite_sub_id() != nullptr);
}

engine::Routine UIMain_Battle::_ShowUIEffect() {
  co_await engine::WaitForSeconds(0.5f);
  ShowUIEffect(true);
}

void UIMain_Battle::PlayUIEffect(int eff_index) { StartCoroutine(_PlayUIEffect(eff_index)); }

// Switches the effect off for a frame and on again, so one that is already active starts over,
// then hides it after 3 seconds. An index outside ui_effect does nothing.
engine::Routine UIMain_Battle::_PlayUIEffect(int eff_index) {
  if (eff_index < 0 || static_cast<size_t>(eff_index) >= ui_effect.size()) co_return;
  engine::GameObject* effect = ui_effect[static_cast<size_t>(eff_index)];
  SetActive(effect, false);
  co_await engine::EndOfFrame{};
  SetActive(effect, true);
  co_await engine::WaitForSeconds(3.0f);
  SetActive(effect, false);
}

void UIMain_Battle::DelayShowUIEffect(float delay, bool show) { StartCoroutine(_DelayShowUIEffect(delay, show)); }

engine::Routine UIMain_Battle::_DelayShowUIEffect(float delay, bool show) {
  co_await engine::WaitForSeconds(delay);
  ShowUIEffect(show);
}

void UIMain_Battle::PushTurnOn() {
  if (gameObject()->activeSelf()) {
    UISingleton<UIMain_Battle>::PushTurnOn();
    return;
  }
  // With the tab itself off, the call is passed to all three screens by name, for example
  // "UIRanking.PushTurnOn".
  for (const char* screen : {"UIWinnerCardpack", "UIQuestInfoDetail_2", "UIRanking"}) {
    LobbyHooks::Run(std::string(screen) + ".PushTurnOn");
  }
  if (LobbyHooks::Shown("UICardInfo")) LobbyHooks::Close("UICardInfo");
}

// Locking has three parts: the flag read by OnEnable, OnDisable and SetMatchState, the stopped
// league animator, and the suppressed appear animation of each hero item. The entries of
// _battle_heroes must not be null here.
void UIMain_Battle::LockShowAni(bool lock_ani) {
  _lock_anmation = lock_ani;
  if (animator_league != nullptr) animator_league->set_enabled(!lock_ani);
  for (UIMain_Battle_HeroItem* item : _battle_heroes) {
    if (auto* ani = item->gameObject()->GetComponentInChildren<ShowAnimation>(true)) ani->lock_appear = lock_ani;
  }
}

void UIMain_Battle::RefreshNewSkinNoti() {
  SetActive(tr_new_skin_noti, LobbyHooks::Ask("SkinManager_Client.CheckAllNoti") != 0);
}

void UIMain_Battle::FadeTo(engine::Graphic* graphic, float alpha, float seconds) {
  if (graphic == nullptr) return;
  engine::Color c = graphic->color();
  // Only alpha changes; the graphic keeps its current red, green and blue.
  c.a = alpha;
  if (seconds <= 0.0f) {
    // A tween still running on this object would go on writing its own color over the one set
    // here, so it is cancelled first.
    engine::Tweens::cancel(*graphic->gameObject());
    graphic->set_color(c);
    return;
  }
  // The tab's fades run in real time, whatever the game's time scale.
  engine::Tweens::color(*graphic, c, seconds).setIgnoreTimeScale(true);
}
