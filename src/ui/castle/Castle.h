#pragma once
// The lobby's living castle: the player's heroes and quest units walk in
// from the gate to their slot markers and leave when the player data no
// longer lists them (CastleCrowd holds who is in it); a press selects one,
// a drag sends it walking with a marker flashing at the spot, a tap makes a
// hero show its attack and opens the bot training from the soldier; the
// soldier and the goblin market wear their invitation bubbles. While a
// lobby screen covers it, a blurred snapshot of it (the castle taken in,
// though it stands on the interface) stands behind the screen and the
// castle itself stops; the first snapshot for a new player starts the
// tutorial match. A press takes a flier before anyone on the ground, then
// the one drawn in front.
//
// Each character is one of the battle's actors, made from the template of
// its hero's skin (or its row's) in the castle's own world (CastleActors):
// its own pools, stream and clock, its walk on the castle's mesh and crowd,
// its in-castle commands (the walk to its slot or a marker, the attack
// show). A badge naming its template is drawn where it stands; it swells
// while the actor shows its attack. Nothing here reaches a match: the castle
// ticks only while shown, its actors take nothing from a match's pools or
// sources, and the clock and geometry they read are the castle's only while
// it steps them.

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/input/PointerEvents.h"
#include "engine/scene/Component.h"
#include "field/castle/CastleCrowd.h"
#include "field/castle/CastleNavigation.h"
#include "field/castle/CastlePick.h"
#include "field/castle/CastleActors.h"

namespace engine {
class GameObject;
}

class ActorData;
class BaseActor;
class CastleData;
class Character;
class RefActor;
class UIBlurredBackground;

struct CastleHooks {
  // A lobby screen is busy, or tutorial steps remain.
  std::function<bool()> busy;
  std::function<void()> open_bot_training;
  // Around the snapshot, in this order: the side menu, the account panel,
  // the battle page and the deck hidden with their lock animation; after
  // it, the side menu and (when `account`) the account panel shown again.
  std::function<void()> cover_hide;
  std::function<void(bool account)> cover_show;
  // The account panel stays hidden (tutorial steps remain, stage 3 or less).
  std::function<bool()> account_held_back;
  // The backdrop stays while the battle page, the cash shop or the social
  // screen is up.
  std::function<bool()> backdrop_kept;
  // A new player: tutorial steps remain and the completed step is 2 or less.
  std::function<bool()> first_tutorial_match_due;
  // Tutorial step 3, and the tutorial match started (type 3, map 10, hero
  // 1001 against the computer's 1000).
  std::function<void()> start_tutorial_match;
  // A castle actor was shown / is about to go: the quest bubbles over it.
  std::function<void(int32_t ref_id, engine::GameObject* actor)> callback_add_actor;
  std::function<void(engine::GameObject* actor)> callback_remove_actor;
};

class Castle : public engine::Component,
               public engine::IPointerDownHandler,
               public engine::IPointerUpHandler,
               public engine::IDragHandler {
 public:
  static constexpr float kPickRadius = 22.0f;
  static constexpr float kMarkerSeconds = 2.0f;
  // Cells of the castle's rectangle, as the battlefield's.
  static constexpr int kGridCountX = 25;
  static constexpr int kGridCountY = 45;

  // The walls' outlines (the scene's; none: an open yard).
  const CastleData* castle_data = nullptr;
  engine::GameObject* actor_root = nullptr;
  engine::GameObject* target_pos_effect = nullptr;
  engine::GameObject* root_flag = nullptr;
  // The scale every entering actor's transform is multiplied by.
  float castle_unit_scale = 1.0f;
  UIBlurredBackground* blurred_background = nullptr;
  std::vector<engine::GameObject*> hero_positions;
  std::vector<engine::GameObject*> unit_positions;

  static Castle* instance() { return _instance; }
  static CastleHooks& hooks();

  // A castle freed without its OnDestroy (an engine torn down whole) still
  // stops being the instance.
  ~Castle() override;
  void Awake() override;
  void OnDestroy() override;
  void Update() override;

  // The lobby's start: the markers read, everyone gone, the castle shown.
  void PrepareField();
  void Show();
  void Hide();
  void RefreshSkin(int32_t ref_id) { _crowd->RefreshSkin(ref_id); }

  void ShowBlurredBG();
  void HideBlurredBG();
  bool BlurredBGActive() const;
  void ForgetBlurredScreen();
  void SetFlagStartAnimation();
  // Calls `act` once, on the first frame on which `obj` is inactive (or
  // gone). It runs on the castle, so it stops while the castle is off.
  void WaitCloseToAction(engine::GameObject* obj, std::function<void()> act);

  // The member under a castle-local point (the one drawn in front), or 0.
  int PickActor(Vector2f local) const;

  void OnPointerDown(engine::PointerEventData& data) override;
  void OnPointerUp(engine::PointerEventData& data) override;
  void OnDrag(engine::PointerEventData&) override {}

  // The template a character is made from (its skin's for a hero), or
  // null: without one it does not enter.
  static ActorData* GetActorDataSource(const RefActor& row);

  CastleCrowd& crowd() { return *_crowd; }
  CastleNavigation& navigation() { return _navigation; }
  CastleActors& cast() { return _cast; }
  // A member's actor, or null.
  Character* ActorOf(int member_id) const;
  // Where a member's badge stands now, castle-local.
  Vector2f BadgePosition(int member_id) const;
  float speed() const { return _speed; }

 private:
  struct Badge {
    int member_id = 0;
    engine::GameObject* object = nullptr;
    Character* actor = nullptr;
    bool selected = false;
  };
  static ActorData* FindTemplate(const std::string& asset);
  CastleCrowdHooks CrowdHooks();
  void PublishInput();
  void ReleaseInput();
  bool Spawn(CastleMember& member);
  static void AddResidentBubble(const RefActor& row, Character* actor);
  void Release(CastleMember& member);
  void StepActors();
  void StepNavigation();
  void PlaceBadges();
  void ResetEffects();
  Badge* FindBadge(int member_id);
  const Badge* FindBadge(int member_id) const;
  std::optional<Vector2f> Local(Vector2f screen) const;

  static inline Castle* _instance = nullptr;
  // Kept for its room: a press allocates nothing once warm.
  mutable std::vector<CastlePickCandidate> _pick_candidates;
  std::unique_ptr<CastleCrowd> _crowd;
  CastleNavigation _navigation;
  CastleActors _cast{_navigation};
  // Where the actors' clones live, under the castle.
  engine::GameObject* _actor_holder = nullptr;
  std::vector<Badge> _badges;
  float _speed = 0.0f;
  float _marker_end = 0.0f;
};
