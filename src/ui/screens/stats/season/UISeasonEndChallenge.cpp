/*
 * Shows the finished challenge season with its deck, hero, time and reward, or a reduced form when
 * that data is incomplete. Show reads the snapshot at once through SetSeasonInfo, then starts a
 * routine on the application's root, which polls Waiting and calls Present when nothing is in the
 * way. Unlike the league presentation it has no reset step: animation event 1 or the tap delay
 * frees the button, and one tap closes. `_generation` lets a restart or the start-up reset end an
 * older routine.
 */
#include "ui/screens/stats/season/UISeasonEndChallenge.h"

#include "engine/Engine.h"
#include "engine/log/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/GameObjectCache.h"
#include "engine/scene/MainControl.h"
#include "engine/scene/Messages.h"
#include "engine/scene/Routine.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/graphics/RawImage.h"
#include "engine/ui/text/Text.h"
#include "engine/ui/widgets/Button.h"
#include "refdata/IconData.h"
#include "refdata/RefDataManager.h"
#include "refdata/actors/RefActor.h"
#include "refdata/challenge/RefChallengeMode.h"
#include "refdata/constants/AnimationIds.h"
#include "refdata/league/RefLeague.h"
#include "refdata/strings/StringManager.h"
#include "ui/framework/anim/UIBlurredBackground.h"
#include "ui/framework/sound/SoundControl.h"
#include "ui/framework/widgets/icons/Others_IconsData_Manager.h"
#include "ui/screens/stats/StatsHooks.h"
#include "ui/screens/stats/rankup/UIRankUp.h"
#include "ui/screens/stats/season/SeasonHooks.h"
#include "ui/screens/stats/season/UISeasonEnd.h"
#include "userdata/UserDataManager.h"
#include "userdata/league/SeasonProfiles.h"

namespace {

constexpr int32_t kChallengeSnapshot = 2;
constexpr int32_t kHeroType = 3;
constexpr int kBattleMenu = 3;
constexpr engine::Color kTint{0.58f, 0.58f, 0.58f, 1.0f};

void SetShown(engine::GameObject* o, bool shown) {
  if (o != nullptr) o->SetActive(shown);
}
void SetShown(engine::Component* c, bool shown) {
  if (c != nullptr) c->gameObject()->SetActive(shown);
}
void SetText(engine::Text* text, const std::string& value) {
  if (text != nullptr) text->set_text(value);
}
void SetActorIcon(engine::Image* image, const RefActor& actor) {
  if (image == nullptr) return;
  const auto sprite = IconData::GetSprite(actor.icon);
  image->set_sprite(sprite != nullptr ? sprite->name : actor.icon);
}

bool BattleMenuSelected() {
  const auto& menu = SeasonHooks::Get().selected_menu;
  return menu && menu() == kBattleMenu;
}
void BattlePageSkin(bool shown) {
  if (const auto& skin = SeasonHooks::Get().battle_page_skin) skin(shown);
}
bool TutorialRemains() {
  const auto& remains = SeasonHooks::Get().tutorial_remains;
  return remains && remains();
}
// The conditions are tested together on each poll, so one that comes back during the wait holds
// the presentation again. An unset lobby hook does not block. The league presentation counts
// through `is_product` too, because its object is still inactive while it is waiting itself.
bool Waiting(const UISeasonEndChallenge& self) {
  const auto& search = StatsHooks::Get().search_active;
  if (search && search()) return true;
  const auto& lobby = SeasonHooks::Get().lobby_main_active;
  if (lobby && !lobby()) return true;
  const UIRankUp* rankup = UIRankUp::instance();
  if (rankup != nullptr && rankup->gameObject()->activeInHierarchy()) return true;
  const UISeasonEnd* league = UISeasonEnd::instance();
  if (league != nullptr && (league->gameObject()->activeInHierarchy() || league->is_product)) return true;
  return !self.is_setting_end();
}
int32_t MyUserId() {
  const auto& game = UserDataManager::instance().game_data();
  return game != nullptr ? game->user_id : 0;
}

engine::Routine EnableTapLater(engine::Ref<UISeasonEndChallenge> screen) {
  co_await engine::WaitForSeconds(UISeasonEndChallenge::kTapDelay);
  if (UISeasonEndChallenge* s = screen.get(); s != nullptr && s->btn_screen != nullptr) s->btn_screen->set_interactable(true);
}

}  // namespace

