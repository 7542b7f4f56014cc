/*
 * Runs one reveal item from face down to its counted amount. Setup dresses it and adds it to the
 * owner's open count; a touch goes through OnBtnClick to FlipCard, which starts the turn and takes
 * it off that count. The turn's animation events then reach OnAnimationProcess, which swaps the
 * faces at index 1 and starts the count-up at index 2. The static LockNewCard is shared by all
 * items, so one new card stops touches on the rest. Items are pooled, so Awake rebinds their parts
 * and Setup resets what an earlier use left behind.
 */
#include "ui/screens/cardpacks/UICardPack_Item.h"

#include <algorithm>

#include "engine/NameHash.h"
#include "engine/animation/Animator.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/GameObjectCache.h"
#include "engine/scene/Messages.h"
#include "engine/Engine.h"
#include "engine/time/Time.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/text/Text.h"
#include "engine/ui/widgets/OwnPart.h"
#include "engine/ui/widgets/Button.h"
#include "refdata/IconData.h"
#include "refdata/RefRows.h"
#include "refdata/actors/RefActor.h"
#include "refdata/constants/AnimationIds.h"
#include "refdata/constants/Const.h"
#include "refdata/events/RefEventCoin.h"
#include "refdata/strings/StringManager.h"
#include "ui/framework/sound/SoundControl.h"
#include "ui/framework/widgets/card/UICard.h"
#include "ui/framework/widgets/count/NumberCount.h"
#include "ui/framework/widgets/icons/Others_IconsData_Manager.h"
#include "ui/screens/cardpacks/OpenCardPackEventSlot.h"
#include "ui/screens/cardpacks/UICardPackSlot.h"
#include "ui/screens/cardpacks/CardPackHooks.h"
#include "ui/screens/cardpacks/UIOpenCardPack.h"
#include "userdata/UserDataManager.h"
#include "userdata/cards/CardItem.h"
#include "userdata/events/EventData.h"

namespace {

constexpr int32_t kLegend = 4;
constexpr int32_t kHero = 5;
// The pool type of the rarity effects behind turned items.
constexpr int kEffectCacheType = 4;
// How long a removed effect stays hidden before it goes back to its pool.
constexpr float kEffectReturnSeconds = 0.1f;

void Sound(int32_t id) {
  if (SoundControl* sound = SoundControl::instance()) sound->PlayUISound(id, 1);
}
void Voice(int32_t id) {
  if (SoundControl* sound = SoundControl::instance()) sound->PlayOutgameSound(id);
}
void SetShown(engine::GameObject* o, bool on) {
  if (o != nullptr) o->SetActive(on);
}
std::string Name(const Others_IconsData_Manager::Sprite& s) { return s != nullptr ? s->name : std::string(); }

// Plays the clip of a trigger's name when the controller has one.
void Turn(engine::Animator* animator, const char* name) {
  // The trigger is set in either case; Play follows only when a clip has exactly that name.
  if (animator == nullptr) return;
  animator->SetTrigger(engine::NameHash(name));
  for (const auto& clip : animator->clips()) {
    if (clip.name == name) {
      animator->Play(name);
      return;
    }
  }
}

bool HasCurrentEventCoin() {
  return UserDataManager::is_instance_created() &&
         UserDataManager::instance().event_coin_data_manager().GetValidUserEventCoin() != nullptr;
}

}  // namespace

void UICardPack_Item::RegisterMessages() {
  // The static local makes the registration run once, however many items wake up.
  static const bool registered = [] {
    engine::MessageRegistry::Instance().Register<UICardPack_Item, int>(kAnimationEvent,
                                                                       &UICardPack_Item::OnAnimationProcess);
    return true;
  }();
  (void)registered;
}

void UICardPack_Item::Awake() {
  RegisterMessages();
  engine::GameObject& self = *gameObject();
  // A copied item's pointers can still aim at the parts of the item it was cloned from. Pointers
  // already inside this tree are kept; others are replaced by the object of the same name here, so
  // part names must stay unique within the item.
  auto own_object = [&self](engine::GameObject* o) -> engine::GameObject* {
    if (o == nullptr || o == &self || o->IsChildOf(self)) return o;
    return engine::FindInTree(self, o->name());
  };
  for (engine::GameObject*& face : tr_face) face = own_object(face);
  pivot_max_gold = own_object(pivot_max_gold);
  card_item = engine::OwnPart(card_item, self);
  txt_get_count = engine::OwnPart(txt_get_count, self);
  txt_desc = engine::OwnPart(txt_desc, self);
  txt_max_gold = engine::OwnPart(txt_max_gold, self);
  txt_level = engine::OwnPart(txt_level, self);
  txt_card_count = engine::OwnPart(txt_card_count, self);
  gauge_max_card = engine::OwnPart(gauge_max_card, self);
  button = engine::OwnPart(button, self);
  animator = engine::OwnPart(animator, self);
  if (button != nullptr) {
    // Cleared first so that a touch calls this item's handler once and no listener set earlier.
    button->RemoveAllListeners();
    button->AddListener([this] { OnBtnClick(); });
  }
}

