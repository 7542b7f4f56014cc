// The winner card pack joined to the screens around it: the lobby's key
// check and the battle page open and redraw it by name, the match-reward
// slots call back into it, the reveal hands the timer back after the last
// key, and a watched video shortens the refill.

#include "app/assembly/shop/CardPackLobbyLink.h"

#include "app/platform/PlatformUi.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/text/Text.h"
#include "ui/screens/cardpacks/CardPackHooks.h"
#include "ui/screens/cardpacks/reward/UIWinnerCardpack.h"
#include "ui/screens/collection/research/UIMatchCardPackInfo.h"
#include "ui/screens/lobby/LobbyHooks.h"
#include "ui/screens/lobby/UIAccount.h"
#include "ui/screens/lobby/replies/TimeBasedReplies.h"
#include "ui/framework/widgets/reward/RewardSlotHooks.h"
#include "ui/framework/widgets/reward/UIMatchReward_Item.h"
#include "userdata/managers/progress/InfoCollecterClient.h"

namespace CardPackLobbyLink {
namespace {

// The hero-story event of an opened winner pack.
constexpr int32_t kStoryOpenWinnerPack = 9;

bool Shown(const engine::Component* c) { return c != nullptr && c->gameObject()->activeInHierarchy(); }

template <class F>
void OnWinner(F&& f) {
  if (UIWinnerCardpack* screen = UIWinnerCardpack::instance()) f(*screen);
}

void LinkWinnerNames() {
  LobbyHooks::SetScreen(
      "UIWinnerCardpack", [] { return Shown(UIWinnerCardpack::instance()) ? 1 : 0; },
      [] { OnWinner([](UIWinnerCardpack& s) { s.Show(); }); },
      [] { OnWinner([](UIWinnerCardpack& s) { if (Shown(&s)) s.Hide(); }); });
  LobbyHooks::SetAction("UIWinnerCardpack.RefreshInfo", [] { OnWinner([](UIWinnerCardpack& s) { s.RefreshInfo(); }); });
  LobbyHooks::SetAction("UIWinnerCardpack.RefreshNextChargeTime", [] {
    OnWinner([](UIWinnerCardpack& s) {
      if (Shown(&s)) s.RefreshNextChargeTime();
    });
  });
  LobbyHooks::SetAction("UIWinnerCardpack.ShowBuyKeyInfo.On", [] { OnWinner([](UIWinnerCardpack& s) { s.ShowBuyKeyInfo(true); }); });
  LobbyHooks::SetAction("UIWinnerCardpack.ShowBuyKeyInfo.Off", [] { OnWinner([](UIWinnerCardpack& s) { s.ShowBuyKeyInfo(false); }); });
  LobbyHooks::SetAction("UIWinnerCardpack.ClearNextChargeText", [] {
    OnWinner([](UIWinnerCardpack& s) {
      if (s.txt_next_charge_time != nullptr) s.txt_next_charge_time->set_text("");
    });
  });
  LobbyHooks::SetAction("UIWinnerCardpack.RefreshTimeUnpackKey", [] {
    const TimeBasedReplies::ReplyValues& keys = TimeBasedReplies::Values();
    OnWinner([&keys](UIWinnerCardpack& s) { s.RefreshTimeUnpackKey(keys.previous_unpack_keys, keys.unpack_keys); });
  });
  LobbyHooks::SetAction("UIWinnerCardpack.CheckUnpackKeyBuff", [] { OnWinner([](UIWinnerCardpack& s) { s.CheckUnpackKeyBuff(); }); });
  // The research screen's pack list, opened from the winner screen.
  LobbyHooks::SetScreen(
      "UIMatchCardPackInfo", [] { return Shown(UIMatchCardPackInfo::instance()) ? 1 : 0; },
      [] {
        if (UIMatchCardPackInfo* info = UIMatchCardPackInfo::instance()) info->Show();
      },
      [] {
        if (UIMatchCardPackInfo* info = UIMatchCardPackInfo::instance(); Shown(info)) info->OnBtnClose();
      });
}

void LinkSlots() {
  RewardSlotHooks& slots = RewardSlotHooks::Get();
  slots.winner_shown = [] { return Shown(UIWinnerCardpack::instance()); };
  slots.winner_event_shown = [] {
    const UIWinnerCardpack* s = UIWinnerCardpack::instance();
    return s != nullptr && s->tr_event != nullptr && s->tr_event->activeInHierarchy();
  };
  slots.winner_start_open = [](UIMatchReward_Item& slot) {
    UIWinnerCardpack* s = UIWinnerCardpack::instance();
    if (s != nullptr && Shown(s)) {
      s->StartOpenCardPack(slot);
    } else {
      slot.SendBuyReward();
    }
  };
  slots.winner_update_lock = [](bool locked) { OnWinner([locked](UIWinnerCardpack& s) { s.SetUpdateLock(locked); }); };
  slots.winner_pay_count = [] {
    const UIWinnerCardpack* s = UIWinnerCardpack::instance();
    return s != nullptr ? s->GetPayCount() : 0;
  };
  slots.winner_start_fly_key = [] {
    OnWinner([](UIWinnerCardpack& s) {
      if (Shown(&s)) s.StartFlyKey();
    });
  };
  slots.winner_refresh_slots = [] { OnWinner([](UIWinnerCardpack& s) { s.RefreshInfo(); }); };
  slots.winner_touch_cardpack = [](UIMatchReward_Item& item) { OnWinner([&item](UIWinnerCardpack& s) { s.OnBtnTouchCardpack(item); }); };
  // While a slot's pack is bought and revealed the account bar keeps the
  // counts it showed; the castle's stats are remembered for a level-up.
  slots.account_lock_update = [](bool locked) {
    if (UIAccount* bar = UIAccount::instance()) bar->LockUpdate(locked);
  };
  slots.prepare_upgrade_info = [] { LobbyHooks::Run("UIUpgradeComplete.PrepareUpgradeInfo"); };
  // An opened winner pack moves the hero stories' pack missions and sends
  // the player-icon missions it completed.
  slots.story_reward_check = [] { InfoCollecterClient::instance().CheckConfirmStoryReward(kStoryOpenWinnerPack, 1, 0); };
  slots.send_complete_mission = [] { InfoCollecterClient::instance().SendCompleteMission(); };
  // After the last key landed in the reveal, the timer runs again.
  CardPackHooks::Get().winner_pack_after_keys = [] {
    OnWinner([](UIWinnerCardpack& s) {
      s.RefreshInfo();
      s.SetUpdateLock(false);
      s.RefreshNextChargeTime();
    });
  };
  PlatformUi::current().winner_cardpack_send_reduce_key = [] { OnWinner([](UIWinnerCardpack& s) { s.SendReduceKey(); }); };
}

}  // namespace

void InstallWinnerPack() {
  LinkWinnerNames();
  CardPackHooks& hooks = CardPackHooks::Get();
  hooks.card_pack_levels_shown = [] { return LobbyHooks::Shown("UIMatchCardPackInfo"); };
  hooks.card_pack_levels_show = [] { LobbyHooks::Show("UIMatchCardPackInfo"); };
  hooks.tutorial_remains = [] { return LobbyHooks::Ask("UITutorial_TEST.IsRemainTutorialStep") != 0; };
  LinkSlots();
}

void UninstallWinnerPack() {
  RewardSlotHooks& slots = RewardSlotHooks::Get();
  slots.winner_shown = {};
  slots.winner_event_shown = {};
  slots.winner_start_open = {};
  slots.winner_update_lock = {};
  slots.winner_pay_count = {};
  slots.winner_start_fly_key = {};
  slots.winner_refresh_slots = {};
  slots.winner_touch_cardpack = {};
  slots.account_lock_update = {};
  slots.prepare_upgrade_info = {};
  slots.story_reward_check = {};
  slots.send_complete_mission = {};
  PlatformUi::current().winner_cardpack_send_reduce_key = {};
}

}  // namespace CardPackLobbyLink
