/*
 * Draws the player panel from the user data and plays the arrival of won keys on it. A page redraw
 * goes through UpdateMainBattle, where the league badge and the card packs are each held back by a
 * revision number, so unchanged data costs little. While keys fly in, is_product freezes the key
 * row: SetMoveIconCount notes the counts before the flight, OnMoveIconComplete fills one slot per
 * landing, and the last landing starts KeyWaitRoutine, which unfreezes the row and redraws it from
 * the real counts. The event marker runs on its own timer, checked each frame in Update.
 */
#include "ui/screens/lobby/battle/MainBattle_UserInfo.h"

#include <chrono>

#include "engine/Engine.h"
#include "engine/animation/Animator.h"
#include "engine/ui/Layout.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/text/Text.h"
#include "fmt/format.h"
#include "refdata/RefDataManager.h"
#include "refdata/constants/AnimationIds.h"
#include "refdata/league/RefLeague.h"
#include "refdata/shop/RefCardPack.h"
#include "refdata/strings/StringManager.h"
#include "ui/framework/popup/UIPopupRoot.h"
#include "ui/framework/sound/SoundControl.h"
#include "ui/screens/lobby/LobbyHooks.h"
#include "ui/screens/lobby/UIMenu.h"
#include "ui/screens/lobby/battle/UIMainBattle.h"
#include "ui/framework/widgets/reward/UIWinnerCardPack_KeyItem.h"
#include "userdata/UserDataManager.h"
#include "userdata/account/UserGameData.h"
#include "userdata/league/LeagueData.h"
#include "userdata/managers/skills/UserBuffInfo.h"
#include "userdata/managers/skills/UserBuffManager_Client.h"

namespace {

// Upper limit on how long CardPackRoutine holds the slots back; after it they are drawn even if a
// covering screen is still up.
constexpr float kCardPackWaitSeconds = 20.0f;
constexpr engine::Color kCompressedRibbon{0.9921f, 0.0f, 0.0f, 1.0f};
constexpr engine::Color kWhite{1.0f, 1.0f, 1.0f, 1.0f};

float Now() {
  engine::Engine* engine = engine::Engine::Current();
  return engine != nullptr ? engine->time().time() : 0.0f;
}

void SetActive(engine::GameObject* o, bool active) {
  if (o != nullptr) o->SetActive(active);
}

void SetSprite(engine::Image* image, const std::shared_ptr<const IconSprite>& sprite) {
  if (image != nullptr) image->set_sprite(sprite != nullptr ? sprite->name : std::string());
}

bool TutorialRemains() { return LobbyHooks::Ask("UITutorial_TEST.IsRemainTutorialStep") != 0; }


}  // namespace

// A stored revision of -1 stands for "nothing drawn yet", so the next UpdateUserLeagueInfo redraws
// the badge even if the league itself has not changed.
void MainBattle_UserInfo::ResetRevision() {
  MainBattleBase::ResetRevision();
  _league_revision = -1;
}

void MainBattle_UserInfo::InitMainBattle() {
  MainBattleBase::InitMainBattle();
  SetActive(item_key_source, false);
  SetActive(pt_key_get_effect, false);
  SetActive(tr_event, false);
  _league_revision = -1;
  // Marking each slot empty makes a pack that is already there count as new, so on a visible panel
  // outside the tutorial it plays "get_pack" once.
  for (int i = 0; i < _cardpack_max_count; ++i) cardpacks_empty[i] = true;
  UpdateUserCardPacks();
}

void MainBattle_UserInfo::UpdateMainBattle() {
  Show();
  UpdateUserLeagueInfo();
  UpdateUserUnpackKey();
  CheckUnpackKeyBuff();
  HideGetKeyEffect();
  const auto& game = UserDataManager::instance().game_data();
  // The slots are redrawn when the game data has moved on since the last pass. The revision is
  // stored before the routine starts, so further redraws with the same data do not start a second
  // wait.
  if (game != nullptr && _mainBattle_revision != game->revision()) {
    _mainBattle_revision = game->revision();
    StartCoroutine(CardPackRoutine());
    is_product = false;
  }
}

