/*
 * Fills one card slot of the collection and keeps its marks, lock text and grey look in line with
 * the card it holds. Awake ties the part pointers to this slot, then Setup stores the card, draws
 * its face, binds the click and ends with SetState, which may hide what earlier steps showed.
 * Slots are reused for other cards, so the steps also switch off what the previous card left
 * behind. Selecting a new card changes the card itself and has the deck refresh its summary and
 * marks.
 */
#include "ui/screens/collection/deck/UIDeck_SlotRow_Item.h"

#include "engine/animation/Animator.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Messages.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/text/Text.h"
#include "engine/ui/widgets/Button.h"
#include "refdata/RefDataManager.h"
#include "refdata/actors/RefActor.h"
#include "refdata/challenge/RefChallengeMode.h"
#include "refdata/constants/GameConstConfig.h"
#include "refdata/league/RefLeague.h"
#include "refdata/strings/StringManager.h"
#include "ui/framework/popup/PartLink.h"
#include "ui/framework/widgets/card/UICardHeroEdge.h"
#include "ui/framework/widgets/icons/Others_IconsData_Manager.h"
#include "ui/screens/collection/CollectionLook.h"
#include "ui/screens/collection/deck/UIDeck.h"
#include "ui/screens/collection/deck/UIDeck_SlotRow.h"
#include "ui/screens/collection/detail/CardViewHooks.h"
#include "userdata/UserDataManager.h"
#include "userdata/cards/CardItem.h"
#include "userdata/honor/HonorSystem.h"

namespace {

// A row of this type is drawn as a random card: named by its tier, with its own ribbon and without
// copies, level or upgrade mark.
constexpr int32_t kTypeRandom = 100;
constexpr int32_t kTypeHero = 3;
// SetState compares card_state with these two only after states up to kNew have returned, so both
// must stay greater than kNew to have an effect.
constexpr uint8_t kComingSoon = 3;
constexpr uint8_t kEarlyAccess = 4;

void Show(engine::Component* part, bool shown) {
  if (part != nullptr) part->gameObject()->SetActive(shown);
}

// Zero without user data, so a card with a positive gold cost then shows its upgrade mark without
// the glow.
int64_t Gold() {
  return UserDataManager::is_instance_created() && UserDataManager::instance().game_data() != nullptr
             ? UserDataManager::instance().game_data()->gold
             : 0;
}

int32_t BestLeague() {
  if (!UserDataManager::is_instance_created() || UserDataManager::instance().league() == nullptr) return 0;
  return UserDataManager::instance().league()->total_season_max_league_ref_id;
}

}  // namespace

void UIDeck_SlotRow_Item::Awake() {
  UICardItemBase::Awake();
  // The slot's clips report their events here.
  static const bool registered = [] {
    // The initializer of a function-local static runs once, so the first slot to wake registers
    // the handlers for the whole class and later slots skip it.
    engine::MessageRegistry::Instance().Register<UIDeck_SlotRow_Item, int>("OnAnimationProcess",
                                                                           &UIDeck_SlotRow_Item::OnAnimationProcess);
    engine::MessageRegistry::Instance().Register<UIDeck_SlotRow_Item>("OnHeroFrameAni", &UIDeck_SlotRow_Item::OnHeroFrameAni);
    return true;
  }();
  (void)registered;
  engine::GameObject& self = *gameObject();
  // The other methods write straight through these pointers, so they have to lead to this slot's
  // parts before the first Setup.
  txt_name = PartLink::Own(txt_name, self);
  txt_count = PartLink::Own(txt_count, self);
  txt_unlock_level = PartLink::Own(txt_unlock_level, self);
  rarity_base = PartLink::Own(rarity_base, self);
  rarity_ribbon = PartLink::Own(rarity_ribbon, self);
  unit_type = PartLink::Own(unit_type, self);
  for (engine::GameObject** o : {&new_noti, &upgrade_noti, &selected_frame, &unit_bookmark}) {
    *o = PartLink::OwnObject(*o, self);
  }
  // The edge has to be relinked before its inner pictures: the lines below write into the object
  // it points to, which must by then be this slot's own.
  ui_hero_edge = PartLink::Own(ui_hero_edge, self);
  if (ui_hero_edge != nullptr) {
    // A copied slot's frame still points at the template's picture.
    ui_hero_edge->icon_hero_edge = PartLink::Own(ui_hero_edge->icon_hero_edge, self);
    ui_hero_edge->ani_hero_edge = PartLink::Own(ui_hero_edge->ani_hero_edge, self);
  }
  tr_noti_effect = PartLink::OwnObject(tr_noti_effect, self);
  noti_ani = PartLink::Own(noti_ani, self);
}

