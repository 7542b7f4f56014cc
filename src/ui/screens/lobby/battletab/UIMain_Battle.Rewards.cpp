// The battle tab's match-reward slots and the unpack-key row.

#include <chrono>
#include <cmath>

#include "engine/NameHash.h"
#include "engine/animation/Animator.h"
#include "engine/log/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/text/Text.h"
#include "fmt/format.h"
#include "refdata/RefDataManager.h"
#include "refdata/config/RefCommonConfig.h"
#include "refdata/constants/GameConstConfig.h"
#include "refdata/constants/GameConstShop.h"
#include "refdata/shop/RefCardPack.h"
#include "refdata/strings/StringManager.h"
#include "ui/screens/lobby/LobbyHooks.h"
#include "ui/screens/lobby/battletab/UIMain_Battle.h"
#include "userdata/PlayerProgression.h"
#include "userdata/UserDataManager.h"
#include "userdata/account/UserGameData.h"
#include "userdata/league/LeagueData.h"

namespace {

constexpr engine::Color kChargedKey{1.0f, 1.0f, 1.0f, 1.0f};
constexpr engine::Color kNextKey{0.3455f, 0.3455f, 0.3455f, 1.0f};

// Missing game data counts as zero keys, so the row draws as empty with its first icon charging.
int64_t KeysHeld() {
  const auto& game = UserDataManager::instance().game_data();
  return game != nullptr ? game->unpack_key : 0;
}

// The tutorial's card-pack lesson: its slots stay empty until it has shown
// the first one.
bool TutorialHoldsPacks() {
  return LobbyHooks::Ask("UITutorial_TEST.IsRemainTutorialStep") != 0 && LobbyHooks::Ask("UITutorial_TEST.StageIndex") == 4 &&
         LobbyHooks::Ask("UITutorial_TEST.SubStepIndex") <= 1;
}

// The key row's capacity: the configured maximum plus the key-slot research.
int KeyCapacity() {
  const float base = RefCommonConfig::GetValue(GameConst::ConfigKey::key_max);
  // The research rate starts at 1.0, so only the part above 1 adds keys: a maximum of 4 with a
  // rate of 3.0 gives 4 + 2 = 6.
  const float research = PlayerProgression::current().ResearchValueRate(GameConst::Skill::ID::skill_id_key_slot_extension) - 1.0f;
  // Rounds instead of truncating, so a float sum such as 5.9999 still gives 6 keys rather than 5.
  return static_cast<int>(std::lround(base + research));
}

}  // namespace

// Takes a zero-based slot. The trigger is recorded before the null checks, so last_slot_trigger
// holds the latest request even when the slot has no image or animator to play it.
void UIMain_Battle::SetSlotTrigger(int slot, const char* trigger) {
  last_slot_trigger[static_cast<size_t>(slot)] = trigger;
  engine::Image* image = reward_slot_icon[static_cast<size_t>(slot)];
  if (image == nullptr) return;
  if (auto* animator = image->gameObject()->GetComponent<engine::Animator>()) {
    animator->SetTrigger(engine::NameHash(trigger));
  }
}

void UIMain_Battle::UpdateRewardSlot() {
  RefreshNextChargeTime();
  UserDataManager& data = UserDataManager::instance();
  const auto& slots = data.match_reward_manager().reward_slot();
  const int64_t keys = KeysHeld();
  const bool active = gameObject()->activeInHierarchy();
  for (int id = 1; id <= kSlots; ++id) {
    // Slot ids in the reward map start at 1, while the icon array starts at 0.
    const int index = id - 1;
    engine::Image* image = reward_slot_icon[static_cast<size_t>(index)];
    if (image == nullptr) continue;
    const auto found = slots.find(id);
    const UserMatchRewardSlot* slot = found != slots.end() ? found->second.get() : nullptr;
    if (slot == nullptr || slot->reward_ref_id == 0) {
      image->set_sprite(kEmptySlotSprite);
      if (active) SetSlotTrigger(index, "empty_pack");
      continue;
    }
    // Slots with another reward type keep whatever they already show.
    if (slot->reward_type != kUnpackCardPack) continue;
    if (TutorialHoldsPacks()) {
      image->set_sprite(kEmptySlotSprite);
      // Leaves the loop, so later slots are not redrawn in this pass; the key description below is
      // still updated.
      break;
    }
    const RefCardPack* pack = RefDataManager::GetRefData<RefCardPack>(slot->reward_ref_id);
    const std::string sprite = pack != nullptr ? pack->icon : std::string();
    // A new pack is recognised by its icon name differing from the one stored on the image. Once
    // that name is stored below, later passes see a match and only set the trigger.
    if (image->sprite() != sprite) {
      // The slot's inner picture is its second image (the slot's own first).
      const auto images = image->gameObject()->GetComponentsInChildren<engine::Image>(true);
      if (images.size() >= 3) {
        images[1]->set_sprite(sprite);
      } else {
        engine::Log("{0}: child img length : {1}", image->gameObject()->name(), images.size());
      }
      StartGetCardpackEffect(*image);
    } else if (active) {
      // With a price of 3 keys, holding 3 gives "open_ready" and holding 2 gives "empty_pack".
      SetSlotTrigger(index, keys >= slot->payment_value ? "open_ready" : "empty_pack");
    }
    image->set_sprite(sprite);
  }
  const auto& key = data.match_reward_manager().MatchRewardKey();
  if (tr_root_key_desc != nullptr) tr_root_key_desc->SetActive(key != nullptr && data.IsMaxRewardSlot() && keys == 0);
}

