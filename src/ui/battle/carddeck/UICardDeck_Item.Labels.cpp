// A card slot's labels and looks beside its state: the population it
// takes, its level, a challenge match's units on the field, the grey
// pictures of the refusing states, and its short effects.

#include <array>
#include <charconv>
#include <string>

#include "engine/Engine.h"
#include "engine/rendering/Material.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/text/Text.h"
#include "match/brain/MatchBrain.h"
#include "match/cards/MatchCard.h"
#include "match/modes/tutorial/MatchManager_Tutorial.h"
#include "match/services/MatchPresentation.h"
#include "match/session/MatchManager.h"
#include "refdata/actors/RefActor.h"
#include "refdata/constants/AnimationIds.h"
#include "refdata/constants/Const.h"
#include "refdata/constants/ConstKeys.h"
#include "refdata/strings/StringManager.h"
#include "ui/battle/carddeck/HandMatch.h"
#include "ui/battle/carddeck/UICardDeck_Item.h"
#include "ui/battle/carddeck/UICardDeck_Item_Gauge.h"
#include "userdata/LocalPref.h"

namespace {

constexpr int32_t kMine = 3;
constexpr int32_t kCamp = 5;
constexpr int32_t kLevelFontSize = 11;

// The tutorial's first match shows no costs or population.
bool FirstTutorialStep() {
  const MatchManager_Tutorial* tutorial = MatchManager_Tutorial::tutorial_instance();
  return hand_match::Type() == hand_match::kTutorial && tutorial != nullptr && tutorial->tutorial_step() == 0;
}

// The shortest form of a population cost: 1, 0.5, 1.5.
std::string Shortest(float value) {
  std::array<char, 32> buffer{};
  const auto end = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value).ptr;
  return {buffer.data(), end};
}

// Without the player's preferences (a bare host) the levels show.
bool ShowLevels() {
  return !LocalPref::has_instance() || LocalPref::getBoolPrivate(Const::PrefID_ShowEnemyLevel_New, true);
}

// The material's shader, or its name before the materials are made.
std::string MaterialName(const std::shared_ptr<engine::Material>& material, const char* fallback) {
  return material != nullptr ? material->shader_name() : std::string(fallback);
}

void SetShown(engine::GameObject* o, bool shown) {
  if (o != nullptr) o->SetActive(shown);
}

}  // namespace

std::string UICardDeck_Item::GreyBright() { return MaterialName(Const::Material_Grayscale_Bright, "RTS/Grayscale_Bright"); }

bool UICardDeck_Item::CostShown(int32_t cost) const {
  if (empty() || state_ == State_Unlocking) return false;
  // A card's cost shows from 1 and never in the tutorial's first match.
  return state_ == State_None || (cost >= 1 && !FirstTutorialStep());
}

void UICardDeck_Item::RefreshPopulation() {
  const bool takes = slot.card != nullptr && slot.card->is_occupy_population() && hand_match::Type() != hand_match::kChallenge &&
                     !FirstTutorialStep();
  SetShown(tr_population, takes);
  if (!takes || txt_population == nullptr) return;
  const RefActor* row = slot.card->ref_card();
  txt_population->set_text(Shortest(row != nullptr ? static_cast<float>(row->population) : 0.0f));
}

void UICardDeck_Item::RefreshLevelInfo() {
  if (txt_level == nullptr) return;
  engine::GameObject* group = txt_level->transform().parent() != nullptr ? txt_level->transform().parent()->gameObject()
                                                                         : txt_level->gameObject();
  const int32_t type = hand_match::Type();
  const int32_t id = slot.card != nullptr ? slot.card->ref_id() : 0;
  const bool shown = slot.card != nullptr && id != kMine && id != kCamp &&
                     (type == hand_match::kRanked || type == hand_match::kTraining) &&
                     ShowLevels();
  group->SetActive(shown);
  if (!shown) return;
  // The random spell's level is its own, not the drawn spell's.
  const RefActor* row = is_random_spell() ? slot.card->ref_real_card() : slot.card->ref_card();
  txt_level->set_text(StringManager::GetActorGrowthLevel(row != nullptr ? row->rarity : 0, slot.card->level(),
                                                         kLevelFontSize));
}

