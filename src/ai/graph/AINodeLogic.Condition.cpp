// Condition nodes and the readings of the match they compare. Every
// reading is taken afresh when a condition asks and given as a float.
#include <vector>

#include "actors/BaseActor.h"
#include "actors/buildings/Mine.h"
#include "actors/buildings/TownHall.h"
#include "ai/AIConst.h"
#include "ai/analysis/AIFieldStatus.h"
#include "ai/graph/AIDataLoader.h"
#include "ai/graph/AIGraphNumber.h"
#include "ai/graph/AIManager.h"
#include "ai/graph/AINodeLogic.h"
#include "ai/tactics/construction/AITactic_BuildMine.h"
#include "engine/log/Log.h"
#include "field/Field.h"
#include "ai/brain/MatchBrain_AI.h"
#include "match/cards/MatchCard.h"
#include "match/cards/MatchCardDeck.h"
#include "match/cards/MatchCard_Hero.h"
#include "match/cards/MatchCard_Spell.h"
#include "match/cards/MatchHeroSkill.h"
#include "match/session/MatchManager.h"
#include "refdata/constants/ConstCodes.h"
#include "refdata/actors/RefActor.h"
#include "refdata/match/RefMatchMap.h"

namespace {

using AIConst::ConditionSymbol;
using AIConst::ConditionType;
using V = AIConst::GameStateValue;

// The remaining-slot readings subtract RegCount from this. With 3 cards unlocked and 1 unlocking,
// 6 - (3 + 1) leaves 2 free slots. A side without a deck has a RegCount of 0 and so reads as 6
// free.
constexpr int32_t kRowDeckSlots = 6;
// Given in seconds in place of a cooldown when the side has no deck or no matching spell card.
// Reading 0 instead would make a missing card look like one that is ready to cast.
constexpr int32_t kSpellNoCard = 10;
// Compared with the type of a card's RefActor. The register processes pass the same two numbers, 2
// and 4, to SetUnlockUnit, so the values must stay in step.
constexpr int32_t kCardTypeUnit = 2;
constexpr int32_t kCardTypeSpell = 4;
// The boundary row belongs to the counted half: a slot at y 22 is counted by EmptyMinesOnOurSide,
// one at y 21 is not.
constexpr int32_t kEnemySideFirstRow = 22;

// Gives a pointer into the field's own list, not a copy, and null when there is no field or no
// brain. Callers test for null and then treat the side as having no actors.
const Field::ActorList* TeamList(const MatchBrain* brain) {
  Field* field = Field::instance();
  return field != nullptr && brain != nullptr ? &field->GetActorList(brain->team_type()) : nullptr;
}

// A true result also proves that the brain is not null. Calc_Population relies on this when it
// reads the tier straight after the call.
bool HeroInField(const MatchBrain* brain) {
  const MatchCard_Hero* hero = brain != nullptr ? brain->hero() : nullptr;
  return hero != nullptr && hero->state() == Const::HeroState_InField;
}

const MatchCardDeck* DeckOf(const MatchBrain* brain) { return brain != nullptr ? brain->card_deck() : nullptr; }

// A missing deck means no calls at all, and empty entries are skipped, so the callback can take
// the card by reference without a test of its own.
template <class F>
void ForEachCard(const MatchBrain* brain, F&& f) {
  const MatchCardDeck* deck = DeckOf(brain);
  if (deck == nullptr) return;
  for (const auto& card : deck->cards()) {
    if (card != nullptr) f(*card);
  }
}

// The arg is handed on unchanged to match and means whatever that function compares: a card type
// for OfType, a tier for OfTier. A null brain or deck counts 0.
float CountCards(const MatchBrain* brain, bool (*match)(const MatchCard&, int32_t), int32_t arg) {
  int32_t count = 0;
  ForEachCard(brain, [&](const MatchCard& c) { count += match(c, arg) ? 1 : 0; });
  return static_cast<float>(count);
}

// Spell counts leave out the Seer spell, which has a cooldown reading of its own. A deck with two
// other spells and the Seer therefore gives a spell count of 2.
bool OfType(const MatchCard& c, int32_t type) {
  const RefActor* ref = c.ref_card();
  if (ref == nullptr || ref->type != type) return false;
  // For any type but spell the first half is already true, so the id is compared for spell cards
  // alone.
  return type != kCardTypeSpell || c.ref_id() != Const::ActorID_Spell_Seer;
}

// The tier comes from ref_real_card, while OfType looks at ref_card. A card may lack either one
// and then does not match.
bool OfTier(const MatchCard& c, int32_t tier) { return c.ref_real_card() != nullptr && c.ref_real_card()->tier == tier; }

// Cards still being unlocked count as registered, so a slot that is already being filled does not
// show up as free.
float RegCount(const MatchBrain* b) {
  const MatchCardDeck* d = DeckOf(b);
  return d == nullptr ? 0.0f : static_cast<float>(d->unlocked_count() + d->unlocking_count());
}

float Population(const MatchBrain* b) {
  const MatchCardDeck* d = DeckOf(b);
  return d == nullptr ? 0.0f : static_cast<float>(d->population());
}
float PopulationAddHero(const MatchBrain* b) {
  const MatchCardDeck* d = DeckOf(b);
  return d == nullptr ? 0.0f : d->population_add_hero();
}
float PopulationLatent(const MatchBrain* b) {
  const MatchCardDeck* d = DeckOf(b);
  return d == nullptr ? 0.0f : d->population_latent();
}

// The cast covers two cases at once: a brain with no town hall actor and an actor that is not a
// TownHall both end up null and read as 0.
float Upgrading(const MatchBrain* b) {
  const auto* hall = b != nullptr ? dynamic_cast<const TownHall*>(b->town_hall_actor()) : nullptr;
  return hall != nullptr && hall->is_upgrading() ? 1.0f : 0.0f;
}

// Stops at the first returning actor, since the reading is a yes or no and not a count.
float AnyReturning(const MatchBrain* b) {
  if (const Field::ActorList* list = TeamList(b)) {
    for (const BaseActor* a : *list) {
      if (a->is_returning()) return 1.0f;
    }
  }
  return 0.0f;
}

// The population of the team's buildings, summed in fixed point.
IntFloat BuildingPopulation(const MatchBrain* b) {
  IntFloat sum = IntFloat::zero;
  if (const Field::ActorList* list = TeamList(b)) {
    for (const BaseActor* a : *list) {
      // Buildings without reference data add nothing to the sum.
      if (a->is_building() && a->ref_data() != nullptr) sum = sum + a->ref_data()->population;
    }
  }
  return sum;
}

// Counts the Mine actors standing in the team's field list. AI_MineCount and User_MineCount ask
// the brain's own counter instead, so the two sources should not be mixed up when a condition
// changes.
float MineCount(const MatchBrain* b) {
  int32_t count = 0;
  if (const Field::ActorList* list = TeamList(b)) {
    for (const BaseActor* a : *list) count += dynamic_cast<const Mine*>(a) != nullptr ? 1 : 0;
  }
  return static_cast<float>(count);
}

// The seer flag picks which spells are looked at: only the Seer, or all the others. The first
// match in deck order decides the answer, so with two ordinary spells at 8 and 3 seconds the
// result is 8 if that card comes first.
float SpellCoolTime(const MatchBrain* b, bool seer) {
  const MatchCardDeck* d = DeckOf(b);
  if (d == nullptr) return static_cast<float>(kSpellNoCard);
  for (const auto& card : d->cards()) {
    const auto* spell = dynamic_cast<const MatchCard_Spell*>(card.get());
    // Both sides of the comparison are bools, so one test serves both modes. The card can be
    // dereferenced here because a non-null spell came from a non-null card.
    if (spell == nullptr || (card->ref_id() == Const::ActorID_Spell_Seer) != seer) continue;
    return static_cast<float>(spell->remain_cool_time_second());
  }
  return static_cast<float>(kSpellNoCard);
}

// Tiers count from 1 and the array from 0, so tier 2 reads values[1]. A tier outside 1 to 3 gives
// 0 instead of reading past the array.
float TierEntry(const std::array<float, 3>& values, int32_t tier) {
  return tier >= 1 && tier <= 3 ? values[static_cast<size_t>(tier - 1)] : 0.0f;
}

// Whether a mine of any team stands on the cell.
bool MineStandsOn(const Field& field, IntVector2 cell) {
  // All three team lists are searched, because a mine of either side or of the third list makes
  // the slot unusable for building.
  for (int team_index = 0; team_index < 3; ++team_index) {
    for (const BaseActor* actor : field.GetActorList(team_index)) {
      const auto* mine = dynamic_cast<const Mine*>(actor);
      if (mine != nullptr && mine->CellPosition() == cell) return true;
    }
  }
  return false;
}

// The map's mine slots on the computer's half that no mine stands on. Read
// from the match and its battlefield, never from the local territory view,
// which a headless run or a replay may not have.
float EmptyMinesOnOurSide() {
  const MatchManager* match = MatchManager::instance();
  const RefMatchMap* map = match != nullptr ? match->ref_map() : nullptr;
  const Field* field = Field::instance();
  // With no map or no field there is nothing to count, so the reading is 0, the same as when every
  // slot is taken.
  if (map == nullptr || field == nullptr) return 0.0f;
  int32_t count = 0;
  for (const auto& slot : map->mines) {
    if (slot->y >= kEnemySideFirstRow && !MineStandsOn(*field, IntVector2(slot->x, slot->y))) ++count;
  }
  return static_cast<float>(count);
}

}  // namespace

