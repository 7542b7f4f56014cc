/*
 * Runs the show of a claimed reward as a coroutine on the main control. It waits out the frame,
 * fills the move parameters that fit the reward type, opens the new-card result if one is due,
 * waits until that closes and then launches the flying copies. The currency bar is told its step
 * count before the first icon leaves, and each step gets one launch. The move parameters belong to
 * the screen and are overwritten by the next claim of the same kind.
 */
#include "ui/screens/practice/PracticeRewardShow.h"

#include <algorithm>
#include <memory>
#include <vector>

#include "engine/NameHash.h"
#include "engine/animation/Animator.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/MainControl.h"
#include "engine/scene/Routine.h"
#include "engine/ui/graphics/Image.h"
#include "refdata/RefRows.h"
#include "refdata/actors/RefActor.h"
#include "refdata/constants/AnimationIds.h"
#include "refdata/constants/GameConstShop.h"
#include "ui/framework/UIRandom.h"
#include "ui/framework/sound/SoundControl.h"
#include "ui/framework/widgets/fly/UIMoveToObj.h"
#include "ui/framework/widgets/reward/RewardRootHooks.h"
#include "ui/screens/practice/UIPracticeModeInfo.h"
#include "ui/screens/practice/UIPracticeModeReward_Item.h"
#include "userdata/cards/CardItem.h"
#include "userdata/modes/SingleModeData.h"

