/*
 * Binds a card to a slot widget and keeps the slot's look in step with the card. Setup stores the
 * card and its owners, draws icon and level, derives a state, applies its look and sets the
 * gauges. After that, Update or a panel's Follow runs Check_n_Update_State, which compares
 * revisions first, then the recorded SlotInputs, and only then derives the state again.
 * ChangeState runs there only for a different state, while UpdateGauge runs on each pass that gets
 * that far. Subclasses replace single steps through the virtual methods and keep this order.
 */
#include "ui/battle/replay/UIReplay_PlayerDeck_Item.h"

#include <cmath>
#include <string>

#include "engine/scene/GameObject.h"
#include "foundation/FrameTime.h"
#include "refdata/IconData.h"
#include "refdata/RefDataManager.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/text/Text.h"
#include "match/brain/MatchBrain.h"
#include "match/cards/MatchCard.h"
#include "match/cards/MatchCardDeck.h"
#include "match/cards/MatchCard_Spell.h"
#include "match/session/MatchManager.h"
#include "refdata/actors/RefActor.h"
#include "refdata/constants/Const.h"
#include "refdata/skins/RefSkin.h"
#include "refdata/strings/StringManager.h"
#include "ui/battle/carddeck/UICardDeck_Item.h"
#include "ui/battle/carddeck/UICardDeck_Item_Gauge.h"
#include "ui/framework/popup/PartLink.h"
#include "ui/framework/widgets/icons/Others_IconsData_Manager.h"

namespace {

constexpr int32_t kRandomSpell = 408;
constexpr const char* kRandomSpellFace = "icon_card_spell_magicbook";

void SetShown(engine::GameObject* o, bool shown) {
  if (o != nullptr) o->SetActive(shown);
}

template <typename T>
engine::GameObject* ObjectOf(T* part) {
  return part != nullptr ? part->gameObject() : nullptr;
}

void SetIconSprite(UICardDeck_Item_Gauge* gauge, const std::string& sprite) {
  if (gauge != nullptr && gauge->target != nullptr) gauge->target->set_sprite(sprite);
}

std::string EmptySlotSprite() {
  const Others_IconsData_Manager* icons = Others_IconsData_Manager::instance();
  const auto sprite = icons != nullptr ? icons->GetCardEmptySlot() : nullptr;
  return sprite != nullptr ? sprite->name : std::string("card_empty_slot");
}

// The random spell by its own card: once it turned into another spell its
// acting id is that spell's.
bool IsRandomSpell(const MatchCard* card) {
  return card != nullptr && card->ref_real_card() != nullptr && card->ref_real_card()->id == kRandomSpell;
}

std::string GreyScale() { return Const::Material_Grayscale != nullptr ? Const::Material_Grayscale->shader_name() : "RTS/Grayscale"; }

}  // namespace

// A hero whose skin is missing from the reference data or has no icon falls back to the row's
// icon. That result refers into `row` itself, so it must not be kept longer than the row.
const std::string& ReplayCardIcon(const MatchCard& card, const RefActor& row) {
  const int32_t skin_id = card.card().skin_id;
  if (card.is_hero() && skin_id != 0) {
    const RefSkin* skin = RefDataManager::GetRefData<RefSkin>(skin_id);
    if (skin != nullptr && !skin->icon().empty()) return skin->icon();
  }
  return row.icon;
}

std::string ReplayGrowthLevel(const RefActor* row, int32_t level) {
  return row != nullptr ? StringManager::GetActorGrowthLevel(row->rarity, level) : std::string();
}

void UIReplay_PlayerDeck_Item_Base::Awake() {
  engine::GameObject& self = *gameObject();
  txt_level = PartLink::Own(txt_level, self);
  txt_unlock_remain_time = PartLink::Own(txt_unlock_remain_time, self);
  gauge_mana = PartLink::Own(gauge_mana, self);
  gauge_cooltime = PartLink::Own(gauge_cooltime, self);
  image_icon = PartLink::Own(image_icon, self);
  icon_random = PartLink::Own(icon_random, self);
}