void MainBattle_UserInfo::UpdateUserLeagueInfo() {
  const auto& league = UserDataManager::instance().league();
  // The revision check comes first because the page calls this on each redraw; sprites and texts
  // are touched just once per league change.
  if (league == nullptr || _league_revision == league->revision()) return;
  _league_revision = league->revision();
  const RefLeague* row = league->cur_ref_league();
  if (txt_league_name != nullptr) txt_league_name->set_text(league->name());
  if (img_ribbon != nullptr) {
    img_ribbon->set_color(row != nullptr && row->season_reset_compression_ratio != 0.0f ? kCompressedRibbon : kWhite);
  }
  // Without a league row the name and ribbon above are still refreshed, while the badge icons keep
  // their last sprites.
  if (row == nullptr) return;
  SetSprite(array_icon_league[0], row->icon_sprite());
  SetSprite(array_icon_league[1], row->icon_sprite_sword());
  SetSprite(array_icon_league[2], row->icon_sprite_sword());
  const auto sub = row->icon_sprite_sub_id();
  SetSprite(array_icon_league[3], sub);
  // The fourth icon shows the sub id, which not every league has; its object is hidden rather than
  // left with an empty sprite.
  if (array_icon_league[3] != nullptr) array_icon_league[3]->gameObject()->SetActive(sub != nullptr);
}

// Grows the row on demand: copies of the source item are added under the source's parent until
// index i exists, and they are kept for reuse. Null comes back when there is no source to copy.
// GetKeyItem, in contrast, never creates an item.
UIWinnerCardPack_KeyItem* MainBattle_UserInfo::KeyItemAt(size_t i) {
  while (_list_key_item.size() <= i && item_key_source != nullptr) {
    engine::GameObject* copy = engine::GameObject::Instantiate(*item_key_source, item_key_source->parent());
    _list_key_item.push_back(copy->GetComponent<UIWinnerCardPack_KeyItem>());
  }
  return i < _list_key_item.size() ? _list_key_item[i] : nullptr;
}

UIWinnerCardPack_KeyItem* MainBattle_UserInfo::GetKeyItem(int index) const {
  return index >= 0 && static_cast<size_t>(index) < _list_key_item.size() ? _list_key_item[index] : nullptr;
}

// Redraws the whole key row. With 1 key and a maximum of 3, items 0 to 2 are set up, item 1 shows
// the charge and the badge is hidden; with 5 keys and a maximum of 3 there is no charging item and
// the badge reads "+2".
void MainBattle_UserInfo::UpdateUserUnpackKey() {
  // During a key flight the row belongs to OnMoveIconComplete; a redraw here would show the new
  // total before the icons land.
  if (is_product) return;
  UserDataManager& data = UserDataManager::instance();
  const auto& game = data.game_data();
  if (game == nullptr) return;
  const int64_t keys = game->unpack_key;
  const int64_t max = game->unpack_key_max;
  for (int64_t i = 0; i < max; ++i) {
    UIWinnerCardPack_KeyItem* item = KeyItemAt(static_cast<size_t>(i));
    if (item == nullptr) break;
    item->gameObject()->SetActive(false);
    item->Setup(static_cast<int>(i), keys);
  }
  // Items left over from a higher maximum are hidden, not destroyed: with 5 items and a maximum of
  // 3, items 3 and 4 go dark. The clamp keeps a negative maximum from turning into a huge unsigned
  // index, which would skip the loop and leave old items showing.
  for (size_t i = static_cast<size_t>(std::max<int64_t>(max, 0)); i < _list_key_item.size(); ++i) {
    _list_key_item[i]->gameObject()->SetActive(false);
  }
  // The row places its items again: items came, went or showed.
  if (layout_group_unpackKey != nullptr) {
    if (auto* rect = layout_group_unpackKey->gameObject()->GetComponent<engine::RectTransform>()) {
      engine::LayoutRebuilder::MarkLayoutForRebuild(*rect);
    }
  }
  // Items count from 0, so the index equal to the key count is the first slot without a key, the
  // one charging. Its fill is the elapsed share: 0.25 of the time remaining gives 0.75, and no
  // reward data gives 0. This must follow the Setup loop, which handles the same item.
  if (keys < max) {
    if (UIWinnerCardPack_KeyItem* charging = GetKeyItem(static_cast<int>(keys))) {
      const auto& reward = data.match_reward();
      charging->SetFill(1.0f - (reward != nullptr ? reward->RemainChargeTimeRatio() : 1.0f));
    }
  }
  if (txt_key_over_count == nullptr) return;
  // The text's parent is toggled so that whatever surrounds the number hides with it; a text
  // without a parent is toggled itself.
  engine::GameObject* badge = txt_key_over_count->gameObject()->parent();
  if (badge == nullptr) badge = txt_key_over_count->gameObject();
  badge->SetActive(keys > max);
  if (keys <= max) return;
  txt_key_over_count->set_text(fmt::format("+{}", keys - max));
  badge->transform().SetAsLastSibling();
}