// The hero is resolved before anything is written, so a false result leaves the widgets as they
// were and SetSeasonInfo falls back to the reduced form.
bool UISeasonEndChallengeHeroItem::SetUp(const SnapShotData_Challenge& snapshot) {
  const RefActor* hero = snapshot.challenge_hero != nullptr ? RefActor::GetActor(snapshot.challenge_hero->actor, false) : nullptr;
  if (hero == nullptr) return false;
  SetActorIcon(hero_icon, *hero);
  SetText(txt_score, StringManager::MakeTimeString_FromFrame(snapshot.challenge_time));
  SetRewardInfo(snapshot.challenge_rank);
  return true;
}

// Takes the first row whose cutline is not below the rank, and so relies on the table giving
// smaller cutlines first. With cutlines 10, 100 and 1000, rank 57 skips 10 and gets the row of
// 100; rank 1001 gets none and the fields are cleared.
void UISeasonEndChallengeHeroItem::SetRewardInfo(int32_t rank) {
  const auto* table = RefDataManager::FindRefDataDic<RefChallengeModeSeasonRewards>();
  if (table != nullptr) {
    for (const auto& [key, value] : *table) {
      const auto* row = dynamic_cast<const RefChallengeModeSeasonRewards*>(value.get());
      if (row == nullptr || row->cutline < static_cast<float>(rank)) continue;
      SetText(txt_rank, RefLeague::GetChampionsLeaguePointString(kRankFontSize, rank));
      SetText(txt_reward, std::to_string(row->reward_amount));
      if (reward_icon != nullptr) {
        const Others_IconsData_Manager* icons = Others_IconsData_Manager::instance();
        const auto sprite = icons != nullptr ? icons->GetPaymentIcon(row->reward_type, false) : nullptr;
        reward_icon->set_sprite(sprite != nullptr ? sprite->name : std::string());
      }
      SetShown(reward_icon, true);
      return;
    }
  }
  // No row pays this rank: nothing of an earlier presentation may stay.
  SetText(txt_rank, "");
  SetText(txt_reward, "");
  SetShown(reward_icon, false);
}

struct ChallengeSeasonEndRoutine {
  static engine::Routine Run(engine::Ref<UISeasonEndChallenge> screen, int generation) {
    auto alive = [&] {
      const UISeasonEndChallenge* s = screen.get();
      return s != nullptr && s->_generation == generation;
    };
    while (alive() && Waiting(*screen.get())) co_await engine::WaitForSeconds(UISeasonEndChallenge::kWaitStep);
    if (alive()) screen.get()->Present();
  }
};

void UISeasonEndChallenge::InitSingleton() {
  UISingleton<UISeasonEndChallenge>::InitSingleton();
  static const bool registered = [] {
    engine::MessageRegistry::Instance().Register<UISeasonEndChallenge, int>("OnAnimationProcess",
                                                                            &UISeasonEndChallenge::OnAnimationProcess);
    return true;
  }();
  (void)registered;
  if (btn_screen != nullptr) btn_screen->AddListener([this] { OnBtnScreen(); });
  if (btn_skip != nullptr) btn_skip->AddListener([this] { OnBtnSkip(); });
  gameObject()->SetActive(false);
  SetShown(tr_hero_root, true);
}

void UISeasonEndChallenge::InitUserData() {
  is_product = false;
  slot_id = 2;
}

void UISeasonEndChallenge::startUpSingleton() {
  ++_generation;
  if (is_product) engine::Log("challenge season-end presentation dropped on the way back to the start-up");
  is_product = false;
  if (gameObject()->activeSelf()) {
    // A skip may still be running; without this the screens that follow would go on at its speed.
    engine().time().setTimeScale(1.0f);
    Hide();
  }
}

// Clears `is_product` when the tutorial is still open or the screen is already up, but does not
// raise it. The snapshot is read before the routine starts, so Waiting does not have to hold for
// the data on its first poll.
void UISeasonEndChallenge::Show() {
  _is_setting_end = false;
  _prev_season_attend = true;
  if (TutorialRemains() || gameObject()->activeSelf()) {
    is_product = false;
    return;
  }
  SetSeasonInfo();
  engine::MainControl::instance().StartCoroutine(
      ChallengeSeasonEndRoutine::Run(engine::Ref<UISeasonEndChallenge>(this), ++_generation));
}

