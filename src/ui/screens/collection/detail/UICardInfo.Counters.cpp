// The counter page: the cards this card is strong against and weak against,
// each slot opening its card.
#include "engine/ui/graphics/Image.h"
#include "engine/ui/widgets/Button.h"
#include "refdata/IconData.h"
#include "refdata/RefDataManager.h"
#include "refdata/actors/RefActor.h"
#include "refdata/actors/RefActorCounter.h"
#include "ui/screens/collection/deck/UIDeck.h"
#include "ui/screens/collection/detail/UICardInfo.h"
#include "userdata/UserDataManager.h"
#include "userdata/cards/CardItem.h"

namespace {
// Leagues up to and including 98 pass freely; from 99 on, FillCounters also asks
// UIDeck::Actor_Early_Access.
constexpr int32_t kEarlyAccessLeague = 98;
}  // namespace

// The old listeners go first, as a slot is set up again for every card shown and one tap would
// otherwise run several handlers. The new one captures the slot's address, so the slot must not be
// moved or copied elsewhere while its button lives.
void UICardInfo::AffinitiesActor_info::Setup(std::shared_ptr<CardItem> item, const std::string& sprite) {
  actor_carditem = std::move(item);
  if (btn_info != nullptr) {
    btn_info->RemoveAllListeners();
    btn_info->AddListener([this] { OnEffectiveInfo(); });
  }
  if (icon_affinities_actor == nullptr) return;
  icon_affinities_actor->set_sprite(sprite);
  // An empty sprite name hides the icon, and FillCounters reads that state to decide whether the
  // slot counts as used.
  icon_affinities_actor->gameObject()->SetActive(!sprite.empty());
}

void UICardInfo::AffinitiesActor_info::OnEffectiveInfo() {
  if (UICardInfo* screen = UICardInfo::instance(); screen != nullptr && actor_carditem != nullptr) {
    screen->Show(actor_carditem, ShowType::Common);
  }
}

// An owned card is returned as the shared object itself, so changes made through the detail screen
// reach the player's data. For any other id a new card is made, marked as seen, and not added to
// the user data here.
std::shared_ptr<CardItem> UICardInfo::ObtainAffinitiesCard(int32_t id) {
  if (UserDataManager::is_instance_created()) {
    if (std::shared_ptr<CardItem> owned = UserDataManager::instance().FindCard(id)) return owned;
  }
  auto card = std::make_shared<CardItem>(id, 1);
  card->card_state = CardItem::kSeen;
  return card;
}

// Packs the usable ids into the slots from the front and returns how many are shown. With ids 101,
// 0, 205, 0, 0, where both cards are available and have sprites, slots 0 and 1 are filled and the
// result is 2.
int UICardInfo::FillCounters(std::array<AffinitiesActor_info, kCounterSlots>& slots, const std::array<int32_t, 5>& ids) {
  size_t fill = 0;
  for (int32_t id : ids) {
    // The table is asked whether the row exists before it is fetched, because the row is used
    // below without a null check.
    if (id == 0 || fill >= slots.size() || !RefDataManager::ContainsRefData<RefActor>(id)) continue;
    const RefActor* row = RefDataManager::GetRefData<RefActor>(id);
    if (row->unlock_league_ref_id > kEarlyAccessLeague && !UIDeck::Actor_Early_Access(id)) continue;
    const std::shared_ptr<const IconSprite> sprite = IconData::GetSprite(row->icon);
    AffinitiesActor_info& slot = slots[fill];
    slot.Setup(ObtainAffinitiesCard(id), sprite != nullptr ? sprite->name : std::string());
    // Without a visible icon the index stays put, so the next id overwrites this slot instead of
    // leaving a gap in the row.
    if (slot.icon_affinities_actor != nullptr && slot.icon_affinities_actor->gameObject()->activeSelf()) ++fill;
  }
  return static_cast<int>(fill);
}

bool UICardInfo::RefreshAndCheck_EffectiveActors() {
  // All icons are hidden first, because FillCounters touches only the slots it fills; those of the
  // previous card would otherwise remain, also when this card has no counter row.
  for (auto* slots : {&effectiveactors_info, &uneffectiveactors_info}) {
    for (AffinitiesActor_info& slot : *slots) {
      if (slot.icon_affinities_actor != nullptr) slot.icon_affinities_actor->gameObject()->SetActive(false);
    }
  }
  if (cur_selected_item_ == nullptr || !RefDataManager::ContainsRefData<RefActorCounter>(cur_selected_item_->ref_id)) {
    return false;
  }
  const RefActorCounter* counter = RefDataManager::GetRefData<RefActorCounter>(cur_selected_item_->ref_id);
  const int strong = FillCounters(effectiveactors_info,
                                  {counter->effective_actor_ref_id1, counter->effective_actor_ref_id2,
                                   counter->effective_actor_ref_id3, counter->effective_actor_ref_id4,
                                   counter->effective_actor_ref_id5});
  const int weak = FillCounters(uneffectiveactors_info,
                                {counter->ineffective_actor_ref_id1, counter->ineffective_actor_ref_id2,
                                 counter->ineffective_actor_ref_id3, counter->ineffective_actor_ref_id4,
                                 counter->ineffective_actor_ref_id5});
  // False when neither list shows a card, whether the row is missing or none of its ids could be
  // used.
  return strong + weak > 0;
}
