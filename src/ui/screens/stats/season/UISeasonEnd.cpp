/*
 * Waits until the other presentations are out of the way, then shows the finished season and steps
 * through its reset. Show raises `is_product` and starts a routine on the application's root; when
 * its waits are over it calls Present, which fills the screen from the snapshot. From there
 * animation events and taps share `_cur_step`: 1 lets a tap start the reset, 2 ignores taps while
 * it plays, 3 lets a tap close. `_generation` ties delayed work to one start. `is_product` has to
 * be cleared on the way out, because other screens wait on it.
 */
#include "ui/screens/stats/season/UISeasonEnd.h"

#include "app/MainControl.h"
#include "engine/Engine.h"
#include "engine/animation/Animator.h"
#include "engine/log/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/GameObjectCache.h"
#include "engine/scene/MainControl.h"
#include "engine/scene/Messages.h"
#include "engine/scene/Routine.h"
#include "engine/ui/Layout.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/graphics/RawImage.h"
#include "engine/ui/text/Text.h"
#include "engine/ui/widgets/Button.h"
#include "refdata/IconData.h"
#include "refdata/RefDataManager.h"
#include "refdata/config/RefCommonConfig.h"
#include "refdata/constants/AnimationIds.h"
#include "refdata/constants/Const.h"
#include "refdata/constants/GameConstConfig.h"
#include "refdata/league/RefLeague.h"
#include "refdata/shop/RefCardPack.h"
#include "ui/framework/anim/UIBlurredBackground.h"
#include "ui/framework/sound/SoundControl.h"
#include "ui/framework/widgets/icons/Others_IconsData_Manager.h"
#include "ui/screens/stats/StatsHooks.h"
#include "ui/screens/stats/rankup/UIRankUp.h"
#include "ui/screens/stats/season/SeasonHooks.h"
#include "ui/screens/stats/season/UIHeroItem_SeasonEnd.h"
#include "userdata/UserDataManager.h"
#include "userdata/league/LeagueData.h"
#include "userdata/league/SeasonProfiles.h"

namespace {

constexpr int32_t kLeagueSnapshot = 1;
constexpr int kBattleMenu = 3;
constexpr engine::Color kTint{0.58f, 0.58f, 0.58f, 1.0f};

void SetShown(engine::GameObject* o, bool shown) {
  if (o != nullptr) o->SetActive(shown);
}
void SetShown(engine::Component* c, bool shown) {
  if (c != nullptr) c->gameObject()->SetActive(shown);
}
void SetSprite(engine::Image* image, const std::shared_ptr<const IconSprite>& sprite) {
  if (image != nullptr) image->set_sprite(sprite != nullptr ? sprite->name : std::string());
}
void SetInteractable(engine::Button* button, bool on) {
  if (button != nullptr) button->set_interactable(on);
}
void SetTimeScale(engine::Component& host, float scale) { host.engine().time().setTimeScale(scale); }

bool SearchActive() {
  const auto& active = StatsHooks::Get().search_active;
  return active && active();
}
// An unset hook counts as an active lobby; the other way round the wait for it would never end.
bool LobbyMainActive() {
  const auto& active = SeasonHooks::Get().lobby_main_active;
  return !active || active();
}
bool RankUpActive() {
  const UIRankUp* rankup = UIRankUp::instance();
  return rankup != nullptr && rankup->gameObject()->activeInHierarchy();
}
bool BattlePageProduct() {
  const auto& product = SeasonHooks::Get().battle_page_product;
  return product && product();
}
bool BattleMenuSelected() {
  const auto& menu = SeasonHooks::Get().selected_menu;
  return menu && menu() == kBattleMenu;
}
void BattlePageSkin(bool shown) {
  if (const auto& skin = SeasonHooks::Get().battle_page_skin) skin(shown);
}
void BonusGuard(int32_t guard) {
  if (const auto& set = SeasonHooks::Get().season_end_bonus_guard) set(guard);
}

int32_t ChampionLeague() {
  return static_cast<int32_t>(RefCommonConfig::GetValue(GameConst::ConfigKey::id_champion_league));
}

const UserLeague* League() { return UserDataManager::instance().league().get(); }
int32_t CurLeagueId() { return League() != nullptr ? League()->cur_league_ref_id : 0; }
int32_t CurPoints() { return League() != nullptr ? League()->cur_point : 0; }
int32_t CurRank() {
  const auto& rank = UserDataManager::instance().league_rank();
  return rank != nullptr ? rank->rank : 0;
}
int32_t MyUserId() {
  const auto& game = UserDataManager::instance().game_data();
  return game != nullptr ? game->user_id : 0;
}

// `current` points into the screen, so it is read only after `screen` has proved alive. A new
// start or a start-up reset within the delay changes the number there, and this routine then
// leaves the button alone.
engine::Routine EnableTapLater(engine::Ref<UISeasonEnd> screen, int generation, int* current) {
  co_await engine::WaitForSeconds(UISeasonEnd::kTapDelay);
  UISeasonEnd* s = screen.get();
  if (s != nullptr && generation == *current && s->btn_screen != nullptr) s->btn_screen->set_interactable(true);
}

}  // namespace