// Lets a condition ask which way an earlier draw went: the input is the id of another node, and
// the answer is the id DrawSuccessor last stored there. Text that is no number, or an id not in
// the graph, reads as 0.
float AINodeLogic::NodeResultOf(const std::string& input) const {
  std::optional<int32_t> id = AIGraphNumber::ParseInt(input);
  const AINodeInfo* node = id ? FindNode(*id) : nullptr;
  return node == nullptr ? 0.0f : static_cast<float>(node->node.result_node());
}

// The kind decides which of the other two arguments matters: the text for NodeResult and
// InputValue, the number for StateValue, neither for AIState. An unknown kind reads as 0.
float AINodeLogic::Operand(int32_t kind, const std::string& input, int32_t state_value) const {
  switch (static_cast<ConditionType>(kind)) {
    case ConditionType::NodeResult:
      return NodeResultOf(input);
    case ConditionType::InputValue: {
      std::optional<float> v = AIGraphNumber::ParseFloat(input);
      // Bad text does not stop the condition. It is logged each time the operand is read, and the
      // comparison goes on with 0.
      if (!v) engine::LogError("-- AIData ( _LoadAIData ) Double - Parse Error !! 2");
      return v.value_or(0.0f);
    }
    case ConditionType::StateValue:
      return GetGameStateValue(state_value);
    case ConditionType::AIState:
      return _owner_brain != nullptr ? static_cast<float>(_owner_brain->ai_state()) : 0.0f;
    default:
      return 0.0f;
  }
}