// Takes the buff anew and starts or stops the countdown. RefreshBuffTime plans its own next run,
// so a zero time is enough to stop it when no buff is running.
void MainBattle_UserInfo::CheckUnpackKeyBuff() {
  _key_infinity_buff = UserBuffManager_Client::instance().GetActiveInfo(kUnlimitedKeyBuff);
  const bool running = _key_infinity_buff != nullptr && _key_infinity_buff->is_active;
  SetActive(tr_event, running);
  if (running) {
    RefreshBuffTime();
  } else {
    _next_update_event_buff = 0.0f;
  }
}

// A window that has run out moves the buff on to its next one; the marker
// waits for the next buff check to show that.
void MainBattle_UserInfo::RefreshBuffTime() {
  if (_key_infinity_buff == nullptr) return;
  const Util::Ticks left = _key_infinity_buff->current_remain_end_time();
  if (left < Util::Ticks::zero()) {
    _key_infinity_buff->RefreshCurrentIndex();
    SetActive(tr_event, false);
    _next_update_event_buff = 0.0f;
    return;
  }
  if (txt_remain_event_time != nullptr) {
    // The cast drops the fraction, so 59.9 seconds left reads as 59.
    const int64_t seconds = std::chrono::duration_cast<std::chrono::seconds>(left).count();
    txt_remain_event_time->set_text(StringManager::MakeTimeSpanString2(StringManager::Duration::FromSeconds(seconds)));
  }
  _next_update_event_buff = Now() + 1.0f;
}

void MainBattle_UserInfo::Update() {
  // Zero means no refresh is planned. Otherwise the text is renewed about once a second, as
  // RefreshBuffTime sets the next time one second ahead.
  if (_next_update_event_buff != 0.0f && Now() >= _next_update_event_buff) RefreshBuffTime();
}

void MainBattle_UserInfo::HideGetKeyEffect() {
  for (UIWinnerCardPack_KeyItem* item : _list_key_item) item->get_key_effect = false;
  SetActive(pt_key_get_effect, false);
}

// Waits frame by frame until the page's own presentation, the season end and the opponent search
// are over, so that pack animations are not played behind them. The is_product tested here is the
// page's, not this panel's flag of the same name.
engine::Routine MainBattle_UserInfo::CardPackRoutine() {
  const float deadline = Now() + kCardPackWaitSeconds;
  auto busy = [] {
    const UIMainBattle* page = UIMainBattle::instance();
    return (page != nullptr && page->is_product) || LobbyHooks::Shown("UISeasonEnd") ||
           LobbyHooks::Shown("UISearchOpponent");
  };
  while (busy() && Now() < deadline) co_await engine::NextFrame{};
  UpdateUserCardPacks();
}

void MainBattle_UserInfo::SetPackTrigger(int slot, const char* trigger) {
  last_pack_trigger[slot] = trigger;
  if (array_anim_cardpacks[slot] != nullptr) array_anim_cardpacks[slot]->SetTrigger(engine::NameHash(trigger));
}

// Draws each slot's icon and sets its animator trigger. Icons follow the data even while the panel
// is hidden, but triggers are set on a visible panel only. A slot is marked as filled in either
// case, so a pack first drawn while hidden does not play "get_pack" later.
void MainBattle_UserInfo::UpdateUserCardPacks() {
  if (!UserDataManager::is_instance_created()) return;
  UserDataManager& data = UserDataManager::instance();
  const auto& slots = data.match_reward_manager().reward_slot();
  const auto& game = data.game_data();
  const int64_t keys = game != nullptr ? game->unpack_key : 0;
  const bool visible = gameObject()->activeInHierarchy();
  for (int i = 0; i < _cardpack_max_count; ++i) {
    // Reward slots are keyed from 1 and the panel's arrays from 0: i = 0 reads slot 1.
    const auto found = slots.find(i + 1);
    const auto* slot = found != slots.end() ? found->second.get() : nullptr;
    const bool has_pack = slot != nullptr && slot->reward_ref_id != 0 && slot->reward_type == kUnpackCardPack;
    engine::Image* icon = array_icon_cardpacks[i];
    if (!has_pack) {
      if (icon != nullptr) icon->set_enabled(false);
      if (visible) SetPackTrigger(i, "empty_pack");
    } else {
      const RefCardPack* pack = RefDataManager::GetRefData<RefCardPack>(slot->reward_ref_id);
      if (icon != nullptr) {
        icon->set_sprite(pack != nullptr ? pack->icon : std::string());
        icon->set_enabled(true);
      }
      if (visible) {
        if (cardpacks_empty[i] && !TutorialRemains()) {
          cardpacks_empty[i] = false;
          SetPackTrigger(i, "get_pack");
        } else {
          // The price decides for a pack already seen, or for a new one during the tutorial: at a
          // price of 3, 2 keys set "empty_pack" and 3 keys set "open_ready".
          SetPackTrigger(i, keys < static_cast<int64_t>(slot->payment_value) ? "empty_pack" : "open_ready");
        }
      }
    }
    cardpacks_empty[i] = !has_pack;
  }
}

