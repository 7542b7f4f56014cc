/*
 * Runs reward flights one after another. Show joins the staged reward set and actions to a
 * MoveInfo, then begins at once or queues the bundle. Begin moves the bundle into the members,
 * dresses the icon and starts Fly, which settles the flight by type, waits for the card screens,
 * launches the copies and, after the delay, runs the end action and begins the next in the queue.
 * The members and move_param serve the running presentation until running_ falls, so
 * SetupRewardInfo and SetupAction write to staged_ instead and must come before their Show.
 */
#include "ui/framework/widgets/reward/UIRewardRoot.h"

#include <algorithm>
#include <utility>

#include <fmt/format.h>

#include "engine/NameHash.h"
#include "engine/animation/Animator.h"
#include "engine/log/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/MainControl.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/text/Text.h"
#include "engine/ui/widgets/Button.h"
#include "foundation/pools/ListCache.h"
#include "refdata/IconData.h"
#include "refdata/RefRows.h"
#include "refdata/actors/RefActor.h"
#include "refdata/constants/AnimationIds.h"
#include "refdata/constants/GameConstShop.h"
#include "refdata/shop/RefCardPack.h"
#include "ui/framework/UIRandom.h"
#include "ui/framework/anim/UIScreenLock.h"
#include "ui/framework/widgets/card/UICard.h"
#include "ui/framework/widgets/icons/Others_IconsData_Manager.h"
#include "ui/framework/widgets/reward/RewardRootHooks.h"
#include "userdata/RewardRecords.h"
#include "userdata/cards/CardItem.h"

namespace RT = GameConst::RewardType;

namespace {

std::string Name(const std::shared_ptr<const IconSprite>& sprite) { return sprite != nullptr ? sprite->name : std::string(); }

bool IsGold(int32_t type) { return type == RT::gold || type == RT::gold_by_league; }
bool IsCash(int32_t type) { return type == RT::cash || type == RT::cash_by_league; }
bool IsCard(int32_t type) { return type == RT::card || type == RT::card_by_league; }
bool IsEssence(int32_t type) { return type == RT::card_piece || type == RT::card_piece_by_league; }
// Counted icons that fly to the menu: amount, at most 20.
bool IsCountedToMenu(int32_t type) {
  switch (type) {
    case RT::event_coin:
    case RT::event_treasure:
    case RT::honor_player_icon:
    case RT::skill_point:
    case RT::vip_package_piece:
    case RT::vip_package_piece_mail:
      return true;
    default:
      return false;
  }
}

}  // namespace

// ---- MoveInfo ----

UIRewardRoot::MoveInfo::MoveInfo(int32_t type, int32_t ref_id, int32_t amount, const engine::Transform* source,
                                 bool canvas)
    : reward_type(type), reward_ref_id(ref_id), reward_amount(amount), canvas_update(canvas) {
  // Without a source the defaults stay: position zero, scale 1 and a size of 100 by 100.
  if (source == nullptr) return;
  start_position = source->position();
  SetupSize(source->gameObject()->GetComponent<engine::RectTransform>());
}

// Delegates with canvas false, so this form never asks the menu to draw on top. SetupCallBackInfo
// tests the receiver, not the destination: with a null receiver, tr_dest is ignored and the type's
// usual target is used.
UIRewardRoot::MoveInfo::MoveInfo(int32_t type, int32_t ref_id, int32_t amount, const engine::Transform* source,
                                 engine::Transform* dest, engine::GameObject* receiver, std::string message)
    : MoveInfo(type, ref_id, amount, source, false) {
  tr_dest = dest;
  callback_obj = receiver;
  callback_name = std::move(message);
}

void UIRewardRoot::MoveInfo::SetupSize(const engine::RectTransform* rect) {
  if (rect == nullptr) return;
  sizedelta = rect->size();
  scale = rect->transform().localScale();
  // A skin's picture is square on the way.
  if (reward_type == RT::skin && sizedelta.x != sizedelta.y) {
    // The shorter side wins: a 120 by 80 source flies as 80 by 80.
    const float side = std::min(sizedelta.x, sizedelta.y);
    sizedelta = {side, side};
  }
}

// ---- set-up ----

void UIRewardRoot::InitSingleton() {
  UISingleton<UIRewardRoot>::InitSingleton();
  gameObject()->SetActive(true);
  if (icon_reward != nullptr) icon_reward->gameObject()->SetActive(false);
  if (reward_card != nullptr) reward_card->gameObject()->SetActive(false);
}