// The presentation's routine runs on the application's root, so that
// screens hidden meanwhile do not end it.
struct SeasonEndRoutine {
  // The waits are passed one after another, and `alive` is checked first after each pause, since
  // the screen may be gone or restarted by then. When a new start raises the generation from 4 to
  // 5, the routine holding 4 falls through its loops without presenting.
  static engine::Routine Run(engine::Ref<UISeasonEnd> screen, int generation) {
    auto alive = [&] {
      const UISeasonEnd* s = screen.get();
      return s != nullptr && s->_generation == generation;
    };
    while (alive() && SearchActive()) co_await engine::WaitForSeconds(UISeasonEnd::kWaitStep);
    while (alive() && !LobbyMainActive()) co_await engine::WaitForSeconds(UISeasonEnd::kWaitStep);
    while (alive() && RankUpActive()) co_await engine::WaitForSeconds(UISeasonEnd::kWaitStep);
    while (alive() && BattlePageProduct()) co_await engine::WaitForSeconds(UISeasonEnd::kWaitStep);
    if (alive()) screen.get()->Present();
  }
};

// The message handler belongs to the type and is registered once, while the button listeners
// belong to this instance. The hero template is hidden because only its copies are shown.
void UISeasonEnd::InitSingleton() {
  UISingleton<UISeasonEnd>::InitSingleton();
  static const bool registered = [] {
    engine::MessageRegistry::Instance().Register<UISeasonEnd, int>("OnAnimationProcess", &UISeasonEnd::OnAnimationProcess);
    return true;
  }();
  (void)registered;
  if (btn_screen != nullptr) btn_screen->AddListener([this] { OnBtnScreen(); });
  if (btn_skip != nullptr) btn_skip->AddListener([this] { OnBtnSkip(); });
  SetShown(hero_item_source, false);
  gameObject()->SetActive(false);
}

void UISeasonEnd::InitUserData() {
  is_product = false;
  slot_id = 2;
}

// Raising the generation is enough to stop a routine that is still waiting: it finds out at its
// next step. The time scale is set back before hiding, since a skip may have left it at 100.
void UISeasonEnd::startUpSingleton() {
  ++_generation;
  if (is_product) engine::Log("season-end presentation dropped on the way back to the start-up");
  is_product = false;
  if (gameObject()->activeSelf()) {
    engine().time().setTimeScale(1.0f);
    Hide();
  }
}

void UISeasonEnd::OnDisable() {
  if (!_effective_penalty_guard) return;
  if (const auto& reset = SeasonHooks::Get().penalty_guard_reset) reset();
}

void UISeasonEnd::Show() {
  const auto& record = UserDataManager::instance().league_record();
  const int32_t best = record != nullptr ? record->prev_season_max_point : 0;
  // A best of 0 points ends the start here, unless `slot_id` is 0 or less, which skips that test.
  // The flag is cleared so that the screens waiting on it go on.
  if ((best == 0 && slot_id > 0) || gameObject()->activeSelf()) {
    is_product = false;
    return;
  }
  // The flag has to be up while this screen is still hidden and waiting: the challenge
  // presentation reads it to stay behind this one.
  is_product = true;
  engine::MainControl::instance().StartCoroutine(SeasonEndRoutine::Run(engine::Ref<UISeasonEnd>(this), ++_generation));
}

void UISeasonEnd::Present() {
  // A tap of an earlier presentation's last step must not close this one.
  _cur_step = 1;
  if (background != nullptr) {
    background->SnapScreen();
    if (auto* raw = background->GetComponent<engine::RawImage>()) raw->set_color(kTint);
  }
  SetInteractable(btn_screen, false);
  SetShown(btn_skip, true);
  SetShown(tr_effect_score_change, false);
  SetShown(tr_effect_league_change, false);
  UIBase::Show();
  // The screen is already shown at this point, so a failure has to go through Fail, which hides it
  // again and clears the flag and the bonus guard.
  if (!SetSeasonInfo()) {
    Fail();
    return;
  }
  if (BattleMenuSelected()) BattlePageSkin(false);
  engine::MainControl::instance().StartCoroutine(EnableTapLater(engine::Ref<UISeasonEnd>(this), _generation, &_generation));
  RebuildScore();
  if (SoundControl* sound = SoundControl::instance()) sound->PlayUISound_WithDownVolumeBGM(Const::UISound_Castle_Levelup, 0.3f);
}

