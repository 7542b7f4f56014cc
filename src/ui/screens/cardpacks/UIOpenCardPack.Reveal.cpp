// The reveal page: each pack bursts, its pages are laid face down into
// shuffled slots, the player turns them (one touch each, the back key or
// open-all), the counts rise, and a further touch flies them into the
// castle tab; then the next page or pack, the event-coin page, and the loose
// rewards of a reward without a pack. The shuffle only moves where items
// lie; what they are is the server's.

#include <algorithm>
#include <utility>

#include "engine/Engine.h"
#include "engine/log/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/GameObjectCache.h"
#include "engine/scene/MainControl.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/text/Text.h"
#include "engine/ui/widgets/Button.h"
#include "refdata/IconData.h"
#include "refdata/RefRows.h"
#include "refdata/config/RefClientConfig.h"
#include "refdata/constants/AnimationIds.h"
#include "refdata/constants/ConstKeys.h"
#include "refdata/events/RefEventCoin.h"
#include "refdata/shop/RefCardPack.h"
#include "refdata/strings/StringManager.h"
#include "ui/framework/UIRandom.h"
#include "ui/framework/anim/UIScreenLock.h"
#include "ui/framework/sound/SoundControl.h"
#include "ui/screens/cardpacks/CardPackHooks.h"
#include "ui/screens/cardpacks/UICardPack_Item.h"
#include "ui/screens/cardpacks/UIOpenCardPack.h"
#include "ui/screens/cardpacks/UICardPackSlot.h"
#include "userdata/RewardRecords.h"
#include "userdata/LocalPref.h"
#include "userdata/UserDataManager.h"
#include "userdata/cards/CardItem.h"
#include "userdata/events/EventData.h"

namespace {

constexpr int kItemCacheType = 2;
// How long a pack's burst shows.
constexpr float kBurstSeconds = 0.6f;
constexpr int kSwaps = 20;
// Pages with more items than this show no touch hint. The limit of 10 in OpenAll expresses the
// same rule and has to change with it.
constexpr int kTouchHintMax = 9;
// Seconds between checks in the waiting loops, so those waits can notice a change up to a tenth of
// a second late.
constexpr float kPoll = 0.1f;
constexpr float kLaidPause = 1.5f;
constexpr float kPagePause = 1.3f;
constexpr float kPurchasePackPause = 1.5f;
constexpr float kWonPackPause = 1.0f;
constexpr float kEventCoinPause = 1.0f;
constexpr int kPackSiblingIndex = 5;
// The trophies of opened packs, checked as the reveal closes.
constexpr int32_t kTrophyTypeCardPack = 5;

// Scales the random value and cuts it to an index. The clamp covers a value of exactly 1: with
// count 5, 0.99 gives 4, while 1 would give 5, one past the end. A count of 0 or 1 gives 0 without
// drawing.
int RandomIndex(int count) {
  if (count <= 1) return 0;
  const int i = static_cast<int>(UIRandom::Value() * static_cast<float>(count));
  return std::min(i, count - 1);
}

void SetShown(engine::GameObject* o, bool on) {
  if (o != nullptr) o->SetActive(on);
}

// Null tells a coroutine that its screen is gone. It has to be asked again after a wait, before
// members are touched.
UIOpenCardPack* Screen(const engine::Ref<engine::Component>& self) { return dynamic_cast<UIOpenCardPack*>(self.get()); }

}  // namespace

// Starts from 0 to total - 1 and only swaps entries, so the result always holds each slot exactly
// once. For three items, swapping places 0 and 2 turns 0, 1, 2 into 2, 1, 0. A swap of a place
// with itself changes nothing.
void UIOpenCardPack::ShuffleSlots(int total, std::vector<int>& out) {
  out.clear();
  for (int i = 0; i < total; ++i) out.push_back(i);
  if (total <= 0) return;
  for (int s = 0; s < kSwaps; ++s) std::swap(out[static_cast<size_t>(RandomIndex(total))], out[static_cast<size_t>(RandomIndex(total))]);
}