// The order matters: SetupMatchData sets the pointers the later steps read, and cur_state_ must be
// set before UpdateGauge, which picks what to write by it. ChangeState is called here even when
// the state equals the last one, because a rebound widget may still carry another card's look.
void UIReplay_PlayerDeck_Item_Base::Setup(const MatchCard* card) {
  SetupMatchData(card);
  SetupBasic(card);
  cur_state_ = CheckState();
  ChangeState(cur_state_);
  UpdateGauge(true);
  // What the widget now shows is made of these.
  if (card_ != nullptr) InputsMoved();
  // An empty slot has nothing to look at until it is bound again: it leaves
  // the frame's pass meanwhile.
  SetUpdateIdle(card_ == nullptr || driven_by_panel_);
}

// The flag outlives this call, so a later Setup with a new card leaves the slot out of the frame's
// pass as well.
void UIReplay_PlayerDeck_Item_Base::DriveFromPanel() {
  driven_by_panel_ = true;
  SetUpdateIdle(true);
}

// The links are cleared before the early return, so an emptied slot keeps no owner, deck or spell
// of its former card. The revisions are taken at binding, which makes CheckNeedUpdate report only
// what moves afterwards.
void UIReplay_PlayerDeck_Item_Base::SetupMatchData(const MatchCard* card) {
  card_ = card;
  player_ = nullptr;
  card_deck_ = nullptr;
  spell_ = dynamic_cast<const MatchCard_Spell*>(card);
  costed_row_ = nullptr;
  if (card == nullptr) return;
  card_deck_ = card->owner();
  player_ = card_deck_ != nullptr ? card_deck_->owner() : nullptr;
  card_revision_ = card->revision();
  player_revision_ = player_ != nullptr ? player_->revision() : 0;
  card_deck_revision_ = card_deck_ != nullptr ? card_deck_->revision() : 0;
}

void UIReplay_PlayerDeck_Item_Base::SetupBasic(const MatchCard* card) {
  if (card == nullptr) {
    if (image_icon != nullptr) image_icon->set_sprite(EmptySlotSprite());
    return;
  }
  // The icon comes first: ShowLevelText reads the sprite name just set to tell whether the random
  // spell still shows its own face.
  RefreshIcon();
  ShowLevelText();
}

// The card's growth level; the random spell's only while it shows the face
// it is dealt with, else its own row's rarity at the card's level (it turns
// into another spell and takes that one's face).
void UIReplay_PlayerDeck_Item_Base::ShowLevelText() {
  if (txt_level == nullptr || card_ == nullptr) return;
  const bool face_down = image_icon != nullptr && image_icon->sprite() == kRandomSpellFace;
  const bool own_row = IsRandomSpell(card_) && !face_down;
  txt_level->set_text(ReplayGrowthLevel(own_row ? card_->ref_real_card() : card_->ref_card(), card_->level()));
}

// Without an acting row the former icon stays. The gauges' target images take the same sprite as
// the icon, so they change face together with it.
void UIReplay_PlayerDeck_Item_Base::RefreshIcon() {
  const RefActor* row = card_ != nullptr ? card_->ref_card() : nullptr;
  if (row == nullptr) return;
  const std::string& icon = ReplayCardIcon(*card_, *row);
  if (image_icon != nullptr) image_icon->set_sprite(icon);
  SetIconSprite(gauge_mana, icon);
  SetIconSprite(gauge_cooltime, icon);
}

// The first match wins, so the order is the priority. A locked card is Unlocking whatever else
// holds, and a character with units back in the deck is Available even when mana or population is
// short. A card short of both shows the population state. The mana test is strict: at cost 5, mana
// 4.9 is too little and 5.0 is enough.
int32_t UIReplay_PlayerDeck_Item_Base::CheckState() const {
  if (card_ == nullptr) return State_Empty;
  if (card_->unlock_remain_frame() > 0) return State_Unlocking;
  if (card_->is_character() && card_->amount_in_deck() > 0) return State_Available;
  if (spell_ != nullptr && !spell_->CanUse()) return State_WaitCoolTime;
  const RefActor* row = card_->ref_card();
  if (row != nullptr && card_deck_ != nullptr && !card_deck_->CanAddPoluation(row->population)) {
    return State_NotEnoughPopulation;
  }
  if (row != nullptr && player_ != nullptr && player_->mana() < static_cast<float>(row->single_training_cost())) {
    return State_NotEnoughMana;
  }
  return State_Available;
}

