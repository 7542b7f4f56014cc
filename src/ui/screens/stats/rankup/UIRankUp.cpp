/*
 * Presents a change from the league last shown to the player's present one. Check_N_Show decides
 * whether to start, a routine on the root waits for a running match search to end, and Present
 * then sets up the screen and plays the timeline. From there the numbered events in
 * OnAnimationProcess drive everything: effects, the new emblem and name, the unlocked cards and
 * the closing. The screen stays locked against taps until event 3 or the last card's turn, and
 * hiding it makes the presented league the new starting point.
 */
#include "ui/screens/stats/rankup/UIRankUp.h"

#include <algorithm>
#include <string>

#include "engine/Engine.h"
#include "engine/NameHash.h"
#include "engine/animation/Animator.h"
#include "engine/animation/PlayableDirector.h"
#include "engine/log/Log.h"
#include "engine/rendering/ParticleSystem.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/GameObjectCache.h"
#include "engine/scene/MainControl.h"
#include "engine/scene/Messages.h"
#include "engine/scene/Routine.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/text/Text.h"
#include "engine/ui/widgets/Button.h"
#include "engine/ui/widgets/ScrollRect.h"
#include "refdata/IconData.h"
#include "refdata/RefDataManager.h"
#include "refdata/actors/RefActor.h"
#include "refdata/constants/AnimationIds.h"
#include "refdata/constants/ConstKeys.h"
#include "refdata/league/RefLeague.h"
#include "refdata/strings/StringManager.h"
#include "ui/framework/sound/SoundControl.h"
#include "ui/framework/widgets/card/UICard.h"
#include "ui/framework/widgets/icons/Others_IconsData_Manager.h"
#include "ui/screens/stats/StatsHooks.h"
#include "ui/screens/stats/rankup/UICastleUnlockCard.h"
#include "userdata/LocalPref.h"
#include "userdata/UserDataManager.h"
#include "userdata/cards/CardItem.h"
#include "userdata/league/LeagueData.h"