void UIDeck_SlotRow_Item::Setup(std::shared_ptr<CardItem> card, ClickHandler click_handler) {
  UICardItemBase::Setup(std::move(card));
  const CardItem* item = _card_item.get();
  const RefActor* row = item != nullptr ? item->ref_data() : nullptr;
  const bool random = row != nullptr && row->type == kTypeRandom;
  if (txt_name != nullptr && item != nullptr) {
    // A random card has no name of its own here; its tier picks the string.
    txt_name->set_text(random ? StringManager::FindString(3, row->tier) : StringManager::GetName(item->ref_id));
  }
  if (txt_count != nullptr && item != nullptr && !random) {
    // A card with 12 copies and a cost of 50 reads 12/50, and one at max level reads 12/∞.
    txt_count->set_text(std::to_string(item->count) + "/" +
                        (item->is_max_level() ? std::string("∞") : std::to_string(item->upgrade_card_cost())));
  }
  CollectionLook::Show(selected_frame, false);
  FrameAndRibbon(item, random);
  CollectionLook::Show(new_noti, item != nullptr && item->card_state == CardItem::kNew);
  if (random || item == nullptr) {
    CollectionLook::Show(upgrade_noti, false);
  } else {
    ShowUpgradeMark(*item);
  }
  ShowBookmark(item != nullptr && item->book_mark);
  Bind(std::move(click_handler));
  // Has to stay last: for a locked card it hides the count and the upgrade mark that the steps
  // above may just have shown.
  SetState();
}

void UIDeck_SlotRow_Item::FrameAndRibbon(const CardItem* item, bool random) {
  const RefActor* row = item != nullptr ? item->ref_data() : nullptr;
  const Others_IconsData_Manager* icons = Others_IconsData_Manager::instance();
  if (icons == nullptr || row == nullptr) return;
  // Rarity counts from 1 and the frame index from 0, so rarity 3 takes frame 2. A random card
  // takes frame 0, the same as rarity 1.
  if (rarity_base != nullptr) rarity_base->set_sprite(CollectionLook::SpriteName(icons->GetCardFrame(random ? 0 : row->rarity - 1)));
  if (rarity_ribbon != nullptr) {
    rarity_ribbon->set_sprite(
        CollectionLook::SpriteName(random ? icons->GetCardRibbonRandom() : icons->GetCardRibbon(row->rarity - 1)));
  }
  if (unit_type != nullptr) unit_type->set_sprite(CollectionLook::SpriteName(icons->GetUnitType(item)));
}

// Old listeners are removed first, or a reused slot would call the handler once for each fill. An
// empty handler returns before that and keeps the present binding.
void UIDeck_SlotRow_Item::Bind(ClickHandler click_handler) {
  if (!click_handler) return;
  if (auto* button = gameObject()->GetComponent<engine::Button>()) {
    button->RemoveAllListeners();
    button->AddListener([this, handler = std::move(click_handler)] { handler(*this); });
  }
}

void UIDeck_SlotRow_Item::ShowBookmark(bool marked) {
  CollectionLook::Show(unit_bookmark, marked);
  if (!marked || unit_bookmark == nullptr) return;
  if (auto* ani = unit_bookmark->GetComponent<engine::Animator>()) ani->Play("Bookmark_WaitCheck");
}

