/*
 * Shows one slot of the treasure board or of its collection panel, and carries an opening from the
 * press to the end of the reward. A press checks the tickets, takes the screen lock and sends the
 * request; the reply stores the opened cell and its reward, merges the user data and starts the
 * flip. Timed events then turn the face, present the reward and refresh the board. The lock and
 * the owner's opening flag are held from the request until the reward ends or the opening is given
 * up. A board replacement runs through the same flip events and is told apart by `_reset_board`.
 */
#include "ui/screens/events/plate/UIEventPlate_Item.h"

#include <string>

#include "engine/NameHash.h"
#include "engine/animation/Animator.h"
#include "engine/log/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/text/Text.h"
#include "net/client/HttpClient.h"
#include "net/constants/NetConst.h"
#include "net/http/MsgPackMessage.h"
#include "refdata/IconData.h"
#include "refdata/strings/StringManager.h"
#include "ui/framework/anim/UIScreenLock.h"
#include "ui/framework/notice/UIInform.h"
#include "ui/framework/widgets/icons/Others_IconsData_Manager.h"
#include "ui/framework/widgets/reward/UIRewardRoot.h"
#include "ui/screens/events/EventHooks.h"
#include "ui/screens/events/plate/PlateRewardLook.h"
#include "ui/screens/events/plate/UIEventPlate.h"
#include "userdata/RewardRecords.h"
#include "userdata/UserDataManager.h"
#include "userdata/events/EventData.h"
#include "userdata/league/LeagueData.h"
#include "userdata/sync/ClientSyncData.h"
#include "userdata/sync/SyncData.h"
#include "userdata/sync/SyncHandler.h"

namespace {

// Reward types as the records carry them. A slot with no record is treated as `kTrap` when the
// turning sound is chosen.
constexpr int32_t kTrap = 0;
constexpr int32_t kCard = 90;
constexpr int32_t kCardPack = 91;
constexpr int32_t kCardPiece = 120;
constexpr const char* kDefaultFront = "event_treasure_default_front";

// Gives 0 while there is no user data or no league record, so a pack count can be asked for at any
// time.
int32_t PlayerLeague() {
  if (!UserDataManager::is_instance_created()) return 0;
  const auto& league = UserDataManager::instance().league();
  return league != nullptr ? league->cur_league_ref_id : 0;
}

// Acts only on a real change, so repeated set-ups do not switch objects needlessly; a slot left
// unset in the scene is skipped.
void SetShown(engine::GameObject* o, bool shown) {
  if (o != nullptr && o->activeSelf() != shown) o->SetActive(shown);
}
void SetShown(engine::Component* c, bool shown) {
  if (c != nullptr) SetShown(c->gameObject(), shown);
}
void SetText(engine::Text* text, const std::string& value) {
  if (text != nullptr && text->text() != value) text->set_text(value);
}
void SetSprite(engine::Image* image, const std::string& name) {
  if (image != nullptr && image->sprite() != name) image->set_sprite(name);
}
void Lock(bool shown) {
  if (UIScreenLock* lock = UIScreenLock::instance()) shown ? lock->Show() : lock->Hide();
}
// A null sprite becomes an empty name, so a lookup's result can be passed straight on.
std::string Name(const Others_IconsData_Manager::Sprite& s) { return s != nullptr ? s->name : std::string(); }

}  // namespace

// The record is taken by value because event 0 passes `_event_matrix` itself: the copy keeps the
// record alive while the member is replaced.
void UIEventPlate_Item::SetupCell(std::shared_ptr<UserEventTreasureMatrix> cell, int32_t col, int32_t row, int32_t event_id) {
  _event_matrix = std::move(cell);
  // Setting up a cell drops the group, and `SetupGroup` drops the cell record in turn.
  _event_group = nullptr;
  // A cell set up from its record is no longer being replaced (a new one
  // starts out marked).
  _reset_board = false;
  gameObject()->SetActive(true);
  // A cell without a record is opened by its place on the board.
  _col = _event_matrix != nullptr ? _event_matrix->col : col;
  _row = _event_matrix != nullptr ? _event_matrix->row : row;
  _event_id = _event_matrix != nullptr ? _event_matrix->event_id : event_id;
  // No record counts as closed, the same rule `OnBtnOpen` uses to decide whether a press may open
  // the cell.
  if (_event_matrix == nullptr || _event_matrix->closed) {
    ShowClosed();
  } else {
    ShowOpened();
  }
}

