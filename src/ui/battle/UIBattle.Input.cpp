// The battle screen's touch input, once a frame: camera gestures (pinch,
// one-finger scroll, the ease back to the rest zoom), then the touch-down,
// drag and touch-up of one finger, which place cards and aim hero skills.
// The match hears of it only through TrySpawnCard and ControlHero.

#include <cmath>

#include "actors/units/Hero.h"
#include "engine/Engine.h"
#include "match/brain/MatchBrain.h"
#include "match/cards/MatchCard.h"
#include "match/cards/MatchHeroSkill.h"
#include "match/cards/MatchHeroSkill_Stackable.h"
#include "match/session/MatchManager.h"
#include "match/services/MatchPresentation.h"
#include "match/territory/DominationData.h"
#include "refdata/actors/RefActor.h"
#include "refdata/actors/RefHeroSkill.h"
#include "refdata/constants/AnimationIds.h"
#include "refdata/constants/Const.h"
#include "ui/battle/BattleHand.h"
#include "ui/battle/UIBattle.h"
#include "ui/battle/UICardDrag.h"
#include "ui/battle/UIZoom.h"
#include "ui/battle/BattleHudHooks.h"
#include "ui/battle/boards/UIUnlockBoard.h"
#include "ui/battle/panels/UIBattleGameMenu.h"
#include "ui/battle/status/UIMatchStatus.h"
#include "ui/battle/overlays/UIActorPreview.h"
#include "ui/battle/overlays/UIHeroSkillTarget.h"
#include "ui/battle/territory/FieldDomination.h"
#include "ui/framework/widgets/input/FieldInputModule.h"

namespace {

// Matches of this type let one finger scroll the field even without the zoom held, and close the
// speech bubble through the team variant.
constexpr int32_t kTeam3v3MatchType = 12;

using Input = FieldInputModule;

float Length(Vector2f v) { return std::sqrt(v.x * v.x + v.y * v.y); }

// A null skill, or one without a reference row, counts as needing no target.
bool NeedsTarget(const MatchHeroSkill* s) {
  const RefHeroSkill* row = s != nullptr ? s->ref_skill() : nullptr;
  return row != nullptr && row->need_target;
}

// The focus map slot counts as a skill slot too, and a null slot as neither kind.
bool IsSkillSlot(const BattleHand::Slot* slot) {
  return slot != nullptr && slot->kind != BattleHand::SlotKind::Card;
}

// Zero without a current engine, which makes the zoom's ease step zero instead of failing.
float DeltaTime() {
  const engine::Engine* e = engine::Engine::Current();
  return e != nullptr ? e->time().deltaTime() : 0.0f;
}

}  // namespace

// The touch stages dereference _player_brain without a check of their own, so they rely on this
// gate having passed in the same frame. It also stays shut while frames of a resync remain.
bool UIBattle::InputGateOpen() const {
  const MatchManager* match = MatchManager::instance();
  return match != nullptr && match->start_game() && match->wait_sync_remain_frame() == 0 && _player_brain != nullptr;
}

// The tutorial's touch lock applies while its blocker is up.
bool UIBattle::TutorialLockApplies() const { return BattleHudHooks::tutorial_full_lock && BattleHudHooks::tutorial_full_lock(); }

void UIBattle::HidePreview() {
  if (actor_preview != nullptr) actor_preview->Hide();
}

void UIBattle::HideSkillTarget() {
  if (hero_skill_target != nullptr) hero_skill_target->Hide();
}

// Callers pass 0 for an ordinary skill and 1 for the focus map. The cast yields null when the hero
// actor is no Hero, and Setup then receives that null.
void UIBattle::SetUpSkillTarget(int32_t target_type) {
  if (hero_skill_target == nullptr) return;
  hero_skill_target->Setup(dynamic_cast<Hero*>(_player_brain->hero_actor()),
                           FilterHeroSkillTargetPosition(Input::cur_pos()),
                           static_cast<UIHeroSkillTarget::TargetType>(target_type));
}