// Held only until the next Show takes it; a second call before that replaces the first.
void UIRewardRoot::SetupRewardInfo(std::shared_ptr<RewardDataSetForClient> reward_info) {
  staged_.reward = std::move(reward_info);
}

void UIRewardRoot::SetupAction(Action end_action, Action start_action, Action middle_action) {
  staged_.end_action = std::move(end_action);
  staged_.start_action = std::move(start_action);
  staged_.middle_action = std::move(middle_action);
}

void UIRewardRoot::Show(std::shared_ptr<MoveInfo> move_info, float end_delay, float move_speed) {
  if (move_info == nullptr) return;
  Presentation p = std::move(staged_);
  // Emptied after the move so that a later Show without its own set-up doesn't inherit this one's
  // reward set or actions.
  staged_ = {};
  p.info = std::move(move_info);
  p.end_delay = end_delay;
  p.move_speed = move_speed;
  gameObject()->SetActive(true);
  // The flights cross whatever screen claimed them: drawn over every screen
  // shown before this one.
  gameObject()->SetAsLastSibling();
  if (running_) {
    // The running presentation keeps what it reads; this one follows it.
    pending_.push_back(std::move(p));
    return;
  }
  Begin(std::move(p));
}

// Expects no presentation to be running, since it overwrites everything Fly reads. PrepareIcon
// needs current_info_ and reward_info_, so it follows their assignment. running_ is raised before
// the routine starts, so a Show made from the start action queues.
void UIRewardRoot::Begin(Presentation p) {
  current_info_ = std::move(p.info);
  reward_info_ = std::move(p.reward);
  end_action_ = std::move(p.end_action);
  start_action_ = std::move(p.start_action);
  middle_action_ = std::move(p.middle_action);
  end_delay_ = p.end_delay;
  move_speed_ = p.move_speed;
  PrepareIcon();
  running_ = true;
  engine::MainControl::instance().StartCoroutine(Fly(engine::Ref<engine::Component>(this)));
}

// With recalc true the template goes back to scale 1 and 50 by 50; with false it takes the size
// and scale measured from the claimed widget, so the copies start out looking like it.
void UIRewardRoot::RecalcRewardSize(bool recalc) {
  if (icon_reward == nullptr || current_info_ == nullptr) return;
  auto* rect = icon_reward->gameObject()->GetComponent<engine::RectTransform>();
  if (recalc) {
    icon_reward->transform().SetLocalScale({1, 1, 1});
    if (rect != nullptr) rect->SetSize({50, 50});
    return;
  }
  icon_reward->transform().SetLocalScale(current_info_->scale);
  if (rect != nullptr) rect->SetSize(current_info_->sizedelta);
}

void UIRewardRoot::CanvasUpdate(int object_type) {
  // Only type 1 reaches the menu. StartPerType gives gold and cash type 0, which therefore changes
  // nothing here.
  if (object_type != 1) return;
  if (RewardRootHooks::Get().menu_draw_on_top) RewardRootHooks::Get().menu_draw_on_top();
}

// ---- the icon (step 1) ----

void UIRewardRoot::PrepareIcon() {
  const int32_t type = current_info_->reward_type;
  if (IsCard(type)) {
    PrepareCardIcon();
    return;
  }
  if (type == RT::unpack_card_pack) {
    PreparePackIcon();
    return;
  }
  if (icon_reward != nullptr) {
    const Others_IconsData_Manager* icons = Others_IconsData_Manager::instance();
    icon_reward->set_sprite(icons != nullptr ? Name(icons->GetPaymentIcon_RefID(type, current_info_->reward_ref_id))
                                             : std::string());
  }
  RecalcRewardSize(false);
}

void UIRewardRoot::PrepareCardIcon() {
  if (reward_card == nullptr) return;
  // Cleared before the lookup, so an unknown id can't leave the previous reward's card showing.
  reward_card->ClearCardItem();
  const RefActor* actor = RefRows::Probe<RefActor>(current_info_->reward_ref_id);
  if (actor == nullptr) return;  // an unknown card keeps a blank face
  reward_card->Setup(*actor, false);
  // Fly hands this same card item to the new-card screen when the reward is marked as new.
  if (reward_card->card() != nullptr) reward_card->card()->card_state = CardItem::kNew;
}

