/*
 * Runs the card draft of a challenge: the hero is picked automatically, later picks come from
 * taps, and a full deck leads to the match start. Show restores earlier picks through Setup and
 * holds the screen back until the hero request is answered. A tap sends the pick to the server,
 * and on success a copy of the card flies to its slot. Two counters track this: _cur_step moves on
 * with animation event 3, _move_complete_count when a card lands. select_state tells
 * OnAnimationProcess whether an event advances the draft, closes the screen or starts the match.
 */
#include "ui/screens/modes/challenge/UISelectCardDeck.h"

#include <string>

#include "engine/Engine.h"
#include "engine/NameHash.h"
#include "engine/animation/Animator.h"
#include "engine/log/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/MainControl.h"
#include "engine/scene/Messages.h"
#include "engine/scene/Routine.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/widgets/Button.h"
#include "foundation/random/PresentationRandom.h"
#include "net/client/HttpClient.h"
#include "net/constants/NetConst.h"
#include "net/http/MsgPackMessage.h"
#include "refdata/actors/RefActor.h"
#include "refdata/constants/AnimationIds.h"
#include "refdata/constants/GameConstConfig.h"
#include "refdata/strings/StringManager.h"
#include "ui/framework/anim/UIBlurredBackground.h"
#include "ui/framework/anim/UIScreenLock.h"
#include "ui/framework/popup/UIPopupRoot.h"
#include "ui/framework/sound/SoundControl.h"
#include "ui/framework/widgets/card/UICard.h"
#include "ui/framework/widgets/card/UICardHeroEdge.h"
#include "ui/framework/widgets/icons/Others_IconsData_Manager.h"
#include "ui/screens/modes/ModesHooks.h"
#include "ui/screens/modes/challenge/ChallengeReplies.h"
#include "ui/screens/modes/challenge/UIChallengeModeInfo.h"
#include "ui/screens/modes/challenge/UIChellengeModeRank.h"
#include "userdata/UserDataManager.h"
#include "userdata/modes/ChallengeModeData.h"

namespace {

constexpr int kHeroType = 3;
constexpr int kLegendRarity = 4;
constexpr const char* kTriggers[] = {"appear", "disappear", "cardready", "cardin", "cardout"};

void Sound(int32_t id) {
  if (SoundControl* sound = SoundControl::instance()) sound->PlayUISound(id, 1);
}

void SetActive(engine::GameObject* o, bool on) {
  if (o != nullptr) o->SetActive(on);
}

bool Brenlow() {
  const auto& ask = Others_IconsData_Manager::hooks().ui_brenlow;
  return ask && ask();
}

ChallengeModeDataManager* Draft() {
  if (!UserDataManager::is_instance_created()) return nullptr;
  return &UserDataManager::instance().challenge_mode_data_manager();
}

int ModeStatus() {
  ChallengeModeDataManager* draft = Draft();
  const auto mode = draft != nullptr ? draft->ChallengeModeData() : nullptr;
  return mode != nullptr ? mode->mode_status : 0;
}

// Calls come in pairs: Select_Hero turns both overlays on before its request and OnHeroSelected
// turns them off as its first act, so a failed reply takes them down as well.
void Lock(bool on) {
  if (UIScreenLock* lock = UIScreenLock::instance()) on ? lock->Show() : lock->Hide();
  if (UINetworkLoading* loading = UINetworkLoading::instance()) on ? loading->Show() : loading->Hide();
}

}  // namespace

// The registry knows the methods by these strings, and StartFlight passes "OnMoveCardComplete" as
// its callback name, so a rename must change both places. The static initialiser makes the
// registration happen once, however often the singleton is set up.
void UISelectCardDeck::RegisterMessages() {
  static const bool registered = [] {
    engine::MessageRegistry& registry = engine::MessageRegistry::Instance();
    registry.Register<UISelectCardDeck, int>("OnAnimationProcess", &UISelectCardDeck::OnAnimationProcess);
    registry.Register<UISelectCardDeck>("OnMoveCardComplete", &UISelectCardDeck::OnMoveCardComplete);
    return true;
  }();
  (void)registered;
}

