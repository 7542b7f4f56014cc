/*
 * Switches the achievements screen between its tabs, fills the trophy and player-icon lists, and
 * works out which trophies have reached their next tier. OnTab hides the pages, then shows one and
 * fills its list; rows are kept and reused by index between visits. CheckComplete reads the user
 * data and touches no page, so it does not depend on which tab is open. It remembers what it has
 * announced and reported until InitUserData sees another account. While the icon page is open the
 * screen listens for touches, and leaving that page or closing the screen has to end this.
 */
#include "ui/screens/achievements/UIAchievement.h"

#include <algorithm>

#include "engine/log/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/GameObjectCache.h"
#include "engine/scene/Messages.h"
#include "engine/scene/Transform.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/text/Text.h"
#include "refdata/RefDataManager.h"
#include "refdata/RefRows.h"
#include "refdata/account/RefTrophy.h"
#include "refdata/actors/RefActor.h"
#include "refdata/constants/AnimationIds.h"
#include "refdata/honor/RefHonorPlayerIcon.h"
#include "refdata/honor/RefHonorPlayerIconMission.h"
#include "refdata/honor/RefHonorPlayerIconMissionBonus.h"
#include "refdata/strings/StringManager.h"
#include "ui/framework/anim/UIBlurredBackground.h"
#include "ui/framework/popup/UIPopupRoot.h"
#include "ui/framework/widgets/icons/Others_IconsData_Manager.h"
#include "ui/framework/widgets/input/UITouchManager.h"
#include "ui/screens/achievements/AchievementHooks.h"
#include "ui/screens/achievements/AchievementKit.h"
#include "ui/screens/achievements/UIAchievement_Item.h"
#include "ui/screens/achievements/UIAchievement_Item_Icon.h"
#include "ui/screens/achievements/UIAchievement_Ranking_Detail.h"
#include "ui/screens/achievements/UIAchievement_Ranking_Item.h"
#include "userdata/UserDataManager.h"
#include "userdata/account/UserGameData.h"
#include "userdata/honor/HonorSystem.h"
#include "userdata/honor/TrophyData.h"

using namespace AchievementKit;

namespace {

constexpr int32_t kWins = 3;
// Below this a ref_id is not treated as a hero's, and CompareTrophy looks at the tier ids before
// any sort index.
constexpr int32_t kHeroIdsFrom = 1000;
constexpr int kRowPool = 1;

bool RegisterMessages() {
  // Lets OnTouchEvent be called by its name, for the objects handed to UITouchManager.
  engine::MessageRegistry::Instance().Register<UIAchievement, uint32_t>("OnTouchEvent", &UIAchievement::OnTouchEvent);
  return true;
}

int32_t SortIndex(int32_t ref_id) {
  const RefActor* actor = RefRows::Probe<RefActor>(ref_id);
  // Ids without an actor row share the value 99, and CompareTrophy then falls back to the tier id.
  return actor != nullptr ? actor->sort_index() : 99;
}

// The next tier's row of a line, without a copy of anything.
const RefTrophy* NextTier(const UserTrophy& t) {
  const auto& lines = RefTrophy::type_map();
  const auto line = lines.find(t.getKey());
  if (line == lines.end()) return nullptr;
  // trophy_count is the tier already reached: at 2 this looks for tier 3. Past the last tier
  // nothing is found, and CheckComplete skips the line.
  const auto tier = line->second.find(t.trophy_count + 1);
  return tier != line->second.end() ? tier->second : nullptr;
}

}  // namespace

void UIAchievement::InitSingleton() {
  // A static, so the message is registered once even if this method runs again.
  static const bool registered = RegisterMessages();
  (void)registered;
  UISingleton<UIAchievement>::InitSingleton();
  Hide();
  // The templates stay hidden; only the rows made from them are seen.
  SetShown(trophy_source, false);
  SetShown(icon_source, false);
  SetShown(icon_bonus_source, false);
  SetShown(ranking_source, false);
  SetShown(ranking_detail_source, false);
  list_confirm_achievement_.reserve(64);
}

