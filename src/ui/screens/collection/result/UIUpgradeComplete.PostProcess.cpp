// The result popup's routine after a level-up opens: the rows set up, the
// copies gauge draining with card copies flying off it, then the upgraded
// card; and for the castle mode the snapshot for the next level-up.
#include <algorithm>

#include "engine/Engine.h"
#include "engine/rendering/ParticleSystem.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/GameObjectCache.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/text/Text.h"
#include "engine/ui/widgets/Button.h"
#include "ui/screens/collection/deck/UIDeck.h"
#include "ui/screens/collection/deck/UIDeck_SlotRow_Item.h"
#include "ui/screens/collection/result/UIUpgradeComplete.h"
#include "userdata/UserDataManager.h"
#include "userdata/cards/CardItem.h"

namespace {

// In card mode the waits and the drain add up to at least 0.2 + 0.5 + 0.5 + 2.0 = 3.2 seconds
// before the OK button is enabled.
constexpr float kFirstWait = 0.2f;
constexpr float kDrainSeconds = 0.5f;
constexpr float kAfterDrain = 0.5f;
constexpr float kUpgradedShownSeconds = 2.0f;
constexpr float kFlyingCardLife = 0.5f;
// Below this many copies one flies per copy counted down, else one per
// tenth of the gauge.
constexpr int32_t kCopyPerCountBelow = 11;
constexpr int kFlyingCardCacheType = 0;

// PostProcess asks again after each wait, because the popup may have gone in the meantime; the
// result is then null and the routine ends.
UIUpgradeComplete* Popup(const engine::Ref<engine::Component>& self) { return dynamic_cast<UIUpgradeComplete*>(self.get()); }

void CopyImage(engine::Image* to, const engine::Image* from) {
  if (to == nullptr || from == nullptr) return;
  to->set_sprite(from->sprite());
  to->set_color(from->color());
}

void Particles(engine::GameObject* effect, bool play) {
  if (effect == nullptr) return;
  for (engine::ParticleSystem* particles : effect->GetComponentsInChildren<engine::ParticleSystem>(true)) {
    if (play) {
      particles->Play();
    } else {
      particles->Stop();
    }
  }
}

// Only hides the copy. It stays in ui_eff_card_list until ReturnFlyingCards hands it back to the
// cache.
engine::Routine Deactivate(engine::Ref<engine::Component> card, float delay) {
  co_await engine::WaitForSeconds(delay);
  if (card.get() != nullptr) card->gameObject()->SetActive(false);
}

}  // namespace

// f is the filled share of the gauge, so the effect sits at the edge of the fill: with a width of
// 200, 0.25 puts it at x 50.
void UIUpgradeComplete::MoveGaugeEffect(float f) {
  if (eff_gauge == nullptr || gauge_exp == nullptr) return;
  auto* gauge = gauge_exp->gameObject()->GetComponent<engine::RectTransform>();
  auto* effect = eff_gauge->GetComponent<engine::RectTransform>();
  if (gauge == nullptr || effect == nullptr) return;
  effect->SetAnchoredPosition({gauge->size().x * f, 0});
}

// The copy takes its look from ui_item_card as it stands at this moment and is placed under the
// same parent.
void UIUpgradeComplete::MakeFlyingCard() {
  if (ui_eff_card_source == nullptr || ui_item_card == nullptr) return;
  engine::Transform* parent = ui_item_card->transform().parent();
  UIDeck_SlotRow_Item* copy = GameObjectCache::Make(*ui_eff_card_source, parent, kFlyingCardCacheType);
  if (copy == nullptr) return;
  CopyImage(copy->rarity_base, ui_item_card->rarity_base);
  CopyImage(copy->icon, ui_item_card->icon);
  CopyImage(copy->rarity_ribbon, ui_item_card->rarity_ribbon);
  CopyImage(copy->unit_type, ui_item_card->unit_type);
  if (copy->txt_name != nullptr && ui_item_card->txt_name != nullptr) copy->txt_name->set_text(ui_item_card->txt_name->text());
  // The source widget is kept hidden, so the copy is switched on explicitly.
  copy->gameObject()->SetActive(true);
  copy->transform().SetAsFirstSibling();  // behind the card
  ui_eff_card_list.push_back(copy);
  StartCoroutine(Deactivate(engine::Ref<engine::Component>(copy), kFlyingCardLife));
}

// Used before a new run and on closing. Clearing the list afterwards keeps a copy from being
// handed back twice.
void UIUpgradeComplete::ReturnFlyingCards() {
  for (UIDeck_SlotRow_Item* copy : ui_eff_card_list) {
    GameObjectCache::Delete(engine::Ref<engine::Transform>(&copy->transform()));
  }
  ui_eff_card_list.clear();
}

