/*
 * Fills and folds the description panel of a touched card. Awake settles the links to the panel's
 * parts; Setup then binds the buttons, writes the texts and hands over to RefreshLockState or
 * RefreshOpenState by the card's state. Since one panel can be set up again for another card,
 * those two undo each other's changes to the shared parts. The open state ends in
 * PlaceUpgradeGlow, which depends on the level-up mark Setup has just shown or hidden. The glow's
 * source and the short-cost colour come from UIDeck.
 */
#include "ui/screens/collection/deck/UIDeck_Desc.h"

#include "engine/animation/Animator.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/GameObjectCache.h"
#include "engine/scene/Transform.h"
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/text/Text.h"
#include "engine/ui/widgets/Button.h"
#include "foundation/util/NumberFormat.h"
#include "refdata/RefDataManager.h"
#include "refdata/actors/RefActor.h"
#include "refdata/constants/Const.h"
#include "refdata/league/RefLeague.h"
#include "refdata/strings/StringManager.h"
#include "ui/framework/popup/PartLink.h"
#include "ui/framework/widgets/icons/Others_IconsData_Manager.h"
#include "ui/framework/widgets/panels/UIArcodianEffect.h"
#include "ui/screens/collection/CollectionLook.h"
#include "ui/screens/collection/deck/UIDeck.h"
#include "ui/screens/collection/deck/UIDeck_SlotRow.h"
#include "ui/screens/collection/deck/UIDeck_SlotRow_Item.h"
#include "userdata/UserDataManager.h"
#include "userdata/cards/CardItem.h"

namespace {

constexpr int32_t kTypeRandom = 100;

void Shown(engine::Component* part, bool shown) {
  if (part != nullptr) part->gameObject()->SetActive(shown);
}

void Shown(engine::GameObject* o, bool shown) {
  if (o != nullptr) o->SetActive(shown);
}

void SetText(engine::Text* t, const std::string& text) {
  if (t != nullptr) t->set_text(text);
}

// Without player data the gold is 0, so only a level-up that costs nothing seems affordable.
int64_t Gold() {
  return UserDataManager::is_instance_created() && UserDataManager::instance().game_data() != nullptr
             ? UserDataManager::instance().game_data()->gold
             : 0;
}

// Without league data this is 0, so a locked card whose unlock league is above 0 shows the league
// as its reason.
int32_t BestLeague() {
  if (!UserDataManager::is_instance_created() || UserDataManager::instance().league() == nullptr) return 0;
  return UserDataManager::instance().league()->total_season_max_league_ref_id;
}

// A card without an actor row is not random and takes the ordinary paths.
bool IsRandom(const CardItem& card) {
  const RefActor* row = card.ref_data();
  return row != nullptr && row->type == kTypeRandom;
}

// The old listeners go first; otherwise a touch would also run the handler of the card shown
// before. An empty handler leaves the button with none.
void Rebind(engine::Button* button, std::function<void()> handler) {
  if (button == nullptr) return;
  button->RemoveAllListeners();
  if (handler) button->AddListener(std::move(handler));
}

// Changes only y, so the part keeps its place across the row and its depth.
void MoveToHeight(engine::Component* part, float y) {
  if (part == nullptr) return;
  const Vector3f at = part->transform().localPosition();
  part->transform().SetLocalPosition({at.x, y, at.z});
}

// The colour of a cost the gold does not cover: the one the collection's
// row template gives its slots.
engine::Color ShortCostColour() {
  const UIDeck* deck = UIDeck::instance();
  if (deck != nullptr && deck->row_item_source != nullptr && deck->row_item_source->slot_source != nullptr) {
    return deck->row_item_source->slot_source->clr_over_castle_level;
  }
  // With no deck or no template to ask, a freshly made slot item supplies its default colour.
  return UIDeck_SlotRow_Item{}.clr_over_castle_level;
}

// The gauge's group: the parent of the gauge.
engine::GameObject* GaugeGroup(engine::Image* gauge) {
  return gauge != nullptr ? gauge->gameObject()->parent() : nullptr;
}

}  // namespace