// A disabled item must give its effect back, or the pooled copy would stay attached to it.
void UICardPack_Item::OnDisable() { RemoveEffect(); }

// A card past what its last level can use: "Lv.Max" and the player's own
// copies against no further cost.
void UICardPack_Item::ShowExchangeBadge() {
  if (txt_level != nullptr) txt_level->set_text("Lv.Max");
  // A card already at its maximum level has no copies left to count: a dash and a full gauge.
  if (_card != nullptr && _card->is_max_level()) {
    if (txt_card_count != nullptr) txt_card_count->set_text("-");
    if (gauge_max_card != nullptr) gauge_max_card->set_fillAmount(1.0f);
    return;
  }
  const auto own = _card != nullptr && UserDataManager::is_instance_created() ? UserDataManager::instance().FindCard(_card->ref_id)
                                                                              : nullptr;
  if (own == nullptr) return;  // the texts stay as they were
  if (txt_card_count != nullptr) txt_card_count->set_text(std::to_string(own->count) + "/\u221e");
  if (gauge_max_card != nullptr) {
    const int32_t cost = own->upgrade_card_cost();
    // 5 copies against a cost of 20 fill a quarter; 30 against 20 is clamped to full, and a cost
    // of zero counts as full without dividing.
    const float fill = cost > 0 ? static_cast<float>(own->count) / static_cast<float>(cost) : 1.0f;
    gauge_max_card->set_fillAmount(std::clamp(fill, 0.0f, 1.0f));
  }
}

// Gives 0 when there is no card or no row for it, so callers must treat 0 as no rarity before
// using it as an index.
int32_t UICardPack_Item::Rarity() const {
  if (_card == nullptr) return 0;
  const RefActor* row = RefRows::Probe<RefActor>(_card->ref_id);
  return row != nullptr ? row->rarity : 0;
}

float UICardPack_Item::CountSeconds(int64_t amount) {
  // A tenth of a second per unit up to ten, then a flat second: 7 takes 0.7 s, 250 takes 1 s.
  return amount <= 10 ? static_cast<float>(amount) * 0.1f : 1.0f;
}