void UIAchievement::InitUserData() {
  UISingleton<UIAchievement>::InitUserData();
  show_player_icon_noti_ = false;
  // Back to the starting value, so the icon list of the former login is not taken for current.
  icon_revision_ = -1;
  // A new login asks for the trophy ranks at its first visit.
  next_trophy_rank_time_ = 0.0f;
  ranking_in_flight_ = false;
  ranking_language_ = StringManager::Unknown;
  // Decides which row template the icon list uses: the bonus one only if the bonus table exists
  // and has rows. The check for the table comes first because the second part reads it.
  icon_mission_bonus_ = RefDataManager::ContainsRefData<RefHonorPlayerIconMissionBonus>() &&
                        !RefDataManager::GetRefDataDic<RefHonorPlayerIconMissionBonus>()->empty();
  // Another account signs in: its trophies get their banners and reports.
  const int32_t user = UserDataManager::is_instance_created() && UserDataManager::instance().game_data() != nullptr
                           ? UserDataManager::instance().game_data()->user_id
                           : 0;
  // The same account signing in again keeps both lists, so its banners and reports are not
  // repeated.
  if (user != account_) {
    account_ = user;
    list_confirm_achievement_.clear();
    list_send_google_achievement_.clear();
  }
}

// Looks at the page's own active flag, so the page still counts as shown when only the screen
// around it is hidden. An index out of range or an unset page gives false.
bool UIAchievement::PageShown(int index) const {
  return index >= 0 && index < static_cast<int>(page_tab.size()) && page_tab[static_cast<size_t>(index)] != nullptr &&
         page_tab[static_cast<size_t>(index)]->activeSelf();
}

// Also puts the normal title back, since the ranking detail page swaps it for its own. The story
// is not among these pages and is closed through its hook.
void UIAchievement::HidePages() {
  SetShown(page_tab[kTrophies], false);
  SetShown(page_tab[kIcons], false);
  SetShown(page_tab[kRankings], false);
  SetShown(page_ranking_detail, false);
  SetShown(txt_detail_title, false);
  SetShown(txt_title, true);
}

// Opens on the trophies tab, whichever tab was used last, and fills that list from the current
// user data.
void UIAchievement::Show() {
  if (background != nullptr) background->SnapScreen();
  RefreshTap(kTrophies);
  HidePages();
  SetShown(page_tab[kTrophies], true);
  AchievementHooks::Run(AchievementHooks::Get().story_close);
  SetShown(txt_title, true);
  SetShown(txt_detail_title, false);
  UISingleton<UIAchievement>::Show();
  SetupTrophyList();
  UISound(Const::UISound_Deck);
}

void UIAchievement::RefreshTap(int index) {
  const Others_IconsData_Manager* icons = Others_IconsData_Manager::instance();
  // Entry 1 of color_tab is the chosen tab's colour and 0 the others'. The frames use 3 and 2 in
  // the same way, but keep their sprites while the icon manager does not exist.
  for (size_t i = 0; i < tab_labels.size(); ++i) {
    if (tab_labels[i] != nullptr) tab_labels[i]->set_color(color_tab[static_cast<int>(i) == index ? 1 : 0]);
  }
  for (size_t i = 0; i < tab_frames.size(); ++i) {
    if (tab_frames[i] != nullptr && icons != nullptr) tab_frames[i]->set_sprite(SpriteName(icons->GetBtnFrame(static_cast<int>(i) == index ? 3 : 2)));
  }
}

void UIAchievement::OnTab(int index) {
  UISound(Const::UISound_Default_Touch01);
  RefreshTap(index);
  // Must come before HidePages, which clears the flag that PageShown reads; otherwise the screen
  // would go on getting touches on other tabs. Tapping the icon tab twice removes the entry here
  // and adds it again below.
  if (PageShown(kIcons)) UITouchManager::instance().RemoveObject(kTouchDown, gameObject());
  HidePages();
  // The story has no page here: the hook opens it, and this screen's pages stay hidden.
  if (index == kStory) {
    AchievementHooks::Run(AchievementHooks::Get().story_show);
    return;
  }
  AchievementHooks::Run(AchievementHooks::Get().story_close);
  if (index >= 0 && index < static_cast<int>(page_tab.size())) SetShown(page_tab[static_cast<size_t>(index)], true);
  if (index == kTrophies) {
    SetupTrophyList();
  } else if (index == kIcons) {
    SetupPlayerIconList();
    UITouchManager::instance().AddObject(kTouchDown, gameObject());
    if (AchievementHooks::Get().induce_update_new_icon) AchievementHooks::Get().induce_update_new_icon();
    // Opening the icon tab counts as having seen the news, so its badge goes out.
    SetupPlayerIconNoti(false);
    // Counts the trophies of all types without banners. Reports to the game services still go out
    // from this call.
    const int count = CheckComplete(false, 0, 0);
    if (AchievementHooks::Get().badge_complete_state) AchievementHooks::Get().badge_complete_state(count);
  } else if (index == kRankings) {
    SetupRankingList();
  }
}

