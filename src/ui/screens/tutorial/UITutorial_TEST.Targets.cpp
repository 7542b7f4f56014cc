// The director's target search, the click gate, the pointer and the
// operations that enable, show or hide a step's targets.
#include <algorithm>

#include "actors/BaseActor.h"
#include "engine/Engine.h"
#include "engine/animation/Animator.h"
#include "engine/log/Log.h"
#include "engine/rendering/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/time/Time.h"
#include "engine/ui/RaycastTarget.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScreenToRect.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/text/Text.h"
#include "engine/ui/widgets/Button.h"
#include "field/Field.h"
#include "match/brain/MatchBrain.h"
#include "match/cards/MatchCardDeck.h"
#include "match/cards/MatchCard_Hero.h"
#include "match/session/MatchManager.h"
#include "refdata/constants/ConstCodes.h"
#include "ui/battle/UIBattle.h"
#include "ui/battle/carddeck/UICardDeck.h"
#include "ui/battle/carddeck/UICardDeck_Item.h"
#include "ui/battle/carddeck/UICardDeck_Upgrade.h"
#include "ui/battle/status/UIPlayerStatus.h"
#include "ui/framework/widgets/tutorial/UITutorialHandler.h"
#include "ui/screens/tutorial/TutorialEventTrigger.h"
#include "ui/screens/tutorial/TutorialHooks.h"
#include "ui/screens/tutorial/UITutorial_TEST.h"

namespace {

using T = TutorialSubStep::TargeType;

// Finds the object a sub step points at, makes it clickable for the tutorial, and moves on when
// the right one is clicked. SearchTargetByTargetType stores the result in the step's tr_target
// and, by type, attaches a button listener or a pointer-down trigger. Both lead to
// OnClickTargetButton, which checks the clicked object against tr_target before calling
// NextSubStep. The pointer and the enable and show operations read the same tr_target, so the
// search must have run before them. The Of helpers turn a component or object into its transform
// and pass null through.
engine::Transform* Of(const engine::Component* c) { return c != nullptr ? &c->transform() : nullptr; }
engine::Transform* Of(engine::GameObject* o) { return o != nullptr ? &o->transform() : nullptr; }

// The n-th actor (from 1) of a team with that reference id, in the field's order.
BaseActor* NthActor(int team, int ref_id, int n) {
  const Field* field = Field::instance();
  // The countdown below stops exactly at 0, which an n below 1 would never reach.
  if (field == nullptr || n < 1) return nullptr;
  for (BaseActor* actor : field->GetActorList(team)) {
    // n drops only when team and id both fit, as the count is tested last. With n = 2 the first
    // match lowers it to 1 and is passed over, and the second lowers it to 0 and is returned; with
    // fewer matches the result is null.
    if (actor != nullptr && actor->ref_id() == ref_id && --n == 0) return actor;
  }
  return nullptr;
}

UICardDeck_Item* HandItem(int index) {
  const UICardDeck* hand = UICardDeck::instance();
  return hand != nullptr && index >= 0 && index < static_cast<int>(hand->items.size()) ? hand->items[index] : nullptr;
}

// The local point in the director's rectangle of a world point.
Vector3f ToLocal(const engine::Component& director, Vector3f world) {
  const engine::Camera* camera = engine::Camera::main(director.engine());
  const auto* rect = director.gameObject()->GetComponent<engine::RectTransform>();
  // Without a camera or a rectangle the world point comes back unconverted, and the same happens
  // below when the screen point cannot be mapped. Callers therefore get a point in every case, but
  // not necessarily a local one.
  if (camera == nullptr || rect == nullptr) return world;
  const Vector3f screen = camera->WorldToScreenPoint(world);
  const std::optional<Vector2f> local = engine::ScreenPointToLocalPoint(*rect, {screen.x, screen.y});
  return local ? Vector3f{local->x, local->y, 0.0f} : world;
}

}  // namespace