namespace {

// CompareCard leaves the tier out when either card has this type.
constexpr int32_t kRandomCardType = 100;
constexpr int kRankUpTimeline = 0;
constexpr int kBarUp = 1;
constexpr const char* kTraineeIcon = "icon_League_trainee";
constexpr const char* kTraineeSword = "icon_League_trainee_sword";
constexpr const char* kShowState = "show";

void SetShown(engine::GameObject* o, bool shown) {
  if (o != nullptr) o->SetActive(shown);
}
void SetShown(engine::Component* c, bool shown) {
  if (c != nullptr) c->gameObject()->SetActive(shown);
}
void SetSprite(engine::Image* image, const std::string& name) {
  if (image != nullptr) image->set_sprite(name);
}
void SetSprite(engine::Image* image, const std::shared_ptr<const IconSprite>& sprite) {
  SetSprite(image, sprite != nullptr ? sprite->name : std::string());
}
void ShowEffect(const std::vector<engine::GameObject*>& effects, int index) {
  // Out-of-range indices are ignored on purpose: EffectIndices returns -1 and -2 for leagues
  // without an effect.
  if (index >= 0 && index < static_cast<int>(effects.size())) SetShown(effects[static_cast<size_t>(index)], true);
}
// Plays or stops an effect's emitters, its children's too.
void PlayParticles(engine::GameObject* effect, bool play) {
  if (effect == nullptr) return;
  for (engine::ParticleSystem* particles : effect->GetComponentsInChildren<engine::ParticleSystem>(true)) {
    if (play) {
      particles->Play();
    } else {
      particles->Stop();
    }
  }
}
void PlaySound(int32_t id) {
  if (SoundControl* sound = SoundControl::instance()) sound->PlayUISound(id, 1);
}

int32_t PlayerLeague() {
  const auto& league = UserDataManager::instance().league();
  return league != nullptr ? league->cur_league_ref_id : 0;
}

bool SearchActive() {
  const auto& active = StatsHooks::Get().search_active;
  return active && active();
}

void BattlePageHero(bool shown) {
  const StatsHooks& hooks = StatsHooks::Get();
  if (hooks.battle_page_active && hooks.battle_page_active() && hooks.battle_page_hero) hooks.battle_page_hero(shown);
}

// Gives 0 for a missing animator or clip, which AppearLater takes as nothing to wait for.
float ClipLength(const engine::Animator* animator, const char* name) {
  if (animator == nullptr) return 0.0f;
  for (const engine::AnimationClip& clip : animator->clips()) {
    if (clip.name == name) return clip.length;
  }
  return 0.0f;
}

// The cards of the deck screen's list that a league unlocks.
std::vector<const RefActor*> UnlockedBy(int32_t league_id) {
  std::vector<const RefActor*> all;
  if (const auto& deck = StatsHooks::Get().deck_cards) {
    // The deck screen's list is preferred when its hook is set; otherwise the whole actor table is
    // searched.
    all = deck();
  } else if (const auto* table = RefDataManager::FindRefDataDic<RefActor>()) {
    for (const auto& [id, row] : *table) {
      if (const auto* actor = dynamic_cast<const RefActor*>(row.get())) all.push_back(actor);
    }
  }
  std::vector<const RefActor*> cards;
  for (const RefActor* actor : all) {
    // Null entries are dropped here because CompareCard dereferences both of its arguments.
    if (actor != nullptr && actor->unlock_league_ref_id == league_id) cards.push_back(actor);
  }
  std::stable_sort(cards.begin(), cards.end(), UIRankUp::CompareCard);
  return cards;
}

// An item's show animation after its delay, then the card sound while the
// screen is shown.
engine::Routine AppearLater(engine::Ref<engine::GameObject> item, engine::Ref<UIRankUp> screen, float delay) {
  if (delay > 0.0f) co_await engine::WaitForSeconds(delay);
  engine::GameObject* o = item.get();
  if (o == nullptr) co_return;
  auto* animator = o->GetComponent<engine::Animator>();
  // A card already turning (its turn can start as it appears) keeps turning.
  if (animator != nullptr && animator->current_state() != "rotate") animator->Play(kShowState);
  // The sound follows the end of the show clip, so its length is waited out here. The item and the
  // screen are held by Ref, as either can vanish during the waits.
  const float length = ClipLength(animator, kShowState);
  if (length > 0.0f) co_await engine::WaitForSeconds(length);
  if (UIRankUp* s = screen.get(); s != nullptr && s->gameObject()->activeInHierarchy()) PlaySound(Const::UISound_Deck);
}

}  // namespace

// The presentation's routine runs on the root so that hiding other
// screens does not end it.
struct RankUpRoutine {
  static engine::Routine Run(engine::Ref<UIRankUp> screen) {
    if (UIRankUp* s = screen.get()) {
      // Marks a presentation as pending from here, through the wait for the search, until event 4
      // or the demotion branch of Present clears it.
      s->_rankup_product = true;
      s->_current_timeline_index = -1;
    }
    while (screen.get() != nullptr && SearchActive()) co_await engine::WaitForSeconds(UIRankUp::kWaitStep);
    if (UIRankUp* s = screen.get()) s->Present();
  }
};

// Higher rarity comes first, then lower tier, lower type and lower id. Ending on the id gives two
// different cards a fixed order.
bool UIRankUp::CompareCard(const RefActor* a, const RefActor* b) {
  if (a->rarity != b->rarity) return a->rarity > b->rarity;
  if (a->type != kRandomCardType && b->type != kRandomCardType && a->tier != b->tier) return a->tier < b->tier;
  if (a->type != b->type) return a->type < b->type;
  return a->id < b->id;
}

// The first number is the effect shown for a league being left, the second for one being reached.
// Going from league 4 to 5 gives 1 from the first row and 2 from the second, so event 1 shows
// effect 1 and event 9 shows effect 2.
std::array<int, 2> UIRankUp::EffectIndices(int32_t league_id) {
  if (league_id == 0) return {1, -2};
  if (league_id >= 1 && league_id <= 4) return {1, 0};
  if (league_id >= 5 && league_id <= 12) return {3, 2};
  if (league_id == 13 || league_id == 14) return {5, 4};
  if (league_id == 15) return {-1, 6};
  return {-1, -2};
}