void UICardPack_Item::Setup(std::shared_ptr<CardItem> card, uint8_t card_type, int64_t count, int32_t event_coin_id,
                            int32_t exchange_gold) {
  SetShown(tr_face[0], true);
  SetShown(tr_face[1], false);
  SetShown(pivot_max_gold, false);
  // The card and the exchange fields must be set before ShowExchangeBadge, which reads _card.
  _card = std::move(card);
  _is_exchange_gold = exchange_gold >= 1;
  _exchange_gold = _is_exchange_gold ? exchange_gold : 0;
  if (_is_exchange_gold) ShowExchangeBadge();
  _new_card = false;
  transform().SetRotationZ(0.0f);
  if (button != nullptr) button->set_interactable(true);
  // Paired with the decrement in FlipCard: each Setup adds one item still to be opened, so setting
  // up an item again before it is turned counts it twice.
  if (owner != nullptr) ++owner->remain_open_count;
  _target_card_count = count;
  _card_type = card_type;
  // Cleared here and set again only in the event-coin branch, so a reused item keeps no old coin
  // id.
  _event_coin_id = 0;
  SetShown(txt_get_count != nullptr ? txt_get_count->gameObject() : nullptr, false);
  const Others_IconsData_Manager* icons = Others_IconsData_Manager::instance();
  float hint = kTouchHintCards;
  // A card type without a card matches neither branch, and the face keeps what it had.
  if (card_type == kCard && _card != nullptr) {
    _string_format = "x{0}";
    if (card_item != nullptr) {
      card_item->ClearCardItem();
      if (const RefActor* row = RefRows::Probe<RefActor>(_card->ref_id)) card_item->Setup(*row, false);
      SetShown(card_item->txt_level != nullptr ? card_item->txt_level->gameObject() : nullptr, false);
      // A pooled item may have shown gold or a coin, which hide it.
      SetShown(card_item->icon_attack_type != nullptr ? card_item->icon_attack_type->gameObject() : nullptr, true);
    }
    if (txt_desc != nullptr) {
      const auto& tier_rarity = CardPackHooks::Get().tier_rarity_text;
      txt_desc->set_text(tier_rarity ? tier_rarity(*_card) : StringManager::GetRarity(Rarity()));
      // RarityColors starts at rarity 1, so rarity 4 reads entry 3; rarity 0 or one past the table
      // leaves the colour alone.
      if (const int32_t rarity = Rarity(); rarity >= 1 && rarity <= static_cast<int32_t>(Const::RarityColors.size())) {
        txt_desc->set_color(Const::RarityColors[static_cast<size_t>(rarity - 1)]);
      }
      SetShown(txt_desc->gameObject(), true);
    }
  } else if (card_type == kGold || card_type == kEventCoin) {
    _string_format = card_type == kGold ? "+{0}" : "x{0}";
    if (card_item != nullptr) {
      card_item->ClearCardItem();
      if (card_item->rarity_frame != nullptr && icons != nullptr) card_item->rarity_frame->set_sprite(Name(icons->GetCardFrame(0)));
      if (card_item->rarity_ribbon != nullptr && icons != nullptr) card_item->rarity_ribbon->set_sprite(Name(icons->GetCardRibbon(0)));
      if (card_type == kGold) {
        if (card_item->icon != nullptr) card_item->icon->set_sprite("icon_card_gold");
        if (card_item->txt_name != nullptr) card_item->txt_name->set_text(StringManager::FindUIString("SHOP_CASHSHOP_TAB_GOLD"));
      } else if (HasCurrentEventCoin()) {
        // Out of an event the coin has no face; the item still turns.
        if (card_item->txt_name != nullptr) card_item->txt_name->set_text(StringManager::GetEventCoinName(event_coin_id));
        const RefEventCoin* coin = RefRows::Probe<RefEventCoin>(event_coin_id);
        if (coin != nullptr && card_item->icon != nullptr) {
          const auto sprite = IconData::GetSprite(coin->card_icon);
          card_item->icon->set_sprite(sprite != nullptr ? sprite->name : coin->card_icon);
        }
        // The shortcut is filled only once a coin item is laid out while an event is running.
        if (owner != nullptr && owner->event_shop_shortcuts_btn != nullptr) owner->event_shop_shortcuts_btn->SetUp();
      }
      SetShown(card_item->txt_level != nullptr ? card_item->txt_level->gameObject() : nullptr, false);
      SetShown(card_item->icon_attack_type != nullptr ? card_item->icon_attack_type->gameObject() : nullptr, false);
    }
    SetShown(txt_desc != nullptr ? txt_desc->gameObject() : nullptr, false);
    if (card_type == kEventCoin) {
      _event_coin_id = event_coin_id;
      hint = kTouchHintEventCoin;
    }
  }
  // The hint text is shared by the whole page, so the item set up last decides its height.
  if (owner != nullptr && owner->txt_touch != nullptr) {
    engine::Transform& touch = owner->txt_touch->transform();
    Vector3f at = touch.localPosition();
    at.y = hint;
    touch.SetLocalPosition(at);
  }
  _flip_state = kFaceDown;
  if (animator != nullptr) animator->Rebind();
}

void UICardPack_Item::OnBtnClick() {
  // Checked before the item's own state: while a new card is pending or on show, a touch neither
  // turns an item nor snaps its slot.
  if (LockNewCard || CardPackHooks::Ask(CardPackHooks::Get().new_card_shown)) return;
  if (_flip_state != kFaceDown) return;
  // A slot still sliding in only snaps into place.
  engine::Transform* slot = transform().parent();
  if (auto* show = slot != nullptr ? slot->gameObject()->GetComponent<UICardPackSlot>() : nullptr;
      show != nullptr && show->DistanceToEnd() > 1.0f) {
    show->SnapToEnd();
    return;
  }
  if (button != nullptr) button->set_interactable(false);
  FlipCard();
}