// Gestures run first because a scroll clears the card and skill that the touch stages would
// otherwise act on. Down, drag and up are tested separately, so one frame can pass through several
// of them.
void UIBattle::ProcessInput_Normal() {
  if (CameraGestures()) return;
  if (Input::IsTouchDown(false)) {
    if (!InputGateOpen()) {
      _down = false;
      _next_spawn_time = 0.0f;
    } else {
      TouchDown();
    }
  }
  if (Input::IsTouchDrag(false)) {
    if (!InputGateOpen()) {
      ResetTouchDown();
    } else {
      TouchDrag();
    }
  }
  if (Input::IsTouchUp(false)) {
    // CleanUp runs even when the gate has shut since the touch began, so a touch that may no
    // longer act leaves no state behind for the next one.
    if (InputGateOpen()) TouchUp();
    CleanUp();
  }
}

// ---- stage 1: camera gestures; true while a pinch holds the frame ----

bool UIBattle::CameraGestures() {
  const MatchManager* match = MatchManager::instance();
  UIZoom* zoom = UIZoom::instance();
  if (match == nullptr || !match->start_game() || zoom == nullptr) return false;
  const bool multi = Input::IsMultiTouch();
  if (!_zoom && multi) {
    _zoom = true;
    // The start distance is a divisor in PinchStep, so it is kept at 1 or more even when both
    // fingers report the same point.
    _zoom_start_distance = std::max(1.0f, Input::GetMultiTouchDistance());
    _zoom_start = zoom->zoom();
    const Vector2f c = Input::GetMultiTouchCenter();
    // While this is set, TouchUp places no card. Zeroing the restore time below also stops an ease
    // back that was still running.
    _scroll_field = true;
    _restore_zoom_time = 0.0f;
    _last_zoom_center = c;
    _last_scroll_pos = c;
  } else if (_zoom) {
    PinchStep();
  } else {
    OneFingerScroll();
  }
  // The ease runs only outside a pinch, otherwise it would pull against the fingers.
  if (!_zoom) RestoreZoom();
  return _zoom;
}

void UIBattle::PinchStep() {
  UIZoom& zoom = *UIZoom::instance();
  if (Input::touch_count() >= 2) {
    const Vector2f c = Input::GetMultiTouchCenter();
    if (Input::last_touch_count() < 2) {
      // A finger came back: the scroll reference jumps, the view stays.
      _last_scroll_pos = c;
      return;
    }
    // The centre moves by the fingers' travel since the last frame, not to their absolute
    // midpoint, so a finger that came back causes no jump.
    const Vector2f n = _last_zoom_center + (c - _last_scroll_pos);
    zoom.ScrollField(_last_zoom_center, n);
    _last_zoom_center = n;
    _last_scroll_pos = c;
    // The zoom is scaled from its value at the pinch's start, not from last frame's, so rounding
    // does not pile up. Starting 200 apart at zoom 1.0, fingers now 300 apart ask for 300 / 200 *
    // 1.0 = 1.5.
    zoom.ChangeZoom(n, Input::GetMultiTouchDistance() / _zoom_start_distance * _zoom_start);
    return;
  }
  // On the frame one of two fingers lifts, only the reference moves to the finger that remains.
  // Scrolling here would jump by the distance from the midpoint to that finger.
  if (Input::touch_count() == 1 && Input::last_touch_count() >= 2) {
    Input::UpdatePosition_SingleTouch();
    _last_scroll_pos = Input::cur_sc_pos();
  } else if (Input::touch_count() == 1) {
    Input::UpdatePosition_SingleTouch();
    const Vector2f n = _last_zoom_center + (Input::cur_sc_pos() - _last_scroll_pos);
    zoom.ScrollField(_last_zoom_center, n);
    _last_zoom_center = n;
    _last_scroll_pos = Input::cur_sc_pos();
  } else {
    // The last finger is up. A restore time of now lets RestoreZoom begin at once, as it treats
    // zero as nothing to restore.
    _restore_zoom_time = RealTime();
    _zoom = false;
    _scroll_field = false;
  }
}