// One reveal runs at a time: a call during a running one is ignored, and its reward is not queued.
// The coroutine takes shared ownership of the reward, because Layout reads its pages through plain
// pointers.
void UIOpenCardPack::StartReveal(std::shared_ptr<RewardDataSetForClient> reward, bool purchase) {
  if (reward == nullptr || reveal_running_) return;
  if (!shown()) Show();
  reveal_running_ = true;
  reveal_ = StartCoroutine(Reveal(engine::Ref<engine::Component>(this), std::move(reward), purchase));
}

engine::Routine UIOpenCardPack::WaitForSecondsOrGone(engine::Ref<engine::Component> self, float seconds) {
  co_await engine::WaitForSeconds(seconds);
  (void)self;
}

// Walks through packs, then the coin page, then loose rewards. Along the way pack_count,
// page_count and event_page_count hold what is still to come; OnClickScreen and FlyAway read them
// to choose between closing the screen and leaving it open.
engine::Routine UIOpenCardPack::Reveal(engine::Ref<engine::Component> self, std::shared_ptr<RewardDataSetForClient> reward,
                                       bool purchase) {
  backbtn_lock = true;
  for (PosSet& layout : pos_set) SetShown(layout.tr_pos_root, false);
  FadeToRevealPage(purchase);
  // At most one coin page is shown, for the first entry of the array, however many there are.
  event_page_count = reward->array_reward_event_coin.empty() ? 0 : 1;
  const auto& packs = reward->array_card_pack_unpack_result;
  pack_count = static_cast<int>(packs.size());
  for (const auto& pack : packs) {
    // Counted down before the pack is shown, so it is the number of packs after this one: the
    // first of three sees 2, the last sees 0. A null pack is counted down too.
    --pack_count;
    if (pack == nullptr) continue;
    if (img_package != nullptr) {
      const RefCardPack* row = RefRows::Probe<RefCardPack>(pack->card_pack_ref_id);
      const auto sprite = row != nullptr ? IconData::GetSprite(row->icon) : nullptr;
      img_package->set_sprite(sprite != nullptr ? sprite->name : std::string());
      img_package->transform().SetParent(purchase && img_fade != nullptr ? &img_fade->transform() : &transform(), true);
      img_package->gameObject()->SetActive(true);
    }
    HideOpenEffect();
    // Must be cleared before the trigger. Layout waits for this flag, and one left over from the
    // previous pack would let it lay the cards before this pack's animation reaches its event.
    ready_open_effect = false;
    Trigger(purchase ? "open" : "open_quest");
    const auto& pages = pack->array_reward_data_set;
    page_count = static_cast<int>(pages.size());
    for (size_t p = 0; p < pages.size(); ++p) {
      if (pages[p] != nullptr) co_await StartCoroutine(Layout(self, pages[p].get(), p == 0, false));
      if (Screen(self) == nullptr) co_return;
      // Counted down once Layout returns, so it then holds the pages still to follow. With two
      // pages it is 1 and then 0, and only at 0 may FlyAway treat the page as the pack's last.
      --page_count;
      while (!list_card_item.empty()) co_await engine::WaitForSeconds(kPoll);
      // Reached when the list is empty, which is the state FlyAway leaves through
      // RemoveAllCardItem.
      for (PosSet& layout : pos_set) SetShown(layout.tr_pos_root, false);
      const bool last = p + 1 == pages.size();
      // Another page of the same pack follows after 1.3 seconds. After the last page the pause is
      // 1.5 for a purchase and 1 otherwise.
      co_await engine::WaitForSeconds(!last ? kPagePause : purchase ? kPurchasePackPause : kWonPackPause);
    }
    page_count = 0;
  }
  // Cards and gold held directly by the reward get a page only when there are no packs.
  const bool loose = packs.empty() && (!reward->array_reward_card_item.empty() || reward->reward_gold > 0);
  if (event_page_count > 0) {
    const auto& coin = reward->array_reward_event_coin.front();
    // With no pack there is no burst to wait for.
    if (packs.empty()) ready_open_effect = true;
    // The last argument is true when no loose page follows, which lets the touch that flies the
    // coin also close the screen.
    if (coin != nullptr) co_await StartCoroutine(EventCoinPage(self, coin->ref_id, coin->count, !loose));
    event_page_count = 0;
  }
  if (loose) {
    // The whole reward is laid like the first page of a pack, so it waits for an animation event
    // of its own and the flag has to be reset again.
    ready_open_effect = false;
    Trigger("open");
    if (img_package != nullptr) img_package->transform().SetParent(&transform(), true);
    co_await StartCoroutine(Layout(self, reward.get(), true, true));
  }
  backbtn_lock = false;
  reveal_running_ = false;
  CardPackHooks::Run(CardPackHooks::Get().shop_refresh_card_packs);
}

