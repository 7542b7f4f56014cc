/*
 * Drives the bot-training screen from its opening to the start of the match. Show gathers the
 * bots, maps and heroes, the buttons change the choices, and OnBtnStartMatch draws what was left
 * random and passes it all to the search through TrainingHooks. The bot list is rebuilt on each
 * Show, whereas the map list is kept until ClearMatchMapList empties it. _cur_map_index points
 * into that list, and RefreshStartable has to follow a change to either, since it decides whether
 * the start button can be pressed.
 */
#include "ui/screens/practice/training/UIBotTrainingMatch.h"

#include <algorithm>
#include <optional>
#include <string>

#include "engine/log/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Messages.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/text/Text.h"
#include "engine/ui/widgets/Button.h"
#include "refdata/IconData.h"
#include "refdata/RefDataManager.h"
#include "refdata/bots/RefBot.h"
#include "refdata/constants/Const.h"
#include "refdata/constants/ConstKeys.h"
#include "refdata/match/RefMatchMap.h"
#include "refdata/strings/StringManager.h"
#include "ui/battle/overlays/UIActorBubble.h"
#include "ui/framework/anim/TurnOnManager.h"
#include "ui/framework/anim/UIBlurredBackground.h"
#include "ui/framework/popup/UIPopupRoot.h"
#include "ui/framework/sound/SoundControl.h"
#include "ui/framework/widgets/input/UITouchManager.h"
#include "ui/screens/practice/training/TrainingHooks.h"
#include "ui/screens/practice/training/TrainingRules.h"
#include "ui/screens/practice/training/UIBotTrainingMatch_Member.h"
#include "userdata/LocalPref.h"
#include "userdata/UserDataManager.h"
#include "userdata/account/UserGameData.h"

namespace {

// The touch manager's list of objects sent touch-downs.
constexpr uint32_t kTouchDown = 1;

void UISound(int32_t id) {
  if (SoundControl* sound = SoundControl::instance()) sound->PlayUISound(id, 1);
}

void SetActive(engine::Component* c, bool active) {
  if (c != nullptr) c->gameObject()->SetActive(active);
}

// With no popup root no hero is excluded. Otherwise the answer comes from the popup call, and true
// makes OnBtnStartMatch stop.
bool Excluded(int32_t hero) {
  UIPopupRoot* popups = UIPopupRoot::instance();
  return popups != nullptr && popups->ExptionActorsPopup(hero);
}

engine::GameObject* MapInfoObject() {
  const auto& get = TrainingHooks::Get().map_info_object;
  return get ? get() : nullptr;
}

void CloseMapInfo() {
  if (const auto& close = TrainingHooks::Get().map_info_close) close();
}

void UnregisterMapInfo() {
  if (engine::GameObject* info = MapInfoObject()) UITouchManager::instance().RemoveObject(kTouchDown, info);
}

}  // namespace

void UIBotTrainingMatch::RegisterMessages() {
  // The static initializer runs once however many screens are created. The registered name must
  // match the string that OnBtnStartMatch gives to Invoke.
  static const bool registered = [] {
    engine::MessageRegistry::Instance().Register<UIBotTrainingMatch>("DisableVsText", &UIBotTrainingMatch::DisableVsText);
    return true;
  }();
  (void)registered;
}

void UIBotTrainingMatch::InitSingleton() {
  UISingleton<UIBotTrainingMatch>::InitSingleton();
  RegisterMessages();
  gameObject()->SetActive(false);
  _cur_difficulty = 0;
  for (engine::Image* check : icon_check) SetActive(check, false);
  if (!icon_check.empty()) SetActive(icon_check[0], true);
  // Looks the screen up on each call instead of capturing this, so the static callback holds no
  // pointer to a screen that may be gone.
  UIBotTrainingMatch_Member::screen_shown = [] {
    const UIBotTrainingMatch* screen = instance();
    return screen != nullptr && screen->shown();
  };
}

void UIBotTrainingMatch::InitUserData() {
  if (player != nullptr) player->Init();
  if (opponent != nullptr) opponent->Init();
}

bool UIBotTrainingMatch::from_game_mode() const {
  const auto& page = TrainingHooks::Get().menu_page;
  // An empty hook counts as another page, and Hide then brings the side menu back.
  return page && page() == kGameModePage;
}