void UIBattle::OneFingerScroll() {
  const MatchManager* match = MatchManager::instance();
  UIZoom& zoom = *UIZoom::instance();
  if (match->match_type() != kTeam3v3MatchType && !zoom.hold_zoom()) return;
  if (Input::IsTouchDown(true)) {
    _last_scroll_pos = Input::cur_sc_pos();
    // A touch has until this time to turn into a scroll. After that it belongs to cards and
    // skills, however far it moves.
    _touch_down_time = GameTime() + kScrollDecisionSeconds;
    HidePreview();
  }
  if (!_touch_drag_mode && GameTime() >= _touch_down_time) return;
  if (!Input::IsTouchDrag(true)) return;
  const Vector2f d = Input::cur_sc_pos() - _last_scroll_pos;
  // Once set, the flag lasts beyond this frame, so a scroll goes on past the deadline and when the
  // finger slows down. CleanUp clears it at touch-up.
  if (Length(d) >= kScrollStartDistance) _touch_drag_mode = true;
  if (!_touch_drag_mode) return;
  const Vector2f n = _last_zoom_center + d;
  zoom.ScrollField(_last_zoom_center, n);
  _last_zoom_center = n;
  _last_scroll_pos = Input::cur_sc_pos();
  // A scroll gives up the card and the aimed skill, so lifting the finger afterwards places or
  // casts nothing.
  HideSkillTarget();
  _cur_hero_skill = nullptr;
  HidePreview();
  _cur_card = nullptr;
}

void UIBattle::RestoreZoom() {
  UIZoom& zoom = *UIZoom::instance();
  if (zoom.zoom() == zoom.zoom_default || _restore_zoom_time == 0.0f || RealTime() < _restore_zoom_time ||
      zoom.hold_zoom()) {
    return;
  }
  // The step limits the change per frame, and a remainder smaller than the step is applied whole,
  // so the zoom does not overshoot. With default 1.0, zoom 1.5 and step 0.1, the difference of
  // -0.5 is clamped to -0.1 and the zoom becomes 1.4.
  const float step = kZoomRestoreSpeed * DeltaTime();
  const float d = zoom.zoom_default - zoom.zoom();
  zoom.ChangeZoom(_last_zoom_center, zoom.zoom() + std::clamp(d, -step, step));
}

// ---- stage 2: touch-down ----

void UIBattle::ShowCardArea() {
  FieldDomination* territory = FieldDomination::instance();
  const RefActor* row = _cur_card != nullptr ? _cur_card->ref_card() : nullptr;
  if (territory != nullptr && row != nullptr) territory->ShowArea(*_cur_card);
  // Mine and camp cards share the mine positions, and the effect's second argument tells them
  // apart: 0 for the mine, 1 for the camp. Other cards switch the effect off with -1.
  if (row != nullptr && (row->id == kMineId || row->id == kCampId)) {
    ShowAvailableMinePositions();
    if (territory != nullptr) territory->ShowEnableEffect(true, row->id == kMineId ? 0 : 1);
  } else if (territory != nullptr) {
    territory->ShowEnableEffect(false, -1);
  }
}

void UIBattle::TouchDown() {
  // The tutorial's lock: surfaces catch touches again, and a touch outside
  // its highlights is ignored.
  if (BattleHudHooks::tutorial_catch_touches) BattleHudHooks::tutorial_catch_touches(true);
  if (!BattleHudHooks::TutorialTouchPasses(Input::cur_sc_pos())) return;
  _scroll_field = false;
  _down_sc_pos = Input::cur_sc_pos();
  _try_spawn_count = 1.0f;
  const bool hit = Input::TestHitUI(Input::cur_sc_pos(), nullptr);
  BattleHand& hand = BattleHand::current();
  // A touch on the field takes up what the hand already has selected. A selected skill that needs
  // no target leaves _cur_hero_skill null, so a field touch does not cast it.
  if (!hit) {
    _down = true;
    if (const BattleHand::Slot* selected = hand.selected()) {
      if (IsSkillSlot(selected)) {
        _cur_hero_skill = NeedsTarget(selected->skill) ? selected->skill : nullptr;
        if (_cur_hero_skill != nullptr) SetUpSkillTarget(0);
      } else {
        _cur_card = selected->card;
        _cur_hero_skill = nullptr;
      }
    }
    HidePopupWindows();
  }
  TouchDownOnSlot(hit);
  // Zero means no repeated placing. Only a character card held over the field, not one just taken
  // from its slot, gets a start time, and the delay leaves room for a plain tap to place a single
  // unit.
  _next_spawn_time = 0.0f;
  if (_cur_card != nullptr && _cur_card->is_character() && _down && !_down_card_item) {
    _next_spawn_time = RealTime() + _scroll_threshold_time;
  }
  ShowCardArea();
  if (_down && _cur_card != nullptr && CanDrag_Card(_cur_card)) ValidatePreview(Input::getSnappedCurPos(), true);
  // Taking a card or touching the field closes the player's speech bubble.
  if (UIMatchStatus* bar = UIMatchStatus::instance()) {
    const MatchManager* match = MatchManager::instance();
    if (match != nullptr && match->match_type() == kTeam3v3MatchType) bar->HideEmotionBubbleTeamMatch();
    else bar->HideEmotionBubble(0);
  }
}