// Needs CurState and TrophyID to be up to date, so SetupTrophyList refreshes both before it sorts.
// Two hero lines in the same state with sort index 5 and 2 come out as 2, 5, whatever their tier
// ids.
bool UIAchievement::CompareTrophy(const UserTrophy& a, const UserTrophy& b) {
  if (a.CurState() != b.CurState()) return a.CurState() < b.CurState();
  if (a.trophy_type == kWins && b.trophy_type == kWins) {
    // Lines of the same hero tie, and the stable sort leaves them in map order.
    if (a.ref_id == b.ref_id) return false;
    if (a.ref_id < kHeroIdsFrom || b.ref_id < kHeroIdsFrom) {
      if (a.TrophyID() != b.TrophyID()) return a.TrophyID() < b.TrophyID();
    }
    const int32_t sa = SortIndex(a.ref_id);
    const int32_t sb = SortIndex(b.ref_id);
    if (sa != sb) return sa < sb;
  }
  return a.TrophyID() < b.TrophyID();
}

void UIAchievement::SetupTrophyList() {
  if (!UserDataManager::is_instance_created()) return;
  trophy_order_.clear();
  for (const auto& [key, trophy] : UserDataManager::instance().trophy_data_manager().TrophyMap()) {
    if (trophy == nullptr) continue;
    trophy->UpdateState();
    const RefTrophy* row = trophy->ref_trophy();
    // A line without a row gets id 0 and stays in the list, where RankingLines would leave it out.
    trophy->SetTrophyID(row != nullptr ? row->id : 0);
    trophy_order_.push_back(trophy);
  }
  // The badge goes off first and comes back on below if at least one row offers a claim.
  SetShown(tr_tap_noti[kTrophies], false);
  std::stable_sort(trophy_order_.begin(), trophy_order_.end(), [](const auto& a, const auto& b) { return CompareTrophy(*a, *b); });
  engine::GameObject* parent = content_root[0] != nullptr ? content_root[0] : gameObject();
  for (size_t i = 0; i < trophy_order_.size(); ++i) {
    // Row i shows trophy i. New rows are made only when the list has outgrown those from earlier
    // visits.
    if (i >= trophy_rows_.size()) {
      if (trophy_source == nullptr) break;
      UIAchievement_Item* row = GameObjectCache::Make(*trophy_source, &parent->transform(), kRowPool);
      if (row == nullptr) break;
      trophy_rows_.push_back(row);
    }
    UIAchievement_Item* row = trophy_rows_[i];
    row->Setup(trophy_order_[i]);
    if (row->claim_shown()) SetShown(tr_tap_noti[kTrophies], true);
  }
  // Surplus rows go back to the cache from the end, so the remaining rows keep their index.
  while (trophy_rows_.size() > trophy_order_.size()) {
    GameObjectCache::Delete(engine::Ref<engine::Transform>(&trophy_rows_.back()->transform()));
    trophy_rows_.pop_back();
  }
  // InitUserData resets only the flag, so the badge is brought in line with it here.
  SetShown(tr_tap_noti[kIcons], show_player_icon_noti_);
}