// Searches the battle only and returns null when any link is missing: no match, no brain, no hand
// or no actor. It does not write to the step; the caller stores the result. Types outside the
// battle fall to the default.
engine::Transform* UITutorial_TEST::FindBattleTarget(TutorialSubStep& step) {
  const MatchManager* match = MatchManager::instance();
  const MatchBrain* player = match != nullptr ? match->player() : nullptr;
  const MatchBrain* opponent = match != nullptr ? match->opponent() : nullptr;
  UICardDeck* hand = UICardDeck::instance();
  switch (step.target_type) {
    case T::Opponent_TownHall: return opponent != nullptr ? Of(opponent->town_hall_actor()) : nullptr;
    case T::My_TownHall: return player != nullptr ? Of(player->town_hall_actor()) : nullptr;
    case T::Opponent_Hero: return opponent != nullptr ? Of(opponent->hero_actor()) : nullptr;
    case T::My_Hero: return player != nullptr ? Of(player->hero_actor()) : nullptr;
    case T::UIBattle_EmptySlot: {
      if (hand == nullptr) return nullptr;
      // The first shown slot the player's deck can take a card into now.
      const MatchCardDeck* deck = player != nullptr ? player->card_deck() : nullptr;
      for (UICardDeck_Item* item : hand->GetEmptySlotList()) {
        if (item == nullptr || !item->gameObject()->activeInHierarchy()) continue;
        // If the player's deck is not available, the first visible slot is taken without asking
        // whether a card fits.
        if (deck == nullptr || deck->CanAddDeck(item->deck_index)) return Of(item);
      }
      return nullptr;
    }
    case T::Slot_Skill: return Of(HandItem(UICardDeck::kSkillItem));
    case T::Slot_Camp:
    case T::Slot_Mine: {
      // The camp sits one place after the mine in the hand, so Slot_Camp reads kMineItem + 1. The
      // icon is returned rather than the slot, and the trigger is later put on that icon.
      UICardDeck_Item* item = HandItem(UICardDeck::kMineItem + (step.target_type == T::Slot_Camp ? 1 : 0));
      return item != nullptr && item->icon != nullptr ? Of(item->icon) : nullptr;
    }
    case T::Population: {
      const UIPlayerStatus* status = UIPlayerStatus::instance();
      return status != nullptr ? Of(status->txt_population_max_count) : nullptr;
    }
    case T::CardDeck: {
      UICardDeck_Item* item = hand != nullptr ? hand->GetDeckItem(step.str_id) : nullptr;
      if (item == nullptr) return nullptr;
      // This search has a side effect: a card still selected in the hand or in the battle UI is
      // let go, so the player's tap starts from no selection. It happens only once the item has
      // been found.
      hand->DeselectAll();
      if (UIBattle* battle = UIBattle::instance()) battle->ResetSelectedCard();
      return Of(item);
    }
    case T::TierUpgrade: return hand != nullptr ? Of(hand->upgrade) : nullptr;
    case T::Slot_Hero: {
      UICardDeck_Item* item = HandItem(UICardDeck::kHeroItem);
      return item != nullptr ? Of(item->icon) : nullptr;
    }
    case T::OpponentActor_InField: return Of(NthActor(1, step.str_id, 1));
    // str_id names the kind of actor and str_type serves as the count, starting at 1. A str_type
    // of 0 finds nothing.
    case T::OpponentActor_InField_Count: return Of(NthActor(1, step.str_id, step.str_type));
    case T::PlayerActor_InField_Count: return Of(NthActor(0, step.str_id, step.str_type));
    case T::PlayerStatus_Mana: {
      const UIPlayerStatus* status = UIPlayerStatus::instance();
      return status != nullptr ? Of(status->population_base) : nullptr;
    }
    default: return nullptr;
  }
}

void UITutorial_TEST::SearchTargetByTargetType(TutorialSubStep& step) {
  engine::Transform* found = nullptr;
  bool handler = true;
  bool press = false;
  switch (step.target_type) {
    // These types leave without a warning and without touching tr_target, because no search is
    // done for them here. For UIDeck_Card, DeckItemSelect stores the target itself.
    case T::None:
    case T::BattleStart_Button:
    case T::OpenCardPackItem:
    case T::UIDeck_Card:
      return;
    case T::Opponent_TownHall:
    case T::My_TownHall:
    case T::Opponent_Hero:
    case T::My_Hero:
    case T::Slot_Skill:
    case T::Population:
    case T::Slot_Hero:
    case T::OpponentActor_InField:
    case T::OpponentActor_InField_Count:
    case T::PlayerActor_InField_Count:
    case T::PlayerStatus_Mana:
      // These targets are only pointed at: tr_target is set, but this search adds no marker and no
      // click listener.
      handler = false;
      found = FindBattleTarget(step);
      break;
    case T::Slot_Camp:
    case T::Slot_Mine:
      // The icons react to pointer down through an event trigger, so press takes precedence over
      // handler below.
      press = true;
      found = FindBattleTarget(step);
      break;
    case T::UIBattle_EmptySlot:
    case T::CardDeck:
    case T::TierUpgrade:
      found = FindBattleTarget(step);
      break;
    default:
      // The unlock board and the lobby's screens: the assembly finds them.
      if (TutorialHooks::Get().find_target) found = TutorialHooks::Get().find_target(step.target_type, step);
      break;
  }
  if (found == nullptr) {
    // A failed search leaves tr_target as it was, so a target from an earlier search of the same
    // step stays in place.
    engine::LogWarning("tutorial target of type {0} not found: {1}", static_cast<int>(step.target_type), step.ref_desc);
    return;
  }
  step.tr_target = found;
  if (press) {
    SetTutorialHandler_EventTrigger(found->gameObject());
  } else if (handler) {
    SetTargetTutorialHandler(found->gameObject());
  }
}