// Runs each link through PartLink with this panel's object and stores the answer. The loops go
// over addresses of the members, because looping over the pointers themselves would change only
// copies.
void UIDeck_Desc::Awake() {
  engine::GameObject& self = *gameObject();
  for (engine::Button** b : {&btn_info, &btn_upgrade, &btn_craft}) *b = PartLink::Own(*b, self);
  for (engine::Text** t : {&txt_level, &txt_unit_type, &txt_tier_n_rarity, &txt_card_count, &txt_upgrade_cost,
                           &txt_lockedReason}) {
    *t = PartLink::Own(*t, self);
  }
  for (engine::Image** i : {&unit_type, &exp_gauge, &icon_gold}) *i = PartLink::Own(*i, self);
  for (engine::GameObject** o : {&notOpendCardBoard, &effect_upgrade_noti, &effect_upgradable}) {
    *o = PartLink::OwnObject(*o, self);
  }
  // May be null; Show and Hide then work by switching the object on and off.
  fold_ = self.GetComponent<UIArcodianEffect>();
  effect_noti_ani = PartLink::Own(effect_noti_ani, self);
  layout_btn = PartLink::Own(layout_btn, self);
}

void UIDeck_Desc::Setup(UIDeck_SlotRow_Item& item, std::function<void()> info_handler,
                        std::function<void()> upgrade_handler) {
  Rebind(btn_info, std::move(info_handler));
  Rebind(btn_upgrade, std::move(upgrade_handler));
  if (btn_info != nullptr) {
    // A coming-soon card leaves this button disabled and grey, so each setup first restores it.
    btn_info->set_interactable(true);
    CollectionLook::Grey(btn_info->gameObject()->GetComponent<engine::Image>(), false);
  }
  // Without a card only the buttons are set; texts and marks stay as they were.
  if (item.card_item() == nullptr) return;
  const CardItem& card = *item.card_item();
  const RefActor* row = card.ref_data();
  const bool random = IsRandom(card);
  SetText(txt_level, random ? std::string() : card.str_growth_level());
  SetText(txt_unit_type, random ? std::string() : UIDeck::GetUnitTypeText(card));
  if (unit_type != nullptr && Others_IconsData_Manager::instance() != nullptr) {
    unit_type->set_sprite(CollectionLook::SpriteName(Others_IconsData_Manager::instance()->GetUnitType(&card)));
  }
  if (txt_tier_n_rarity != nullptr) {
    txt_tier_n_rarity->set_text(UIDeck::GetTierNRarityText(card));
    // Rarities start at 1 and the colours at 0, so rarity 3 takes entry 2. A missing row gives -1,
    // and an index outside the table leaves the text's colour alone.
    const int32_t colour = row != nullptr ? row->rarity - 1 : -1;
    if (colour >= 0 && colour < static_cast<int32_t>(Const::RarityColors.size())) {
      txt_tier_n_rarity->set_color(Const::RarityColors[static_cast<size_t>(colour)]);
    }
  }
  // A card past kNew is not owned yet. The mark must be hidden here because RefreshLockState does
  // not touch it.
  if (card.card_state > CardItem::kNew) {
    Shown(effect_upgrade_noti, false);
    RefreshLockState(card);
    return;
  }
  if (card.is_max_level()) {
    Shown(effect_upgrade_noti, false);
    Shown(effect_upgradable, false);
  } else {
    // Has to be settled before RefreshOpenState, which reads whether the mark is on to decide
    // about the glow.
    Shown(effect_upgrade_noti, !random && card.count >= card.upgrade_card_cost() &&
                                                   Gold() >= card.upgrade_gold_cost());
  }
  RefreshOpenState(card);
}