// Symbols 2 to 5 read from the right operand to the left one, as the
// stored graphs were made with them.
bool AINodeLogic::EvaluateCondition(const AINode& node) const {
  float l = Operand(node._selected_con_left, node._selected_con_input_left, node._selected_con_state_value_left);
  float r = 0.0f;
  // With AIState on the left, the right selection field holds the state number to compare with and
  // not the kind of an operand, so it must not go through Operand.
  if (node._selected_con_left == static_cast<int32_t>(ConditionType::AIState)) {
    r = static_cast<float>(node._selected_con_right);
  } else if (node._selected_con_right != static_cast<int32_t>(ConditionType::AIState)) {
    r = Operand(node._selected_con_right, node._selected_con_input_right, node._selected_con_state_value_right);
  }
  switch (static_cast<ConditionSymbol>(node._selected_con_symbol)) {
    case ConditionSymbol::Equal:
      // Floats are compared exactly. Whole readings such as counts and tiers match as expected,
      // but a computed ratio equals a typed number only if both have the very same float value.
      return l == r;
    case ConditionSymbol::NotEqual:
      return l != r;
    case ConditionSymbol::LessEqual:
      // With 5 on the left and 3 on the right this asks whether 3 <= 5 and is true. Swapping the
      // operands to suit the symbol's name would reverse the branches of stored graphs.
      return r <= l;
    case ConditionSymbol::Less:
      return r < l;
    case ConditionSymbol::GreatEqual:
      return l <= r;
    case ConditionSymbol::Great:
      return l < r;
    default:
      // An unknown symbol counts as a failed condition, so GetNextNode takes the successor at
      // index 1.
      return false;
  }
}

// The opponent is the owner's enemy brain. A graph without an owner falls back to the match's
// player, or to null without a match, and GameStateOf accepts null for both sides.
float AINodeLogic::GetGameStateValue(int32_t value_type) const {
  MatchManager* m = MatchManager::instance();
  MatchBrain* user = _owner_brain != nullptr ? _owner_brain->enemy_brain() : m != nullptr ? m->player() : nullptr;
  return GameStateOf(value_type, _owner_brain, user);
}