void UISeasonEnd::Fail() {
  is_product = false;
  engine::LogError("result == false");
  BonusGuard(0);
  Hide();
}

// Fills the widgets from the finished season and keeps its league and points in the `_prev`
// fields, against which the later events compare. Both false results come before any icon, score
// or hero is written.
bool UISeasonEnd::SetSeasonInfo() {
  const auto snapshot = UserDataManager::instance().season_profile_manager().GetSnapShotData(MyUserId(), slot_id,
                                                                                             kLeagueSnapshot);
  // The slot holds for one presentation; putting it back to 2 keeps another choice from reaching
  // the next one.
  slot_id = 2;
  const auto league = std::dynamic_pointer_cast<SnapShotData_League>(snapshot);
  if (league == nullptr) return false;
  _prev_league_id = league->league_id;
  _prev_league_point = league->league_point;
  const RefLeague* row = RefLeague::GetLeagueID(league->league_id);
  if (row == nullptr) {
    engine::LogError("UISeasoned doesn't have ref_league_data");
    engine::LogError("result == false");
    is_product = false;
    return false;
  }
  SetLeagueIcons(*row);
  SetScore(league->league_id, league->league_point, league->league_rank, false);
  const bool reward = row->season_reward_id != 0;
  SetShown(tr_reward, reward);
  if (reward) {
    const RefCardPack* pack = RefDataManager::GetRefData<RefCardPack>(row->season_reward_id);
    SetSprite(icon_reward, pack != nullptr ? IconData::GetSprite(pack->icon) : nullptr);
    if (const auto& check = SeasonHooks::Get().check_story_missions) check(kStoryMissionKind);
  }
  SetHeroes(league->league_hero, !league->league_cardList.empty());
  SetPenaltyGuard(reward);
  return true;
}

// Items are kept across presentations, and copies are made only when the list outgrows them. With
// 5 items and 3 heroes, items 0 to 2 are filled and 3 and 4 hidden. A hero without reference data
// still takes its item, which stays hidden.
void UISeasonEnd::SetHeroes(const std::vector<std::shared_ptr<LeagueHero>>& heroes, bool has_cards) {
  const bool shown = has_cards && !heroes.empty() && hero_item_source != nullptr;
  size_t used = 0;
  if (shown) {
    engine::Transform* parent = hero_item_source->transform().parent();
    for (const auto& hero : heroes) {
      // Items made for an earlier, longer list are used again.
      if (used == _array_hero_item.size()) {
        _array_hero_item.push_back(GameObjectCache::Make(*hero_item_source, parent, kHeroCacheType));
      }
      UIHeroItem_SeasonEnd* item = _array_hero_item[used++];
      const bool known = hero != nullptr && item->SetHeroData(hero->actor, hero->edge, hero->win);
      item->gameObject()->SetActive(known);
    }
  }
  for (size_t i = used; i < _array_hero_item.size(); ++i) _array_hero_item[i]->gameObject()->SetActive(false);
  SetShown(tr_season_info, shown);
}

// The guard comes from the league the player is in now, not from the finished one, and counts only
// when a reward is shown. A guard of 2 without a reward is passed on as 0, and the reward icon
// moves to x 0.
void UISeasonEnd::SetPenaltyGuard(bool reward_shown) {
  const RefLeague* current = League() != nullptr ? League()->cur_ref_league() : nullptr;
  int32_t guard = current != nullptr ? current->on_season_change_penalty_guard : 0;
  _effective_penalty_guard = guard > 0 && reward_shown;
  if (!_effective_penalty_guard) {
    if (icon_reward != nullptr) {
      engine::Transform& t = icon_reward->transform();
      const Vector3f at = t.localPosition();
      t.SetLocalPosition({0.0f, at.y, at.z});
    }
    guard = 0;
  }
  SetShown(tr_penalty_guard, false);
  BonusGuard(guard);
}

void UISeasonEnd::SetLeagueIcons(const RefLeague& league) {
  SetSprite(img_cur_league[0], league.icon_sprite());
  SetSprite(img_cur_league[1], league.icon_sprite_sword());
  SetSprite(img_cur_league[2], league.icon_sprite_sword());
  const auto sub = league.icon_sprite_sub_id();
  SetSprite(img_cur_league[3], sub);
  SetShown(img_cur_league[3], sub != nullptr);
}