// The texts are only hidden here, not emptied; `ShowReward` writes them again when it shows them.
void UIEventPlate_Item::ShowClosed() {
  const auto& data = owner != nullptr ? owner->client_data() : nullptr;
  SetShown(icon_front, true);
  if (data != nullptr) SetSprite(icon_front, data->backface_icon);
  SetShown(icon_back, false);
  SetShown(icon_reward, false);
  SetShown(icon_trap, false);
  SetShown(txt_amount, false);
  SetShown(txt_rarity, false);
}

// Needs a record: `SetupCell` comes here only with one that is not closed, and the reward line
// reads it unchecked.
void UIEventPlate_Item::ShowOpened() {
  const auto& data = owner != nullptr ? owner->client_data() : nullptr;
  SetShown(icon_front, false);
  SetShown(icon_back, true);
  if (data != nullptr) {
    // A face the icon set does not know falls back to the default one.
    const bool known = IconData::GetSprite(data->frontface_icon) != nullptr;
    SetSprite(icon_back, known ? data->frontface_icon : kDefaultFront);
  }
  ShowReward(_event_matrix->reward_type, _event_matrix->reward_ref_id, _event_matrix->reward_amount);
}

// Shared by cells and collection entries. `PlateRewardLook` decides what is drawn, and the trap
// and reward icons are switched as opposites, so one never stays behind the other.
void UIEventPlate_Item::ShowReward(int32_t type, int32_t ref_id, int32_t amount) {
  // A random pack's card count is the one of the player's own league.
  const auto pack_cards = [](int32_t pack_id) -> std::optional<int32_t> {
    // With no hook installed there is no count, and the look has to be made without one.
    const auto& count = EventHooks::Get().pack_total_cards;
    return count ? count(pack_id, PlayerLeague()) : std::nullopt;
  };
  const PlateRewardLook::Look look = PlateRewardLook::Of(type, ref_id, amount, pack_cards);
  const auto& data = owner != nullptr ? owner->client_data() : nullptr;
  SetShown(icon_trap, look.trap);
  if (look.trap && data != nullptr) SetSprite(icon_trap, data->trap_icon);
  SetShown(icon_reward, !look.trap);
  if (!look.trap && icon_reward != nullptr) {
    const Others_IconsData_Manager* icons = Others_IconsData_Manager::instance();
    if (icons != nullptr) SetSprite(icon_reward, Name(icons->GetPaymentIcon_RefID(type, ref_id)));
    // Set on every pass that shows a reward, since the same slot is reused and would otherwise
    // keep the previous reward's scale.
    icon_reward->transform().SetLocalScale({look.scale, look.scale, 1.0f});
  }
  SetShown(txt_amount, look.show_amount);
  if (look.show_amount) SetText(txt_amount, look.amount);
  SetShown(txt_rarity, !look.rarity_label.empty());
  if (!look.rarity_label.empty()) SetText(txt_rarity, look.rarity_label);
}

// Also called by event 3 with the group `TakeGroup` stored, so a new board's counts appear only
// when the entry turns.
void UIEventPlate_Item::SetupGroup(std::shared_ptr<UserEventTreasureGroup> group) {
  _event_group = std::move(group);
  _event_matrix = nullptr;
  if (_event_group == nullptr) {
    gameObject()->SetActive(false);
    return;
  }
  gameObject()->SetActive(true);
  _event_id = _event_group->event_id;
  ShowReward(_event_group->reward_type, _event_group->reward_ref_id, _event_group->reward_amount);
  const bool complete = _event_group->item_count == _event_group->item_count_max;
  SetText(txt_count, StringManager::Format("{0}/{1}", {std::to_string(_event_group->item_count),
                                                       std::to_string(_event_group->item_count_max)}));
  // Colour 0 is for a complete entry, colour 1 for one still being collected.
  if (txt_count != nullptr && owner != nullptr) txt_count->set_color(owner->clr_gain_count[complete ? 0 : 1]);
  // An entry uses the cover image as its completion mark, the opposite of a cell, where it means
  // closed.
  SetShown(icon_front, complete);
  SetShown(icon_back, false);
  // Plays "check" once per completion: at 3/3 the first call sets `_is_max` and triggers the clip,
  // and a further call at 3/3 finds the flag set and stays quiet.
  if (complete && !_is_max) {
    _is_max = true;
    if (animator != nullptr) animator->SetTrigger(engine::NameHash("check"));
  }
}

// ---- opening ----