void UISelectCardDeck::InitSingleton() {
  UISingleton<UISelectCardDeck>::InitSingleton();
  RegisterMessages();
  gameObject()->SetActive(false);
  SetActive(tr_effect_legend_select, false);
  SetActive(tr_effect_legend_select_brenlow, false);
  _animator = gameObject()->GetComponent<engine::Animator>();
  if (_animator == nullptr) {
    engine::Log("_animator == null _animator == null _animator == null _animator == null _animator == null");
  }
  _move_arrow = true;
}

engine::Button* UISelectCardDeck::CardButton(const UICard* card) const {
  return card != nullptr ? card->gameObject()->GetComponent<engine::Button>() : nullptr;
}

engine::GameObject* UISelectCardDeck::PickEffect(bool legend) const {
  if (!legend) return tr_effect_normal_select;
  return Brenlow() ? tr_effect_legend_select_brenlow : tr_effect_legend_select;
}

void UISelectCardDeck::Fire(const char* trigger) {
  if (_animator != nullptr) _animator->SetTrigger(engine::NameHash(trigger));
}

// A slot outside 0 to kSlots - 1 is ignored, which matters after the last landing, when
// _move_complete_count equals kSlots and the loop in Show may still pass it in.
void UISelectCardDeck::PlaceArrow(int slot) {
  if (tr_arrow_root == nullptr || slot < 0 || slot >= kSlots || selected_cards[static_cast<size_t>(slot)] == nullptr) return;
  tr_arrow_root->transform().SetPosition(selected_cards[static_cast<size_t>(slot)]->transform().position());
}

void UISelectCardDeck::HideChoiceCards() {
  for (UICard* card : selectable_cards) {
    if (card != nullptr) card->gameObject()->SetActive(false);
  }
}

void UISelectCardDeck::RemoveLegendIdle() {
  for (engine::GameObject* effect : tr_effect_legend_idle) SetActive(effect, false);
  for (engine::GameObject* effect : tr_effect_legend_idle_brenlow) SetActive(effect, false);
}

void UISelectCardDeck::SetChoicesInteractable(bool on) {
  for (UICard* card : selectable_cards) {
    if (engine::Button* button = CardButton(card)) button->set_interactable(on);
  }
}

void UISelectCardDeck::Show() {
  if (_animator != nullptr) {
    // OnBtnClose fires its triggers after hiding the screen, so they may still be set here; a
    // leftover "disappear" would run into this opening.
    for (const char* trigger : kTriggers) _animator->ResetTrigger(engine::NameHash(trigger));
  }
  if (background != nullptr) background->gameObject()->SetActive(true);
  SetActive(tr_select_effect_slot, false);
  if (background != nullptr) background->SnapScreen();
  if (btn_close != nullptr) btn_close->set_interactable(true);
  // Numbered before Setup, because Setup may send the hero request. If that fails, OnHeroSelected
  // raises _opening past this copy, say from 3 to 4, and the routine below stops waiting and
  // leaves the screen unshown.
  const int opening = ++_opening;
  Setup();
  if (_cur_step >= kSlots) _cur_step = kSlots - 1;
  PlaceArrow(_cur_step);
  SetActive(tr_arrow_root, true);
  // RefreshCurrentStep may have switched the choice cards on during Setup; they go off here, and
  // animation event 2 brings back those that hold an actor.
  HideChoiceCards();
  // The routine runs on MainControl, as this screen's own object can still be inactive. Screen and
  // number are passed as arguments because a coroutine copies its parameters into its frame, while
  // captures would die with the temporary lambda.
  engine::MainControl::instance().StartCoroutine([](engine::Ref<UISelectCardDeck> screen, int opening) -> engine::Routine {
    while (screen.get() != nullptr && screen->_opening == opening && screen->_delay_show) co_await engine::NextFrame{};
    // A failed hero pick or a later opening ends this one.
    if (screen.get() == nullptr || screen->_opening != opening) co_return;
    screen->UIBase::Show();
    screen->Fire("appear");
    screen->Fire("cardin");
    // The arrow is placed again every frame so that it follows a slot whose position changes
    // during the opening; animation event 0 clears _move_arrow and ends the loop.
    while (screen.get() != nullptr && screen->_opening == opening && screen->_move_arrow) {
      screen->PlaceArrow(screen->_move_complete_count);
      co_await engine::NextFrame{};
    }
  }(engine::Ref<UISelectCardDeck>(this), opening));
  Sound(Const::UISound_UI_Challenge_Select_Deck_Appear);
}