void UIUpgradeComplete::ShowMode(Mode mode) {
  if (mode_card != nullptr) mode_card->SetActive(mode == Mode::Card);
  if (mode_castle != nullptr) mode_castle->SetActive(mode == Mode::Castle);
  if (mode_new_card != nullptr) mode_new_card->SetActive(mode == Mode::NewCard);
}

// Started for a card and for a castle level-up, not for a new card. _card_item tells the two
// apart: it is null for the castle.
engine::Routine UIUpgradeComplete::PostProcess(engine::Ref<engine::Component> self) {
  UIUpgradeComplete* popup = Popup(self);
  if (popup == nullptr) co_return;
  popup->ReturnFlyingCards();
  co_await engine::WaitForSeconds(kFirstWait);
  if ((popup = Popup(self)) == nullptr) co_return;
  // Show_CastleUpgrade has already filled the rows from the old snapshot, so replacing it here
  // does not change what they show.
  if (popup->_card_item == nullptr) {
    // Castle mode: a further level reached meanwhile gets its own snapshot.
    if (popup->_revision != UserDataManager::instance().castle_level()) popup->PrepareUpgradeInfo();
  } else {
    popup->SetupCardRows();
    // The gauge drains as the copies are spent: the count holds for the
    // first half and falls to what is left in the second.
    Particles(popup->eff_gauge, true);
    // These are the figures Show_CardUpgrade took on opening; the card itself is read again after
    // the drain.
    const int32_t count = popup->_pre_card_count;
    const int32_t cost = popup->_pre_upgrade_cost;
    float elapsed = 0;
    bool first = true;
    int32_t last_copy = 0;
    while (elapsed < kDrainSeconds) {
      co_await engine::NextFrame();
      if ((popup = Popup(self)) == nullptr) co_return;
      elapsed += popup->engine().time().deltaTime();
      // The last pass has elapsed at or past the drain time, so the clamp ends it on exactly 0: an
      // empty gauge and the count at what is left.
      const float f = std::clamp(1.0f - elapsed / kDrainSeconds, 0.0f, 1.0f);
      if (popup->gauge_exp != nullptr) popup->gauge_exp->set_fillAmount(f);
      const float t = std::clamp(2.0f * f, 0.0f, 1.0f);
      const auto low = static_cast<float>(count - cost);
      // With count 30 and cost 20, low is 10: f 0.75 gives t 1 and shows 30, f 0.25 gives t 0.5
      // and shows 20, f 0 shows 10.
      const auto n = static_cast<int32_t>(low + (static_cast<float>(count) - low) * t);
      popup->ShowCount(n, cost);
      popup->MoveGaugeEffect(f);
      // A cost of 5 follows the shown count, a cost of 20 follows the tenths of f, such as 7 for
      // 0.75. A frame that skips several marks still sends one card, and the first pass sends one
      // whatever its mark.
      const int32_t mark = cost < kCopyPerCountBelow ? n : static_cast<int32_t>(f * 10.0f);
      if (first || mark != last_copy) {
        popup->MakeFlyingCard();
        last_copy = mark;
        first = false;
      }
    }
    co_await engine::WaitForSeconds(kAfterDrain);
    // OnClose empties _card_item, which ends the routine here even though the popup object still
    // exists.
    if ((popup = Popup(self)) == nullptr || popup->_card_item == nullptr) co_return;
    // Releases the lock Show_CardUpgrade took, before ShowCardAsIs sets the widget up again below.
    if (popup->ui_item_card != nullptr) popup->ui_item_card->SetLockUpdate(false);
    Particles(popup->eff_gauge, false);
    co_await engine::EndOfFrame();
    if ((popup = Popup(self)) == nullptr || popup->_card_item == nullptr) co_return;
    if (popup->eff_card_upgrade != nullptr) popup->eff_card_upgrade->SetActive(true);
    const std::shared_ptr<CardItem> card = popup->_card_item;
    popup->ShowCardAsIs(popup->ui_item_card, card);
    if (popup->txt_level != nullptr) popup->txt_level->set_text(card->str_growth_level());
    // A cost of 0 means there is no further level to pay for.
    const int32_t next_cost = card->upgrade_card_cost();
    if (next_cost == 0) {
      if (popup->txt_card_exp != nullptr) popup->txt_card_exp->set_text("max level");
    } else {
      popup->ShowCount(card->count, next_cost);
    }
    if (popup->gauge_exp != nullptr) {
      // 10 copies towards 40 fill a quarter and 50 fill it whole; without a cost the gauge is full
      // and nothing is divided by zero.
      popup->gauge_exp->set_fillAmount(
          next_cost > 0 ? std::min(1.0f, static_cast<float>(card->count) / static_cast<float>(next_cost)) : 1.0f);
    }
    co_await engine::WaitForSeconds(kUpgradedShownSeconds);
    if ((popup = Popup(self)) == nullptr) co_return;
  }
  if (popup->btn_ok != nullptr) popup->btn_ok->set_interactable(true);
  if (UIDeck* deck = UIDeck::instance()) deck->RefreshDeckNoties();
}