void UIBattle::HidePopupWindows() {
  if (UIUnlockBoard* board = UIUnlockBoard::instance(); board != nullptr && board->gameObject()->activeSelf()) {
    board->Hide();
  }
  if (UIBattleGameMenu* menu = UIBattleGameMenu::instance(); menu != nullptr && menu->gameObject()->activeSelf()) {
    menu->Hide();
  }
}

void UIBattle::TouchDownOnSlot(bool hit) {
  const BattleHand::Slot* item = BattleHand::current().FindRaycastHit(Input::raycast_result());
  // Touching any interface other than a skill slot drops the skill being aimed. A touch on the
  // field keeps it.
  if (_cur_hero_skill != nullptr && hit && !IsSkillSlot(item)) _cur_hero_skill = nullptr;
  if (item == nullptr || !item->interactable) return;
  if (IsSkillSlot(item)) {
    _cur_card = nullptr;
    if (item->skill != nullptr) {
      _down_hero_skill_item = item->skill;
      _down_hero_skill = true;
      if (NeedsTarget(item->skill)) {
        // The focus map's ping uses marker type 1 and plays no sound here, while a targeted skill
        // uses type 0 with the touch sound.
        const bool ping = item->kind == BattleHand::SlotKind::FocusMap;
        SetUpSkillTarget(ping ? 1 : 0);
        if (!ping) MatchPresentation::current().PlayUISound(Const::UISound_Default_Touch01);
      }
      HidePopupWindows();
    }
    return;
  }
  if (!CanDrag_Card(item->card)) return;
  _cur_card = item->card;
  // The slot is only pressed so far. TouchDrag starts the drag icon once the finger is more than
  // _scroll_threshold from the position stored here.
  _check_drag = true;
  _down_card_item = true;
  _check_drag_pos = Input::cur_sc_pos();
}

// ---- stage 3: drag ----

MatchHeroSkill* UIBattle::PendingSkill() const { return _down_hero_skill ? _down_hero_skill_item : _cur_hero_skill; }

void UIBattle::AimPendingSkill() {
  MatchHeroSkill* s = PendingSkill();
  if (s == nullptr || hero_skill_target == nullptr) return;
  const Vector2f at = FilterHeroSkillTargetPosition(Input::cur_pos());
  // The focus map is tested before NeedsTarget because its marker carries a flag: 2 where the cell
  // can take a spawn, 1 where it cannot. Other targeted skills pass 0.
  if (s->type() == Const::HeroSkillType_FocusMap) {
    const IntVector2 cell = _domination->MakeCellPos(Input::cur_pos());
    hero_skill_target->UpdatePosition(at, CanSpawn(0, cell.x, cell.y, true) ? 2 : 1);
  } else if (NeedsTarget(s)) {
    hero_skill_target->UpdatePosition(at, 0);
  }
}

void UIBattle::TouchDrag() {
  if (TutorialLockApplies()) return;
  // A drag begun in a highlight may go on over the blocker.
  if (BattleHudHooks::tutorial_catch_touches) BattleHudHooks::tutorial_catch_touches(false);
  const bool over_ui = Input::TestHitUI(Input::cur_sc_pos(), nullptr);
  // The touch began on the field with no skill pending. If a draggable card is selected, this
  // frame only turns the touch into a card drag, and the preview follows from the next drag frame
  // on.
  if (_down && !_down_card_item && PendingSkill() == nullptr) {
    if (_cur_card != nullptr && CanDrag_Card(_cur_card)) {
      _down_card_item = true;
      _touch_drag_mode = false;
    }
    return;
  }
  if (_cur_card == nullptr) {
    AimPendingSkill();
    return;
  }
  // Clearing _check_drag first makes this a single attempt per touch, even when BeginDrag_Card
  // refuses the card.
  if (_check_drag && Length(Input::cur_sc_pos() - _check_drag_pos) > _scroll_threshold) {
    _check_drag = false;
    BeginDrag_Card(_cur_card, Input::cur_sc_pos());
  }
  if (!_down_card_item || _touch_drag_mode) {
    if (!_check_drag && !_drag_card) AimPendingSkill();
    if (_drag_card) OnDrag_Card(Input::cur_sc_pos(), over_ui);
    return;
  }
  // Over the interface the card shows as a drag icon, over the field as a placement preview, so
  // each branch hides the other's picture.
  if (over_ui) {
    HidePreview();
    if (_drag_card) OnDrag_Card(Input::cur_sc_pos(), true);
    return;
  }
  ValidatePreview(Input::getSnappedCurPos(), false);
  if (_next_spawn_time != 0.0f && RealTime() >= _next_spawn_time) RepeatDeploy();
  if (_drag_card) OnDrag_Card(Input::cur_sc_pos(), false);
}