void MainBattle_UserInfo::SetLayoutEnabled(bool enabled) {
  if (layout_group_unpackKey != nullptr) layout_group_unpackKey->set_enabled(enabled);
}

// Call this before the first icon lands. It keeps the counts the landings are measured from, or -1
// for both when the keys are already at the maximum or there is no game data, and switches the
// layout off so that it does not move the items during the flight.
void MainBattle_UserInfo::SetMoveIconCount(int count) {
  const auto& game = UserDataManager::instance().game_data();
  const int64_t keys = game != nullptr ? game->unpack_key : 0;
  const int64_t max = game != nullptr ? game->unpack_key_max : 0;
  _prev_user_key_count = keys < max ? static_cast<int>(keys) : -1;
  _prev_user_key_max_count = keys < max ? static_cast<int>(max) : -1;
  is_product = true;
  _move_icon_count = count;
  _move_icon_total_count = count;
  SetLayoutEnabled(false);
}

// A key for a slot that does not exist, or while the keys stood at their
// maximum, plays the over-count effect at the "+N" badge.
void MainBattle_UserInfo::OnMoveIconComplete() {
  // The target slot is the old key count plus the icons already landed. With 1 key before and 2
  // icons, the first landing has 2 outstanding and gives 2 + 1 - 2 = 1, the second gives 2 + 1 - 1
  // = 2.
  const int i = _move_icon_total_count + _prev_user_key_count - _move_icon_count;
  UIWinnerCardPack_KeyItem* item = GetKeyItem(i);
  // The maximum has to be tested as well as the item: with the old count at -1 the second landing
  // would compute index 0, a real slot.
  if (_prev_user_key_max_count == -1 || item == nullptr) {
    if (pt_key_get_effect != nullptr && txt_key_over_count != nullptr) {
      auto* effect = pt_key_get_effect->GetComponent<engine::RectTransform>();
      auto* badge = txt_key_over_count->gameObject()->GetComponent<engine::RectTransform>();
      if (effect != nullptr && badge != nullptr) effect->SetAnchoredPosition(badge->anchoredPosition());
      pt_key_get_effect->SetActive(true);
    }
  } else {
    // The item is set up with the count including this key: in the example above, 2 keys on the
    // first landing and 3 on the second.
    item->Setup(i, _prev_user_key_count + (_move_icon_total_count - _move_icon_count) + 1);
    item->get_key_effect = true;
  }
  --_move_icon_count;
  if (SoundControl* sound = SoundControl::instance()) sound->PlayUISound(Const::UISound_MainBattle_GetUnpackKey, 1);
  // Everything below runs once, after the last icon: the layout comes back, the menu's icon count
  // is reset and the row returns to normal drawing.
  if (_move_icon_count > 0) return;
  SetLayoutEnabled(true);
  if (UIMenu* menu = UIMenu::instance()) menu->ResetMoveIconCount();
  StartCoroutine(KeyWaitRoutine());
}

engine::Routine MainBattle_UserInfo::KeyWaitRoutine() {
  // The flag must fall before the redraw, as UpdateUserUnpackKey returns at once while it is set.
  // The get-key effects then stay up for two more seconds.
  is_product = false;
  UpdateUserUnpackKey();
  co_await engine::WaitForSeconds(2.0f);
  HideGetKeyEffect();
}

// Also called by the page's rookie check, not just by the button. A player standing at the rank-up
// line gets the rank-up popup and the page stays; otherwise the ranking opens and the page steps
// onto the turn-on stack.
void MainBattle_UserInfo::OnBtnShowRanking() {
  if (TutorialRemains()) return;
  LobbyHooks::Close("UIPenaltyGuardInfo");
  UIMainBattle* page = UIMainBattle::instance();
  if (page != nullptr && page->IsRankUpInRookieLeague()) {
    if (UIPopupRoot* popups = UIPopupRoot::instance()) popups->ShowRankupPopup();
    return;
  }
  LobbyHooks::Show("UIRanking");
  if (page != nullptr) page->PushTurnOn();
}

void MainBattle_UserInfo::OnBtnOpenWinnerCardPack() {
  if (SoundControl* sound = SoundControl::instance()) sound->PlayUISound(Const::UISound_Default_Touch01, 1);
  LobbyHooks::Close("UIPenaltyGuardInfo");
  LobbyHooks::Show("UIWinnerCardpack");
  if (UIMainBattle* page = UIMainBattle::instance()) page->PushTurnOn();
}