void UITutorial_TEST::SetTargetTutorialHandler(engine::GameObject* target_object) {
  if (target_object == nullptr) {
    engine::LogError("target_object == null");
    engine::LogError("main_step{0}, sub_step{1}", _cur_main_step_index, _cur_sub_step_index);
    if (const TutorialSubStep* step = GetCurrentSubStep()) engine::LogError("{0}", step->ref_desc);
    return;
  }
  // A marker may be left over from an earlier step and switched off, as happens to the skill's
  // after its click, so it is enabled again rather than added twice.
  if (auto* marker = target_object->GetComponent<UITutorialHandler>()) {
    marker->t_enabled = true;
  } else {
    target_object->AddComponent<UITutorialHandler>();
  }
  // Added on every search and never removed; the gate absorbs repeats.
  if (auto* button = target_object->GetComponent<engine::Button>()) {
    // The director found anew: the button may outlive it.
    button->AddListener([target_object] {
      if (UITutorial_TEST* director = UITutorial_TEST::instance()) director->OnClickTargetButton(target_object);
    });
  }
}

void UITutorial_TEST::SetTutorialHandler_EventTrigger(engine::GameObject* target_object) {
  if (target_object == nullptr) return;
  if (auto* marker = target_object->GetComponent<UITutorialHandler>()) {
    marker->t_enabled = true;
  } else {
    target_object->AddComponent<UITutorialHandler>();
  }
  // The hand's icons carry no trigger of their own, nor catch touches: the
  // first search gives them both (a tap or drag still reaches the slot).
  auto* trigger = target_object->GetComponent<TutorialEventTrigger>();
  if (trigger == nullptr) trigger = target_object->AddComponent<TutorialEventTrigger>();
  if (target_object->GetComponent<engine::RaycastTarget>() == nullptr) target_object->AddComponent<engine::RaycastTarget>();
  // The callback holds the object and looks the director up when it fires, so it does nothing if
  // the director is gone by then.
  trigger->AddPointerDownOnce(this, [target_object] {
    if (UITutorial_TEST* director = UITutorial_TEST::instance()) director->OnClickTargetButton(target_object);
  });
}

void UITutorial_TEST::OnClickTargetButton(engine::GameObject* target_obj) {
  engine::Log("main_step{0}, sub_step{1}", _cur_main_step_index, _cur_sub_step_index);
  // Clicks are dropped without an error when no step is running, while the director waits, or when
  // the object is the one handled last. The last test matters because each search adds another
  // listener to a button, so one tap can arrive here several times.
  if (_cur_main_step_index == -1 || _waiting || target_obj == _prev_target_obj) return;
  TutorialSubStep* step = GetCurrentSubStep();
  if (step == nullptr || target_obj == nullptr) {
    engine::LogError("tutorial click without a sub step or an object");
    return;
  }
  engine::Log("{0}", step->ref_desc);
  _prev_target_obj = target_obj;
  // Only the step's own target may advance it. Objects from earlier steps keep their listeners, so
  // a click on one of them still arrives here and is logged and dropped.
  if (step->tr_target == nullptr || step->tr_target->gameObject() != target_obj) {
    engine::LogError("{0}", step->ref_desc);
    engine::LogWarning("target_obj != cur_sub_step.tr_target!");
    return;
  }
  if (step->target_type == T::Slot_Skill) {
    if (auto* marker = target_obj->GetComponent<UITutorialHandler>()) marker->t_enabled = false;
    // The pause is lifted before the skill is ordered, so the order reaches a running game.
    SetGamePause(false);
    const MatchManager* match = MatchManager::instance();
    MatchBrain* player = match != nullptr ? match->player() : nullptr;
    // The hero must be on the field as an actor and own an active skill, otherwise the order is
    // left out. The tutorial moves on all the same, so a missing hero does not block it here.
    if (player != nullptr && player->hero_actor() != nullptr && player->hero() != nullptr &&
        player->hero()->skill(Const::HeroSkillType_Active) != nullptr) {
      // Through the player's input, as any tap on the skill.
      player->ControlHero(Const::HeroSkillType_Active, {0.0f, 0.0f}, 0);
    }
    if (UIBattle* battle = UIBattle::instance()) battle->ResetSelectedSkill();
  }
  NextSubStep();
}

