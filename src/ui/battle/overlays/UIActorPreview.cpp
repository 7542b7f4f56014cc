/*
 * Shows the actor of a card while the player picks a place for it, with its name and its range
 * rings. Setup replaces the former preview actor and fills the name and rings; UpdatePosition
 * moves the view and notes whether the actor may spawn there. Update then passes that answer to
 * the actor once per change, through update_enable. Show and Hide switch only the object, keeping
 * the actor for the next time, while Reset destroys it.
 */
#include "ui/battle/overlays/UIActorPreview.h"
#include "ui/battle/panels/UIRecord_Option.h"

#include <fmt/format.h>

#include "actors/BaseActor.h"
#include "actors/buildings/Building.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/text/Text.h"
#include "match/cards/MatchCard.h"
#include "match/session/MatchManager.h"
#include "match/territory/DominationData.h"
#include "refdata/actors/RefActor.h"
#include "refdata/actors/RefActorBasePower.h"
#include "refdata/actors/RefActorLevelConfig.h"
#include "refdata/challenge/RefChallengeMode.h"
#include "refdata/constants/Const.h"
#include "refdata/constants/GameConstConfig.h"
#include "refdata/strings/StringManager.h"

namespace {

// Values of the type column of RefActor, as SetUpRings compares them.
constexpr int32_t kStructureType = 1;
constexpr int32_t kSpellType = 4;
constexpr int32_t kLevelFontSize = 10;

void SetShown(engine::RectTransform* ring, bool shown) {
  if (ring != nullptr) ring->gameObject()->SetActive(shown);
}

bool IsMirrored() {
  const MatchManager* match = MatchManager::instance();
  return match != nullptr && match->mirror();
}

// The level the card shows: the random spell shows the level of the spell
// it stands for at its growth.
int32_t ShownLevel(const MatchCard& card) {
  // A random spell takes its power row from the real spell's rarity, and the growth level found
  // there is turned back into a card level by the random spell's own rarity. Any other card, or
  // one lacking a row, shows its plain level.
  const RefActor* row = card.ref_card();
  const RefActor* real = card.ref_real_card();
  if (row == nullptr || real == nullptr || real->id != Const::ActorID_Spell_Random) return card.level();
  const RefActorBasePower* power =
      RefActorBasePower::GetCustom(*row, card.current_tier(), real->rarity, card.level(), false);
  return power != nullptr ? RefActorLevelConfig::GetCardLevelFromGrowthLevel(row->rarity, power->level)
                          : card.level();
}

}  // namespace

// Leaves the object inactive and `visible` false together; Show and Hide rely on the two agreeing,
// as they return early on `visible` alone.
void UIActorPreview::Init() {
  go = gameObject();
  visible = false;
  go->SetActive(false);
}

void UIActorPreview::Show() {
  if (visible) return;
  if (go != nullptr) go->SetActive(true);
  // Has the next Update apply the spawn state again, even if the position has not changed since
  // the preview was hidden.
  update_enable = true;
  visible = true;
  if (_preview_actor != nullptr) _preview_actor->SetupTeamColor();
}

void UIActorPreview::Hide() {
  if (!visible) return;
  if (go != nullptr) go->SetActive(false);
  visible = false;
}

void UIActorPreview::Setup(MatchCard& card, ActorData* data_source) {
  if (_preview_actor != nullptr && _ref_data == card.ref_real_card()) return;
  // Must come before the new fields are set: it destroys the old actor and clears _ref_data.
  Reset();
  _card = &card;
  _ref_data = card.ref_card();
  // Team 0 and id 0: the actor is drawn only, never one of the match's.
  _preview_actor = BaseActor::CreateActor(data_source, &card, &transform(), 0, 0);
  if (_preview_actor != nullptr) _preview_actor->SetupPreview();
  target_pos = RVO::Vector2();
  update_enable = true;
  target_enable = true;
  const MatchManager* match = MatchManager::instance();
  const int32_t match_type = match != nullptr ? match->match_type() : 0;
  // Points into the current match, so it is taken anew at each Setup, and before SetUpRings, whose
  // SizeRing reads the cell sizes through it.
  _domination = match != nullptr ? &match->domination() : nullptr;
  SetUpName(card, match_type);
  if (_ref_data != nullptr) SetUpRings(card, match_type);
}

void UIActorPreview::SetUpName(const MatchCard& card, int32_t match_type) {
  if (txt_name == nullptr) return;
  // A recording with the presentation hidden shows no name.
  txt_name->gameObject()->SetActive(!UIRecord_Option::OptionOn(UIRecord_Option::key_index_match_all));
  const RefActor* real = card.ref_real_card();
  // Levels show only in ranked and training matches, and not for the seer spell. Elsewhere the
  // text is the bare card name.
  const bool leveled = (match_type == kRankedMatch || match_type == kTrainingMatch) &&
                       (real == nullptr || real->id != Const::ActorID_Spell_Seer);
  const int32_t rarity = _ref_data != nullptr ? _ref_data->rarity : 0;
  txt_name->set_text(leveled ? fmt::format("<i>{0}</i> {1}",
                                           StringManager::GetActorGrowthLevel(rarity, ShownLevel(card),
                                                                              kLevelFontSize),
                                           card.name())
                             : card.name());
}