void UIBattle::RepeatDeploy() {
  // The tutorial refuses a unit placed outside its highlights.
  if (!BattleHudHooks::TutorialTouchPasses(Input::cur_sc_pos())) return;
  MatchCard& card = *_cur_card;
  RVO::Vector2 p = Input::getSnappedCurPos();
  IntVector2 cell = _domination->MakeCellPos(p);
  const bool snapped = SnapToSafeDomination(card.ref_card()->domination_type, cell, p);
  const bool affordable = _player_brain->CanSpawnCard(&card, true);
  const int32_t count = static_cast<int32_t>(_try_spawn_count);
  if (snapped && affordable) {
    if (card.ref_card()->transport_actor_id != 0) {
      // The ship's start is searched on copies, so the unit's own cell and position stay the
      // destination. Without a start, nothing is placed.
      IntVector2 start_cell = cell;
      RVO::Vector2 start = p;
      if (FindSafeDropShipSpawnPosition(start_cell, start)) _player_brain->TrySpawnCard(card, cell, count, p, start);
    } else {
      _player_brain->TrySpawnCard(card, cell, count, p, p);
    }
  }
  // The time moves on after a failed attempt too, so a card that cannot be afforded or placed is
  // tried once per interval and not every frame.
  _next_spawn_time = RealTime() + _drag_spawn_interval;
}

// ---- stage 4: touch-up ----

void UIBattle::TouchUp() {
  if (TutorialLockApplies()) return;
  if (BattleHudHooks::tutorial_catch_touches) BattleHudHooks::tutorial_catch_touches(false);
  // A short tap on the field with a card selected may never have produced a drag, so it is turned
  // into a card touch here. With a threshold of 10, a release 4 away counts and one 10 away does
  // not.
  const bool near_down = Length(Input::cur_sc_pos() - _down_sc_pos) < _scroll_threshold;
  if (!_scroll_field && _cur_card != nullptr && !_down_card_item && !_down_hero_skill && _down && near_down) {
    _down_card_item = true;
  }
  // A card takes precedence: even when DeployOnTouchUp places nothing, the same release gives no
  // hero order.
  if (!_scroll_field && _cur_card != nullptr && _down_card_item && !_touch_drag_mode) {
    DeployOnTouchUp();
    return;
  }
  if (MatchHeroSkill* s = PendingSkill(); s != nullptr && !_touch_drag_mode) HeroOrderOnTouchUp(*s);
}

void UIBattle::DeployOnTouchUp() {
  // Letting go over the interface, such as back on the hand, cancels the placement without an
  // alarm.
  if (Input::TestHitUI(Input::cur_sc_pos(), nullptr)) return;
  if (!BattleHudHooks::TutorialTouchPasses(Input::cur_sc_pos())) return;
  MatchCard& card = *_cur_card;
  const RefActor& row = *card.ref_card();
  RVO::Vector2 p = Input::getSnappedCurPos();
  IntVector2 cell = _domination->MakeCellPos(Input::cur_pos());
  const bool ok = SnapToSafeDomination(row.domination_type, cell, p);
  // Whether the card can be played is settled before the position is judged, so an unplayable card
  // does not raise the mist alarm as well.
  if (!_player_brain->CanSpawnCard(&card, true)) return;
  if (!ok) return Alarm("ALARM_BATTLE_MIST");
  if (row.transport_actor_id != 0) {
    IntVector2 start_cell = cell;
    RVO::Vector2 start = p;
    if (FindSafeDropShipSpawnPosition(start_cell, start)) _player_brain->TrySpawnCard(card, cell, 1, p, start);
    return;
  }
  if (card.is_spell()) {
    // For a spell the third argument is the card's index, where the other calls pass a count.
    _player_brain->TrySpawnCard(card, cell, card.index(), p, p);
    return;
  }
  // A placed building ends the selection. Other cards keep theirs, so the next tap can place
  // another.
  if (_player_brain->TrySpawnCard(card, cell, 1, p, p) && card.is_building()) {
    DeselectAll();
    if (FieldDomination* territory = FieldDomination::instance()) territory->ShowEnableEffect(false, -1);
  }
}