void UIBotTrainingMatch::Show() {
  // Stays false while the lists are filled and the first heroes are picked, and turns true only
  // when the content is complete.
  show = false;
  if (background != nullptr) {
    // Taken before UIBase::Show, so that the blur is made from what lies behind the screen.
    background->SnapScreen();
    background->RefreshColor();
  }
  _ref_bot_list.clear();
  if (const auto* table = RefDataManager::FindRefDataDic<RefBot>()) {
    for (const auto& [key, value] : *table) {
      // The list borrows rows owned by the reference table, so it is refilled on each opening; the
      // cast leaves out null or foreign rows.
      if (const auto* row = dynamic_cast<const RefBot*>(value.get())) _ref_bot_list.push_back(row);
    }
  }
  InitMatchMapList();
  RefreshStartable();
  // A freshly built map list has just displayed its first map, so this puts the remembered choice
  // back on view.
  SetMapInfo(_cur_map_index);
  if (opponent != nullptr) opponent->SetupOpponent();
  if (player != nullptr) player->SetupMy();
  for (UIBotTrainingMatch_Member* member : {opponent, player}) {
    // Picks the first hero on each side through the click handler, so the opening choice takes the
    // same path as a tap.
    if (member != nullptr && !member->hero_items().empty()) member->OnClickHeroItem(member->hero_items()[0]);
  }
  if (tr_vs != nullptr) tr_vs->gameObject()->SetActive(true);
  show = true;
  // OnBtnClose and HideNLockAni take the tooltip off the list again through UnregisterMapInfo.
  if (engine::GameObject* info = MapInfoObject()) UITouchManager::instance().AddObject(kTouchDown, info);
  UIBase::Show();
  OnPlayerEdgeAni();
  UISound(Const::UISound_Deck);
}

void UIBotTrainingMatch::Hide() {
  UIBase::Hide();
  const TrainingHooks& hooks = TrainingHooks::Get();
  // Players who came from the game mode page do not get the side menu back.
  if (!from_game_mode() && hooks.show_side_menu) hooks.show_side_menu();
  if (hooks.activate_menu) hooks.activate_menu();
  for (UIBotTrainingMatch_Member* member : {player, opponent}) {
    if (member != nullptr) member->RemoveHeroSkin();
  }
}

void UIBotTrainingMatch::HideNLockAni() {
  UnregisterMapInfo();
  for (UIBotTrainingMatch_Member* member : {player, opponent}) {
    if (member != nullptr) member->RemoveHeroSkin();
  }
  UIBase::HideNLockAni();
}

void UIBotTrainingMatch::OnBtnClose() {
  UISound(Const::UISound_Default_Touch01);
  CloseMapInfo();
  TurnOnManager::Show_UI();
  UnregisterMapInfo();
  Hide();
}

void UIBotTrainingMatch::OnBtnDifficulty(int diff) {
  UISound(Const::UISound_Default_Touch01);
  // Checked before any mark is cleared, so an index out of range leaves the current choice and its
  // mark as they were.
  if (diff < 0 || diff >= kDifficultyCount) return;
  for (engine::Image* check : icon_check) SetActive(check, false);
  if (static_cast<size_t>(diff) < icon_check.size()) SetActive(icon_check[static_cast<size_t>(diff)], true);
  _cur_difficulty = diff;
}

void UIBotTrainingMatch::OnBtnDifficulty_Left() {
  UISound(Const::UISound_Default_Touch01);
  _cur_difficulty = _cur_difficulty <= 0 ? kDifficultyCount - 1 : _cur_difficulty - 1;
}

void UIBotTrainingMatch::OnBtnDifficulty_Right() {
  UISound(Const::UISound_Default_Touch01);
  _cur_difficulty = _cur_difficulty >= kDifficultyCount - 1 ? 0 : _cur_difficulty + 1;
}

void UIBotTrainingMatch::OnBtnSelectMapLeft() {
  if (_ref_match_map.empty()) return;
  // With three maps, going left from 0 gives -1 and wraps to 2; the right arrow goes from 2 to 3 %
  // 3 = 0.
  if (--_cur_map_index < 0) _cur_map_index = static_cast<int>(_ref_match_map.size()) - 1;
  SetMapInfo(_cur_map_index);
  // Needed after each step, because a random entry with nothing to draw from cannot be started
  // while its neighbours can.
  RefreshStartable();
}

void UIBotTrainingMatch::OnBtnSelectMapRight() {
  if (_ref_match_map.empty()) return;
  _cur_map_index = (_cur_map_index + 1) % static_cast<int>(_ref_match_map.size());
  SetMapInfo(_cur_map_index);
  RefreshStartable();
}

void UIBotTrainingMatch::OnBtnMapInfoPointerDown() {
  const TrainingHooks& hooks = TrainingHooks::Get();
  // The same button closes a tooltip that is already open.
  if (hooks.map_info_shown && hooks.map_info_shown()) {
    CloseMapInfo();
    return;
  }
  // Also covers an empty map list, where index 0 is out of range.
  if (_cur_map_index < 0 || _cur_map_index >= static_cast<int>(_ref_match_map.size())) return;
  if (hooks.map_info_show) {
    hooks.map_info_show(_ref_match_map[static_cast<size_t>(_cur_map_index)]->id,
                        btn_map_info != nullptr ? btn_map_info->gameObject() : nullptr);
  }
}

void UIBotTrainingMatch::OnPlayerEdgeAni() {
  if (player != nullptr) player->OnActiveSelectHeroEdge();
}

void UIBotTrainingMatch::OnReturnFromMatch() {
  // The start button was disabled when the match was started; this enables it again if there is
  // still something to start.
  RefreshStartable();
  OnPlayerEdgeAni();
}