// Takes a radius in cells and sets a diameter. With cells of 2 by 1.5 and a radius of 3, the size
// is 12 by 12 and the y scale 0.75, so the ring is drawn 12 wide and 9 high.
void UIActorPreview::SizeRing(engine::RectTransform* ring, float radius_cells) const {
  if (ring == nullptr || _domination == nullptr) return;
  const float sx = static_cast<float>(_domination->size_x());
  const float sy = static_cast<float>(_domination->size_y());
  ring->SetSize({2.0f * radius_cells * sx, 2.0f * radius_cells * sx});
  // The grid's cells need not be square: the ring is drawn as an ellipse.
  ring->transform().SetLocalScale({1.0f, sx != 0.0f ? sy / sx : 1.0f, 1.0f});
}

// Needs _ref_data, which Setup checks before the call. Each ring is sized only when it is to be
// shown.
void UIActorPreview::SetUpRings(const MatchCard& card, int32_t match_type) {
  IntFloat territory = _ref_data->domination_range;
  // The challenge value replaces the card's own range only where that is above zero, so a card
  // that claims nothing still claims nothing.
  if (match_type == kChallengeMatch && territory > IntFloat::zero) {
    territory = RefChallengeModeConfig::GetValueIntFloat(GameConst::ChallengeMode::Config::challenge_domination_range);
  }
  const bool claims = _ref_data->type == kStructureType && territory > IntFloat::zero;
  if (claims) SizeRing(domination_range, static_cast<float>(territory));
  SetShown(domination_range, claims);
  SetShown(sight_range, false);
  // Ranges count from the actor's edge, so the radius is added: a radius of 0.5 and a range of 3
  // give a ring of 3.5 cells. An actor with attack power but no range gets a ring at its own edge.
  const float r = static_cast<float>(_ref_data->radius);
  bool reach = false;
  if (_ref_data->attack_range > IntFloat::zero) {
    SizeRing(attack_range, r + static_cast<float>(_ref_data->attack_range));
    reach = true;
  } else if (card.CalcAttackPower() > IntFloat::zero) {
    SizeRing(attack_range, r);
    reach = true;
  }
  // Comes after the sizing because it overrides it: spells and this hero show no reach ring
  // whatever their range.
  if (_ref_data->type == kSpellType || _ref_data->id == Const::ActorID_Hero_Rora) reach = false;
  // A recording with the placement hidden shows no reach either.
  if (UIRecord_Option::OptionOn(UIRecord_Option::key_index_arrangement)) reach = false;
  SetShown(attack_range, reach);
  const bool inner = _ref_data->none_attack_range > IntFloat::zero;
  if (inner) SizeRing(none_attack_range, r + static_cast<float>(_ref_data->none_attack_range));
  SetShown(none_attack_range, inner);
}

void UIActorPreview::UpdatePosition(RVO::Vector2 pos, IntVector2 cell_pos, bool enable) {
  if (pos == target_pos) return;
  Vector2f at = static_cast<Vector2f>(pos);
  // Only the view is turned for a mirrored match: (3, 5) is drawn at (-3, -5). The preview actor
  // and target_pos keep the match's own coordinates.
  if (IsMirrored()) at = -at;
  transform().SetLocalPosition({at.x, at.y, 0.0f});
  target_enable = enable;
  update_enable = true;
  target_pos = pos;
  if (_preview_actor != nullptr) _preview_actor->UpdatePreviewPosition(pos, cell_pos);
}

void UIActorPreview::Update() {
  if (!update_enable) return;
  // Cleared before the actor check, so a request made without an actor is used up; Setup raises
  // the flag again when it makes one.
  update_enable = false;
  if (_preview_actor == nullptr) return;
  if (target_enable) {
    _preview_actor->SetPreviewState_CanSpawn();
  } else {
    _preview_actor->SetPreviewState_CannotSpawn();
  }
}

void UIActorPreview::Reset() {
  if (_preview_actor != nullptr) {
    // Buildings drop their extra effects, and the preview is stopped, while the actor still
    // exists; the pointer is cleared after the destruction so that no later call reaches it.
    if (auto* building = dynamic_cast<Building*>(_preview_actor)) building->ClearExtraEffect();
    _preview_actor->StopPreview();
    BaseActor::DestroyActor(_preview_actor);
    _preview_actor = nullptr;
  }
  // Reset may run before Init, through Setup, so the object is looked up here as well.
  if (go == nullptr) go = gameObject();
  _ref_data = nullptr;
}