// Shows the board with the reason the card cannot be used. The cases are tested in order: early
// access (4), coming soon (3), a league not reached yet, and last a card that could be had but was
// not found, the only one that offers crafting.
void UIDeck_Desc::RefreshLockState(const CardItem& card) {
  Shown(GaugeGroup(exp_gauge), false);
  Shown(txt_level, false);
  Shown(btn_upgrade, false);
  Shown(btn_craft, false);
  Shown(notOpendCardBoard, true);
  Shown(txt_lockedReason, true);
  // The buttons keep their own places while the board stands beside them.
  if (layout_btn != nullptr) layout_btn->set_enabled(false);
  if (notOpendCardBoard != nullptr) notOpendCardBoard->transform().SetLocalPosition({kLockedBoardX, kLockedBoardY, 0});
  // With the layout group off, nothing else places the buttons, so their height is set by hand.
  MoveToHeight(btn_info, kLockedButtonY);
  std::string reason;
  const RefActor* row = card.ref_data();
  if (card.card_state == 4) {
    reason = StringManager::FindUIString("CARD_INFO_AVALIABLE_DESC");
  } else if (card.card_state == 3) {
    // This case writes its text itself and returns. It also closes the way to the detail, which
    // Setup opens again for the next card.
    SetText(txt_lockedReason, StringManager::FindUIString("CARD_INFO_COMING_SOON"));
    if (btn_info != nullptr) {
      btn_info->set_interactable(false);
      CollectionLook::Grey(btn_info->gameObject()->GetComponent<engine::Image>(), true);
    }
    return;
  } else if (row != nullptr && BestLeague() < row->unlock_league_ref_id) {
    int32_t league = row->unlock_league_ref_id;
    // Some rows name a league that has no row of its own. If league 99 has none, an early-access
    // card shows the early-access league instead, so the text can still name one.
    if (!RefDataManager::ContainsRefData<RefLeague>(league) && UIDeck::Actor_Early_Access(card.ref_id)) {
      league = UIDeck::early_access_unlock_level();
    }
    // Without the league's row the reason falls back to the plain
    // not-found text (a localized one, not a developer's message).
    reason = RefDataManager::ContainsRefData<RefLeague>(league)
                 ? StringManager::FormatUIString("CARD_INFO_NOT_LOCK_DESC", {StringManager::GetLeagueName(league)})
                 : StringManager::FindUIString("CARD_INFO_NOT_FOUND_DESC");
  } else {
    MoveToHeight(btn_craft, kLockedButtonY);
    Shown(btn_craft, true);
    reason = StringManager::FindUIString("CARD_INFO_NOT_FOUND_DESC");
  }
  SetText(txt_lockedReason, reason);
}