void UITutorial_TEST::MoveFingerToTarget() {
  const TutorialSubStep* step = GetCurrentSubStep();
  // The pointer needs both ends of its path: the target as the start and the first field position
  // for the end.
  if (step == nullptr || step->array_target_fieldPos.empty() || step->tr_target == nullptr) return;
  const Vector3f from = ToLocal(*this, step->tr_target->position());
  Vector3f to{};
  const MatchManager* match = MatchManager::instance();
  const BaseActor* hall = match != nullptr && match->player() != nullptr ? match->player()->town_hall_actor() : nullptr;
  if (hall != nullptr) {
    to = ToLocal(*this, hall->transform().position());
  }
  const Vector2f offset = step->array_target_fieldPos[0];
  // The offset is added after the conversion, so it counts in the units ToLocal returns, not in
  // field units. A hall at (100, 50) with an offset of (20, -30) gives an end point of (120, 20).
  // With no hall, it is added to the default point.
  to = {to.x + offset.x, to.y + offset.y, to.z};
  StartCoroutine(PointerRoutine(from, to));
}

engine::Routine UITutorial_TEST::PointerRoutine(Vector3f from, Vector3f to) {
  engine::Transform* pointer = production_manager.Effect(2);
  if (pointer == nullptr) co_return;
  // The routine places the pointer itself on each frame, so the animator is switched off and the
  // image is put back to full size, whatever scale the animation had left.
  if (auto* animator = pointer->gameObject()->GetComponentInChildren<engine::Animator>(true)) animator->set_enabled(false);
  if (auto* image = pointer->gameObject()->GetComponentInChildren<engine::Image>(true)) {
    image->transform().SetLocalScale({1.0f, 1.0f, 1.0f});
  }
  pointer->gameObject()->SetActive(true);
  float t = 0.0f;
  const int sub = _cur_sub_step_index;
  while (_cur_sub_step_index == sub) {
    // The pointer slows as it nears the end: the rate is 2.4 per second at t = 0 and 0.4 close to
    // 1. A frame of 0.02 seconds moves t from 0 to 0.048. The added 0.2 keeps the rate above zero;
    // without it t would creep towards 1 and the restart below might not come.
    t = std::clamp(t + engine().time().deltaTime() * (1.0f - t + 0.2f) * 2.0f, 0.0f, 1.0f);
    pointer->SetLocalPosition({from.x + (to.x - from.x) * t, from.y + (to.y - from.y) * t, from.z + (to.z - from.z) * t});
    // The restart comes after the position is set, so the end point is shown for a frame before
    // the pointer jumps back to the start.
    if (t >= 1.0f) t = 0.0f;
    co_await engine::NextFrame{};
  }
}

void UITutorial_TEST::TargetEnable(bool enabled) {
  const TutorialSubStep* step = GetCurrentSubStep();
  if (step == nullptr || step->tr_target == nullptr) return;
  // Works on the button component alone: a target without one is left as it is, and the object
  // stays visible either way.
  if (auto* button = step->tr_target->gameObject()->GetComponent<engine::Button>()) button->set_enabled(enabled);
}

void UITutorial_TEST::TargetActiveTurnOn(float delay) {
  // The step is taken now and not after the delay, so the routine acts on the step that asked even
  // if the director has moved on meanwhile.
  StartCoroutine(TargetActiveRoutine(GetCurrentSubStep(), delay, true));
}

void UITutorial_TEST::TargetActiveTurnOff(float delay) {
  StartCoroutine(TargetActiveRoutine(GetCurrentSubStep(), delay, false));
}

engine::Routine UITutorial_TEST::TargetActiveRoutine(TutorialSubStep* step, float delay, bool shown) {
  if (step == nullptr || (step->tr_target == nullptr && step->array_active_target.empty())) co_return;
  // A delay of zero or less skips the wait, and the change then happens without giving up a frame.
  if (delay > 0.0f) co_await engine::WaitForSeconds(delay);
  // Tested again because the first check lets a step through on its list alone, and because the
  // target may have changed during the delay.
  if (step->tr_target != nullptr) step->tr_target->gameObject()->SetActive(shown);
  for (engine::Transform* t : step->array_active_target) {
    if (t != nullptr) t->gameObject()->SetActive(shown);
  }
}