// The layout number is the item count of the page, and the slot is a place inside that layout.
// Neither is checked here, so callers have to check both first. The new item joins list_card_item,
// which touches, the fly-away and the cleanup all work on. Null comes back when there is no
// template or no copy.
UICardPack_Item* UIOpenCardPack::MakeItem(int layout, int slot) {
  if (card_pack_item_source == nullptr) return nullptr;
  const PosSet& set = pos_set[static_cast<size_t>(layout)];
  engine::Transform* parent = set.tr_pos[static_cast<size_t>(slot)];
  UICardPack_Item* item = GameObjectCache::Make(*card_pack_item_source, parent, kItemCacheType);
  if (item == nullptr) return nullptr;
  // Copies come from a pool, so place, scale and active state are set anew instead of relying on
  // what an earlier use left.
  if (auto* rect = item->gameObject()->GetComponent<engine::RectTransform>()) rect->SetAnchoredPosition({0, 0});
  item->transform().SetLocalScale({1, 1, 1});
  item->gameObject()->SetActive(true);
  item->owner = this;
  if (auto* show = parent->gameObject()->GetComponent<UICardPackSlot>()) show->Play();
  list_card_item.push_back(item);
  return item;
}

engine::Routine UIOpenCardPack::HideBurstLater(engine::Ref<engine::Component> self) {
  co_await engine::WaitForSeconds{kBurstSeconds};
  if (Screen(self) != nullptr) HideOpenEffect();
}