void UIDeck_Desc::RefreshOpenState(const CardItem& card) {
  Shown(txt_level, true);
  Shown(notOpendCardBoard, false);
  Shown(txt_lockedReason, false);
  // This also does away with the heights RefreshLockState gave the info and craft buttons.
  if (layout_btn != nullptr) {
    // Turned off and on, the group lays the buttons out again.
    layout_btn->set_enabled(true);
    layout_btn->gameObject()->SetActive(false);
    layout_btn->gameObject()->SetActive(true);
  }
  // A random card has no level or copies of its own, so the gauge and both action buttons go and
  // the cost texts are not worked out.
  if (IsRandom(card)) {
    Shown(GaugeGroup(exp_gauge), false);
    Shown(btn_upgrade, false);
    Shown(btn_craft, false);
    return;
  }
  Shown(GaugeGroup(exp_gauge), true);
  Shown(btn_upgrade, true);
  Shown(btn_craft, true);
  const bool max = card.is_max_level();
  const int32_t need = card.upgrade_card_cost();
  const bool copies = card.count >= need;
  const bool gold = Gold() >= card.upgrade_gold_cost();
  // At the top level no cost applies: the gauge is full, the button is off, and the gold icon goes
  // because "MAX" is no price.
  if (max) {
    SetText(txt_card_count, "Max Lv  " + std::to_string(card.count) + "/∞");
    if (exp_gauge != nullptr) exp_gauge->set_fillAmount(1.0f);
    Shown(txt_upgrade_cost, true);
    SetText(txt_upgrade_cost, "MAX");
    if (btn_upgrade != nullptr) {
      btn_upgrade->set_interactable(false);
      CollectionLook::Grey(btn_upgrade->gameObject()->GetComponent<engine::Image>(), true);
    }
    Shown(icon_gold, false);
  } else {
    SetText(txt_card_count, std::to_string(card.count) + "/" + NumberFormat::Format(static_cast<double>(need), "N0"));
    if (exp_gauge != nullptr) {
      // 15 of 20 copies fill the gauge to 0.75. A need of 0 shows as full and avoids dividing by
      // zero.
      exp_gauge->set_fillAmount(need > 0 ? static_cast<float>(card.count) / static_cast<float>(need) : 1.0f);
    }
    // The price appears only once there are enough copies; at 15 of 20 it stays hidden, at 20 it
    // is white or, when gold is short, in the warning colour.
    Shown(txt_upgrade_cost, copies);
    if (txt_upgrade_cost != nullptr && copies) {
      txt_upgrade_cost->set_text(NumberFormat::Format(static_cast<double>(card.upgrade_gold_cost()), "N0"));
      txt_upgrade_cost->set_color(gold ? engine::Color{1, 1, 1, 1} : ShortCostColour());
    }
    if (btn_upgrade != nullptr) {
      // The button stays on even when copies or gold are lacking, so the handler given to Setup
      // must cope with a touch in that state.
      btn_upgrade->set_interactable(true);
      CollectionLook::Grey(btn_upgrade->gameObject()->GetComponent<engine::Image>(), false);
    }
    Shown(icon_gold, true);
  }
  Shown(effect_upgradable, !max && copies && gold);
  // The glow is a child of the mark, so a hidden mark hides an old glow too, and it needs
  // replacing only while the mark is on.
  if (effect_upgrade_noti != nullptr && effect_upgrade_noti->activeSelf()) PlaceUpgradeGlow(copies && gold);
}

// Drops the previous copy before making a new one, so repeated setups never stack glows. The
// caller must have checked that effect_upgrade_noti is not null. The animator rests meanwhile and
// runs again only once a new glow is in place.
void UIDeck_Desc::PlaceUpgradeGlow(bool affordable) {
  if (effect_noti_ani != nullptr) effect_noti_ani->set_enabled(false);
  if (_eff_upgrade_for_noti != nullptr) {
    GameObjectCache::Delete(&_eff_upgrade_for_noti->transform());
    _eff_upgrade_for_noti = nullptr;
  }
  if (!affordable) return;
  const UIDeck* deck = UIDeck::instance();
  // Entry 1 is the one copied, hence at least two entries are needed; otherwise the mark goes
  // without a glow.
  if (deck == nullptr || deck->eff_upgrade.size() < 2 || deck->eff_upgrade[1] == nullptr) return;
  engine::Transform* copy = GameObjectCache::Make(deck->eff_upgrade[1]->transform(), 1);
  copy->SetParent(&effect_upgrade_noti->transform(), false);
  copy->SetLocalPosition({0, 0, 0});
  _eff_upgrade_for_noti = copy->gameObject();
  if (effect_noti_ani != nullptr) effect_noti_ani->set_enabled(true);
}

// The argument is not used. The object is switched on before it unfolds, because Hide may have
// left it inactive.
void UIDeck_Desc::Show(bool) {
  gameObject()->SetActive(true);
  if (fold_ != nullptr) fold_->Expand(true);
}

void UIDeck_Desc::Hide() {
  if (fold_ != nullptr) {
    // It folds from where it stands: a closed panel stays closed when the
    // rows are drawn again, instead of opening to fold once more.
    fold_->Collapse(false);
  } else {
    gameObject()->SetActive(false);
  }
}