void UIRankUp::InitSingleton() {
  UISingleton<UIRankUp>::InitSingleton();
  static const bool registered = [] {
    engine::MessageRegistry::Instance().Register<UIRankUp, int>("OnAnimationProcess", &UIRankUp::OnAnimationProcess);
    return true;
  }();
  (void)registered;
  UICastleUnlockCard::RegisterMessages();
  SetShown(item_source, false);
  // Timeline signals and animator events end in the same handler, so their numbers share one range
  // and must not clash.
  for (engine::PlayableDirector* director : timeline) {
    if (director != nullptr) director->on_signal = [this](int index) { OnAnimationProcess(index); };
  }
  if (btn_screen != nullptr) btn_screen->AddListener([this] { OnBtnScreen(); });
  if (btn_skip != nullptr) btn_skip->AddListener([this] { OnBtnSkip(); });
  gameObject()->SetActive(false);
}

void UIRankUp::InitUserData() {
  InitLeaugeId();
  if (SoundControl* sound = SoundControl::instance()) sound->SetTimelineSoundSource_Array(timeline, 1);
}

void UIRankUp::OnDisable() {
  // The presented league becomes the starting point, so a later Check_N_Show with the same league
  // does not present it again.
  _cur_league = _next_league;
  if (const auto& closed = StatsHooks::Get().rankup_closed) closed();
  // A skip raises the time scale until the presentation's next stop; a
  // screen closed before that stop must not leave the whole client fast.
  SetTimeScale(1.0f);
}

void UIRankUp::InitLeaugeId() {
  _cur_league = PlayerLeague();
  _next_league = _cur_league;
}

// Makes the next presentation start from the trainee look. Event 7 then records the top league but
// shows no cards, since it requires a starting league other than 0.
void UIRankUp::PrePareTutorial() { _cur_league = 0; }

void UIRankUp::Check_N_Show(int32_t league, bool force) {
  _rankup_product = false;
  // With -1 there is no league to compare with, so the given one is taken over without a
  // presentation.
  if (_cur_league == -1) {
    _cur_league = _next_league = league;
    return;
  }
  // The argument decides only whether to start. Present reads the player's league again, so a
  // change during the wait for the search is still picked up.
  if ((league == _cur_league && !force) || UserDataManager::instance().IsChangeSeason(UserDataManager::kLeague)) return;
  engine::MainControl::instance().StartCoroutine(RankUpRoutine::Run(engine::Ref<UIRankUp>(this)));
}

void UIRankUp::SetLeagueLevel() {
  for (engine::GameObject* effect : tr_effect_rankup) SetShown(effect, false);
  _cur_effect_index = EffectIndices(_cur_league)[0];
  _next_effect_index = EffectIndices(_next_league)[1];
}

void UIRankUp::ShowLeague(std::array<engine::Image*, 3>& images, int32_t league_id, bool with_name) {
  // League 0 and an id without a row both get the trainee emblem and swords.
  const RefLeague* league = league_id != 0 ? RefLeague::GetLeagueID(league_id) : nullptr;
  if (league == nullptr) {
    SetSprite(images[0], kTraineeIcon);
    SetSprite(images[1], kTraineeSword);
    SetSprite(images[2], kTraineeSword);
    if (with_name && text_league != nullptr) text_league->set_text("");
    return;
  }
  SetSprite(images[0], league->icon_sprite());
  SetSprite(images[1], league->icon_sprite_sword());
  SetSprite(images[2], league->icon_sprite_sword());
  if (with_name && text_league != nullptr) text_league->set_text(StringManager::GetLeagueName(league_id));
}

