/*
 * Keeps the flags, the label and the notices of a camp in step with its placement, activation and
 * fall, on top of what the base building does. Init and the two waiting set-ups look up the scene
 * links first, and a part whose link is absent is skipped. Most choices depend on whether the camp
 * is on the local side. The population amount is only printed here; no limit is changed.
 */
#include "actors/buildings/Camp.h"

#include <string>
#include <fmt/format.h>

#include "actors/templates/ActorData.h"
#include "actors/BattleServices.h"
#include "actors/effects/Effect_BuildingSubtract.h"
#include "actors/effects/Effect_Spell.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/animation/Animator.h"
#include "engine/rendering/Renderer.h"
#include "engine/rendering/MaterialLibrary.h"
#include "engine/ui/text/Text.h"
#include "match/session/MatchSides.h"
#include "refdata/constants/ConstCodes.h"
#include "refdata/constants/ConstKeys.h"
#include "refdata/actors/RefActor.h"
#include "refdata/match/RefMatchConfig.h"

namespace {

constexpr int32_t kTriggerConstructBegin = engine::NameHash("construct_begin");
constexpr int32_t kTriggerConstructEnd = engine::NameHash("construct_end");
constexpr int32_t kLinkRangeEffect = engine::NameHash("range_effect");
constexpr int kMatchNormal = 1;
// Codes handed to AddInfo_CampInfo: the first when a camp of the local side is finished, the
// second when one of the other side falls.
constexpr int kCampBuilt = 1;
constexpr int kCampDestroyed = 2;

bool IsNormalMatch() {
  return match_sides::MatchTypeIs(kMatchNormal);
}

// Gives null both when the link is absent and when its object lacks the component, so callers need
// a single check.
template <class T>
T* LinkComponent(const ActorData& data, std::string_view name) {
  auto* object = data.FindLink<engine::GameObject>(engine::NameHash(name));
  return object != nullptr ? object->GetComponent<T>() : nullptr;
}

}  // namespace

// The "+n" and "-n" labels both take their number from here, so they agree with the configured
// value.
int Camp::PopulationPerCamp() {
  return static_cast<int>(RefMatchConfig::GetValue(Const::MatchConfig_Population_Camp));
}

// --- Set-up ---

void Camp::FindCampLinks() {
  // A call made before the actor data is set leaves the flag false, so a later call can still find
  // the links.
  if (_camp_links_found || _actor_data == nullptr) return;
  _camp_links_found = true;
  _flag_renderer = LinkComponent<engine::Renderer>(*_actor_data, "flag");
  _flag_center_renderer = LinkComponent<engine::Renderer>(*_actor_data, "flag_center");
  _flag_animator = LinkComponent<engine::Animator>(*_actor_data, "flag_animator");
  _info_animator = LinkComponent<engine::Animator>(*_actor_data, "info_animator");
  _info_text = LinkComponent<engine::Text>(*_actor_data, "info_text");
  // This link is kept as actor data, not as a component, because Start_Dead spawns a new effect
  // from it.
  _info_subtract_source = _actor_data->FindLinkActorData(engine::NameHash("info_subtract"));
}

void Camp::Init() {
  Building::Init();
  FindCampLinks();
  RefreshFlagMat();
  if (_flag_animator != nullptr) {
    // Rebinding comes before the trigger, so the construction animation starts from a freshly
    // bound animator.
    _flag_animator->Rebind();
    _flag_animator->SetTrigger(kTriggerConstructBegin);
  }
  if (_info_animator != nullptr) {
    _info_animator->Rebind();
    // A trigger still pending from earlier use could hide the label or play its activation as soon
    // as the panel shows.
    _info_animator->ResetTrigger(trigger_hide_info);
    _info_animator->ResetTrigger(trigger_activated);
  }
  ShowInfoPanel(true);
}

