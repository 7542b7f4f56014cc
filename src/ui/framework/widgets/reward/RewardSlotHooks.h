#pragma once
// What a match reward slot asks of the screens around it: the winner
// card-pack screen that shows three slots and opens their packs, the account
// bar whose currency display freezes while a pack opens, the reveal screen
// and the progress managers told of an opened pack. Every entry may be
// empty: the call then does nothing, or answers as noted.

#include <functional>
#include <memory>
#include <string>

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

struct RewardDataSetForClient;
class UIMatchReward_Item;

struct RewardSlotHooks {
  // The winner card-pack screen: shown (false), its unlimited-key event
  // marker shown (false), the pack opened through it (empty: the slot sends
  // its request itself), its timer refreshes frozen, the price it
  // remembered (0), its keys flying in, its three slots set up again, the
  // pack's information toggled.
  std::function<bool()> winner_shown;
  std::function<bool()> winner_event_shown;
  std::function<void(UIMatchReward_Item&)> winner_start_open;
  std::function<void(bool locked)> winner_update_lock;
  std::function<int()> winner_pay_count;
  std::function<void()> winner_start_fly_key;
  std::function<void()> winner_refresh_slots;
  std::function<void(UIMatchReward_Item&)> winner_touch_cardpack;

  // The account bar's currency display frozen or released.
  std::function<void(bool locked)> account_lock_update;

  // Before the reply's data is applied: the cards owned and the castle's
  // stats remembered for the reveal and the level-up screens.
  std::function<void()> prepare_card_state;
  std::function<void()> prepare_upgrade_info;
  // After it: the hero story's pack mission and the reached icon missions.
  std::function<void()> story_reward_check;
  std::function<void()> send_complete_mission;

  // The reveal screen opened on the reward with the pack's sprite; it
  // answers where the flying pack lands and who hears of the landing
  // (either may be null: the pack then does not fly).
  struct RevealTarget {
    engine::Transform* pack = nullptr;
    engine::GameObject* receiver = nullptr;
  };
  std::function<RevealTarget(const std::shared_ptr<RewardDataSetForClient>& reward, const std::string& pack_sprite)>
      reveal_show;
  std::function<void(int need_payment_value)> reveal_set_payment;

  static RewardSlotHooks& Get() {
    static RewardSlotHooks hooks;
    return hooks;
  }
};