void UIRankUp::Present() {
  _next_league = PlayerLeague();
  SetLeagueLevel();
  if (_next_league < _cur_league) {
    // A demotion is not presented; taking the league over and clearing the
    // flag keeps the screens that wait on the presentation from waiting.
    engine::Log("league {0} below {1}: no rank-up presentation", _next_league, _cur_league);
    _cur_league = _next_league;
    _rankup_product = false;
    return;
  }
  ShowLeague(img_cur_league, _cur_league);
  SetShown(bg_eff, false);
  SetShown(pivot_unlock_cards, false);
  // Locked until the timeline or the last card releases it, so a stray tap cannot close the screen
  // early.
  if (btn_screen != nullptr) btn_screen->set_interactable(false);
  UISingletonBase::Show();
  BattlePageHero(false);
  if (const Others_IconsData_Manager* icons = Others_IconsData_Manager::instance()) {
    SetSprite(img_base, icons->GetBar(kBarUp));
  }
  Trigger("Up");
  _current_timeline_index = kRankUpTimeline;
  const StatsHooks& hooks = StatsHooks::Get();
  // A forced presentation can run with equal leagues; that does not count as a promotion.
  if (_next_league > _cur_league && hooks.league_promoted) hooks.league_promoted(_next_league);
  if (_current_timeline_index < static_cast<int>(timeline.size()) && timeline[kRankUpTimeline] != nullptr) {
    timeline[kRankUpTimeline]->Play();
  }
  _skip_button_lock = false;
  SetShown(btn_skip, true);
  if (hooks.rankup_started) hooks.rankup_started();
}

void UIRankUp::OnAnimationProcess(int index) {
  switch (index) {
    case 1:
      ShowEffect(tr_effect_rankup, _cur_effect_index);
      break;
    case 2:
      ShowLeague(img_cur_league, _next_league);
      if (_next_league < _cur_league) {
        if (SoundControl* sound = SoundControl::instance()) sound->PlayOutgameSound(Const::OutGameSnd_system_demoted);
      }
      break;
    case 3:
      // Without cards the presentation ends here: the tap is enabled and the skip button goes.
      // With cards on show both are left to the last card, which calls Acitve_SkipButton(false).
      if (pivot_unlock_cards == nullptr || !pivot_unlock_cards->activeSelf()) {
        if (btn_screen != nullptr) btn_screen->set_interactable(true);
        SetTimeScale(1.0f);
        _skip_button_lock = true;
        SetShown(btn_skip, false);
      }
      break;
    case 4:
      BattlePageHero(true);
      gameObject()->SetActive(false);
      // Cleared after the screen is hidden, so those waiting on the flag go on only once the
      // presentation is off the screen.
      _rankup_product = false;
      break;
    case 5:
      SetShown(bg_eff, true);
      PlayParticles(bg_eff, true);
      break;
    case 6:
      // The emblem only: the name changes with event 2. The background's
      // emitters stop and let what they sent out fade.
      ShowLeague(img_cur_league, _next_league, false);
      PlayParticles(bg_eff, false);
      break;
    case 7:
      // Cards are shown only for a league above the highest one stored. With a top league of 6,
      // climbing again from 5 to 6 shows none, and event 3 then releases the screen.
      if (_next_league > _cur_league && _next_league > LocalPref::getIntPrivate(Const::PrefID_MyTopLeague, 0)) {
        LocalPref::setIntPrivate(Const::PrefID_MyTopLeague, _next_league);
        if (_cur_league != 0) ShowRankUpInfo();
      }
      break;
    case 8:
      if (pivot_unlock_cards != nullptr && pivot_unlock_cards->activeSelf()) {
        // A skip used so far ends here, and the button returns so that the turns can be skipped
        // separately.
        SetTimeScale(1.0f);
        _skip_button_lock = false;
        SetShown(btn_skip, true);
        if (_next_league > _cur_league) {
          const size_t n = _unlock_card_list.size();
          for (size_t i = 0; i < n; ++i) {
            if (auto* card = _unlock_card_list[i]->GetComponent<UICastleUnlockCard>()) {
              // Card 0 turns at once and each further one a step later. Only the final index is
              // flagged as last, because that card's end of turn releases the screen.
              card->FlipCard(static_cast<float>(i) * kCardFlipStep, i + 1 == n);
            }
          }
        }
      }
      break;
    case 9:
      ShowEffect(tr_effect_rankup, _next_effect_index);
      break;
    default:
      break;
  }
}

