/*
 * Fills and shows a player's challenge record, and implements the entry widget used for both its
 * heroes and its seasons. Show passes the profile to Setup, makes the screen visible and then
 * starts the frame animations. Setup returns the old hero entries to the object cache, builds new
 * ones from the sorted scores and feeds the season entries from stored snapshots. Whichever way an
 * entry is filled, it ends in SetupFrame, which asks the UIProfile singleton for the hero's frame.
 * The frames therefore depend on that screen and the profile it holds, not on the profile given to
 * Show.
 */
#include "ui/screens/social/profile/UIChallengeProfile.h"

#include <algorithm>
#include <string>

#include "engine/animation/Animator.h"
#include "engine/log/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/GameObjectCache.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/text/Text.h"
#include "refdata/RefDataManager.h"
#include "refdata/actors/RefActor.h"
#include "refdata/constants/AnimationIds.h"
#include "refdata/constants/ConstCodes.h"
#include "refdata/league/RefLeague.h"
#include "refdata/strings/StringManager.h"
#include "social/profiles/Profile.h"
#include "ui/framework/anim/TurnOnManager.h"
#include "ui/framework/popup/PartLink.h"
#include "ui/framework/widgets/card/UICardHeroEdge.h"
#include "ui/screens/social/guild/GuildScreenKit.h"
#include "ui/screens/social/profile/ProfileHooks.h"
#include "ui/screens/social/profile/ProfileKit.h"
#include "ui/screens/social/profile/UIProfile.h"
#include "userdata/UserDataManager.h"

namespace {

constexpr int kPoolGroup = 1;
constexpr int32_t kChallengeSnapshot = 2;
// Heroes unlocked from this league on show only when early access lists them.
constexpr int32_t kHiddenFromLeague = 99;

// Null means that the actor table isn't there or has no such id. The table is tested first, so a
// lookup before the data is loaded gives null as well. Callers have to expect null, also for
// empty_data.
const RefActor* Actor(int32_t id) {
  if (RefDataManager::FindRefDataDic<RefActor>() == nullptr || !RefDataManager::ContainsRefData<RefActor>(id)) return nullptr;
  return RefDataManager::GetRefData<RefActor>(id);
}

void SetActive(engine::GameObject* o, bool active) {
  if (o != nullptr) o->SetActive(active);
}

void ShowText(engine::Text* text, bool shown) {
  if (text != nullptr) text->gameObject()->SetActive(shown);
}

bool EarlyAccess(int32_t hero) {
  // The hook is optional: when it isn't set, no hero counts as early access.
  const auto& listed = ProfileHooks::Get().early_access;
  return listed && listed(hero);
}

}  // namespace

// ---- one entry ----

void UIChallengeProfileHeroItem::Awake() {
  engine::GameObject& self = *gameObject();
  hero_icon = PartLink::Own(hero_icon, self);
  txt_score = PartLink::Own(txt_score, self);
  txt_rank = PartLink::Own(txt_rank, self);
  empty_dot = PartLink::OwnObject(empty_dot, self);
  tr_icon_root = PartLink::OwnObject(tr_icon_root, self);
  icon_unit_source = PartLink::Own(icon_unit_source, self);
  ui_hero_edge = PartLink::Own(ui_hero_edge, self);
  // The edge pointer has to be settled before its own parts. Otherwise the two assignments would
  // write into whichever edge the field held before.
  if (ui_hero_edge != nullptr) {
    ui_hero_edge->icon_hero_edge = PartLink::Own(ui_hero_edge->icon_hero_edge, self);
    ui_hero_edge->ani_hero_edge = PartLink::Own(ui_hero_edge->ani_hero_edge, self);
  }
}

// Fills a hero tile. A null score hides the icon and time and shows the empty mark; the rank is
// hidden in both cases, as a total over seasons has none.
void UIChallengeProfileHeroItem::SetupAllScore(const UserChallengeModeScore* score, bool /*all_season*/) {
  const bool has = score != nullptr;
  if (has) hero_id = score->hero_ref_id;
  ProfileKit::Show(hero_icon, has);
  ShowText(txt_score, has);
  SetActive(empty_dot, !has);
  if (has) {
    const RefActor* actor = Actor(hero_id);
    GuildScreenKit::SetSprite(hero_icon, actor != nullptr ? actor->icon : std::string());
    ProfileKit::SetText(txt_score, StringManager::MakeTimeString_FromFrame(score->all_season_highest_score));
  }
  ShowText(txt_rank, false);
  SetupFrame();
}