// Does not check the flip state itself, so a caller must make sure the item is face down; a second
// call would lower the owner's open count twice.
void UICardPack_Item::FlipCard() {
  const int32_t rarity = Rarity();
  // Only a legend card gets its own turn; gold and coins have no card rarity to go by.
  Turn(animator, _card_type == kCard && rarity == kLegend ? "rotate_legendry" : "rotate");
  if (_card_type == kEventCoin) {
    Sound(Const::UISound_Effect_FlipCard);
    Sound(Const::UISound_Effect_SnowGet);
    if (owner != nullptr) owner->ShowEventCoinInfo(true, _event_coin_id, _target_card_count);
  } else if (_card_type == kGold) {
    Sound(Const::UISound_Effect_FlipCard);
    Sound(Const::UISound_Default_GoldGet);
  } else if (rarity == kLegend) {
    Sound(Const::UISound_Effect_FlipCard_Legendry);
    Voice(Const::OutGameSnd_system_host_legendary);
  } else {
    Sound(Const::UISound_Effect_FlipCard);
    if (rarity == kHero) Voice(Const::OutGameSnd_system_host_hero);
  }
  if (_card_type == kCard && _card != nullptr && owner != nullptr && owner->IsNewCard(*_card)) {
    _new_card = true;
    // Locked as the turn starts, not when the new-card screen opens, so that no other item can be
    // turned in between.
    LockNewCard = true;
  }
  _flip_state = kTurning;
  if (owner != nullptr) {
    --owner->remain_open_count;
    owner->can_hide_time = engine().time().time() + 1.0f;
  }
}

void UICardPack_Item::OnAnimationProcess(int index) {
  if (index == 1) {
    SetShown(tr_face[0], false);
    SetShown(tr_face[1], true);
    // Any earlier effect goes back first, because AddEffect overwrites the only reference to it.
    RemoveEffect();
    AddEffect();
    if (_is_exchange_gold) {
      SetShown(pivot_max_gold, true);
      if (txt_max_gold != nullptr) {
        if (auto* count = txt_max_gold->gameObject()->GetComponent<NumberCount>()) {
          count->StartCount(0, static_cast<int64_t>(_exchange_gold), "+{0}", "N0", {});
        } else {
          txt_max_gold->set_text("+" + std::to_string(_exchange_gold));
        }
      }
    }
    return;
  }
  if (index != 2) return;
  SetCardCount();
  if (_new_card && _card != nullptr && owner != nullptr) {
    // Confirmed before the new-card screen is asked for, and also when no hook is there to show
    // it.
    owner->ConfirmNewCard(_card->ref_id);
    const auto& show = CardPackHooks::Get().show_new_card;
    if (show) {
      show(_card);
    } else {
      LockNewCard = false;  // nothing will clear it
    }
  }
}

void UICardPack_Item::SetCardCount() {
  _flip_state = kCounting;
  if (txt_get_count == nullptr) return;
  SetShown(txt_get_count->gameObject(), true);
  auto* count = txt_get_count->gameObject()->GetComponent<NumberCount>();
  // With no counter, or nothing to count, the final text is written straight away.
  if (count == nullptr || _target_card_count <= 0) {
    CountingEnd();
    return;
  }
  // The duration has to be set before StartCount; the count runs from 1, so an amount of 1 has no
  // distance to cover.
  count->duration = CountSeconds(_target_card_count);
  count->StartCount(static_cast<int64_t>(1), _target_card_count, _string_format, "N0", {});
}

void UICardPack_Item::CountingEnd() {
  if (txt_get_count == nullptr) return;
  // The counter is stopped before the final text is written, so that it does not write over it.
  if (auto* count = txt_get_count->gameObject()->GetComponent<NumberCount>()) count->OnDisable();
  std::string text = _string_format;
  const size_t at = text.find("{0}");
  // Three is the length of the placeholder: "x{0}" with 12 becomes "x12".
  if (at != std::string::npos) text.replace(at, 3, std::to_string(_target_card_count));
  txt_get_count->set_text(text);
}

void UICardPack_Item::RemoveEffect() {
  if (engine::Transform* effect = tr_effect_.get()) {
    // Hidden at once but returned to the pool a little later; dropping the reference below makes a
    // second call do nothing.
    effect->gameObject()->SetActive(false);
    GameObjectCache::DeleteDelayed(engine::Ref<engine::Transform>(effect), kEffectReturnSeconds);
  }
  tr_effect_ = nullptr;
}