// Outside the champion league this writes the points with the point icon. Inside it, a rank from 1
// to 99 gives the rank with the league's small icon or, on a reset, `change_champion_text` without
// an icon. Any other rank hides text and icon here: 100, for example, or the 0 CurRank gives
// without rank data.
void UISeasonEnd::SetScore(int32_t league_id, int32_t points, int32_t rank, bool reset) {
  if (txt_score == nullptr) return;
  if (MainControl* root = MainControl::instance(); root != nullptr && !root->ref_font.empty() && root->ref_font[0] != nullptr) {
    txt_score->set_font(root->ref_font[0]);
  }
  const Others_IconsData_Manager* icons = Others_IconsData_Manager::instance();
  const auto point_icon = icons != nullptr ? icons->GetPointIcon() : nullptr;
  if (league_id != ChampionLeague()) {
    SetShown(icon_star, true);
    txt_score->set_text(std::to_string(points));
    txt_score->set_color(Const::LeaugePointFontColors[0]);
    SetSprite(icon_star, point_icon);
    return;
  }
  // A champion past rank 99 has no rank to show.
  const bool ranked = rank >= 1 && rank <= 99;
  SetShown(txt_score, ranked);
  SetShown(icon_star, ranked);
  if (!ranked) {
    txt_score->set_text(std::to_string(points));
    txt_score->set_color(Const::LeaugePointFontColors[0]);
    SetSprite(icon_star, point_icon);
    return;
  }
  const RefLeague* league = RefLeague::GetLeagueID(league_id);
  SetSprite(icon_star, league != nullptr ? league->icon_sprite_small() : nullptr);
  txt_score->set_color(Const::LeaugePointFontColors[1]);
  if (reset) {
    SetShown(icon_star, false);
    txt_score->set_text(change_champion_text);
  } else {
    txt_score->set_text(RefLeague::GetChampionsLeaguePointString(champions_font_size, rank));
  }
}

// A new text can have another width, so its parent is laid out at once instead of at the next
// layout pass.
void UISeasonEnd::RebuildScore() {
  if (txt_score == nullptr) return;
  engine::Transform* parent = txt_score->transform().parent();
  auto* rect = parent != nullptr ? parent->gameObject()->GetComponent<engine::RectTransform>() : nullptr;
  if (rect != nullptr) engine::LayoutRebuilder::ForceRebuildLayoutImmediate(*rect);
}

void UISeasonEnd::OnAnimationProcess(int index) {
  switch (index) {
    case 1:
      // Fewer points than before means there is a reset to show: 5200 falling to 4000 gives step
      // 1, and a tap plays it. With 4000 before and now, step 3 lets the next tap close the
      // screen.
      _cur_step = CurPoints() < _prev_league_point ? 1 : 3;
      SetInteractable(btn_screen, true);
      SetTimeScale(*this, 1.0f);
      SetShown(btn_skip, false);
      break;
    case 2: {
      SetShown(tr_effect_score_change, true);
      SetShown(txt_score, false);
      // The user data already holds the new season here; the finished one is known only from the
      // `_prev` fields.
      SetScore(CurLeagueId(), CurPoints(), CurRank(), true);
      SetShown(txt_score, true);
      RebuildScore();
      if (SoundControl* sound = SoundControl::instance()) sound->PlayUISound(Const::UISound_Season_Reset, 1);
      // A smaller league id counts as a drop. The icons change in this event, the effect is left
      // to event 4.
      if (CurLeagueId() < _prev_league_id) {
        if (const RefLeague* league = RefLeague::GetLeagueID(CurLeagueId())) SetLeagueIcons(*league);
      }
      break;
    }
    case 3:
      _cur_step = 3;
      break;
    case 4:
      if (CurLeagueId() < _prev_league_id) SetShown(tr_effect_league_change, true);
      break;
    default:
      break;
  }
}

// Step 2 is set before the reset state plays, so further taps do nothing until event 3 sets step
// 3. A second tap therefore cannot start the reset again.
void UISeasonEnd::OnBtnScreen() {
  switch (_cur_step) {
    case 1:
      _cur_step = 2;
      if (anim_seasonEnd != nullptr) anim_seasonEnd->Play(kResetState);
      break;
    case 3:
      Close();
      break;
    default:
      break;
  }
}

// At this scale an opening of 1.5 seconds passes in about 0.015. The scale stays until event 1,
// Close or startUpSingleton sets it back to 1.
void UISeasonEnd::OnBtnSkip() {
  SetTimeScale(*this, kSkipTimeScale);
  SetShown(btn_skip, false);
}

// The battle page's skin returns unless the shop-notice hook blocks it; an unset hook does not
// block. The two last hooks run after Hide, so what they start finds this presentation finished.
void UISeasonEnd::Close() {
  is_product = false;
  SetTimeScale(*this, 1.0f);
  const SeasonHooks& hooks = SeasonHooks::Get();
  if (BattleMenuSelected() && !(hooks.shop_notice_blocks_skin && hooks.shop_notice_blocks_skin())) BattlePageSkin(true);
  Hide();
  if (hooks.send_honor_icon_missions) hooks.send_honor_icon_missions();
  if (hooks.last_season_milestones) hooks.last_season_milestones();
}