void UISelectCardDeck::Setup() {
  _touch_select = false;
  _delay_show = false;
  _cur_step = 0;
  _move_complete_count = 0;
  _list_selected_deck.clear();
  _selected_actor.fill(nullptr);
  select_state = State::idle;
  SetActive(tr_arrow_root, false);
  SetActive(tr_tooltip_root, false);
  SetActive(tr_effect_normal_select, false);
  SetActive(tr_effect_hexagon, true);
  SetActive(tr_effect_square, false);
  if (ui_hero_edge != nullptr) ui_hero_edge->Disable_Object();
  RemoveLegendIdle();
  for (engine::Image* slot : selected_cards) {
    if (slot != nullptr) slot->set_sprite(empty_slot_sprite);
  }
  // The order of these three calls matters. SetupProgress finds how many slots are filled,
  // RefreshCurrentStep deals the choice cards for that step, and Select_Hero then reads its hero
  // from the first of those cards, or does nothing if the deck has already been started.
  SetupProgress();
  RefreshCurrentStep();
  Select_Hero();
}

void UISelectCardDeck::SetSlotImage(int slot, const RefActor& actor) {
  engine::Image* image = selected_cards[static_cast<size_t>(slot)];
  if (image == nullptr) return;
  std::string icon = actor.icon;
  // A hero's icon gives way to the equipped skin's when the hook returns a name; other card types
  // keep their own icon.
  if (actor.type == kHeroType) {
    if (const auto& skin_icon = ModesHooks::Get().equipped_skin_icon) {
      if (std::string skin = skin_icon(actor.id); !skin.empty()) icon = std::move(skin);
    }
  }
  image->set_sprite(icon);
}

// A hero without an edge leaves ui_hero_edge as it was, so Setup and OnMoveCardComplete disable it
// before they come here.
void UISelectCardDeck::SetupHeroEdge(int32_t hero_id) {
  if (ui_hero_edge == nullptr || !UserDataManager::is_instance_created()) return;
  if (auto edge = UserDataManager::instance().honor_system_manager().GetHeroEdge(hero_id)) {
    ui_hero_edge->Setup(edge.get());
    ui_hero_edge->OnEdgeAnimation();
  }
}

// Counts the filled slots from the front and stops at the first gap, unknown actor or kSlots. Two
// picks followed by an empty slot give 2, so both counters become 2 and the next card goes to
// index 2. Position comes from the map's order, not from slot_id. _selected_actor stays empty for
// restored picks, as OnMoveCardComplete reads just the slots filled after them.
void UISelectCardDeck::SetupProgress() {
  ChallengeModeDataManager* draft = Draft();
  const auto mode = draft != nullptr ? draft->ChallengeModeData() : nullptr;
  int restored = 0;
  if (mode != nullptr && mode->slot_progress != 0) {
    for (const auto& [slot_id, slot] : draft->SlotMap()) {
      if (restored >= kSlots || slot == nullptr || slot->selected_actor_id == 0) break;
      const RefActor* actor = RefActor::GetActor(slot->selected_actor_id, true);
      if (actor == nullptr) break;
      SetSlotImage(restored, *actor);
      _list_selected_deck.push_back(actor);
      if (restored == 0) SetupHeroEdge(actor->id);
      ++restored;
    }
  }
  _move_complete_count = _cur_step = restored;
  SetActive(tr_effect_hexagon, restored == 0);
  SetActive(tr_effect_square, restored != 0);
}