// The unpack result outranks the MoveInfo when their pack ids differ, because the reveal shows
// what was really opened. The correction is written into the shared MoveInfo, so the caller's copy
// of the pointer sees it too.
void UIRewardRoot::PreparePackIcon() {
  const auto& results = reward_info_ != nullptr ? reward_info_->array_card_pack_unpack_result
                                                : std::vector<std::shared_ptr<CardPackUnpackResultForClient>>{};
  if (!results.empty() && results[0] != nullptr && results[0]->card_pack_ref_id != current_info_->reward_ref_id) {
    engine::LogWarning("card pack ref_id order different");
    current_info_->reward_ref_id = results[0]->card_pack_ref_id;
  }
  if (icon_reward == nullptr) return;
  const RefCardPack* pack = RefRows::Probe<RefCardPack>(current_info_->reward_ref_id);
  if (pack == nullptr) {
    icon_reward->set_sprite(std::string());
    return;
  }
  icon_reward->set_sprite(Name(IconData::GetSprite(pack->icon)));
  RecalcRewardSize(false);
}

// ---- counts ----

int UIRewardRoot::ObtainCount(int32_t reward_type, int32_t reward_amount) {
  int count = reward_amount;
  // Gold flies one icon per ten, but at least 5: 30 gold gives 5 icons, 120 gives 12, and 5000
  // gives 500, cut to 20 below. Other types fly one icon per unit, and a negative amount gives 0.
  if (IsGold(reward_type)) count = std::max(5, reward_amount / 10);
  return std::clamp(count, 0, kMaxIcons);
}

void UIRewardRoot::FillEssenceRarities(const RewardDataSetForClient* reward, int obtain_count, std::vector<int>& out) {
  out.clear();
  if (reward == nullptr || reward->array_reward_mystic_essence.empty()) return;
  const auto& entries = reward->array_reward_mystic_essence;
  // One entry is enough for a single rarity: DressCopy keeps the last rarity it read once the
  // index runs past the list.
  if (entries.size() == 1) {
    out.push_back(entries[0] != nullptr ? entries[0]->rarity : 1);
    return;
  }
  int64_t total = 0;
  for (const auto& e : entries) total += e != nullptr ? e->count : 0;
  if (total <= 0) return;
  for (const auto& e : entries) {
    if (e == nullptr) continue;
    // Each share is cut to a whole number, so the list can end up shorter than obtain_count.
    // Counts 3 and 1 over 10 icons give 7.5 and 2.5, hence 7 and 2; the tenth icon repeats the
    // second rarity.
    const int share = static_cast<int>(static_cast<float>(e->count) / static_cast<float>(total) *
                                       static_cast<float>(obtain_count));
    for (int i = 0; i < share; ++i) {
      if (static_cast<int>(out.size()) >= obtain_count) {
        engine::LogWarning("product essence warning");
        break;
      }
      out.push_back(e->rarity);
    }
  }
}

// ---- the per-type start (step 2.4) and the destination ----

void UIRewardRoot::PlaceTemplate(engine::Image* image) {
  if (image == nullptr) return;
  image->transform().SetPosition(current_info_->start_position);
  // CreateMoveFader copies whatever obj_base holds, so the template must be set before the first
  // Launch.
  move_param.obj_base = image;
}

// Must run after Fly has reset move_param and before SetupCallBackInfo, which reports
// obtain_count_ to the receiver. The branches replace the plain count where a type flies exactly
// one icon or none. A canvas type of -1 means no canvas update at all.
void UIRewardRoot::StartPerType() {
  const MoveInfo& info = *current_info_;
  const int32_t type = info.reward_type;
  const bool canvas = info.canvas_update;
  canvas_update_type_ = -1;
  obtain_count_ = ObtainCount(type, info.reward_amount);
  if (type == RT::none) {
    obtain_count_ = 0;
  } else if (IsGold(type) || IsCash(type)) {
    PlaceTemplate(icon_reward);
    if (canvas) canvas_update_type_ = 0;
  } else if (IsCountedToMenu(type) || IsEssence(type)) {
    PlaceTemplate(icon_reward);
    if (canvas) canvas_update_type_ = 1;
    if (IsEssence(type)) FillEssenceRarities(reward_info_.get(), obtain_count_, *list_powder_rarity_);
  } else if (type == RT::skin) {
    PlaceTemplate(icon_reward);
    obtain_count_ = 1;
    if (canvas) canvas_update_type_ = 1;
  } else if (type == RT::unpack_key) {
    PlaceTemplate(icon_reward);
    if (canvas) canvas_update_type_ = 1;
    // Keys sent to an explicit receiver may scale on the way; those bound for the menu keep the
    // block set by Fly.
    if (info.callback_obj != nullptr) move_param.block_scaleing = false;
  } else if (IsCard(type)) {
    obtain_count_ = 1;
    if (canvas) canvas_update_type_ = 1;
    if (reward_card != nullptr) {
      reward_card->transform().SetPosition(info.start_position);
      move_param.obj_base = reward_card->gameObject()->GetComponent<engine::Image>();
      // Without its animation nothing would ever end the enlarge wait.
      reward_card_product = reward_card_ani != nullptr;
      if (reward_card_ani != nullptr) {
        reward_card->gameObject()->SetActive(true);
        reward_card_ani->SetTrigger(engine::NameHash(kCardScaleTrigger));
        reward_card_ani->Play(kCardScaleTrigger);
      }
    } else {
      move_param.obj_base = nullptr;
    }
  } else if (type == RT::unpack_card_pack) {
    PlaceTemplate(icon_reward);
    obtain_count_ = 1;
    if (RewardRootHooks::Get().show_quest_reward) {
      RewardRootHooks::Get().show_quest_reward(reward_info_, icon_reward != nullptr ? icon_reward->sprite() : "");
    }
    // A pack overrides the caller's move_speed and the zero destroy delay. Fly sets all three
    // values afresh at each start, so they don't leak into the next reward.
    move_param.speed = 2.0f;
    move_param.destroy_delay_time = 0.5f;
    move_param.block_scaleing = false;
  } else {
    // Items, castle experience, attendance, emoticons, buffs and guards have
    // no flight of their own: nothing flies, the delay and actions still run.
    engine::LogWarning("_current_info.reward_type default: {0}", type);
    obtain_count_ = 0;
  }
}