// Lays one page in the layout that matches its item count. A first page also sets off the burst
// and returns only after its items are turned; a later page returns after the laid pause, and
// Reveal's wait for an empty list covers the rest.
engine::Routine UIOpenCardPack::Layout(engine::Ref<engine::Component> self, const RewardDataSetForClient* page,
                                       bool first, bool /*own_cards*/) {
  SetShown(txt_touch != nullptr ? txt_touch->gameObject() : nullptr, false);
  // Read before the wait, so the burst appears where the pack stood at this moment even if it has
  // moved since.
  const Vector3f pack_at = img_package != nullptr ? img_package->transform().position() : Vector3f{};
  while (!ready_open_effect) co_await engine::NextFrame{};
  if (Screen(self) == nullptr) co_return;
  SetShown(img_package != nullptr ? img_package->gameObject() : nullptr, false);
  // Reset before new items are made, so nothing left from an earlier page is counted.
  remain_open_count = 0;
  if (first) {
    if (SoundControl* sound = SoundControl::instance()) sound->PlayUISound(Const::UISound_Cardpack_Open2, 1);
    // The pack bursts where it stood; its glows go with it.
    ShowOpenEffect(pack_at);
    SetGlows({});
    // Not awaited: the cards are laid while the burst is still showing.
    StartCoroutine(HideBurstLater(self));
  }
  if (img_package != nullptr && tr_middle_root != nullptr) {
    img_package->transform().SetParent(tr_middle_root, true);
    img_package->transform().SetSiblingIndex(kPackSiblingIndex);
  }
  const auto& cards = page->array_reward_card_item;
  const int64_t gold = page->reward_gold;
  // n covers the cards plus one item for the page's gold, and total adds the separate gold items.
  // Three cards, some gold and one gold item give n = 4 and total = 5, so pos_set[5] is used.
  const int n = static_cast<int>(cards.size()) + (gold > 0 ? 1 : 0);
  const int total = n + static_cast<int>(page->array_reward_gold_item.size());
  if (total <= 0) co_return;
  // Layouts are indexed by item count, so the array needs more than total entries, and the chosen
  // layout needs at least total places. This check is what allows MakeItem to index without one.
  if (total >= static_cast<int>(pos_set.size()) ||
      static_cast<int>(pos_set[static_cast<size_t>(total)].tr_pos.size()) < total) {
    engine::LogError("card pack page of {0} items has no layout", total);
    co_return;
  }
  SetShown(pos_set[static_cast<size_t>(total)].tr_pos_root, true);
  ShuffleSlots(total, slots_);
  // On a first page the gold is made first, on later ones at a random turn. Without gold the value
  // is -1, which matches no turn. The slots are shuffled either way, so being made first does not
  // fix where the gold lies.
  const int gold_turn = gold > 0 ? (first ? 0 : RandomIndex(n)) : -1;
  size_t next_card = 0;
  for (int i = 0; i < n; ++i) {
    UICardPack_Item* item = MakeItem(total, slots_[static_cast<size_t>(i)]);
    if (item == nullptr) continue;
    if (i == gold_turn) {
      item->Setup(nullptr, UICardPack_Item::kGold, gold, 0, 0);
      continue;
    }
    // Advances on card turns only, as the gold turn has no card. With three cards and gold at turn
    // 1, turns 0, 2 and 3 take cards 0, 1 and 2.
    const auto& info = cards[next_card++];
    // An empty entry still takes up its slot, so the number of laid items keeps matching the
    // layout.
    if (info == nullptr) {
      item->Setup(nullptr, 0, 0, 0, 0);
      continue;
    }
    auto card = std::make_shared<CardItem>(info->ref_id, 0);
    card->card_state = CardItem::kNew;
    card->count = info->actual_count;
    item->Setup(card, UICardPack_Item::kCard, info->actual_count, 0, info->gold);
  }
  for (size_t j = 0; j < page->array_reward_gold_item.size(); ++j) {
    // The separate gold items take the slots after the first n, so they never share one with a
    // card.
    UICardPack_Item* item = MakeItem(total, slots_[static_cast<size_t>(n) + j]);
    const auto& gold_item = page->array_reward_gold_item[j];
    if (item != nullptr) item->Setup(nullptr, UICardPack_Item::kGold, gold_item != nullptr ? gold_item->count : 0, 0, 0);
  }
  SetShown(txt_touch != nullptr ? txt_touch->gameObject() : nullptr, total <= kTouchHintMax);
  if (btn_screen != nullptr) btn_screen->set_interactable(true);
  co_await engine::WaitForSeconds(kLaidPause);
  if (Screen(self) == nullptr) co_return;
  if (UIScreenLock* lock = UIScreenLock::instance()) lock->Hide();
  // Later pages skip the wait for turning, since the caller goes on to wait until the items have
  // flown.
  if (!first) co_return;
  while (remain_open_count > 0) co_await engine::WaitForSeconds(kPoll);
}

// Lays a single coin item and, unlike Layout, returns only once the list is empty. The ready flag
// must therefore be set either by the animation or, with no pack, by Reveal.
engine::Routine UIOpenCardPack::EventCoinPage(engine::Ref<engine::Component> self, int32_t coin_id, int64_t count,
                                              bool last) {
  SetShown(txt_touch != nullptr ? txt_touch->gameObject() : nullptr, false);
  while (!ready_open_effect) co_await engine::NextFrame{};
  co_await engine::WaitForSeconds(kEventCoinPause);
  if (Screen(self) == nullptr) co_return;
  SetShown(img_package != nullptr ? img_package->gameObject() : nullptr, false);
  remain_open_count = 0;
  if (img_package != nullptr && tr_middle_root != nullptr) {
    img_package->transform().SetParent(tr_middle_root, true);
    img_package->transform().SetSiblingIndex(kPackSiblingIndex);
  }
  // The layout for one item, so the coin takes its only needed place, slot 0.
  if (pos_set.size() > 1 && !pos_set[1].tr_pos.empty()) {
    SetShown(pos_set[1].tr_pos_root, true);
    if (UICardPack_Item* item = MakeItem(1, 0)) item->Setup(nullptr, UICardPack_Item::kEventCoin, count, coin_id, 0);
  }
  co_await engine::WaitForSeconds(kLaidPause);
  SetShown(txt_touch != nullptr ? txt_touch->gameObject() : nullptr, true);
  if (btn_screen != nullptr) btn_screen->set_interactable(true);
  if (UIScreenLock* lock = UIScreenLock::instance()) lock->Hide();
  // Nothing after it: the touch that flies the coin closes the screen.
  if (last) event_page_count = 0;
  while (!list_card_item.empty()) co_await engine::WaitForSeconds(kPoll);
}