void UIChallengeProfileHeroItem::EmptyData(int32_t ref_id) {
  SetActive(empty_dot, true);
  ShowText(txt_score, false);
  SetActive(tr_icon_root, false);
  ShowText(txt_rank, false);
  const RefActor* actor = Actor(ref_id);
  // An id without a row, such as empty_data, hides the icon. A known hero keeps its picture next
  // to the empty mark, which tells a season without a result from one without a hero.
  ProfileKit::Show(hero_icon, actor != nullptr);
  if (actor != nullptr) GuildScreenKit::SetSprite(hero_icon, actor->icon);
  hero_id = ref_id;
  SetupFrame();
}

void UIChallengeProfileHeroItem::SetUp(const SnapShotData_Challenge& challenge_data) {
  const int32_t hero = challenge_data.challenge_hero != nullptr ? challenge_data.challenge_hero->actor : empty_data;
  // A -1 in either value makes the whole entry empty: a time of 5400 with rank -1 still goes to
  // EmptyData, with the hero kept for its picture.
  if (challenge_data.challenge_time == -1 || challenge_data.challenge_rank == -1) {
    EmptyData(hero);
    return;
  }
  hero_id = hero;
  ProfileKit::Show(hero_icon, true);
  ShowText(txt_score, true);
  SetActive(tr_icon_root, true);
  SetActive(empty_dot, false);
  const RefActor* actor = Actor(hero);
  GuildScreenKit::SetSprite(hero_icon, actor != nullptr ? actor->icon : std::string());
  ProfileKit::SetText(txt_score, StringManager::MakeTimeString_FromFrame(challenge_data.challenge_time));
  ShowText(txt_rank, true);
  ProfileKit::SetText(txt_rank, RefLeague::GetChampionsLeaguePointString(10, challenge_data.challenge_rank));
  // The line-up without the seer spell and the town hall.
  std::vector<int32_t> cards;
  for (int32_t id : challenge_data.challenge_cardlist.value_or(std::vector<int32_t>{})) {
    if (id != Const::ActorID_Spell_Seer && id != Const::ActorID_TownHall) cards.push_back(id);
  }
  // The source icon is slot 0 itself, so it shows the first card and isn't a hidden template.
  // Copies fill slots 1 and up and are kept for later calls.
  if (array_unit_icon.empty() && icon_unit_source != nullptr) array_unit_icon.push_back(icon_unit_source);
  // A longer line-up than before grows the row; icons past this one hide.
  for (size_t k = 0; k < cards.size(); ++k) {
    // Adds at most one icon per card, and just when the row is too short: with one icon and five
    // cards, slots 1 to 4 are made here. A second call with five cards makes none.
    if (array_unit_icon.size() <= k && icon_unit_source != nullptr && tr_icon_root != nullptr) {
      engine::Transform* copy = GameObjectCache::Make(icon_unit_source->transform(), kPoolGroup);
      copy->SetParent(&tr_icon_root->transform(), false);
      array_unit_icon.push_back(copy->gameObject()->GetComponent<engine::Image>());
    }
    // Reached when there is no source or parent to copy from; the remaining cards are left out.
    if (k >= array_unit_icon.size() || array_unit_icon[k] == nullptr) break;
    const RefActor* card = Actor(cards[k]);
    if (card == nullptr) {
      // One unknown card empties the whole entry, hero included, rather than showing a line-up
      // with a hole. EmptyData hides the card row, so icons already set disappear, and it sets the
      // frame itself.
      EmptyData(empty_data);
      return;
    }
    array_unit_icon[k]->gameObject()->SetActive(true);
    GuildScreenKit::SetSprite(array_unit_icon[k], card->icon);
  }
  // Icons left over from a longer line-up: after eight cards and then five, slots 5 to 7 are
  // switched off but stay for reuse.
  for (size_t k = cards.size(); k < array_unit_icon.size(); ++k) {
    if (array_unit_icon[k] != nullptr) array_unit_icon[k]->gameObject()->SetActive(false);
  }
  SetupFrame();
}

int UIChallengeProfileHeroItem::shown_units() const {
  int n = 0;
  // Looks at each icon's own flag, so icons still count while EmptyData has their row hidden.
  for (const engine::Image* icon : array_unit_icon) n += icon != nullptr && icon->gameObject()->activeSelf() ? 1 : 0;
  return n;
}

// The frame of this hero in the profile the profile screen shows.
void UIChallengeProfileHeroItem::SetupFrame() {
  if (ui_hero_edge == nullptr) return;
  const UIProfile* profile = UIProfile::instance();
  const auto edge = profile != nullptr ? profile->GetHeroEdge(hero_id) : nullptr;
  if (edge != nullptr) {
    ui_hero_edge->Setup(edge.get());
  } else {
    // Used when there is no profile screen or it knows no frame for this hero. It also clears the
    // frame of a hero that a reused entry showed before.
    ui_hero_edge->Setup(0);
  }
}