void UIBattle::HeroOrderOnTouchUp(MatchHeroSkill& skill) {
  // A skill without a target is ordered at once, wherever the finger lifts, with a zero position.
  if (!NeedsTarget(&skill)) {
    MatchPresentation::current().PlayUISound(Const::UISound_Default_Touch01);
    _player_brain->ControlHero(skill.type(), Vector2f{}, 0);
    return;
  }
  if (Input::TestHitUI(Input::cur_sc_pos(), nullptr)) {
    // The alarm needs a skill that was already being aimed. A first press and release on the
    // skill's own slot stays silent.
    if (_cur_hero_skill != nullptr) Alarm("ALARM_BATTLE_SKILL_NEED_TARGET");
    return;
  }
  if (!_domination->CanHeroSkillTarget(Input::cur_pos())) return Alarm("ALARM_BATTLE_SKILL_INVALID_TARGET");
  // A stackable skill stays selected so that it can be aimed again at once.
  if (dynamic_cast<MatchHeroSkill_Stackable*>(&skill) == nullptr) {
    DeselectAll();
    _cur_hero_skill = nullptr;
  }
  int32_t extra = 0;
  if (skill.type() == Const::HeroSkillType_FocusMap) {
    const IntVector2 cell = _domination->MakeCellPos(Input::cur_pos());
    // The order's flag is the reverse of the marker's for the same spot.
    extra = CanSpawn(0, cell.x, cell.y, true) ? 1 : 2;
  }
  _player_brain->ControlHero(skill.type(), FilterHeroSkillTargetPosition(Input::cur_pos()), extra);
  BattleHand::current().DeselectFocusMap();
}

// Ends every touch, whatever it did. The hand's own selection outlives the touch, so a selected
// card stays current, while a card or skill that was merely dragged from its slot is dropped when
// nothing is selected.
void UIBattle::CleanUp() {
  _last_field_pos = RVO::Vector2();
  _last_cell_pos = IntVector2();
  _down_hero_skill_item = nullptr;
  _next_spawn_time = 0.0f;
  _down_hero_skill = false;
  _down = false;
  _down_card_item = false;
  _scroll_field = false;
  _check_drag = false;
  _try_spawn_count = 1.0f;
  HidePreview();
  HideSkillTarget();
  EndDrag_Card();
  const BattleHand::Slot* selected = BattleHand::current().selected();
  if (selected == nullptr) {
    _cur_card = nullptr;
    _cur_hero_skill = nullptr;
  } else if (selected->kind == BattleHand::SlotKind::HeroSkill) {
    _cur_card = nullptr;
  }
  HideAvailableMinePositions();
  _touch_drag_mode = false;
}

// ---- the drag icon ----

void UIBattle::BeginDrag_Card(MatchCard* card, Vector2f sc_pos) {
  if (card_drag == nullptr || !CanDrag_Card(card)) return;
  const RefActor* row = card->ref_card();
  // From tutorial lock level 3 on, only cards whose row type is 1 get a drag icon.
  if (BattleHand::current().GetTutorialLockLevel() >= 3 && row->type != 1) return;
  // The icon is filled and moved before it is shown, so it does not appear with the previous card
  // or place.
  card_drag->Setup(*card);
  card_drag->UpdatePosition(sc_pos);
  card_drag->gameObject()->SetActive(true);
  _drag_card = true;
}

void UIBattle::OnDrag_Card(Vector2f sc_pos, bool test_hit_ui) {
  if (!_drag_card || card_drag == nullptr) return;
  // The caller passes whether the finger is over the interface. Over the field the icon hides but
  // the drag goes on, so it returns when the finger does.
  card_drag->gameObject()->SetActive(test_hit_ui);
  if (test_hit_ui) card_drag->UpdatePosition(sc_pos);
}

void UIBattle::EndDrag_Card() {
  if (card_drag != nullptr) card_drag->gameObject()->SetActive(false);
  _drag_card = false;
}