void UIRankUp::ShowRankUpInfo() {
  SetShown(pivot_unlock_cards, true);
  const RefLeague* league = RefLeague::GetLeagueID(_next_league);
  const int32_t league_id = league != nullptr ? league->id : _next_league;
  // The previous presentation's items go first, or the list would hold old and new cards together.
  RemoveRuntimeItem();
  const std::vector<const RefActor*> cards = UnlockedBy(league_id);
  const size_t n = cards.size();
  for (size_t i = 0; i < n && item_source != nullptr && contents_root != nullptr; ++i) {
    engine::Transform* clone = GameObjectCache::Make(item_source->transform(), kItemCacheType);
    clone->SetParent(contents_root, false);
    engine::GameObject* item = clone->gameObject();
    item->SetActive(true);
    if (auto* face = item->GetComponent<UICard>()) {
      auto card = std::make_shared<CardItem>(cards[i]->id, 0);
      card->card_state = 0;
      face->Setup(card, false);
      SetShown(face->txt_level, false);
    }
    // The last card shows first.
    const float delay = static_cast<float>(n - 1 - i) * kCardShowStep;
    PlayAppearCardSound(*item, delay);
    // Puts the card back face down with the glow off, whatever state the item was in.
    if (auto* turning = item->GetComponent<UICastleUnlockCard>()) turning->Init();
    _unlock_card_list.push_back(item);
  }
  if (_unlock_card_list.empty()) {
    // Hiding the empty panel matters beyond its look: event 3 takes a visible panel as cards still
    // to turn and would leave the screen locked.
    SetShown(pivot_unlock_cards, false);
  } else if (sr_unlock_card_root != nullptr) {
    sr_unlock_card_root->set_horizontalNormalizedPosition(0.0f);
  }
}

void UIRankUp::PlayAppearCardSound(engine::GameObject& item, float delay) {
  StartCoroutine(AppearLater(engine::Ref<engine::GameObject>(&item), engine::Ref<UIRankUp>(this), delay));
}

void UIRankUp::RemoveRuntimeItem() {
  for (engine::GameObject* item : _unlock_card_list) {
    if (item != nullptr) GameObjectCache::Delete(&item->transform());
  }
  _unlock_card_list.clear();
}

void UIRankUp::OnBtnSkip() {
  if (_skip_button_lock) return;
  SetShown(btn_skip, false);
  // The lock stops further presses until event 8 lifts it for the card turns or a new presentation
  // begins.
  _skip_button_lock = true;
  SetTimeScale(kSkipTimeScale);
}

// Passing false is how the last card ends the presentation: besides hiding the button it enables
// the closing tap and restores normal speed.
void UIRankUp::Acitve_SkipButton(bool active) {
  _skip_button_lock = !active;
  SetShown(btn_skip, active);
  if (!active) {
    if (btn_screen != nullptr) btn_screen->set_interactable(true);
    SetTimeScale(1.0f);
  }
}

void UIRankUp::OnBtnScreen() {
  if (_current_timeline_index >= 0 && _current_timeline_index < static_cast<int>(timeline.size()) &&
      timeline[static_cast<size_t>(_current_timeline_index)] != nullptr) {
    // Stopped before the closing animation, so that no later signal acts on a screen that is going
    // away.
    timeline[static_cast<size_t>(_current_timeline_index)]->Stop();
  }
  _current_timeline_index = -1;
  Trigger("End");
}

// The layout's controller moves to the state a trigger names; headless,
// the state of that name is played.
void UIRankUp::Trigger(const char* name) {
  if (animator == nullptr) {
    // No closing animation: it ends at once.
    if (std::string(name) == "End") OnAnimationProcess(4);
    return;
  }
  animator->SetTrigger(engine::NameHash(name));
  animator->Play(name);
}

void UIRankUp::SetTimeScale(float scale) { engine().time().setTimeScale(scale); }