void UISelectCardDeck::RefreshCurrentStep() {
  SetActive(tr_effect_hexagon, _move_complete_count == 0);
  SetActive(tr_effect_square, _move_complete_count != 0);
  for (engine::GameObject* effect : tr_effect_slot) SetActive(effect, false);
  if (_cur_step > kSlots - 1) {
    SetActive(tr_arrow_root, false);
    if (btn_close != nullptr) btn_close->set_interactable(false);
    return;
  }
  if (ModeStatus() == UIChallengeModeInfo::Selection_Completed) {
    select_state = State::match_start;
    OnAnimationProcess(3);
    return;
  }
  ChallengeModeDataManager* draft = Draft();
  const auto given = draft != nullptr ? draft->getCurrentGivenActorList() : std::nullopt;
  if (!given || given->empty()) {
    engine::Log("list_actor == null");
    return;
  }
  const bool brenlow = Brenlow();
  const auto& idle = brenlow ? tr_effect_legend_idle_brenlow : tr_effect_legend_idle;
  for (size_t i = 0; i < selectable_cards.size(); ++i) {
    UICard* card = selectable_cards[i];
    if (card == nullptr) continue;
    const RefActor* actor = i < given->size() ? RefActor::GetActor((*given)[i], true) : nullptr;
    card->ClearCardItem();
    if (actor == nullptr) {
      card->gameObject()->SetActive(false);
      continue;
    }
    card->SetupChallengeSelect(*actor, false);
    card->gameObject()->SetActive(true);
    if (actor->rarity == kLegendRarity && i < idle.size()) SetActive(idle[i], true);
  }
  SetChoicesInteractable(true);
}

// The hero is not left to the player: if no slot is filled yet, the actor on the first choice card
// is sent at once.
void UISelectCardDeck::Select_Hero() {
  if (_cur_step != 0) return;
  _select_rarity = 5;
  UICard* hero_card = selectable_cards.empty() ? nullptr : selectable_cards[0];
  const RefActor* hero = hero_card != nullptr ? hero_card->refActor() : nullptr;
  if (hero == nullptr) return;
  // Set before the request, since the reply clears it and the routine in Show waits on it.
  _delay_show = true;
  Lock(true);
  engine::Ref<UISelectCardDeck> self(this);
  HttpClient::instance().ChallengeMode_Selection(hero->id, [self](std::shared_ptr<MsgPackMessage> reply) {
    if (UISelectCardDeck* screen = self.get()) screen->OnHeroSelected(reply);
  });
}

void UISelectCardDeck::OnHeroSelected(const std::shared_ptr<MsgPackMessage>& reply) {
  Lock(false);
  if (reply == nullptr || reply->failed()) {
    engine::LogError("ChallengeMode Selected Hero Faileld!!");
    // The opening ends here; it stays unshown and does not wait on.
    ++_opening;
    _delay_show = false;
    return;
  }
  ChallengeReplies::ApplySyncData(*reply, "ChallengeMode_Selection");
  UICard* card = selectable_cards[0];
  // The actor is read now because RefreshCurrentStep below may deal new actors to the same cards.
  // Index 0 is in range, as Select_Hero sends no request without a hero on that card.
  const RefActor* actor = card->refActor();
  _cur_selected_card = card;
  _select_rarity = actor != nullptr ? actor->rarity : 0;
  _selected_actor[static_cast<size_t>(_cur_step)] = actor;
  if (actor != nullptr) _list_selected_deck.push_back(actor);
  select_state = State::change;
  ++_cur_step;
  // Refresh comes first: it turns the slot effects off, and OnMoveCardComplete may then turn one
  // on for the hero's landing. The hero has no flight, so that method is called directly, with
  // _cur_step already 1 and the landing slot still 0.
  RefreshCurrentStep();
  OnMoveCardComplete();
  _delay_show = false;
}