void UIOpenCardPack::OnAnimationProcess(int index) {
  // Event 1 ends the waits in Layout and EventCoinPage; without it neither lays anything.
  if (index == 1) ready_open_effect = true;
  if (index != 2 || txt_event_coin_count == nullptr || !UserDataManager::is_instance_created()) return;
  const auto& coins = UserDataManager::instance().event_coin_data_manager().EventCoinMap();
  const auto held = coins.find(event_coin_ref_id);
  if (held != coins.end() && held->second != nullptr) txt_event_coin_count->set_text("x" + std::to_string(held->second->count));
}

// The coin's balance before this reward; the page's animation event 2 then
// shows the balance after it.
void UIOpenCardPack::ShowEventCoinInfo(bool show, int32_t coin_ref_id, int64_t count) {
  // Hidden first, so the early returns below leave no balance of another coin on screen.
  SetShown(tr_event_coin, false);
  if (!show) return;
  event_coin_ref_id = coin_ref_id;
  if (!UserDataManager::is_instance_created()) return;
  const auto& coins = UserDataManager::instance().event_coin_data_manager().EventCoinMap();
  const auto held = coins.find(coin_ref_id);
  if (held == coins.end() || held->second == nullptr) return;
  SetShown(tr_event_coin, true);
  if (const RefEventCoin* row = RefRows::Probe<RefEventCoin>(coin_ref_id); row != nullptr && icon_event_coin != nullptr) {
    const auto sprite = IconData::GetSprite(row->icon);
    icon_event_coin->set_sprite(sprite != nullptr ? sprite->name : row->icon);
  }
  // The held count already includes this reward, so it is taken off again. Holding 120 after a
  // reward of 20 shows x100 here, and animation event 2 then shows x120.
  if (txt_event_coin_count != nullptr) txt_event_coin_count->set_text("x" + std::to_string(held->second->count - count));
  if (txt_event_coin_desc != nullptr) txt_event_coin_desc->set_text(StringManager::GetEventCoinDesc(coin_ref_id));
}

// Effects are removed and the owner cleared before an item goes back to the pool, so it keeps no
// link to this screen. Clearing the list then lets the waits in Reveal and EventCoinPage go on.
void UIOpenCardPack::RemoveAllCardItem() {
  for (UICardPack_Item* item : list_card_item) {
    item->RemoveEffect();
    item->owner = nullptr;
    GameObjectCache::Delete(engine::Ref<engine::Transform>(&item->transform()));
  }
  list_card_item.clear();
}

// ---- touches ----

void UIOpenCardPack::OnClickScreen() {
  // The cases are tried in order: fly turned items away, close when nothing is left, cut short the
  // counting, turn one item.
  const float now = engine().time().time();
  const bool items = !list_card_item.empty();
  // Before can_hide_time a touch cannot fly the items and falls through to the count-up step
  // instead.
  if (items && remain_open_count == 0 && now >= can_hide_time) {
    FlyAway();
    return;
  }
  // Between two pages the list is empty but a counter is still above zero, so a touch there
  // neither closes the screen nor does anything below.
  if (!items && pack_count == 0 && page_count == 0 && event_page_count == 0) {
    CloseAfterReveal();
    return;
  }
  if (items && remain_open_count == 0 && !getcount_end) {
    // Cut the count-ups short; the next touch flies the items.
    for (UICardPack_Item* item : list_card_item) {
      // One item that is not counting ends the attempt. getcount_end stays false, so the next
      // touch tries again.
      if (item->FlipState() != UICardPack_Item::kCounting) {
        getcount_end = false;
        return;
      }
      item->CountingEnd();
    }
    getcount_end = true;
    // Moves the limit to the present, so the first test passes on the next touch.
    can_hide_time = now;
  }
  // Stops after the first face-down item in the list, which makes one touch turn one item.
  if (remain_open_count >= 1) {
    for (UICardPack_Item* item : list_card_item) {
      if (item->FlipState() == UICardPack_Item::kFaceDown) {
        item->OnBtnClick();
        break;
      }
    }
  }
}