// Without a bot definition or a map to send (the random entry of a list
// with no real map to draw) there is no match to start.
void UIBotTrainingMatch::RefreshStartable() {
  const bool startable = !_ref_bot_list.empty() && TrainingRules::HasStartMap(_ref_match_map, _cur_map_index);
  if (!startable) engine::LogError("bot training: nothing to start with (no bot definition or no map)");
  if (btn_start != nullptr) btn_start->set_interactable(startable);
}

void UIBotTrainingMatch::OnBtnStartMatch() {
  if (SoundControl* sound = SoundControl::instance()) sound->PlayOutgameSound(Const::OutGameSnd_practice_train_start);
  UISound(Const::UISound_Default_Touch01);
  const auto& game = UserDataManager::is_instance_created() ? UserDataManager::instance().game_data() : nullptr;
  if (game != nullptr && Excluded(game->hero)) return;
  // Without a chosen opponent the hero is drawn here, before the exclusion test, so an excluded
  // draw ends this press and the next one draws again.
  const int32_t ai_hero = TrainingRules::AIHero(opponent != nullptr ? opponent->selected_hero_id() : 0);
  if (Excluded(ai_hero)) return;
  // Nothing to play on or against: the start stays where it is, and says why.
  const std::optional<int32_t> bot = TrainingRules::AIBot(_ref_bot_list);
  const std::optional<int32_t> map = TrainingRules::StartMap(_ref_match_map, _cur_map_index);
  if (!bot || !map) {
    if (!bot) {
      engine::LogError("bot training: no bot definition to start with");
    } else {
      engine::LogError("bot training: no map to start on");
    }
    return;
  }
  // Keeps a second press from starting another search while this one opens.
  if (btn_start != nullptr) btn_start->set_interactable(false);
  const TrainingHooks& hooks = TrainingHooks::Get();
  // The options go in first, because start_search carries only the match type and a step.
  if (hooks.set_training_option) hooks.set_training_option(*map, ai_hero, *bot, _cur_difficulty);
  if (hooks.start_search) hooks.start_search(TrainingRules::kTrainingMatch, 0);
  LocalPref::setIntPrivate(Const::PrefID_Castle_Inform_Soldier, 1);
  if (UIActorBubbleRoot* bubbles = UIActorBubbleRoot::instance()) bubbles->UpdateBubbles();
  for (UIBotTrainingMatch_Member* member : {player, opponent}) {
    // The hero models and the versus mark go after the same delay, so they leave together; Show
    // turns the mark on again.
    if (member != nullptr) member->DelayHideSkinUI(kHideDelay);
  }
  Invoke("DisableVsText", kHideDelay);
}

void UIBotTrainingMatch::DisableVsText() {
  if (tr_vs != nullptr) tr_vs->gameObject()->SetActive(false);
}

void UIBotTrainingMatch::InitMatchMapList() {
  // A filled list is kept as it is, so a change of league shows only after ClearMatchMapList.
  if (!_ref_match_map.empty()) return;
  TrainingRules::BuildMapList(TrainingRules::PlayerLeague(), _ref_match_map);
  // With a single map there is nothing to switch to, so both arrows are hidden.
  const bool arrows = _ref_match_map.size() >= 2;
  for (engine::Button* arrow : btn_select_map) SetActive(arrow, arrows);
  // A rebuilt list shorter than the stored choice starts over at its first map.
  if (_cur_map_index < 0 || _cur_map_index >= static_cast<int>(_ref_match_map.size())) _cur_map_index = 0;
  if (!_ref_match_map.empty()) {
    SetMapInfo(0);
    return;
  }
  engine::LogError("bot training: the league offers no map");
  if (txt_map_name != nullptr) txt_map_name->set_text("");
  SetActive(btn_map_info, false);
}

void UIBotTrainingMatch::ClearMatchMapList() { _ref_match_map.clear(); }

std::vector<RefMatchMap*>& UIBotTrainingMatch::GetSelectMapList() {
  // Fills the list on first use. The caller gets the screen's own list, not a copy, so changes to
  // it affect the map choice here.
  InitMatchMapList();
  return _ref_match_map;
}

void UIBotTrainingMatch::SetMapInfo(int index) {
  // An invalid index or a null row leaves the previous picture and name in place.
  if (index < 0 || index >= static_cast<int>(_ref_match_map.size()) || _ref_match_map[static_cast<size_t>(index)] == nullptr) {
    return;
  }
  const RefMatchMap& map = *_ref_match_map[static_cast<size_t>(index)];
  if (img_cur_map != nullptr) {
    const auto sprite = IconData::GetSprite(map.icon);
    // Falls back to the raw icon name when no sprite is found.
    img_cur_map->set_sprite(sprite != nullptr ? sprite->name : map.icon);
  }
  if (txt_map_name != nullptr) txt_map_name->set_text(StringManager::GetMatchMapName(map.id));
  // The random entry stands for no single map, so it has no information to open.
  SetActive(btn_map_info, !TrainingRules::IsRandomEntry(_ref_match_map, index));
}