// _touch_select stays true until the reply arrives, so a second tap cannot send another pick for
// the same step.
void UISelectCardDeck::OnBtnSelecetdCard(UICard* selected_actor) {
  if (_cur_step > kSlots - 1 || _touch_select || selected_actor == nullptr) return;
  const RefActor* actor = selected_actor->refActor();
  if (actor == nullptr) return;
  _touch_select = true;
  SetChoicesInteractable(false);
  engine::Log("OnBtnSelecetdCard : {0}", selected_actor->gameObject()->name());
  Sound(Const::UISound_UI_Challenge_Select_Deck_Select);
  engine::Ref<UISelectCardDeck> self(this);
  engine::Ref<UICard> card(selected_actor);
  HttpClient::instance().ChallengeMode_Selection(actor->id, [self, card](std::shared_ptr<MsgPackMessage> reply) {
    if (UISelectCardDeck* screen = self.get()) screen->OnCardSelected(card.get(), reply);
  });
}

void UISelectCardDeck::OnCardSelected(UICard* card, const std::shared_ptr<MsgPackMessage>& reply) {
  _touch_select = false;
  if (reply == nullptr || reply->failed()) {
    if (reply != nullptr && reply->error_code() == NetConst::ErrorCode::CHALLENGE_SEASON_CHANGED) {
      OnSeasonChanged();
    } else {
      engine::LogError("Faild - ChallengeMode_Selection : {0}", reply != nullptr ? HttpClient::ErrorText(*reply) : std::string());
    }
    return;
  }
  ChallengeReplies::ApplySyncData(*reply, "ChallengeMode_Selection");
  const RefActor* actor = card != nullptr ? card->refActor() : nullptr;
  if (card == nullptr || actor == nullptr) return;
  ShowPickEffect(actor->rarity, *card);
  _cur_selected_card = card;
  _select_rarity = actor->rarity;
  _selected_actor[static_cast<size_t>(_cur_step)] = actor;
  // move_card is the model for the flight, so it takes the position and sprite of the picked card
  // before StartFlight uses it.
  if (move_card != nullptr) {
    move_card->transform().SetPosition(card->transform().position());
    if (card->icon != nullptr) move_card->set_sprite(card->icon->sprite());
  }
  if (_cur_step + 1 == kSlots && btn_close != nullptr) btn_close->set_interactable(false);
  StartFlight(card, _cur_step);
  // The last pick does not fire "cardout" here; OnMoveCardComplete fires it together with
  // "disappear" once the card has landed. Were kSlots 8, steps up to 6 would fire it here and step
  // 7 there.
  if (_cur_step <= kSlots - 2) Fire("cardout");
  _list_selected_deck.push_back(actor);
  select_state = State::change;
}

// Rarities 1 to 3 get the normal effect, 4 and 5 the legend one, and other values none. Switching
// the object off and on restarts an effect still active from the pick before.
void UISelectCardDeck::ShowPickEffect(int rarity, const UICard& card) {
  engine::GameObject* effect = nullptr;
  if (rarity >= 1 && rarity <= 3) effect = PickEffect(false);
  if (rarity == 4 || rarity == 5) effect = PickEffect(true);
  if (effect == nullptr) return;
  effect->transform().SetPosition(card.transform().position());
  effect->SetActive(false);
  effect->SetActive(true);
}