void UIEventPlate_Item::OnBtnOpen() {
  if (owner == nullptr || owner->user_event_treasure() == nullptr) return;
  if (_event_matrix != nullptr && !_event_matrix->closed) return;
  // Checked before anything is locked, so a refusal has nothing to undo. With a price of 3, 2
  // tickets give the warning and 3 go on to the request.
  if (owner->user_event_treasure()->ticket_count < owner->open_coin_value()) {
    if (UIInform* inform = UIInform::instance()) {
      inform->Single(UIInform::Type_Warn, StringManager::FindUIString("EVENT_TOKEN_NOTENOUGH"));
    }
    return;
  }
  // Taken before the request goes out and kept through the flip; after a good reply it is
  // `LeaveReward` that gives it back.
  Lock(true);
  owner->set_opening(true);
  // The reply can come after this component is gone, so the callback holds a reference it can test
  // instead of `this`.
  engine::Ref<UIEventPlate_Item> self(this);
  HttpClient::instance().EventTreasureTrial(_event_id, _col, _row, [self](std::shared_ptr<MsgPackMessage> reply) {
    if (UIEventPlate_Item* item = self.get()) {
      item->OnOpenReply(reply);
    } else {
      // Without the item no later step would release the lock, so it is done here.
      Lock(false);
    }
  });
}

// The order matters: the reward and the new-card check are read first, the user data is merged
// after them, and the flip starts last.
void UIEventPlate_Item::OnOpenReply(const std::shared_ptr<MsgPackMessage>& reply) {
  if (reply == nullptr || reply->failed()) {
    EndOpening();
    return;
  }
  EventHooks& hooks = EventHooks::Get();
  if (hooks.account_lock_save) hooks.account_lock_save();
  if (hooks.prepare_card_state) hooks.prepare_card_state();
  if (hooks.prepare_upgrade_info) hooks.prepare_upgrade_info();
  // Cleared first, so a reply without a readable reward cannot present the one from an earlier
  // opening.
  _reward_data = nullptr;
  _new_card = false;
  const MsgPackValue* value = reply->get(NetConst::Message_SyncData);
  const SyncData* sync = value != nullptr ? AsSyncNode(*value) : nullptr;
  std::shared_ptr<ExchangeResult> exchange;
  // Each part of the reply is read under its own try: a broken reward still lets the cell record
  // and the user data through.
  try {
    exchange = ClientSyncData::GetSyncDataSingle<ExchangeResult>("common_output", *reply);
  } catch (const std::exception& e) {
    engine::LogWarning("UIEventPlate common_output unreadable : {0}", e.what());
  }
  try {
    if (sync != nullptr) {
      if (auto cells = sync->GetDataArray<UserEventTreasureMatrix>(); cells && !cells->empty()) {
        // A first row naming another cell does not become this one's.
        const auto& first = cells->front();
        if (first != nullptr && first->col == _col && first->row == _row) {
          _event_matrix = first;
          UserDataManager::instance().event_manager().UpdateEventTreasureMatrix(_event_matrix);
        } else {
          engine::LogWarning("UIEventPlate open reply names another cell");
        }
      }
    }
  } catch (const std::exception& e) {
    engine::LogWarning("UIEventPlate cell record unreadable : {0}", e.what());
  }
  if (exchange != nullptr && _event_matrix != nullptr) {
    // Has to run before `SyncData` below: once the reply is merged, a card just won could be found
    // among the player's cards and would no longer count as new.
    if (_event_matrix->reward_type == kCard && UserDataManager::instance().FindCard(_event_matrix->reward_ref_id) == nullptr) {
      _new_card = true;
    }
    _reward_data = exchange->reward_data_set;
  }
  // The tickets and groups the reply spent and counted are merged even when
  // it names no grant.
  try {
    if (sync != nullptr) UserDataManager::instance().SyncData(sync);
  } catch (const std::exception& e) {
    engine::LogWarning("UIEventPlate sync_data unreadable : {0}", e.what());
  }
  // The board was switched off while the request ran: nothing can play.
  if (!gameObject()->activeInHierarchy()) {
    EndOpening();
    return;
  }
  if (owner != nullptr) owner->PlayTicketUse();
  PlayFlip();
}

// For openings that stop before the flip; `LeaveReward` has its own ending, which also calls the
// owner's `MoveEndEvent`.
void UIEventPlate_Item::EndOpening() {
  Lock(false);
  if (owner != nullptr) owner->set_opening(false);
}

// ---- the clips ----

void UIEventPlate_Item::PlayFlip() {
  if (animator != nullptr) animator->SetTrigger(engine::NameHash("flip"));
  StartCoroutine(ClipEvents(0, 2));
}

void UIEventPlate_Item::PlayChange() {
  if (animator != nullptr) animator->SetTrigger(engine::NameHash("change"));
  StartCoroutine(ClipEvents(3, 3));
}

