// The winner card pack's purchases: a slot opened with keys and the keys'
// flight into the reveal, a key refill bought with rubies (request 130)
// and the refill shortened after a video (request 160).

#include <algorithm>
#include <exception>
#include <string>

#include "app/platform/AdManager.h"
#include "engine/log/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/graphics/Image.h"
#include "net/client/HttpClient.h"
#include "net/constants/NetConst.h"
#include "net/http/MsgPackMessage.h"
#include "refdata/constants/AnimationIds.h"
#include "refdata/strings/StringManager.h"
#include "ui/framework/ReplyText.h"
#include "ui/framework/UIRandom.h"
#include "ui/framework/popup/UIPopupRoot.h"
#include "ui/framework/sound/SoundControl.h"
#include "ui/screens/cardpacks/UIOpenCardPack.h"
#include "ui/screens/cardpacks/reward/UIWinnerCardpack.h"
#include "ui/framework/widgets/reward/UIWinnerCardPack_KeyItem.h"
#include "ui/framework/widgets/reward/UIMatchReward_Item.h"
#include "userdata/UserDataManager.h"
#include "userdata/account/UserGameData.h"
#include "userdata/sync/SyncData.h"

namespace {

// Seconds between two launches. FlyKeys waits after each key, the last one included, so three keys
// keep it running for 1.5 seconds.
constexpr float kKeyInterval = 0.5f;

void PlayUISound(int32_t id, int limit) {
  if (SoundControl* sound = SoundControl::instance()) sound->PlayUISound(id, limit);
}

// Reads 0 while there is no game data. KeyMax does the same, so `Keys() < KeyMax()` is then false
// and no icon is taken for the one charging.
int64_t Keys() {
  const auto& game = UserDataManager::instance().game_data();
  return game != nullptr ? game->unpack_key : 0;
}
int64_t KeyMax() {
  const auto& game = UserDataManager::instance().game_data();
  return game != nullptr ? game->unpack_key_max : 0;
}

// A reply's "sync_data" applied; false when it is missing or unreadable.
bool ApplySync(const std::shared_ptr<MsgPackMessage>& reply, std::string& error) {
  // The try covers both decoding and applying, so an exception from either becomes an error text
  // instead of leaving the HTTP callback. The reply itself must not be null.
  try {
    const MsgPackValue* data = reply->get(NetConst::Message_SyncData);
    std::shared_ptr<SyncData> sync = data != nullptr ? data->AsRecord<SyncData>() : nullptr;
    if (sync == nullptr) {
      error = "reply without sync_data";
      return false;
    }
    UserDataManager::instance().SyncData(sync.get());
    return true;
  } catch (const std::exception& e) {
    error = std::string("reply unreadable : ") + e.what();
    return false;
  }
}

// The copy draws just above the reveal's pack image.
void DrawAbove(engine::GameObject& copy, const engine::Image* pack) {
  // Takes the layer and order from the canvas that holds the pack image: with that canvas at order
  // 10, the copy sorts at 11.
  const engine::Canvas* over = pack != nullptr ? pack->gameObject()->GetComponentInParent<engine::Canvas>() : nullptr;
  auto* canvas = copy.GetComponent<engine::Canvas>();
  if (canvas == nullptr) canvas = copy.AddComponent<engine::Canvas>();
  canvas->set_overrideSorting(true);
  canvas->set_sortingLayerName(over != nullptr ? over->sortingLayerName() : std::string("UI"));
  canvas->set_sortingOrder((over != nullptr ? over->sortingOrder() : 0) + 1);
}

}  // namespace

// ---- a slot opened ----

void UIWinnerCardpack::StartOpenCardPack(UIMatchReward_Item& slot) {
  selected_slot = &slot;
  // -1 means there is nothing to fly, for a slot without a reward, and FlyKeys quits on it. 0 is
  // different: a pack that costs no keys.
  pay_count = slot.user_match_reward() != nullptr && slot.user_match_reward()->reward_ref_id != 0
                  ? slot.GetRewardPaymentValue()
                  : -1;
  // Noted before the purchase is sent, because a later sync can change the balance. FlyKeys counts
  // back from this number to choose the icons.
  unpack_key = Keys();
  for (UIWinnerCardPack_KeyItem* item : list_key_item()) item->EnableAniState(false);
  slot.SendBuyReward();
}