void UIMain_Battle::StartGetCardpackEffect(engine::Image& reward_slot) {
  if (!gameObject()->activeInHierarchy()) return;
  ++arrivals_started;
  StartCoroutine(_StartGetCardpackEffect(&reward_slot));
}

// Waits for the tab's own opening to have played once, then lets the pack
// drop into its slot.
engine::Routine UIMain_Battle::_StartGetCardpackEffect(engine::Image* reward_slot) {
  // _Check_n_RookiePopup waits while this flag is set, so its popup does not cover the arriving
  // pack.
  _reward_cardpack_product = true;
  reward_slot->gameObject()->SetActive(false);
  while (animator_main_battle != nullptr && animator_main_battle->normalizedTime() <= 1.0f) {
    co_await engine::WaitForSeconds(0.1f);
  }
  reward_slot->gameObject()->SetActive(true);
  for (int i = 0; i < kSlots; ++i) {
    if (reward_slot_icon[static_cast<size_t>(i)] == reward_slot) SetSlotTrigger(i, "get_pack");
  }
  co_await engine::WaitForSeconds(2.0f);
  // By now the slot's image carries the pack's icon name, so this redraw starts no second arrival
  // and replaces "get_pack" with the trigger that fits the keys held.
  UpdateRewardSlot();
  _reward_cardpack_product = false;
}

// Draws the row from the keys held. With 2 keys and a capacity of 4, icons 0 and 1 are full and
// white, icon 2 is gray and partly filled, icon 3 is off inside a visible holder, and holders from
// 4 on are hidden.
void UIMain_Battle::RefreshNextChargeTime() {
  _max_key_count = KeyCapacity();
  const int64_t k = KeysHeld();
  const int64_t capacity = _max_key_count;
  for (size_t a = 0; a < icon_card_pack_key.size(); ++a) {
    engine::Image* icon = icon_card_pack_key[a];
    if (icon == nullptr) continue;
    engine::GameObject* holder = icon->gameObject()->parent() != nullptr ? icon->gameObject()->parent() : icon->gameObject();
    const auto index = static_cast<int64_t>(a);
    if (index >= capacity) {
      holder->SetActive(false);
      continue;
    }
    holder->SetActive(true);
    if (k < index) {
      icon->gameObject()->SetActive(false);
      continue;
    }
    icon->gameObject()->SetActive(true);
    if (k != index) {
      icon->set_color(kChargedKey);
      icon->set_fillAmount(1.0f);
    } else {
      icon->set_color(kNextKey);
    }
  }
  UserDataManager& data = UserDataManager::instance();
  const auto& reward = data.match_reward();
  // The held count doubles as the index of the charging icon. It can run past the array when more
  // keys are held than there are icons, hence the range check.
  if (k >= 0 && k < static_cast<int64_t>(icon_card_pack_key.size())) {
    if (engine::Image* charging = icon_card_pack_key[static_cast<size_t>(k)]) {
      charging->gameObject()->SetActive(true);
      // The fill is the elapsed share: with 0.25 of the charge time remaining, the icon is 0.75
      // full. Without reward data it is drawn full.
      charging->set_fillAmount(1.0f - (reward != nullptr ? reward->RemainChargeTimeRatio() : 0.0f));
    }
  }
  if (txt_key_refresh_time != nullptr) {
    const int64_t seconds =
        reward != nullptr ? std::chrono::duration_cast<std::chrono::seconds>(reward->RemainChargeTime()).count() : 0;
    txt_key_refresh_time->set_text(StringManager::MakeTimeSpanString(StringManager::Duration::FromSeconds(seconds)));
  }
  if (txt_key_over_count != nullptr) {
    txt_key_over_count->gameObject()->SetActive(k > capacity);
    // Holding 6 keys with a capacity of 4 reads "+2".
    if (k > capacity) txt_key_over_count->set_text(fmt::format("+{}", k - capacity));
  }
}