void UISeasonEndChallenge::SetSeasonInfo() {
  const auto snapshot = UserDataManager::instance().season_profile_manager().GetSnapShotData(MyUserId(), slot_id,
                                                                                             kChallengeSnapshot);
  slot_id = 2;
  const auto challenge = std::dynamic_pointer_cast<SnapShotData_Challenge>(snapshot);
  // The order matters: each test guards the next, and SetDeck and SetUp fill their widgets on the
  // way. One failure, such as a snapshot without a card list, leads to the reduced form rather
  // than to no presentation.
  const bool shown = challenge != nullptr && challenge->challenge_cardlist.has_value() &&
                     SetDeck(*challenge->challenge_cardlist) && challege_hero != nullptr && challege_hero->SetUp(*challenge);
  if (!shown) Reduce();
  // Set on both paths; left false, it would keep Waiting true and the routine would never present.
  _is_setting_end = true;
}

// The first call fixes the number of icons: the source itself becomes icon 0 and copies make up
// the rest. A first deck of 7 makes 6 copies; a later deck of 5 leaves icons 5 and 6 hidden. False
// can come after some icons are already filled.
bool UISeasonEndChallenge::SetDeck(const std::vector<int32_t>& cards) {
  if (unit_icon_source == nullptr) return false;
  if (_array_unit_icon.empty()) {
    _array_unit_icon.push_back(unit_icon_source);
    engine::Transform* parent = unit_icon_source->transform().parent();
    for (size_t i = 1; i < cards.size(); ++i) {
      _array_unit_icon.push_back(GameObjectCache::Make(*unit_icon_source, parent, kIconCacheType));
    }
  }
  for (size_t i = 0; i < _array_unit_icon.size(); ++i) {
    // A deck shorter than the icons made for the first one leaves the rest empty.
    if (i >= cards.size()) {
      _array_unit_icon[i]->gameObject()->SetActive(false);
      continue;
    }
    const RefActor* actor = RefActor::GetActor(cards[i], false);
    // One card that is unknown or of the hero type rejects the whole deck.
    if (actor == nullptr || actor->type == kHeroType) return false;
    _array_unit_icon[i]->gameObject()->SetActive(true);
    SetActorIcon(_array_unit_icon[i], *actor);
  }
  return true;
}

// The presentation still runs after this, with the hero part hidden and the reward description
// moved to `kReducedDescY`, its x and z kept.
void UISeasonEndChallenge::Reduce() {
  _prev_season_attend = false;
  is_product = false;
  if (tr_reward_desc != nullptr) {
    engine::Transform& t = tr_reward_desc->transform();
    const Vector3f at = t.localPosition();
    t.SetLocalPosition({at.x, kReducedDescY, at.z});
  }
  SetShown(tr_hero_root, false);
}

void UISeasonEndChallenge::Present() {
  if (background != nullptr) {
    background->SnapScreen();
    if (auto* raw = background->GetComponent<engine::RawImage>()) raw->set_color(kTint);
  }
  // The button stays locked until the tap delay or event 1, whichever comes first, so an early tap
  // cannot close the screen at once.
  if (btn_screen != nullptr) btn_screen->set_interactable(false);
  SetShown(btn_skip, true);
  if (BattleMenuSelected()) BattlePageSkin(false);
  UIBase::Show();
  engine::MainControl::instance().StartCoroutine(EnableTapLater(engine::Ref<UISeasonEndChallenge>(this)));
  if (SoundControl* sound = SoundControl::instance()) sound->PlayUISound_WithDownVolumeBGM(Const::UISound_League_Promoted, 0.3f);
}

// The tap delay can free the button before event 1, while a skip is still running, so the time
// scale is set back here as well.
void UISeasonEndChallenge::OnBtnScreen() {
  is_product = false;
  engine().time().setTimeScale(1.0f);
  if (BattleMenuSelected()) BattlePageSkin(true);
  Hide();
}

void UISeasonEndChallenge::OnBtnSkip() {
  engine().time().setTimeScale(kSkipTimeScale);
  SetShown(btn_skip, false);
}

// Only the end of the opening matters here; no later step depends on an event, so other numbers
// are ignored.
void UISeasonEndChallenge::OnAnimationProcess(int index) {
  if (index != 1) return;
  if (btn_screen != nullptr) btn_screen->set_interactable(true);
  engine().time().setTimeScale(1.0f);
  SetShown(btn_skip, false);
}