void UIWinnerCardpack::StartFlyKey() { StartCoroutine(FlyKeys()); }

// Launches one key copy per key paid, spaced by kKeyInterval. Each pass ends either in a flight or
// in a forced callback, so the reveal is told of `count` keys even when no copy can be made.
engine::Routine UIWinnerCardpack::FlyKeys() {
  if (selected_slot == nullptr || pay_count < 0) co_return;
  // The member is overwritten, so GetPayCount also answers 1 from here on.
  if (pay_count == 0) pay_count = 1;  // a free pack still flies one key
  flown_key_sources_.clear();
  UIOpenCardPack* reveal = UIOpenCardPack::instance();
  engine::Image* pack = reveal != nullptr ? reveal->img_package : nullptr;
  move_param.destroy_delay_time = 0.5f;
  move_param.callback_name = "OnMoveIconComplete_Key";
  move_param.callback_obj = reveal != nullptr ? reveal->gameObject() : nullptr;
  move_param.dest_tr = pack != nullptr ? &pack->transform() : nullptr;
  if (pack != nullptr) pack->transform().SetLocalScale({1, 1, 1});
  const int64_t max = KeyMax();
  const bool buff = tr_event != nullptr && tr_event->activeSelf();
  // A local copy keeps the number of passes fixed if pay_count changes during the waits.
  const int count = pay_count;
  for (int j = 0; j < count; ++j) {
    // Keys leave from the rightmost filled icon backwards.
    const int source = static_cast<int>(std::max<int64_t>(std::min<int64_t>(unpack_key - j, max) - 1, 0));
    // With 7 keys held and a maximum of 5, the passes give icons 4, 4, 4 and 3: the surplus keys
    // all leave from the last icon. The floor of 0 covers a pack opened with no keys held.
    flown_key_sources_.push_back(source);
    UIWinnerCardPack_KeyItem* key = KeyItem(source);
    // While the buff banner is up, the copies start from its icon, though the row's icon is still
    // recorded and refreshed.
    move_param.obj_base = buff ? icon_event_key : (key != nullptr ? key->icon_key : nullptr);
    move_param.gravity_x = -2.0f + 4.0f * UIRandom::Value();
    move_param.gravity_y = 0.3f + 0.1f * UIRandom::Value();
    // Without a pack image there is no destination, so the pass goes straight to the forced
    // callback.
    if (UIMoveToObj* copy = move_param.dest_tr != nullptr ? move_param.CreateMoveFader() : nullptr) {
      copy->transform().SetLocalScale({0.5f, 0.5f, 1});
      // The source icon may be partly filled, as the charging one is, so the copy is set to full
      // and untinted.
      if (auto* image = copy->gameObject()->GetComponent<engine::Image>()) {
        image->set_fillAmount(1.0f);
        image->set_color({1, 1, 1, 1});
      }
      DrawAbove(*copy->gameObject(), pack);
      copy->StartMove();
      PlayUISound(Const::UISound_Cardpack_Key1, 3);
    } else {
      // Nothing to fly: the reveal still counts the key in.
      move_param.CreateFailForceCallback();
    }
    // Comes after the copy is made, so a change to the icon does not reach the key in flight.
    if (key != nullptr) key->RefreshState();
    co_await engine::WaitForSeconds{kKeyInterval};
  }
}

// ---- a key refill bought with rubies ----