// Reloads the season's data first and restarts the draft from the popup's callback, so the restart
// works on the refreshed data. A reply without a remaining time leaves the stored timer alone and
// still leads to the popup; a failed reply is logged and ends here.
void UISelectCardDeck::OnSeasonChanged() {
  engine::Ref<UISelectCardDeck> self(this);
  HttpClient::instance().RefreshTimeBasedContent(
      GameConst::TimeBasedContentType::challenge_season_seq, [self](std::shared_ptr<MsgPackMessage> reply) {
        if (reply == nullptr || reply->failed()) {
          engine::LogError("Faild - ChallengeMode_Selection -> ChallengeMode_Selection : {0}",
                           reply != nullptr ? HttpClient::ErrorText(*reply) : std::string());
          return;
        }
        ChallengeReplies::ApplySyncData(*reply, "RefreshTimeBasedContent");
        if (std::optional<int64_t> remain = ChallengeReplies::RemainTime(*reply, "RefreshTimeBasedContent")) {
          UserDataManager& data = UserDataManager::instance();
          data.SetRemainTick(UserDataManager::kChallenge, *remain);
          data.NextSeasonTimeRenew(UserDataManager::kChallenge);
        }
        UIPopupRoot* popups = UIPopupRoot::instance();
        if (popups == nullptr) return;
        popups->SpawnPopup(UIPopupRoot::BuiltInType::Ok, StringManager::FindUIString("MODE_CHALLENGE_TITLE"),
                           StringManager::FindUIString("ERROR_SEASON_CHANGED"),
                           [self](UIPopup&) {
                             if (UISelectCardDeck* screen = self.get()) screen->RestartAfterSeasonChange();
                           },
                           nullptr);
      });
}

// Repeats the end of Show for a screen that is already up, so it needs neither UIBase::Show nor a
// new opening number.
void UISelectCardDeck::RestartAfterSeasonChange() {
  Setup();
  PlaceArrow(_cur_step);
  SetActive(tr_arrow_root, true);
  HideChoiceCards();
  Fire("appear");
  Fire("cardin");
}

void UISelectCardDeck::StartFlight(UICard* card, int slot) {
  engine::Image* slot_image = selected_cards[static_cast<size_t>(slot)];
  move_param.callback_obj = gameObject();
  move_param.callback_name = "OnMoveCardComplete";
  move_param.dest_tr = slot_image != nullptr ? &slot_image->transform() : nullptr;
  if (move_param.dest_tr != nullptr) move_param.dest_tr->SetLocalScale({1.0f, 1.0f, 1.0f});
  move_param.obj_base = move_card;
  move_param.destroy_delay_time = 0.0f;
  move_param.block_scaleing = true;
  move_param.gravity_x = PresentationRandom::Range(-0.3f, 0.3f);
  move_param.gravity_y = 0.3f;
  engine::Ref<UICard> picked(card);
  engine::Ref<UISelectCardDeck> self(this);
  StartCoroutine([](engine::Ref<UISelectCardDeck> screen, engine::Ref<UICard> picked) -> engine::Routine {
    UISelectCardDeck* s = screen.get();
    UIMoveToObj* flight = s != nullptr && s->move_param.dest_tr != nullptr ? s->move_param.CreateMoveFader() : nullptr;
    if (flight != nullptr) {
      if (auto* image = flight->gameObject()->GetComponent<engine::Image>(); image != nullptr && s->move_card != nullptr) {
        image->set_sprite(s->move_card->sprite());
      }
      flight->StartMove();
    } else if (s != nullptr) {
      // The landing count and the match start depend on OnMoveCardComplete, so when there is no
      // slot to fly to or no mover was made, the callback is requested without a flight.
      s->move_param.CreateFailForceCallback();
    }
    co_await engine::EndOfFrame{};
    if (UICard* card = picked.get()) card->gameObject()->SetActive(false);
  }(self, picked));
}