// A flying copy is a pooled clone of this item made once: dressed anew from
// the item each flight, or it would show the page it was first made on.
void UICardPack_Item::DressAsCopyOf(const UICardPack_Item& item) {
  // Without an owner the copy stays out of the open count, and AddEffect returns early for it.
  owner = nullptr;
  if (button != nullptr) button->set_interactable(false);
  // The clone holds a copy of the item's effect and a reference to the
  // item's own: the copy drops its copy and forgets the other.
  tr_effect_ = nullptr;
  if (const engine::Transform* effect = item.effect()) {
    // The clone keeps the child order, so its copy of the effect sits at the same index. The name
    // is compared as well, because a clone made before the effect existed has another child there.
    const int at = effect->GetSiblingIndex();
    engine::Transform* cloned = at < transform().childCount() ? transform().GetChild(at) : nullptr;
    if (cloned != nullptr && cloned->gameObject()->name() == effect->gameObject()->name()) {
      GameObjectCache::Delete(engine::Ref<engine::Transform>(cloned));
    }
  }
  for (size_t i = 0; i < tr_face.size(); ++i) {
    if (tr_face[i] != nullptr && item.tr_face[i] != nullptr) tr_face[i]->SetActive(item.tr_face[i]->activeSelf());
  }
  if (card_item != nullptr && item.card_item != nullptr) DressFace(*card_item, *item.card_item, item.CardType() == kGold);
  // Zero when the item carries no exchange gold; the badge is then hidden and its old texts no
  // longer matter.
  const int gold = item.GetExchangeGold();
  SetShown(pivot_max_gold, gold > 0);
  if (gold > 0) {
    if (txt_max_gold != nullptr) txt_max_gold->set_text("+" + std::to_string(gold));
    if (txt_level != nullptr && item.txt_level != nullptr) txt_level->set_text(item.txt_level->text());
    if (txt_card_count != nullptr && item.txt_card_count != nullptr) txt_card_count->set_text(item.txt_card_count->text());
    if (gauge_max_card != nullptr && item.gauge_max_card != nullptr) gauge_max_card->set_fillAmount(item.gauge_max_card->fillAmount());
  }
  // The description and the amount are left blank on a flying copy.
  if (txt_desc != nullptr) txt_desc->set_text(std::string());
  if (txt_get_count != nullptr) {
    if (auto* count = txt_get_count->gameObject()->GetComponent<NumberCount>()) count->OnDisable();
    txt_get_count->set_text(std::string());
  }
}

void UICardPack_Item::DressFace(UICard& face, const UICard& from, bool gold) {
  if (face.icon != nullptr && from.icon != nullptr) {
    face.icon->set_sprite(from.icon->sprite());
    face.icon->set_color(engine::Color{1, 1, 1, 1});
  }
  if (face.rarity_frame != nullptr && from.rarity_frame != nullptr) face.rarity_frame->set_sprite(from.rarity_frame->sprite());
  if (face.rarity_ribbon != nullptr && from.rarity_ribbon != nullptr) face.rarity_ribbon->set_sprite(from.rarity_ribbon->sprite());
  if (face.txt_name != nullptr && from.txt_name != nullptr) face.txt_name->set_text(from.txt_name->text());
  if (face.icon_attack_type != nullptr) {
    // Gold has no attack type, and for other items the icon follows the source's own visibility;
    // its sprite is copied only when it will be seen.
    const bool shown = !gold && from.icon_attack_type != nullptr && from.icon_attack_type->gameObject()->activeSelf();
    if (shown) face.icon_attack_type->set_sprite(from.icon_attack_type->sprite());
    face.icon_attack_type->gameObject()->SetActive(shown);
  }
}

// Behind the face: the event coin's effect, gold's, or the card's rarity's.
void UICardPack_Item::AddEffect() {
  if (owner == nullptr) return;
  // Coins use entry 6, gold entry 1 and cards their rarity, so a hero takes entry 5 and a card
  // without a row entry 0. An index past the owner's list means no effect.
  const size_t index = _card_type == kEventCoin ? 6 : _card_type == kGold ? 1 : static_cast<size_t>(std::max(Rarity(), 0));
  engine::GameObject* source = index < owner->eff_rarity.size() ? owner->eff_rarity[index] : nullptr;
  if (source == nullptr) return;
  engine::Transform* copy = GameObjectCache::Make(source->transform(), kEffectCacheType);
  if (copy == nullptr) return;
  copy->SetParent(&transform(), false);
  copy->SetLocalPosition({0, 0, 0});
  // The first sibling is drawn before the others, which puts the effect behind the faces.
  copy->SetAsFirstSibling();
  copy->gameObject()->SetActive(true);
  tr_effect_ = copy;
}