// Raises the events by timer, one per step, beside the animator's clip. With a step of 0.1 a flip
// raises event 0 after about 0.1 s, 1 after 0.2 s and 2 after 0.3 s, while a change raises only
// event 3 after 0.1 s.
engine::Routine UIEventPlate_Item::ClipEvents(int first, int last) {
  engine::Ref<UIEventPlate_Item> self(this);
  const float step = owner != nullptr ? owner->clip_event_seconds : 0.1f;
  for (int e = first; e <= last; ++e) {
    co_await engine::WaitForSeconds(step);
    // Looked up again after each wait, because the component may have been destroyed meanwhile;
    // past this point only `item` is used.
    UIEventPlate_Item* item = self.get();
    if (item == nullptr) co_return;
    item->OnAnimationProcess(e);
  }
}

// To be called before `PlayFlip`, so that event 0 already finds the flag. It overwrites
// `first_confirm_`, so a call to `OnConfirmChangeStartSound` has to come after it to count.
void UIEventPlate_Item::MarkReplacing(bool first_confirm) {
  _reset_board = true;
  first_confirm_ = first_confirm;
}

void UIEventPlate_Item::OnAnimationProcess(int index) {
  // Event 3 passes even with the flag set, since an entry being replaced must still take its new
  // group. Event 1 does nothing in a replacement, so no reward is presented.
  if (_reset_board && index <= 2) {
    // A board replacement only covers the cell again.
    if (index == 0) {
      ShowClosed();
      SetShown(effect, false);
    } else if (index == 2) {
      _reset_board = false;
    }
    return;
  }
  switch (index) {
    case 0: {
      // The record stored by the reply is drawn only now, in mid-turn. If it is still missing or
      // closed, the cell stays covered.
      SetupCell(_event_matrix, _col, _row, _event_id);
      SetShown(effect, true);
      const int32_t type = _event_matrix != nullptr ? _event_matrix->reward_type : kTrap;
      if (owner != nullptr) {
        owner->Sound(type == kTrap ? "ghost_boo" : (type == kCard || type == kCardPack) ? "luckyspin_get_02" : "luckyspin_get_01");
      }
      break;
    }
    case 1:
      // Presents the reward one step after the face has turned, and from here the lock gets
      // released.
      LeaveReward();
      break;
    case 2:
      if (owner != nullptr) {
        owner->RefreshConfirm();
        owner->RefreshText();
      }
      break;
    case 3:
      if (first_confirm_ && owner != nullptr) owner->Sound("random_open");
      // Set up first: an entry already complete keeps quiet; the next
      // completion plays "check" again.
      SetupGroup(_event_group);
      _is_max = false;
      _reset_board = false;
      break;
    default:
      break;
  }
}

// Ends the opening on every path: at once when there is nothing to present, otherwise through the
// action given to the reward root.
void UIEventPlate_Item::LeaveReward() {
  engine::Ref<UIEventPlate_Item> self(this);
  auto end = [self] {
    // Released outside the item test, so the screen is unlocked even if the cell is gone by then.
    Lock(false);
    if (UIEventPlate_Item* item = self.get(); item != nullptr && item->owner != nullptr) {
      item->owner->set_opening(false);
      item->owner->MoveEndEvent();
    }
  };
  UIRewardRoot* root = UIRewardRoot::instance();
  if (root == nullptr || _event_matrix == nullptr || _reward_data == nullptr) {
    end();
    return;
  }
  const int32_t type = _event_matrix->reward_type;
  // With reference id 0 the icon follows the rarity of the first essence actually granted, not the
  // record.
  if (type == kCardPiece && _event_matrix->reward_ref_id == 0 && !_reward_data->array_reward_mystic_essence.empty() &&
      _reward_data->array_reward_mystic_essence.front() != nullptr && Others_IconsData_Manager::instance() != nullptr) {
    SetSprite(icon_reward, Name(Others_IconsData_Manager::instance()->GetCardPowderIcon(
                               _reward_data->array_reward_mystic_essence.front()->rarity)));
  }
  // The reward and the closing action are handed over before `Show` starts the presentation.
  root->SetupRewardInfo(_reward_data);
  root->SetupAction(end);
  auto info = std::make_shared<UIRewardRoot::MoveInfo>(type, _event_matrix->reward_ref_id, _event_matrix->reward_amount,
                                                       icon_reward != nullptr ? &icon_reward->transform() : &transform(), true);
  info->new_card = _new_card;
  root->Show(info, type == kTrap ? 0.0f : 1.0f, 1.3f);
}