void UIChallengeProfileHeroItem::PlayFrameAni() {
  if (ui_hero_edge != nullptr) ui_hero_edge->OnEdgeAnimation();
}

// ---- the screen ----

void UIChallengeProfile::InitSingleton() {
  UISingleton<UIChallengeProfile>::InitSingleton();
  // The template is hidden so that it doesn't appear as an entry; Setup switches each copy on.
  if (hero_item_source != nullptr) hero_item_source->gameObject()->SetActive(false);
  gameObject()->SetActive(false);
}

void UIChallengeProfile::Show(std::shared_ptr<Profile> p) {
  if (p == nullptr) {
    engine::LogError("UIChallengeProfile - p == null");
    return;
  }
  GuildScreenKit::Sound(Const::UISound_Deck);
  // The entries are filled before the screen becomes visible, so the last player's record doesn't
  // flash up, and the animations start once the objects are shown.
  Setup(*p);
  UISingleton<UIChallengeProfile>::Show();
  PlayHeroFrameAni();
}

void UIChallengeProfile::OnClose() {
  Hide();
  TurnOnManager::Show_UI();
}

// Has to run before a refill, or the new entries would join the old ones. The list is cleared as
// well, since the cache may hand the same objects out again.
void UIChallengeProfile::RemoveHeroItem() {
  for (UIChallengeProfileHeroItem* item : _list_hero) GameObjectCache::Delete(&item->transform());
  _list_hero.clear();
}

void UIChallengeProfile::Setup(const Profile& p) {
  RemoveHeroItem();
  std::vector<std::shared_ptr<UserChallengeModeScore>> scores;
  for (const auto& score : p.list_user_challenge_mode_score) {
    if (score != nullptr) scores.push_back(score);
  }
  // Heroes without a row last; the others by their sort index.
  std::stable_sort(scores.begin(), scores.end(), [](const auto& a, const auto& b) {
    // Two rows of one hero count as equal, as do two heroes without a row, and the stable sort
    // leaves those in their given order. Sort indexes 30, none, 10 come out as 10, 30, none.
    if (a->hero_ref_id == b->hero_ref_id) return false;
    const RefActor* x = Actor(a->hero_ref_id);
    const RefActor* y = Actor(b->hero_ref_id);
    if (x == nullptr || y == nullptr) return x != nullptr && y == nullptr;
    return x->sort_index() < y->sort_index();
  });
  int32_t total = 0;
  for (const auto& score : scores) {
    const RefActor* actor = score != nullptr ? Actor(score->hero_ref_id) : nullptr;
    if (actor == nullptr) continue;
    // Skipped before the sum, so the plays of a hidden hero don't show up in the total either.
    if (actor->unlock_league_ref_id >= kHiddenFromLeague && !EarlyAccess(actor->id)) continue;
    // Counted before the layout is checked: the total stays right even when no entry can be made.
    total += score->all_season_play_cnt;
    if (hero_item_source == nullptr || content_root_hero == nullptr) continue;
    UIChallengeProfileHeroItem* item = GameObjectCache::Make(*hero_item_source, &content_root_hero->transform(), kPoolGroup);
    if (item == nullptr) continue;
    item->SetupAllScore(score.get(), false);
    item->gameObject()->SetActive(true);
    _list_hero.push_back(item);
  }
  ProfileKit::Relayout(content_root_hero);
  ProfileKit::SetText(txt_all_challenge_count, StringManager::FormatUIString("PROFILE_CHALLENGE_TRY", {std::to_string(total)}));
  const int32_t user_id = p.user_game_data != nullptr ? p.user_game_data->user_id : 0;
  SeasonProfileManager& seasons = UserDataManager::instance().season_profile_manager();
  // The last two seasons only, whatever the layout holds.
  for (size_t i = 0; i < std::min<size_t>(2, array_season_record.size()); ++i) {
    if (array_season_record[i] == nullptr) continue;
    // The cast gives null both for a missing snapshot and for one of another kind, and either
    // shows the season as empty.
    const auto snapshot =
        std::dynamic_pointer_cast<SnapShotData_Challenge>(seasons.GetSnapShotData(user_id, static_cast<int32_t>(i) + 1, kChallengeSnapshot));
    if (snapshot != nullptr) {
      array_season_record[i]->SetUp(*snapshot);
    } else {
      array_season_record[i]->EmptyData(UIChallengeProfileHeroItem::empty_data);
    }
  }
}

void UIChallengeProfile::PlayHeroFrameAni() {
  for (UIChallengeProfileHeroItem* item : _list_hero) item->PlayFrameAni();
  // Season slots come from the layout and may be null; _list_hero needs no test because Setup adds
  // no null items.
  for (UIChallengeProfileHeroItem* item : array_season_record) {
    if (item != nullptr) item->PlayFrameAni();
  }
}