void Camp::Spawn(NavMesh2D* field_nav_mesh, RVO::Vector2 pos, IntVector2 cell_position) {
  Building::Spawn(field_nav_mesh, pos, cell_position);
  // The other side's label is hidden through its animator. If there is no animator the text is
  // filled in for either side.
  if (IsLocalSide() || _info_animator == nullptr) {
    UpdateInfoText();
  } else {
    _info_animator->SetTrigger(trigger_hide_info);
  }
  // Undoes SetupPreview and SetupWaitSpawn, which both switch the flag off.
  if (_flag_renderer != nullptr) _flag_renderer->set_enabled(true);
}

void Camp::SetupPreview() {
  Building::SetupPreview();
  // Looked up here as well, so a preview does not depend on Init having run.
  FindCampLinks();
  if (_flag_renderer != nullptr) _flag_renderer->set_enabled(false);
  UpdateInfoText();
}

void Camp::SetupWaitSpawn() {
  Building::SetupWaitSpawn();
  FindCampLinks();
  if (_flag_renderer != nullptr) _flag_renderer->set_enabled(false);
  UpdateInfoText();
}

void Camp::SetupRelics(BaseActor* source) {
  // The qualified call runs this class's preview set-up even when a subclass overrides it. That
  // set-up fills in the label, so the panel is hidden afterwards.
  Camp::SetupPreview();
  changeSpriteMaterial(false);
  ShowInfoPanel(false);
  (void)source;
}

// --- Presentation ---

// The engine stand-in names materials: each flag material is registered
// under its link's name.
void Camp::RefreshFlagMat() {
  const bool blue = IsLocalSide();
  if (_flag_center_renderer != nullptr) {
    engine::MaterialLibrary::Swap(*_flag_center_renderer, blue ? "mat_flag_center_blue" : "mat_flag_center_red");
  }
  if (_flag_renderer != nullptr) engine::MaterialLibrary::Swap(*_flag_renderer, blue ? "mat_flag_blue" : "mat_flag_red");
}

void Camp::UpdateInfoText() {
  if (_info_text != nullptr) _info_text->set_text(fmt::format("+{}", PopulationPerCamp()));
}

// The label's panel is the parent of the label's parent.
void Camp::ShowInfoPanel(bool show) {
  if (_info_text == nullptr) return;
  engine::Transform* parent = _info_text->transform().parent();
  engine::Transform* panel = parent != nullptr ? parent->parent() : nullptr;
  if (panel != nullptr && panel->gameObject() != nullptr) panel->gameObject()->SetActive(show);
}

// --- Activation and death ---

void Camp::OnBuildingActivated() {
  Building::OnBuildingActivated();
  if (IsLocalSide()) {
    ActorData* range = _actor_data != nullptr ? _actor_data->FindLinkActorData(kLinkRangeEffect) : nullptr;
    if (range != nullptr) {
      if (auto* ring = Effect_Single::Spawn<Effect_Spell>(range, VisualPosition(), nullptr)) {
        // Without reference data the ring gets a range of zero.
        ring->SetRange(static_cast<float>(_ref_data != nullptr ? _ref_data->domination_range : IntFloat::zero));
      }
    }
    if (IsNormalMatch()) BattleServices::instance().AddInfo_CampInfo(kCampBuilt);
  }
  if (_flag_animator != nullptr) _flag_animator->SetTrigger(kTriggerConstructEnd);
  // Sent only on the local side, since Spawn has already hidden the label of the other side's
  // camp.
  if (IsLocalSide() && _info_animator != nullptr) _info_animator->SetTrigger(trigger_activated);
}

void Camp::Start_Dead(BaseActor* attacker) {
  // Read before the base handles the death, so the choice below does not depend on what that
  // leaves behind.
  const bool mine = IsLocalSide();
  Building::Start_Dead(attacker);
  if (mine) {
    if (_info_subtract_source != nullptr) {
      if (auto* label = Effect_Single::Spawn<Effect_BuildingSubtract>(_info_subtract_source, VisualPosition(), nullptr)) {
        label->SetText(fmt::format("-{}", PopulationPerCamp()));
      }
    }
  } else if (IsNormalMatch()) {
    BattleServices::instance().AddInfo_CampInfo(kCampDestroyed);
  }
}