// An explicit receiver takes over entirely: neither the account bar nor the menu is told how many
// icons to expect. Otherwise the type picks the target, and the count is announced before the
// first launch so that the receiver can match arrivals against it.
void UIRewardRoot::SetupCallBackInfo() {
  const MoveInfo& info = *current_info_;
  RewardRootHooks& hooks = RewardRootHooks::Get();
  if (info.callback_obj != nullptr) {
    move_param.dest_tr = info.tr_dest;
    move_param.callback_obj = info.callback_obj;
    move_param.callback_name = info.callback_name;
    return;
  }
  const int32_t type = info.reward_type;
  RewardRootHooks::Target target;
  if (IsGold(type) || IsCash(type)) {
    // The by-league kinds are folded into the plain one, so the bar sees just gold or cash.
    const int32_t bar_type = IsGold(type) ? RT::gold : RT::cash;
    target = hooks.Account(bar_type);
    move_param.callback_name = IsGold(type) ? "OnMoveIconCompleteGold" : "OnMoveIconCompleteRuby";
    if (obtain_count_ > 0 && hooks.account_obtain_increase) hooks.account_obtain_increase(bar_type, obtain_count_);
  } else if (type == RT::unpack_card_pack) {
    target = hooks.CardPack();
    move_param.callback_name = "OnMoveIconComplete";
  } else {
    target = hooks.Menu();
    move_param.callback_name = "OnMoveIconComplete";
    // The menu locks its tabs until the last arrival: none expected, no lock.
    if (obtain_count_ > 0 && hooks.menu_move_icon_count) hooks.menu_move_icon_count(obtain_count_);
  }
  move_param.dest_tr = target.dest;
  move_param.callback_obj = target.receiver;
}

// ---- launching ----

void UIRewardRoot::Launch(int index) {
  // A pack gets fixed gravity, so its path is the same each time. Other icons spread out: a random
  // value of 0 gives -0.8 and 0.3, and a value of 1 gives 0.8 and 0.8.
  if (current_info_->reward_type == RT::unpack_card_pack) {
    move_param.gravity_x = 0.0f;
    move_param.gravity_y = -2.0f;
  } else {
    move_param.gravity_x = -0.8f + 1.6f * UIRandom::Value();
    move_param.gravity_y = 0.3f + 0.5f * UIRandom::Value();
  }
  UIMoveToObj* copy = move_param.CreateMoveFader();
  if (copy == nullptr) {
    // The receiver still counts this icon in, so its count-up and tab lock end.
    move_param.CreateFailForceCallback();
    return;
  }
  DressCopy(*copy, index);
  copy->StartMove();
  ++launched_;
}