// Needs card_ and player_ set, which Check_n_Update_State tests first. A true result is given once
// per move, since the new revisions are stored before returning. An absent deck counts as revision
// 0, as it does at binding.
bool UIReplay_PlayerDeck_Item_Base::CheckNeedUpdate() {
  const int32_t card_revision = card_->revision();
  const int32_t player_revision = player_->revision();
  const int32_t deck_revision = card_deck_ != nullptr ? card_deck_->revision() : 0;
  if (card_revision == card_revision_ && player_revision == player_revision_ && deck_revision == card_deck_revision_) {
    return false;
  }
  card_revision_ = card_revision;
  player_revision_ = player_revision;
  card_deck_revision_ = deck_revision;
  return true;
}

// The same reads as CheckState and UpdateGauge, without their lookups: the
// row's figures are kept while the row stays, the spell is known from the
// binding.
UIReplay_PlayerDeck_Item_Base::SlotInputs UIReplay_PlayerDeck_Item_Base::ReadInputs() {
  SlotInputs in;
  in.row = card_->ref_card();
  if (in.row != costed_row_) {
    costed_row_ = in.row;
    cost_ = in.row != nullptr ? static_cast<float>(in.row->single_training_cost()) : 0.0f;
  }
  in.unlock_frames = card_->unlock_remain_frame();
  in.returned_units = card_->amount_in_deck() > 0;
  if (spell_ != nullptr) {
    in.cool_remain = spell_->remain_cool_time();
    in.cool_time = spell_->cool_time();
  }
  // No row or no deck counts as having room, which matches CheckState skipping its population test
  // in those cases.
  in.population_room = in.row == nullptr || card_deck_ == nullptr || card_deck_->CanAddPoluation(in.row->population);
  const float mana = player_ != nullptr ? player_->mana() : 0.0f;
  in.short_of_mana = in.row != nullptr && player_ != nullptr && mana < cost_;
  // Mana is recorded only while it is short, so its steady growth does not count as a change for
  // affordable cards. At cost 4, going from 2.0 to 2.1 differs and moves the gauge, while 6.0 to
  // 6.1 records 0.0 both times and compares equal.
  in.mana_while_short = in.short_of_mana ? mana : 0.0f;
  return in;
}

bool UIReplay_PlayerDeck_Item_Base::InputsMoved() {
  const SlotInputs now = ReadInputs();
  if (now == inputs_) return false;
  inputs_ = now;
  return true;
}

void UIReplay_PlayerDeck_Item_Base::Update() { Check_n_Update_State(); }

void UIReplay_PlayerDeck_Item_Base::Check_n_Update_State() {
  // The tests run from cheap to costly and each relies on those before it: the null checks protect
  // CheckNeedUpdate, and the inputs are read only after a revision moved.
  if (card_ == nullptr || player_ == nullptr || !CheckNeedUpdate() || !InputsMoved()) return;
  const int32_t state = CheckState();
  if (state != cur_state_) {
    cur_state_ = state;
    ChangeState(state);
  }
  // Outside the state test on purpose: a countdown or a filling mana gauge changes while the state
  // stays the same.
  UpdateGauge(false);
}

// Without a match manager the type is 0, so no level is shown.
bool UIReplay_PlayerDeck_Item_Base::LevelShownInMatch() {
  const MatchManager* match = MatchManager::instance();
  const int32_t type = match != nullptr ? match->match_type() : 0;
  return type == 1 || type == 4;
}