void UICardDeck_Item::RefreshArrangementCount() {
  if (txt_arrangement_count == nullptr) return;
  const RefActor* row = slot.card != nullptr ? slot.card->ref_card() : nullptr;
  const bool shown = hand_match::Type() == hand_match::kChallenge && row != nullptr && !slot.card->is_spell() &&
                     slot.skill == nullptr && deck_index >= 0;
  txt_arrangement_count->gameObject()->SetActive(shown);
  if (!shown) return;
  const int32_t n = slot.card->field_arrangement_count();
  const int32_t max = row->max_count;
  txt_arrangement_count->set_color(n == 0 ? kAvailable : n < max ? kGreen : kMissing);
  txt_arrangement_count->set_text("<size=17>" + std::to_string(n) + "</size><color=#ffffffff>/" +
                                  std::to_string(max) + "</color>");
}

// Still unlocking: grey; refused by the mana, the population or a
// placement: the brighter grey; otherwise the card's own colours.
void UICardDeck_Item::DrawMaterial() {
  std::string material;
  if (state_ == State_Unlocking) material = MaterialName(Const::Material_Grayscale, "RTS/Grayscale");
  if (state_ == State_NotEnoughMana || state_ == State_NotEnoughPopulation || state_ == State_PlacementRestrictions)
    material = MaterialName(Const::Material_Grayscale_Bright, "RTS/Grayscale_Bright");
  // A barred card (the rookie's seer) stays grey once unlocked: it is never played.
  if (lock_event_ && state_ != State_Unlocking) material = MaterialName(Const::Material_Grayscale_Bright, "RTS/Grayscale_Bright");
  if (icon != nullptr) icon->set_materialName(material);
  if (gauge_mana != nullptr && gauge_mana->target != nullptr)
    gauge_mana->target->set_materialName(state_ == State_NotEnoughMana ? material : std::string());
}

// The cost and population labels: red for what is missing, the population
// in its own colour while the card waits for mana or a cool-down.
void UICardDeck_Item::DrawLabelColours() {
  const bool waiting = state_ == State_NotEnoughMana || state_ == State_WaitCoolTime;
  if (txt_cost != nullptr) txt_cost->set_color(waiting ? kMissing : kAvailable);
  if (txt_population == nullptr || state_ == State_Unlocking) return;
  txt_population->set_color(waiting ? kPopulation : state_ == State_NotEnoughPopulation ? kMissing : kAvailable);
}

void UICardDeck_Item::OnUnlockingCompleted() {
  ++unlocks_completed_;
  ShowUnlockEffect();
  const RefActor* row = slot.card != nullptr ? slot.card->ref_card() : nullptr;
  const int32_t type = row != nullptr ? row->type : 0;
  // Units, buildings and upgrade cards announce themselves; spells chime.
  if (type == 1 || type == 2 || type == 6) {
    MatchPresentation::current().PlayActorAudio(row, Const::ActorSound_Join);
  } else {
    MatchPresentation::current().PlayUISound(Const::UISound_Ingame_System_Join);
  }
}

void UICardDeck_Item::ShowAddEffect() {
  MatchPresentation::current().PlayUISound(Const::UISound_Default_AddSlot);
  if (eff_add == nullptr) return;
  eff_add->SetActive(true);
  add_effect_left_ = kEffectSeconds;
}

void UICardDeck_Item::Update() {
  const float dt = engine().time().deltaTime();
  auto tick = [dt](float& left, engine::GameObject* effect) {
    if (left <= 0.0f) return;
    left -= dt;
    if (left <= 0.0f && effect != nullptr) effect->SetActive(false);
  };
  tick(unlock_effect_left_, eff_unlock);
  tick(add_effect_left_, eff_add);
  StepRandomSpellChange(dt);
}