namespace PracticeRewardShow {
namespace {

namespace RT = GameConst::RewardType;

constexpr const char* kCardScaleTrigger = "cardscale";
// Seconds between two gold or ruby icons of one claim.
constexpr float kStepGap = 0.05f;

bool IsGold(int32_t type) { return type == RT::gold || type == RT::gold_by_league; }
bool IsCash(int32_t type) { return type == RT::cash || type == RT::cash_by_league; }
bool IsCardLike(int32_t type) {
  return type == RT::card || type == RT::unpack_key || type == RT::honor_player_icon || type == RT::card_piece;
}

// One random draw scaled onto the span: a draw of 0.5 between 0.3 and 0.5 gives 0.4.
float Between(float low, float high) { return low + (high - low) * UIRandom::Value(); }

// Gold or rubies: the bar counts up in `steps` arrivals.
int PrepareCurrency(UIMoveToObj::MovetoParam& p, engine::Image* from, const UserSingleModeAccReward& r) {
  const bool gold = IsGold(r.reward_type);
  // The by-league types share the bar of their plain currency, so the hooks are asked with the
  // plain type.
  const int32_t bar_type = gold ? RT::gold : RT::cash;
  const RewardRootHooks& hooks = RewardRootHooks::Get();
  const RewardRootHooks::Target target = hooks.Account(bar_type);
  p.destroy_delay_time = 0.0f;
  p.callback_name = gold ? "OnMoveIconCompleteGold" : "OnMoveIconCompleteRuby";
  p.obj_base = from;
  p.dest_tr = target.dest;
  p.callback_obj = target.receiver;
  // An amount of 7 gives 7 steps and 500 gives 20. Zero or a negative amount gives 0, which skips
  // the bar's hook here and the launch loop in Run.
  const int steps = std::clamp(r.reward_amount, 0, kMaxSteps);
  if (steps > 0 && hooks.account_obtain_increase) hooks.account_obtain_increase(bar_type, steps);
  return steps;
}

// Prepares the single flight to the menu. The hook is told to expect one icon before the launch,
// so Launch has to answer the receiver even when no copy can be made.
void PrepareCardLike(UIMoveToObj::MovetoParam& p, engine::Image* from) {
  const RewardRootHooks& hooks = RewardRootHooks::Get();
  if (hooks.menu_draw_on_top) hooks.menu_draw_on_top();
  if (hooks.menu_move_icon_count) hooks.menu_move_icon_count(1);
  const RewardRootHooks::Target target = hooks.Menu();
  p.destroy_delay_time = 0.0f;
  p.callback_name = "OnMoveIconComplete";
  p.obj_base = from;
  p.dest_tr = target.dest;
  if (p.dest_tr != nullptr) p.dest_tr->SetLocalScale({1.0f, 1.0f, 1.0f});
  p.callback_obj = target.receiver;
  p.start_delay_time = 0.0f;
  p.speed = 0.7f;
}

// A card the player did not own before the claim opens the new-card result.
void ShowNewCard(const UserSingleModeAccReward& r, const std::vector<int32_t>& owned) {
  // The list must date from before the claim: one that already held the claimed card would end the
  // function here and no result would open.
  if (r.reward_type != RT::card || std::find(owned.begin(), owned.end(), r.reward_ref_id) != owned.end()) return;
  auto card = std::make_shared<CardItem>(r.reward_ref_id, 0);
  card->card_state = CardItem::kNew;
  card->count = r.reward_amount;
  const RefActor* actor = RefRows::Probe<RefActor>(r.reward_ref_id);
  // An actor without a reference row counts as rarity 0, which gets the common sound.
  if (SoundControl* sound = SoundControl::instance()) sound->PlayOutgameSound(RaritySound(actor != nullptr ? actor->rarity : 0));
  if (RewardRootHooks::Get().show_new_card) RewardRootHooks::Get().show_new_card(std::move(card));
}

// One flying copy; when none can be made the receiver is still told, so
// its count-up or menu lock ends.
UIMoveToObj* Launch(const UIMoveToObj::MovetoParam& p) {
  // A missing target counts as a failed copy, so both cases take the forced callback below.
  UIMoveToObj* copy = p.dest_tr != nullptr ? p.CreateMoveFader() : nullptr;
  if (copy == nullptr) {
    p.CreateFailForceCallback();
    return nullptr;
  }
  copy->StartMove();
  return copy;
}

// Takes the item as a Ref and the reward by value, because the coroutine goes on after Start has
// returned and a plain reference could dangle by then.
engine::Routine Run(engine::Ref<UIPracticeModeReward_Item> item_ref, UserSingleModeAccReward r) {
  co_await engine::EndOfFrame{};
  UIPracticeModeInfo* screen = UIPracticeModeInfo::instance();
  UIPracticeModeReward_Item* item = item_ref.get();
  if (screen == nullptr || item == nullptr) co_return;
  engine::Image* from = item->icon_reward;
  const std::vector<int32_t> owned = item->cards_before_claim();
  int currency_steps = 0;
  if (IsCash(r.reward_type)) {
    currency_steps = PrepareCurrency(screen->cash_move_param, from, r);
  } else if (IsGold(r.reward_type)) {
    currency_steps = PrepareCurrency(screen->gold_move_param, from, r);
  } else if (IsCardLike(r.reward_type)) {
    PrepareCardLike(screen->card_move_param, from);
  }
  ShowNewCard(r, owned);
  // Polls every 0.1 seconds. With no new-card result showing, the loop is skipped and the flight
  // starts at once.
  while (RewardRootHooks::Get().NewCardShown()) {
    co_await engine::WaitForSeconds(0.1f);
  }
  // Fetched again, as the screen may have gone away during the wait.
  screen = UIPracticeModeInfo::instance();
  if (screen == nullptr) co_return;
  if (IsCardLike(r.reward_type)) {
    UIMoveToObj::MovetoParam& p = screen->card_move_param;
    p.gravity_x = Between(-0.2f, 0.2f);
    p.gravity_y = Between(0.3f, 0.5f);
    if (UIMoveToObj* copy = Launch(p)) {
      if (auto* animator = copy->gameObject()->GetComponent<engine::Animator>()) {
        animator->SetTrigger(engine::NameHash(kCardScaleTrigger));
      }
    }
    co_return;
  }
  // One icon per prepared step, a little apart, so every step arrives.
  UIMoveToObj::MovetoParam& p = IsGold(r.reward_type) ? screen->gold_move_param : screen->cash_move_param;
  // A type that is neither currency nor card-like leaves currency_steps at 0, so nothing is
  // launched for it, although p then refers to the cash parameters.
  for (int i = 0; i < currency_steps; ++i) {
    p.gravity_x = Between(-0.8f, 0.8f);
    p.gravity_y = Between(0.3f, 0.8f);
    // The delays run 0, 0.05, 0.10 and so on, so the twentieth icon starts after 0.95 seconds.
    p.start_delay_time = kStepGap * static_cast<float>(i);
    Launch(p);
  }
}

}  // namespace

// Returns while the show is still ahead. Run ends quietly if the item or the screen is gone once
// the first frame is over.
void Start(UIPracticeModeReward_Item& item, const UserSingleModeAccReward& claimed) {
  engine::MainControl::instance().StartCoroutine(Run(engine::Ref<UIPracticeModeReward_Item>(&item), claimed));
}

int32_t RaritySound(int32_t rarity) {
  switch (rarity) {
    case 2: return Const::OutGameSnd_system_host_uncommon;
    case 3: return Const::OutGameSnd_system_host_rare;
    case 4: return Const::OutGameSnd_system_host_legendary;
    case 5: return Const::OutGameSnd_system_host_hero;
    default: return Const::OutGameSnd_system_host_common;
  }
}

}  // namespace PracticeRewardShow