// Most readings use the two brains passed in, but the config values, the goal, the field status
// and the build-mine counts go through _owner_brain. Passing another brain as ai does not change
// whose config or tactics are asked. A null side usually reads as 0, apart from free slots and
// spell cooldowns.
float AINodeLogic::GameStateOf(int32_t value_type, const MatchBrain* ai, const MatchBrain* user) const {
  const AIManager* config = manager();
  switch (static_cast<V>(value_type)) {
    case V::AI_Deck_Reg_Count: return RegCount(ai);
    case V::AI_Population: return Population(ai);
    case V::AI_Population_AddHero: return PopulationAddHero(ai);
    case V::AI_Population_Latent: return PopulationLatent(ai);
    case V::AI_Mana: return ai != nullptr ? ai->mana() : 0.0f;
    case V::AI_Tier: return ai != nullptr ? static_cast<float>(ai->tier()) : 0.0f;
    case V::AI_Tier_Upgrade_ing: return Upgrading(ai);
    case V::AI_PopulationByTower: {
      float sum = 0.0f;
      if (const Field::ActorList* list = TeamList(ai)) {
        for (const BaseActor* a : *list) {
          // Each population becomes a float before it is added, while BuildingPopulation adds
          // first and converts once at the end.
          if (a->is_building() && a->ref_data() != nullptr) sum += static_cast<float>(a->ref_data()->population);
        }
      }
      return sum;
    }
    case V::AI_InFieldHero: return HeroInField(ai) ? 1.0f : 0.0f;
    case V::AI_MineCount: return ai != nullptr ? static_cast<float>(ai->mine_count()) : 0.0f;
    case V::AI_RemainCardSlot: return static_cast<float>(kRowDeckSlots) - RegCount(ai);
    case V::AI_AISide_EmptyMine_Count: return EmptyMinesOnOurSide();
    case V::AI_HeroHP_Ratio: return ai != nullptr && ai->hero() != nullptr ? ai->hero()->hp_ratio() : 0.0f;
    case V::AI_CoolTime_Return: {
      const MatchCard_Hero* hero = ai != nullptr ? ai->hero() : nullptr;
      // The return cooldown is taken from the skill in slot 0. No hero or an empty slot reads as
      // 0, just like a cooldown that has run out.
      const MatchHeroSkill* skill = hero != nullptr ? hero->skills()[0].get() : nullptr;
      return skill != nullptr ? static_cast<float>(skill->remain_cool_time_second()) : 0.0f;
    }
    case V::AI_CoolTime_Spell_Seer: return SpellCoolTime(ai, true);
    case V::AI_CoolTime_Spell: return SpellCoolTime(ai, false);
    case V::AI_Have_AirUnit: return DeckOf(ai) != nullptr && DeckOf(ai)->have_air_unit() ? 1.0f : 0.0f;
    case V::AI_Have_AirAttackUnit: return DeckOf(ai) != nullptr && DeckOf(ai)->have_air_attack_unit() ? 1.0f : 0.0f;
    case V::User_Deck_Reg_Count: return RegCount(user);
    case V::User_Population: return Population(user);
    case V::User_Population_AddHero: return PopulationAddHero(user);
    case V::User_Population_Latent: return PopulationLatent(user);
    case V::User_Mana: return user != nullptr ? user->mana() : 0.0f;
    case V::User_Tier: return user != nullptr ? static_cast<float>(user->tier()) : 0.0f;
    case V::User_Tier_Upgrade_ing: return Upgrading(user);
    case V::User_InFieldHero: return HeroInField(user) ? 1.0f : 0.0f;
    case V::User_MineCount: return user != nullptr ? static_cast<float>(user->mine_count()) : 0.0f;
    case V::User_RemainCardSlot: return static_cast<float>(kRowDeckSlots) - RegCount(user);
    case V::User_CoolTime_Return: return 0.0f;
    case V::User_Have_AirUnit: return DeckOf(user) != nullptr && DeckOf(user)->have_air_unit() ? 1.0f : 0.0f;
    case V::User_Have_AirAttackUnit:
      return DeckOf(user) != nullptr && DeckOf(user)->have_air_attack_unit() ? 1.0f : 0.0f;
    case V::Calc_Population: {
      // Each side's hero counts by that side's own tier.
      auto p = [config](const MatchBrain* x) {
        float v = Population(x);
        if (HeroInField(x) && config != nullptr) v += TierEntry(config->ai_config_ref_hero_population, x->tier());
        return v;
      };
      return p(ai) - p(user);
    }
    case V::Config_WeakTroops:
      // The threshold follows the computer's current tier, so the same condition compares with
      // another number after an upgrade.
      return config != nullptr && ai != nullptr ? TierEntry(config->ai_config_weak_troops_tier, ai->tier()) : 0.0f;
    case V::Config_WeakTroops_Hero:
      return config != nullptr && ai != nullptr ? TierEntry(config->ai_config_weak_troops_hero_tier, ai->tier()) : 0.0f;
    case V::AI_Enemy_Target_OurBuilding:
      // Asks the owner's field status, whichever brain was passed as ai.
      return _owner_brain != nullptr && _owner_brain->ai_field_status().enemy_target_our_building() ? 1.0f : 0.0f;
    case V::Config_Can_DeployHero_HpRatio: return config != nullptr ? config->ai_can_deploy_hero_hp_ratio : 0.0f;
    case V::Config_ManaCapacity_Ratio: return config != nullptr ? config->ai_mana_capacity_ratio : 0.0f;
    // Sets the computer's latent population against what the user has now, hero included; the next
    // reading uses the latent figure on both sides.
    case V::Calc_Population_2: return PopulationLatent(ai) - PopulationAddHero(user);
    case V::Calc_Population_3: return PopulationLatent(ai) - PopulationLatent(user);
    case V::AI_Is_Unit_Return:
      // ReturnUnit sets this flag before its tactic has run, so the answer is already yes while no
      // actor is marked as returning yet.
      if (ai != nullptr && ai->is_returning_ai_logic()) return 1.0f;
      return AnyReturning(ai);
    case V::User_Is_Unit_Return: return AnyReturning(user);
    // Taking the buildings out leaves the part of the population that is not tied to them. A total
    // of 30 with buildings worth 8 reads as 22.
    case V::AI_Population_About_Attack: return PopulationAddHero(ai) - static_cast<float>(BuildingPopulation(ai));
    case V::AI_Population_Latent_Attack: return PopulationLatent(ai) - static_cast<float>(BuildingPopulation(ai));
    case V::User_Population_About_Attack:
      return PopulationAddHero(user) - static_cast<float>(BuildingPopulation(user));
    case V::User_Population_Latent_Attack:
      return PopulationLatent(user) - static_cast<float>(BuildingPopulation(user));
    case V::AI_CardCount_Unit: return CountCards(ai, OfType, kCardTypeUnit);
    case V::AI_CardCount_Spell: return CountCards(ai, OfType, kCardTypeSpell);
    case V::User_CardCount_Unit: return CountCards(user, OfType, kCardTypeUnit);
    case V::User_CardCount_Spell: return CountCards(user, OfType, kCardTypeSpell);
    case V::AI_UnlockCard_Count_Tier1: return CountCards(ai, OfTier, 1);
    case V::AI_UnlockCard_Count_Tier2: return CountCards(ai, OfTier, 2);
    case V::AI_UnlockCard_Count_Tier3: return CountCards(ai, OfTier, 3);
    case V::User_UnlockCard_Count_Tier1: return CountCards(user, OfTier, 1);
    case V::User_UnlockCard_Count_Tier2: return CountCards(user, OfTier, 2);
    case V::User_UnlockCard_Count_Tier3: return CountCards(user, OfTier, 3);
    case V::AI_GoalType:
      // A goal in the brain's own battle config goes before the one held by the data loader, which
      // serves only as a fallback.
      if (_owner_brain != nullptr && _owner_brain->battle_ai_config().has_value()) {
        return static_cast<float>(_owner_brain->battle_ai_config()->goal);
      }
      return AIDataLoader::instance() != nullptr ? static_cast<float>(AIDataLoader::instance()->ai_goal) : 0.0f;
    // Positive when the computer has more mines on the field than the user.
    case V::Calc_Each_Mine_Count: return MineCount(ai) - MineCount(user);
    case V::Calc_Population_4:
      // Only the user's buildings are taken off. With 40 latent for the computer and 30 against 8
      // in buildings for the user, 40 - (30 - 8) gives 18.
      return PopulationLatent(ai) - (PopulationAddHero(user) - static_cast<float>(BuildingPopulation(user)));
    case V::AI_Immediately_Build_Mine_Count:
      // Asked of the owner's build-mine tactic object, which has to exist whenever the graph has
      // an owner. The same holds for the optimum count below.
      return _owner_brain != nullptr
                 ? static_cast<float>(_owner_brain->ai_tactic_buildmine()->GetImmediatelyBuildMineCount())
                 : 0.0f;
    case V::AI_Optimum_Build_Mine_Count:
      return _owner_brain != nullptr ? static_cast<float>(_owner_brain->ai_tactic_buildmine()->GetOptimumBuildMineCount())
                                     : 0.0f;
    case V::AI_Complete_Build_Mine_Count:
      // Adds two counters of the brain, whereas AI_MineCount reads the first one alone.
      return ai != nullptr ? static_cast<float>(ai->mine_count() + ai->enchanced_mine_count()) : 0.0f;
    default:
      return 0.0f;
  }
}