void UIOpenCardPack::OnBackBtnTouch() {
  // With the purchase in flight there is nothing to turn, and closing now
  // would leave the reply without its screen.
  if (request_pending_) return;
  // With one item or none left to turn, the back key acts as a touch: it turns that item, flies
  // the page or closes. With two or more it opens them all.
  if (remain_open_count < 2) {
    OnClickScreen();
  } else {
    OnBtnAll();
  }
}

void UIOpenCardPack::OnBtnAll() {
  // Kept by the root: hiding the screen does not stop it halfway.
  engine::MainControl::instance().StartCoroutine(OpenAll(engine::Ref<engine::Component>(this)));
}

// Turns the items by repeating the screen touch. The buttons are switched off first, so the
// player's own touches do not mix with the repeated ones.
engine::Routine UIOpenCardPack::OpenAll(engine::Ref<engine::Component> self) {
  for (UICardPack_Item* item : list_card_item) {
    if (item->button != nullptr) item->button->set_interactable(false);
  }
  if (btn_screen != nullptr) btn_screen->set_interactable(false);
  SetShown(txt_touch != nullptr ? txt_touch->gameObject() : nullptr, false);
  // The screen is tested before its counter is read. Stopping at 0 leaves the turned items lying;
  // one more touch from here could fly them away.
  while (Screen(self) != nullptr && remain_open_count >= 1) {
    OnClickScreen();
    while (UICardPack_Item::LockNewCard) co_await engine::WaitForSeconds(kPoll);
    // Despite its name this is a delay in seconds between two turns, so a larger value opens more
    // slowly.
    co_await engine::WaitForSeconds(all_open_speed);
  }
  UIOpenCardPack* screen = Screen(self);
  if (screen == nullptr) co_return;
  if (btn_screen != nullptr) btn_screen->set_interactable(true);
  SetShown(txt_touch != nullptr ? txt_touch->gameObject() : nullptr, list_card_item.size() < 10);
}

// ---- fly-away ----