void UIRewardRoot::DressCopy(UIMoveToObj& copy, int index) {
  const int32_t type = current_info_->reward_type;
  engine::GameObject& obj = *copy.gameObject();
  auto* image = obj.GetComponent<engine::Image>();
  if (IsCard(type)) {
    // A card copy is drawn by its UICard, so the template's own image is turned off, and its
    // button too, so that a card in flight can't be pressed.
    if (image != nullptr) image->set_enabled(false);
    if (auto* button = obj.GetComponent<engine::Button>()) button->set_enabled(false);
    if (auto* card = obj.GetComponent<UICard>()) {
      card->ClearCardItem();
      if (const RefActor* actor = RefRows::Probe<RefActor>(current_info_->reward_ref_id)) card->Setup(*actor, false);
      // The level text is borrowed for the amount, so three copies of a card read "x3". It is set
      // after Setup, which could otherwise write over it.
      if (card->txt_level != nullptr) card->txt_level->set_text(fmt::format("x{0}", current_info_->reward_amount));
    }
    obj.SetActive(true);
    return;
  }
  obj.SetActive(true);
  if (image == nullptr) return;
  if (IsEssence(type)) {
    if (RewardRootHooks::Get().menu_move_sound) {
      RewardRootHooks::Get().menu_move_sound(Const::UISound_UI_CardMaking_PowderChagre);
    }
    // Past the end of the list the previous rarity stays; Fly resets it to 1 before the first
    // launch.
    if (index < static_cast<int>(list_powder_rarity_->size())) essence_rarity_ = (*list_powder_rarity_)[index];
    const Others_IconsData_Manager* icons = Others_IconsData_Manager::instance();
    image->set_sprite(icons != nullptr ? Name(icons->GetCardPowderIcon(essence_rarity_)) : std::string());
    return;
  }
  if (icon_reward != nullptr) image->set_sprite(icon_reward->sprite());
}

// ---- the routine (step 2) ----

engine::Routine UIRewardRoot::Fly(engine::Ref<engine::Component> self) {
  if (current_info_ == nullptr) {
    running_ = false;
    co_return;
  }
  if (start_action_) start_action_();
  move_param.destroy_delay_time = 0.0f;
  move_param.speed = move_speed_;
  move_param.block_scaleing = true;
  launched_ = 0;
  // Back to the pool however the routine ends, also when the root goes mid-flight.
  PooledList<int> rarities;
  list_powder_rarity_ = &*rarities;
  StartPerType();
  SetupCallBackInfo();

  RewardRootHooks& hooks = RewardRootHooks::Get();
  // The new-card screen comes first and the flight waits until it has closed. The enlarge flag was
  // already raised in StartPerType, so that animation may finish meanwhile and the next loop then
  // passes straight through.
  if (current_info_->new_card && reward_card != nullptr && reward_card->card() != nullptr && hooks.show_new_card) {
    hooks.show_new_card(reward_card->card());
    while (hooks.NewCardShown()) {
      co_await engine::NextFrame{};
      if (self.get() == nullptr) co_return;
    }
  }
  while (reward_card_product) {
    co_await engine::NextFrame{};
    if (self.get() == nullptr) co_return;
  }

  // The card template is hidden before launching; DressCopy activates each copy itself.
  if (reward_card != nullptr && reward_card->gameObject()->activeSelf()) reward_card->gameObject()->SetActive(false);
  if (canvas_update_type_ != -1) CanvasUpdate(canvas_update_type_);
  if (middle_action_) middle_action_();
  if (UIScreenLock* lock = UIScreenLock::instance()) lock->Show();
  essence_rarity_ = 1;
  for (int i = 0; i < obtain_count_;) {
    Launch(i);
    // Pauses after even indexes: icon 0 leaves alone, then 1 and 2 together, 3 and 4, and so on.
    // Twenty icons take ten pauses, about half a second.
    if (i % 2 == 0) {
      co_await engine::WaitForSeconds(kLaunchPause);
      if (self.get() == nullptr) co_return;
    }
    ++i;
  }

  if (end_delay_ > 0.0f) {
    co_await engine::WaitForSeconds(end_delay_);
    if (self.get() == nullptr) co_return;
  }
  // The end action and the queue are held back while the card-pack reveal is open, even when
  // end_delay_ has run out.
  while (hooks.CardPackShown()) {
    co_await engine::NextFrame{};
    if (self.get() == nullptr) co_return;
  }
  if (UIScreenLock* lock = UIScreenLock::instance()) lock->Hide();
  // The action may start the next presentation itself: the state is free first.
  Action end = std::move(end_action_);
  end_action_ = {};
  list_powder_rarity_ = nullptr;
  running_ = false;
  if (end) end();
  // If the end action started a presentation, that one goes ahead of the queue, and its own Fly
  // takes the next entry when it ends.
  if (!running_ && !pending_.empty()) {
    Presentation next = std::move(pending_.front());
    pending_.pop_front();
    Begin(std::move(next));
  }
}