// Returns how many trophies have met their next tier, including those announced before. A
// trophy_type of 0 takes every type. The waiting count comes by value, so a caller making several
// calls has to carry it on itself.
int UIAchievement::CheckComplete(bool show_noti, int wait_noti_count, int32_t trophy_type) {
  if (!UserDataManager::is_instance_created()) return 0;
  AchievementHooks& h = AchievementHooks::Get();
  const bool signed_in = h.game_services_signed_in && h.game_services_signed_in();
  int count = 0;
  for (const auto& [key, trophy] : UserDataManager::instance().trophy_data_manager().TrophyMap()) {
    if (trophy == nullptr || (trophy_type != 0 && trophy->trophy_type != trophy_type)) continue;
    const RefTrophy* next = NextTier(*trophy);
    // Reaching the number is enough: with 50 required, a count of 50 is in and 49 is not.
    if (next == nullptr || trophy->count < next->require_count) continue;
    ++count;
    const int32_t line = trophy->getKey();
    // The list holds the line's key and not the tier, so a later tier of the same line brings no
    // second banner.
    if (show_noti && std::find(list_confirm_achievement_.begin(), list_confirm_achievement_.end(), line) == list_confirm_achievement_.end()) {
      // Spaces the banners out: starting from a waiting count of 1, the first comes after 2
      // seconds and the next after 4.
      const float delay = static_cast<float>(wait_noti_count) * kBannerGap;
      if (h.trophy_banner) {
        h.trophy_banner(trophy, delay);
      } else if (UIPopupRoot* popups = UIPopupRoot::instance()) {
        popups->SpawnNotiBanner(std::shared_ptr<const UserTrophy>(trophy), delay);
      }
      list_confirm_achievement_.push_back(line);
      ++wait_noti_count;
    }
    // An id is sent only if it has neither succeeded nor is still waiting for an answer, because
    // this method may run again before the answer comes.
    if (signed_in && !next->google_id.empty() && !list_send_google_achievement_.contains(next->google_id) &&
        !reports_in_flight_.contains(next->google_id) && h.game_services_report) {
      const std::string id = next->google_id;
      // Noted before the call, so even an answer given at once finds the id to remove.
      reports_in_flight_.insert(id);
      engine::Ref<UIAchievement> self(this);
      h.game_services_report(id, 100.0, [self, id](bool ok) {
        engine::Log("Google Achievement : {0}({1})", id, ok);
        if (UIAchievement* screen = self.get()) {
          screen->reports_in_flight_.erase(id);
          // A failed report leaves the id in neither set, and the next CheckComplete sends it
          // again.
          if (ok) screen->list_send_google_achievement_.insert(id);
        }
      });
    }
  }
  return count;
}

void UIAchievement::SetupPlayerIconNoti(bool noti_active) {
  // Remembered as well as shown, because SetupTrophyList sets the badge again from this flag.
  show_player_icon_noti_ = noti_active;
  SetShown(tr_tap_noti[kIcons], noti_active);
  AchievementHooks::Run(AchievementHooks::Get().castle_recount);
}

void UIAchievement::SetupMyIcon() {
  if (!UserDataManager::is_instance_created() || UserDataManager::instance().game_data() == nullptr) return;
  const UserGameData& game = *UserDataManager::instance().game_data();
  SetText(txt_my_name, game.name);
  if (img_my_icon == nullptr) return;
  RefHonorPlayerIcon* icon = RefRows::Probe<RefHonorPlayerIcon>(game.player_icon);
  // An icon id without a row falls back to the first profile picture.
  img_my_icon->set_sprite(icon != nullptr ? SpriteName(icon->icon_sprite()) : "icon_profile_01");
}

// Puts missions not yet acquired first, and among those the complete ones, so the order is ready
// to take, still open, then acquired. Ties go by show_sequence if both have a row, and last by id,
// so two different missions never tie.
bool UIAchievement::CompareIconMission(const UserHonorPlayerIconMission& a, const UserHonorPlayerIconMission& b) {
  if (a.mission_id == b.mission_id) return false;
  if (a.IsNotAcquired() != b.IsNotAcquired()) return a.IsNotAcquired();
  if (a.complete != b.complete) return a.complete;
  const RefHonorPlayerIconMission* ra = a.ref_data();
  const RefHonorPlayerIconMission* rb = b.ref_data();
  if (ra != nullptr && rb != nullptr && ra->show_sequence != rb->show_sequence) return ra->show_sequence < rb->show_sequence;
  return a.mission_id < b.mission_id;
}