void UIOpenCardPack::FlyAway() {
  getcount_end = false;
  CardPackHooks& hooks = CardPackHooks::Get();
  move_param.destroy_delay_time = 0.0f;
  move_param.callback_name = "OnMoveIconComplete";
  move_param.dest_tr = hooks.menu_castle_icon ? hooks.menu_castle_icon() : nullptr;
  move_param.callback_obj = hooks.menu_object ? hooks.menu_object() : nullptr;
  const int count = static_cast<int>(list_card_item.size());
  if (hooks.menu_move_icon_count) hooks.menu_move_icon_count(count);
  std::vector<UICardPack_Item*> order = list_card_item;
  // Orders the items by falling y and, at equal y, by falling x. The sort works on a copy, so
  // list_card_item keeps its own order.
  std::stable_sort(order.begin(), order.end(), [](const UICardPack_Item* a, const UICardPack_Item* b) {
    const Vector3f pa = a->transform().position();
    const Vector3f pb = b->transform().position();
    if (pa.y != pb.y) return pa.y > pb.y;
    return pa.x > pb.x;
  });
  if (move_param.dest_tr != nullptr) move_param.dest_tr->SetLocalScale({1, 1, 1});
  int32_t sorting_order = 0;
  for (int k = 0; k < count; ++k) {
    UICardPack_Item* item = order[static_cast<size_t>(k)];
    move_param.obj_base = item->gameObject()->GetComponent<engine::Image>();
    // The first in the order waits longest: with four items the delays are 0.3, 0.2, 0.1 and 0
    // seconds, so the one with the lowest y starts first.
    move_param.start_delay_time = static_cast<float>(count - 1 - k) * 0.1f;
    // Gives each flight its own curve: x between -1 and 1, y between 0.3 and 0.7.
    move_param.gravity_x = -1.0f + 2.0f * UIRandom::Value();
    move_param.gravity_y = 0.3f + 0.4f * UIRandom::Value();
    UIMoveToObj* copy = move_param.CreateMoveFader();
    // The menu was already told how many icons to expect, so an item without a copy still goes
    // through the callback path instead of being dropped.
    if (copy == nullptr) {
      move_param.CreateFailForceCallback();
      continue;
    }
    if (auto* image = copy->gameObject()->GetComponent<engine::Image>()) image->set_enabled(false);
    if (auto* copied = copy->gameObject()->GetComponent<UICardPack_Item>()) copied->DressAsCopyOf(*item);
    // Each canvas of each copy draws over the ones before it.
    for (engine::Canvas* canvas : copy->gameObject()->GetComponentsInChildren<engine::Canvas>(true)) {
      // The number runs on across copies: if the first has two canvases they get 1 and 2, and the
      // next copy starts at 3.
      canvas->set_sortingOrder(++sorting_order);
    }
    copy->StartMove();
  }
  // move_param is a member and keeps its values, so the last delay is cleared for its next use.
  move_param.start_delay_time = 0.0f;
  // One above the highest order given out, so the menu draws over the flying copies.
  if (hooks.menu_draw_above) hooks.menu_draw_above(sorting_order + 1);
  const bool more = pack_count > 0 || page_count > 0 || event_page_count > 0;
  // Every winner pack whose last page goes counts, not only the reveal's last.
  const bool count_review = page_count == 0 && CardPackHooks::Ask(hooks.winner_pack_shown) &&
                            !(tr_event_coin != nullptr && tr_event_coin->activeSelf());
  // The moves run on copies, so the items can go now. This also empties the list that Reveal is
  // waiting on.
  RemoveAllCardItem();
  if (!more) {
    CloseAfterReveal();
    if (hooks.achievement_check) hooks.achievement_check(true, 0, kTrophyTypeCardPack);
  }
  if (count_review) CheckReview();
}

// Called from a touch with nothing left and from FlyAway after the last page. The hook that turns
// the main interface back on is skipped while a winner pack is shown, and the shop's hook runs
// only if the shop is open.
void UIOpenCardPack::CloseAfterReveal() {
  CardPackHooks& hooks = CardPackHooks::Get();
  if (!CardPackHooks::Ask(hooks.winner_pack_shown)) CardPackHooks::Run(hooks.turn_on_show_ui);
  Hide();
  if (CardPackHooks::Ask(hooks.shop_shown)) CardPackHooks::Run(hooks.shop_set_dont_touch);
}

// After a winner pack's last page: the store-review prompt at the set
// number of such packs, once.
void UIOpenCardPack::CheckReview() {
  if (UserDataManager::is_instance_created() && UserDataManager::instance().IsReviewServer()) return;
  if (!LocalPref::has_instance()) return;
  const int32_t count = LocalPref::getIntPrivate(Const::PrefID_Review_OpenCardPack_Count, 0);
  // The value -1 marks that the prompt has been shown. Counting starts at 0 and only goes up, so
  // it cannot reach -1 by itself.
  if (count == -1) return;
  const int32_t wanted = static_cast<int32_t>(RefClientConfig::GetFloat("request_review_open_pack_cnt"));
  // The stored count leaves out the current pack, hence the + 1. With 3 wanted, the first two
  // packs store 1 and 2, and the third prompts and stores -1.
  if (count + 1 == wanted) {
    LocalPref::setIntPrivate(Const::PrefID_Review_OpenCardPack_Count, -1);
    CardPackHooks::Run(CardPackHooks::Get().show_review_popup);
  } else {
    LocalPref::setIntPrivate(Const::PrefID_Review_OpenCardPack_Count, count + 1);
  }
}