// Shows the mark when the card is below max level and the copies suffice; gold decides only
// whether it glows and moves. With 12 copies for a cost of 10 but 500 gold for a cost of 800, the
// mark shows and stands still.
void UIDeck_SlotRow_Item::ShowUpgradeMark(const CardItem& card) {
  // Off by default, so that a reused slot does not go on animating for its previous card; only the
  // path with both copies and gold turns it on again.
  if (noti_ani != nullptr) noti_ani->set_enabled(false);
  if (upgrade_noti != nullptr) {
    // A slot copied into another screen puts the mark where the
    // collection's own slots have it.
    upgrade_noti->transform().SetLocalScale({1, 1, 1});
    const UIDeck* deck = UIDeck::instance();
    const UIDeck_SlotRow_Item* model = deck != nullptr && deck->row_item_source != nullptr ? deck->row_item_source->slot_source : nullptr;
    auto* rect = upgrade_noti->GetComponent<engine::RectTransform>();
    // The template itself is left out, as it is the one that sets the position. Without a deck or
    // a model the mark stays where it is.
    if (model != nullptr && model != this && model->upgrade_noti != nullptr && rect != nullptr) {
      if (const auto* model_rect = model->upgrade_noti->GetComponent<engine::RectTransform>()) {
        rect->SetAnchoredPosition(model_rect->anchoredPosition());
      }
    }
  }
  const bool max = card.is_max_level();
  const bool copies = card.count >= card.upgrade_card_cost();
  const bool gold = Gold() >= card.upgrade_gold_cost();
  const bool enough = !max && copies;
  // The second colour means the card can be levelled up as far as copies go; a card at max level
  // gets the first one, however many copies it has.
  if (txt_count != nullptr) txt_count->set_color(clr_counts[enough ? 1 : 0]);
  CollectionLook::Show(upgrade_noti, enough);
  if (!enough) return;
  // The mark glows and moves only when the gold is there too.
  if (noti_ani == nullptr) {
    if (!gold) CollectionLook::Show(tr_noti_effect, false);
    return;
  }
  CollectionLook::Show(tr_noti_effect, gold);
  if (gold) {
    noti_ani->set_enabled(true);
    noti_ani->Play("Enable_Upgrade_02");
  }
}

void UIDeck_SlotRow_Item::SetState() {
  if (_card_item == nullptr) return;
  const CardItem& card = *_card_item;
  const RefActor* row = card.ref_data();
  const bool random = row != nullptr && row->type == kTypeRandom;
  // States up to kNew are cards the player can use: count and level are shown, the lock text goes
  // and the colour returns. Higher states fall through to the locked look below.
  if (card.card_state <= CardItem::kNew) {
    if (txt_count == nullptr || level == nullptr) return;
    Show(txt_count, !random);
    Show(level, !random);
    Show(txt_unlock_level, false);
    Grey(false);
    SetupHeroEdge(card);
    return;
  }
  if (ui_hero_edge != nullptr) ui_hero_edge->Disable_Object();
  Show(level, false);
  Show(txt_count, false);
  CollectionLook::Show(upgrade_noti, false);
  if (txt_unlock_level == nullptr) {
    Grey(true);
    return;
  }
  Show(txt_unlock_level, true);
  // Reset first, because the league case below tints the text and the slot may have shown such a
  // card before.
  txt_unlock_level->set_color({1, 1, 1, 1});
  if (card.card_state == kComingSoon) {
    txt_unlock_level->set_text(StringManager::FindUIString("CARD_INFO_COMING_SOON"));
  } else if (card.card_state == kEarlyAccess) {
    txt_unlock_level->set_text(StringManager::FindUIString("CARD_INFO_AVALIABLE"));
    // Early access returns before the Grey(true) at the end, so the card keeps its colour while
    // its text tells its state.
    Grey(false);
    // With an unlock league of 5, a best league of 4 names the league to reach, while 5 leads to
    // the not-found title, as the league no longer holds the card back.
    return;
  } else if (row != nullptr && BestLeague() < row->unlock_league_ref_id) {
    int32_t league = row->unlock_league_ref_id;
    if (!RefDataManager::ContainsRefData<RefLeague>(league) && UIDeck::Actor_Early_Access(card.ref_id)) {
      // An early-access card without a league of its own names the league
      // the challenge mode opens at.
      league = static_cast<int32_t>(RefChallengeModeConfig::GetValue(GameConst::ChallengeMode::Config::need_league_level));
    }
    txt_unlock_level->set_color(clr_over_castle_level);
    // A league the tables lack gets a plain fallback rather than a
    // developer's message.
    txt_unlock_level->set_text(RefDataManager::ContainsRefData<RefLeague>(league)
                                   ? StringManager::GetLeagueName(league)
                                   : StringManager::FindUIString("CARD_INFO_NOT_FOUND_TITLE"));
  } else {
    txt_unlock_level->set_text(StringManager::FindUIString("CARD_INFO_NOT_FOUND_TITLE"));
  }
  Grey(true);
}