void UIWinnerCardpack::OnBtnBuyKey() {
  PlayUISound(Const::UISound_Default_Touch01, 1);
  // Read once per tap: the ruby check and the popup use the same figure, and the request is sent
  // without it.
  const int32_t price = GetKeyRefillCost();
  const auto& game = UserDataManager::instance().game_data();
  UIPopupRoot* popups = UIPopupRoot::instance();
  if (popups == nullptr) return;
  // Over this screen, which the scene builds after the popups.
  popups->transform().SetAsLastSibling();
  // Missing game data is handled like too few rubies.
  if (game == nullptr || game->Cash() < price) {
    popups->SpawnNotEnoughRuby({});
    return;
  }
  // Re-armed when a popup opens and not when the reply arrives, so after a failed purchase the
  // player needs a new popup to send again.
  buy_key_req = false;
  engine::Ref<UIWinnerCardpack> self(this);
  popups->SpawnPopup(UIPopupRoot::BuiltInType::ConfirmRuby, StringManager::FindUIString("POPUP_COMMON_TITLE"),
                     StringManager::FindUIString("WIN_KEY_BUY_DESC"),
                     [self](UIPopup&) {
                       if (UIWinnerCardpack* screen = self.get()) screen->SendBuyKey();
                     },
                     nullptr, price);
}

void UIWinnerCardpack::SendBuyKey() {
  if (buy_key_req) return;  // one request per popup
  buy_key_req = true;
  engine::Ref<UIWinnerCardpack> self(this);
  HttpClient::instance().UnpackKey_GetNow([self](std::shared_ptr<MsgPackMessage> reply) {
    if (UIWinnerCardpack* screen = self.get()) screen->OnBuyKeyReply(reply);
  });
}

void UIWinnerCardpack::OnBuyKeyReply(const std::shared_ptr<MsgPackMessage>& reply) {
  std::string error;
  if (!ReplyText::Succeeded(reply)) {
    engine::LogError("UnpackKey_GetNow Fail : {0}", ReplyText::ErrorMessage(reply));
    return;
  }
  if (!ApplySync(reply, error)) {
    engine::LogError("UnpackKey_GetNow Fail : {0}", error);
    return;
  }
  // Both refreshes read UserDataManager, so they must follow ApplySync.
  RefreshInfo();
  RefreshNextChargeTime();
  // The new key sits at the count minus one: with 3 keys after the sync, icon 2 plays. A count of
  // 0 or one past the row finds no icon and plays nothing.
  if (UIWinnerCardPack_KeyItem* item = KeyItem(static_cast<int>(Keys()) - 1)) item->ProductAddKey("get_key");
}

// ---- the refill shortened after a video ----

void UIWinnerCardpack::OnBtnWatchVideo() {
  PlayUISound(Const::UISound_Default_Touch01, 1);
  // The callback passed here is empty; the request that shortens the refill goes out through
  // SendReduceKey.
  if (AdManager* ads = AdManager::instance()) ads->ShowContentForVideoReward(AdManager::VideoRewardType::WinnerCardPack, [] {});
}

void UIWinnerCardpack::SendReduceKey() {
  if (send_reduce_req) return;
  send_reduce_req = true;
  engine::Ref<UIWinnerCardpack> self(this);
  HttpClient::instance().ReduceKeyRefillTime([self](std::shared_ptr<MsgPackMessage> reply) {
    if (UIWinnerCardpack* screen = self.get()) {
      screen->OnReduceKeyReply(reply);
    }
  });
}

void UIWinnerCardpack::OnReduceKeyReply(const std::shared_ptr<MsgPackMessage>& reply) {
  // Cleared before the early returns, so a failed reply does not block the next request.
  send_reduce_req = false;
  std::string error;
  if (!ReplyText::Succeeded(reply)) {
    engine::LogError("ReduceKeyRefillTime Fail : {0}", ReplyText::ErrorMessage(reply));
    return;
  }
  if (!ApplySync(reply, error)) {
    engine::LogError("ReduceKeyRefillTime Fail : {0}", error);
    return;
  }
  engine::Log("- SendReduceKey : UnpackKey - {0}", Keys());
  RefreshInfo();
  // Icon Keys() is the one charging: with 2 of 5 keys that is index 2, the third icon. At the
  // maximum none is charging, so nothing is played.
  if (Keys() < KeyMax()) {
    if (UIWinnerCardPack_KeyItem* item = KeyItem(static_cast<int>(Keys()))) {
      item->ProductAddKey("reduce_time");
      item->SetupReduceTime();
    }
  }
}