// In other match types this leaves the text's visibility and colour as they were.
void UIReplay_PlayerDeck_Item_Base::ShowLevel(engine::Color color) const {
  if (txt_level == nullptr || !LevelShownInMatch()) return;
  txt_level->gameObject()->SetActive(true);
  txt_level->set_color(color);
}

// The looks by state: the icon's material and colour, which gauge and
// which texts show.
void UIReplay_PlayerDeck_Item_Base::ChangeState(int32_t state) {
  // IsRandomSpell accepts null, so an empty slot passes through here. In the two states for
  // missing mana or population the face and level stay as last drawn.
  if (IsRandomSpell(card_) &&
      (state == State_Unlocking || state == State_WaitCoolTime || state == State_Available)) {
    RefreshIcon();
    // Its level text goes with its face.
    ShowLevelText();
  }
  std::string material;
  engine::Color color = color_white;
  // Each case names only what it shows. Whatever stays false is hidden after the switch, so
  // leaving the cool time, for example, also removes its gauge and countdown.
  bool mana = false, cooltime = false, remain = false;
  switch (state) {
    case State_Empty:
      color = color_unlocking;
      SetShown(ObjectOf(txt_level), false);
      SetShown(ObjectOf(icon_random), false);
      break;
    case State_Unlocking:
      material = GreyScale();
      color = color_unlocking;
      remain = true;
      SetShown(ObjectOf(txt_level), false);
      break;
    case State_WaitCoolTime:
      color = color_under_gauge;
      cooltime = remain = true;
      ShowLevel(color_white);
      break;
    case State_NotEnoughMana:
      material = UICardDeck_Item::GreyBright();
      color = color_under_gauge;
      mana = true;
      ShowLevel(color_red);
      break;
    case State_NotEnoughPopulation:
      material = UICardDeck_Item::GreyBright();
      ShowLevel(color_red);
      break;
    case State_Available:
      ShowLevel(color_white);
      break;
    // An unknown state leaves the whole look untouched.
    default:
      return;
  }
  if (image_icon != nullptr) {
    image_icon->set_materialName(material);
    image_icon->set_color(color);
  }
  if (gauge_mana != nullptr && gauge_mana->target != nullptr) gauge_mana->target->set_materialName(mana ? material : "");
  SetShown(ObjectOf(gauge_mana), mana);
  SetShown(ObjectOf(gauge_cooltime), cooltime);
  SetShown(ObjectOf(txt_unlock_remain_time), remain);
}

// Writes only the figures the current state shows, so cur_state_ must already be up to date.
// Available, Empty and the population state write nothing.
void UIReplay_PlayerDeck_Item_Base::UpdateGauge(bool update_now) {
  if (card_ == nullptr) return;
  if (cur_state_ == State_WaitCoolTime) {
    if (spell_ == nullptr) return;
    if (gauge_cooltime != nullptr) gauge_cooltime->SetGauge(spell_->cool_time_ratio(), update_now);
    if (txt_unlock_remain_time != nullptr) txt_unlock_remain_time->set_text(std::to_string(spell_->remain_cool_time_second()));
  } else if (cur_state_ == State_NotEnoughMana) {
    const RefActor* row = card_->ref_card();
    const float cost = row != nullptr ? static_cast<float>(row->single_training_cost()) : 0.0f;
    // The gauge shows the share of the cost already saved: mana 6 against cost 8 gives 0.75. The
    // cost test also keeps the division away from zero.
    if (gauge_mana != nullptr && player_ != nullptr && cost > 0.0f) gauge_mana->SetGauge(player_->mana() / cost, update_now);
  } else if (cur_state_ == State_Unlocking && txt_unlock_remain_time != nullptr) {
    // Rounded up, so the text reads 0 only when no time is left. With an interval of 0.05, 41
    // frames are 2.05 seconds and show as 3.
    const int32_t seconds =
        static_cast<int32_t>(std::ceil(static_cast<float>(card_->unlock_remain_frame()) * FrameTime::interval));
    txt_unlock_remain_time->set_text(std::to_string(seconds));
  }
}