void UISelectCardDeck::OnMoveCardComplete() {
  if (_cur_selected_card == nullptr) {
    engine::Log("_cur_selected_card == null");
    Hide();
  }
  // The landing slot is _move_complete_count, not _cur_step, which animation event 3 may already
  // have moved on while the card was in the air.
  const int slot = _move_complete_count;
  if (slot >= kSlots) return;
  engine::GameObject* effect = nullptr;
  if (_select_rarity >= 1 && _select_rarity <= 3) effect = tr_effect_slot[0];
  if (_select_rarity == kLegendRarity) effect = tr_effect_slot[1];
  if (effect != nullptr && selected_cards[static_cast<size_t>(slot)] != nullptr) {
    effect->transform().SetPosition(selected_cards[static_cast<size_t>(slot)]->transform().position());
    effect->SetActive(true);
  }
  const RefActor* actor = _selected_actor[static_cast<size_t>(slot)];
  if (actor == nullptr) return;
  SetSlotImage(slot, *actor);
  if (slot == 0) {
    if (ui_hero_edge != nullptr) ui_hero_edge->Disable_Object();
    SetupHeroEdge(actor->id);
  }
  ++_move_complete_count;
  // The landing in slot kSlots - 1 brings the count to kSlots: the draft is complete, and
  // match_start lets animation event 6 start the match.
  if (_move_complete_count >= kSlots) {
    SetActive(tr_effect_square, false);
    SetActive(tr_arrow_root, false);
    select_state = State::match_start;
    Fire("cardout");
    Fire("disappear");
    SetActive(tr_select_effect_slot, true);
  } else {
    PlaceArrow(_move_complete_count);
    SetActive(tr_arrow_root, true);
  }
  _select_rarity = 0;
  if (_cur_step != 0) {
    SetActive(tr_effect_hexagon, false);
    SetActive(tr_effect_square, _move_complete_count < kSlots);
  }
}

// Event numbers arrive as messages under the registered name; RefreshCurrentStep also calls in
// directly with 3. Numbers without a case, such as 4, are ignored.
void UISelectCardDeck::OnAnimationProcess(int index) {
  switch (index) {
    case 0:
      _move_arrow = false;
      return;
    case 1: {
      // Back to idle, so a later event 3 does not count the same pick twice.
      if (select_state == State::change) {
        select_state = State::idle;
        Fire("cardin");
        Sound(Const::UISound_UI_Challenge_Select_Deck_Appear);
      }
      SetChoicesInteractable(true);
      const auto& idle = Brenlow() ? tr_effect_legend_idle_brenlow : tr_effect_legend_idle;
      for (size_t i = 0; i < selectable_cards.size(); ++i) {
        const RefActor* actor = selectable_cards[i] != nullptr ? selectable_cards[i]->refActor() : nullptr;
        engine::Log("rarity : {0}", actor != nullptr ? actor->rarity : 0);
        if (actor != nullptr && actor->rarity == kLegendRarity && i < idle.size()) SetActive(idle[i], true);
      }
      return;
    }
    case 2:
      for (UICard* card : selectable_cards) {
        if (card == nullptr || card->refActor() == nullptr) continue;
        card->gameObject()->SetActive(true);
        card->OnHeroEdge();
      }
      return;
    case 3:
      if (select_state == State::change) {
        ++_cur_step;
        RefreshCurrentStep();
        HideChoiceCards();
        Fire("cardready");
      } else if (select_state == State::close) {
        HideChoiceCards();
        if (background != nullptr) background->gameObject()->SetActive(false);
        UIBase::Hide();
      }
      // This also puts out the idles RefreshCurrentStep may just have lit for new legend cards;
      // event 1 lights them again when it makes the cards interactable.
      RemoveLegendIdle();
      return;
    case 5:
      SetActive(tr_effect_normal_select, false);
      SetActive(tr_effect_legend_select, false);
      SetActive(tr_effect_legend_select_brenlow, false);
      if (ui_hero_edge != nullptr) ui_hero_edge->OnEdgeAnimation();
      return;
    case 6:
      // The match starts in this state alone, so the same event during an ordinary close has no
      // effect.
      if (select_state != State::match_start) return;
      HideChoiceCards();
      if (UIChellengeModeRank* rank = UIChellengeModeRank::instance()) rank->AllRefreshTime();
      if (UIChallengeModeInfo* challenge = UIChallengeModeInfo::instance()) challenge->SetDontDisable();
      if (const auto& start = ModesHooks::Get().start_challenge_match) start();
      return;
    default:
      return;
  }
}