// Only a hero card with an honor record gets an edge. In the other cases the edge is switched off,
// since the slot may have held a hero before.
void UIDeck_SlotRow_Item::SetupHeroEdge(const CardItem& card) {
  if (ui_hero_edge == nullptr) return;
  const RefActor* row = card.ref_data();
  std::shared_ptr<UserHonorHeroEdge> edge;
  if (row != nullptr && row->type == kTypeHero && UserDataManager::is_instance_created()) {
    edge = UserDataManager::instance().honor_system_manager().GetHeroEdge(card.ref_id);
  }
  if (edge == nullptr) {
    ui_hero_edge->Disable_Object();
    return;
  }
  ui_hero_edge->Setup(edge.get());
  // Comes after the edge's Setup, because OnEdgeAni asks the edge whether its animation is active.
  OnEdgeAni();
}

// Count, level and lock text are left alone; the shop methods grey their extra parts themselves.
void UIDeck_SlotRow_Item::Grey(bool grey) {
  grey_ = grey;
  for (engine::Image* image : {icon, rarity_base, rarity_ribbon, unit_type}) CollectionLook::Grey(image, grey);
  CollectionLook::Grey(txt_name, grey);
}

// The new mark goes at the first selection. The state is changed on the shared CardItem, so other
// holders of the card see it too, and a second selection finds kSeen and only shows the frame. The
// user data's summary is updated before the deck is told to refresh.
void UIDeck_SlotRow_Item::OnSelected() {
  if (_card_item != nullptr && _card_item->card_state == CardItem::kNew) {
    _card_item->card_state = CardItem::kSeen;
    CollectionLook::Show(new_noti, false);
    if (UserDataManager::is_instance_created()) UserDataManager::instance().UpdateCardSummery();
    if (UIDeck* deck = UIDeck::instance()) {
      deck->RefreshCardSummery();
      deck->RefreshDeckNoties();
    }
  }
  CollectionLook::Show(selected_frame, true);
}

void UIDeck_SlotRow_Item::OnDeSelected() { CollectionLook::Show(selected_frame, false); }

void UIDeck_SlotRow_Item::OnEdgeAni() {
  if (ui_hero_edge != nullptr && ui_hero_edge->is_active_ani()) ui_hero_edge->OnEdgeAnimation();
}

// Called by an event in the slot's clip, so it starts the edge animation without the is_active_ani
// test that OnEdgeAni makes.
void UIDeck_SlotRow_Item::OnHeroFrameAni() {
  if (ui_hero_edge != nullptr) ui_hero_edge->OnEdgeAnimation();
}

void UIDeck_SlotRow_Item::OnAnimationProcess(int index) {
  // Only the event with index 0 reports the card as shown, and only if the hook is set.
  if (index != 0) return;
  if (const auto& shown = CardViewHooks::Get().reward_card_shown) shown();
}

void UIDeck_SlotRow_Item::FrameDisable() { CollectionLook::Show(selected_frame, false); }