void UIAchievement::SetupPlayerIconList() {
  SetShown(tr_honor_tooltip, false);
  SetText(txt_honor_tooltip, StringManager::FindUIString("TROPHY_ICON_DESC"));
  SetupMyIcon();
  if (!UserDataManager::is_instance_created()) return;
  const HonorSystemManager& honor = UserDataManager::instance().honor_system_manager();
  // With an unchanged revision the rows stay as they are; only the tooltip, name and own icon
  // above have been refreshed.
  if (honor.revision_player_icon_mission() == icon_revision_) return;
  icon_revision_ = honor.revision_player_icon_mission();
  ++icon_list_builds_;
  list_icon_mission_.clear();
  list_icon_mission_.reserve(honor.PlayerIconMissionMap().size());
  for (const auto& [id, mission] : honor.PlayerIconMissionMap()) {
    if (mission != nullptr) list_icon_mission_.push_back(mission);
  }
  std::stable_sort(list_icon_mission_.begin(), list_icon_mission_.end(), [](const auto& a, const auto& b) { return CompareIconMission(*a, *b); });
  // Rows for every mission in order (the sample layout lists them all).
  UIAchievement_Item_Icon* source = icon_mission_bonus_ && icon_bonus_source != nullptr ? icon_bonus_source : icon_source;
  engine::GameObject* parent = content_root[1] != nullptr ? content_root[1] : gameObject();
  for (size_t i = 0; i < list_icon_mission_.size(); ++i) {
    if (i >= icon_rows_.size()) {
      if (source == nullptr) break;
      UIAchievement_Item_Icon* row = GameObjectCache::Make(*source, &parent->transform(), kRowPool);
      if (row == nullptr) break;
      icon_rows_.push_back(row);
    }
    // The row is given just its index, so list_icon_mission_ must be filled and sorted before this
    // loop.
    icon_rows_[i]->ScrollCellIndex(static_cast<int>(i));
  }
  for (size_t i = list_icon_mission_.size(); i < icon_rows_.size(); ++i) SetShown(icon_rows_[i], false);
}

void UIAchievement::OnDownHonorTootip() {
  // Keeps the tap that opens the tooltip from closing it again: the next OnTouchEvent sees false,
  // leaves the tooltip alone and sets the flag back, and the touch after that closes it.
  pick_check_ = false;
  if (tr_honor_tooltip != nullptr) tr_honor_tooltip->SetActive(!tr_honor_tooltip->activeSelf());
}

void UIAchievement::OnTouchEvent(uint32_t event_bit) {
  if (event_bit != kTouchDown) {
    engine::LogWarning("achievement touch event type error");
    return;
  }
  if (PageShown(kIcons) && pick_check_ && tr_honor_tooltip != nullptr && tr_honor_tooltip->activeSelf()) tr_honor_tooltip->SetActive(false);
  pick_check_ = true;
}

void UIAchievement::OnBtnHonorShop() {
  AchievementHooks::Run(AchievementHooks::Get().honor_shop_show);
  PushTurnOn();
}

void UIAchievement::PushTurnOn() {
  if (background != nullptr) background->SetDontDisable();
  UISingleton<UIAchievement>::PushTurnOn();
}

// Does the same clean-up as OnBtnClose for the other way of leaving. The touch entry is removed
// whichever tab is open.
void UIAchievement::HideNLockAni() {
  UIAchievement_Item_Icon::ClearWait();
  if (background != nullptr) background->SetDisable();
  UITouchManager::instance().RemoveObject(kTouchDown, gameObject());
  UISingleton<UIAchievement>::HideNLockAni();
}

void UIAchievement::OnBtnClose() {
  // With a ranking open the button goes back one level to the rankings tab; a second press closes
  // the screen.
  if (page_ranking_detail != nullptr && page_ranking_detail->activeSelf()) {
    OnBtnBack();
    return;
  }
  UIAchievement_Item_Icon::ClearWait();
  UISound(Const::UISound_Default_Touch03);
  UITouchManager::instance().RemoveObject(kTouchDown, gameObject());
  if (background != nullptr) background->SetDisable();
  Hide();
}