// Repaints the slots by the same stopping rule as SetupProgress and returns how many are filled.
// Both counters stay untouched, and the actors are appended to _list_selected_deck without
// clearing it.
int UISelectCardDeck::RefreshSlot() {
  ChallengeModeDataManager* draft = Draft();
  if (draft == nullptr) return 0;
  int count = 0;
  for (const auto& [slot_id, slot] : draft->SlotMap()) {
    if (count >= kSlots || slot == nullptr || slot->selected_actor_id == 0) break;
    const RefActor* actor = RefActor::GetActor(slot->selected_actor_id, true);
    if (actor == nullptr) break;
    _list_selected_deck.push_back(actor);
    SetSlotImage(count, *actor);
    if (count == 0) SetupHeroEdge(actor->id);
    ++count;
  }
  return count;
}

void UISelectCardDeck::OnBtnClose() {
  if (UIChallengeModeInfo* challenge = UIChallengeModeInfo::instance()) challenge->Show();
  Hide();
  Fire("cardout");
  Fire("disappear");
}

// The close state makes a later animation event 3 hide the choice cards and the background too.
void UISelectCardDeck::Hide() {
  select_state = State::close;
  SetActive(tr_effect_normal_select, false);
  SetActive(tr_effect_legend_select, false);
  SetActive(tr_effect_legend_select_brenlow, false);
  UIBase::Hide();
}

void UISelectCardDeck::EnableHeroEdge() {
  for (UICard* card : selectable_cards) {
    if (card != nullptr) card->OnHeroEdge();
  }
}

void UISelectCardDeck::NextStep() {
  ++_cur_step;
  RefreshCurrentStep();
}

// Passing null hides the tooltip; otherwise it is placed first and then shown, and Update keeps it
// inside rt_bound from then on.
void UISelectCardDeck::ActiveToolTip_MaxCount(UICard* card) {
  if (tr_tooltip_root == nullptr) return;
  if (card == nullptr) {
    tr_tooltip_root->SetActive(false);
    return;
  }
  // At the card's max-count marker; a face without one anchors at itself.
  const engine::Transform& anchor = card->tr_max_count_root != nullptr ? card->tr_max_count_root->transform() : card->transform();
  tr_tooltip_root->transform().SetPosition(anchor.position());
  tr_tooltip_root->SetActive(true);
}

void UISelectCardDeck::InActiveToolTip_MaxCount() { SetActive(tr_tooltip_root, false); }

// Moves the tooltip sideways by the amount it sticks out; height is not checked. With a bound from
// 0 to 1000, a left edge at -30 gives a shift of 30, and a right edge at 1040 gives -40. The left
// edge is tested first, so if both stick out, the left one is aligned.
void UISelectCardDeck::KeepTooltipInBound() {
  if (rt_bound == nullptr || rt_tooltip_base == nullptr) return;
  const auto bound = rt_bound->GetWorldCorners();
  const auto tip = rt_tooltip_base->GetWorldCorners();
  // Corners: 0 bottom-left, 2 top-right.
  float shift = 0.0f;
  if (tip[0].x < bound[0].x) {
    shift = bound[0].x - tip[0].x;
  } else if (tip[2].x > bound[2].x) {
    shift = bound[2].x - tip[2].x;
  }
  if (shift == 0.0f) return;
  engine::Transform& tip_transform = rt_tooltip_base->transform();
  Vector3f at = tip_transform.position();
  at.x += shift;
  tip_transform.SetPosition(at);
}

void UISelectCardDeck::Update() {
  if (tr_tooltip_root != nullptr && tr_tooltip_root->activeInHierarchy()) KeepTooltipInBound();
}
