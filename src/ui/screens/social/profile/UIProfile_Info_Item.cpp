/*
 * Fills one statistic tile from a profile. Setup chooses the case by type, writes the title,
 * decides which icons show, sets the value text with its font and colour, and then activates the
 * object. The league case runs through BestLeague, which activates the tile itself and leaves its
 * active state alone when no league row is found. The figures come from the given profile, except
 * for the practice level total, which is read from the local user data. Awake links the parts that
 * these methods write to.
 */
#include "ui/screens/social/profile/UIProfile_Info_Item.h"

#include <algorithm>
#include <string>

#include "engine/scene/GameObject.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/text/Text.h"
#include "refdata/league/RefLeague.h"
#include "refdata/strings/StringManager.h"
#include "social/profiles/Profile.h"
#include "ui/framework/popup/PartLink.h"
#include "ui/framework/widgets/icons/Others_IconsData_Manager.h"
#include "ui/screens/social/profile/ProfileKit.h"
#include "userdata/UserDataManager.h"

namespace {

constexpr int32_t kTeamMatch = 12;
constexpr engine::Color kWhite{1, 1, 1, 1};

const Others_IconsData_Manager* Icons() { return Others_IconsData_Manager::instance(); }

// Adds up the wins of the team-match rows, passing over null rows and the random-hero row (id -1).
// Heroes with 3 and 4 wins beside a random row with 9 give 7.
int32_t TeamWins(const Profile& profile) {
  int32_t total = 0;
  for (const auto& log : profile.list_match_log_hero) {
    if (log != nullptr && log->match_type == kTeamMatch && log->hero_id != -1) total += log->wins;
  }
  return total;
}

// The search starts at 0, so an empty list, or one holding only null rows, gives 0. Scores of 300,
// 900 and 500 give 900. The caller formats the result as a number of frames.
int32_t BestChallenge(const Profile& profile) {
  int32_t best = 0;
  for (const auto& score : profile.list_user_challenge_mode_score) {
    if (score != nullptr) best = std::max(best, score->all_season_highest_score);
  }
  return best;
}

}  // namespace

void UIProfile_Info_Item::Awake() {
  engine::GameObject& self = *gameObject();
  // The loop variable is a reference to the pointer, so the linked part is written back into the
  // array.
  for (engine::Image*& icon : icons_info) icon = PartLink::Own(icon, self);
  icon_point = PartLink::Own(icon_point, self);
  txt_info_title = PartLink::Own(txt_info_title, self);
  txt_info_desc = PartLink::Own(txt_info_desc, self);
}

// Sets the icons both on and off, so a tile that showed the league icons before loses the extra
// ones when it is set up for another statistic.
void UIProfile_Info_Item::ShowFirstIconOnly(bool with_point) {
  for (size_t i = 0; i < icons_info.size(); ++i) ProfileKit::Show(icons_info[i], i == 0);
  ProfileKit::Show(icon_point, with_point);
}

void UIProfile_Info_Item::BestLeague(const Profile& profile) {
  ProfileKit::SetText(txt_info_title, StringManager::FindUIString("PROFILE_LEAGUE_HIGHEST_POINT"));
  for (engine::Image* icon : icons_info) ProfileKit::Show(icon, true);
  ProfileKit::Show(icon_point, true);
  // A profile without league data asks for id 0, and the null test below then decides whether
  // there is a league to show.
  const int32_t best = profile.user_league ? profile.user_league->total_season_max_league_ref_id : 0;
  const RefLeague* league = RefLeague::GetLeagueID(best);
  if (league == nullptr) return;  // the item stays hidden
  ProfileKit::LeagueIcons(*league, icons_info);
  if (league->view_as_rank) {
    ProfileKit::SetIcon(icon_point, Icons() != nullptr ? Icons()->GetPointIcon_Champions() : nullptr);
    ProfileKit::PointColour(txt_info_desc, 1);
    const int32_t rank = profile.user_league_record ? profile.user_league_record->all_season_top_rank : 0;
    // Rank 0 stands for no recorded rank, which is also what a missing league record gives. The
    // league's name then takes the place of the number.
    if (rank != 0) {
      ProfileKit::Font(txt_info_desc, 0);
      // The point string is built five sizes below the text's own, so a text of size 30 passes 25.
      // Without a text part the size is 0.
      const int size = txt_info_desc != nullptr ? txt_info_desc->fontSize() - 5 : 0;
      ProfileKit::SetText(txt_info_desc, RefLeague::GetChampionsLeaguePointString(size, rank));
    } else {
      ProfileKit::Font(txt_info_desc, 1);
      ProfileKit::SetText(txt_info_desc, league->name());
    }
  } else {
    ProfileKit::SetIcon(icon_point, Icons() != nullptr ? Icons()->GetPointIcon() : nullptr);
    ProfileKit::PointColour(txt_info_desc, 0);
    ProfileKit::Font(txt_info_desc, 0);
    ProfileKit::SetText(txt_info_desc, std::to_string(profile.TotalSeasonMaxPoint()));
  }
  gameObject()->SetActive(true);
}

// A null profile leaves the tile as it was, its stored type included. A type outside the four
// cases is stored and the object activated, but no text or icon is changed.
void UIProfile_Info_Item::Setup(int type, const Profile* profile) {
  if (profile == nullptr) return;
  _info_type = type;
  const Others_IconsData_Manager* icons = Icons();
  switch (type) {
    case info_type_max_league_point:
      BestLeague(*profile);
      // Returns instead of breaking, because the shared activation at the end would also show a
      // tile whose league was not found.
      return;
    case info_type_3v3_win_count: {
      ProfileKit::SetText(txt_info_title, StringManager::FindUIString("PROFILE_3V3_WINS"));
      ShowFirstIconOnly(false);
      ProfileKit::SetIcon(icons_info[0], icons != nullptr ? icons->GetIconEtc(0) : nullptr);
      const int32_t wins = TeamWins(*profile);
      ProfileKit::SetText(txt_info_desc,
                          wins == 0 ? "-" : StringManager::FormatUIString("PROFILE_BATTLE_RESULT_WIN", {std::to_string(wins)}));
      // White is set outright because the league and challenge cases colour the same text through
      // PointColour, and a reused tile would keep that colour.
      if (txt_info_desc != nullptr) txt_info_desc->set_color(kWhite);
      ProfileKit::Font(txt_info_desc, 1);
      break;
    }
    case info_type_varuvezi_record:
      ProfileKit::SetText(txt_info_title, StringManager::FindUIString("MODE_CHALLENGE_TITLE"));
      ShowFirstIconOnly(false);
      ProfileKit::SetIcon(icons_info[0], icons != nullptr ? icons->GetAchievementIcon_Index(0) : nullptr);
      ProfileKit::SetText(txt_info_desc, StringManager::MakeTimeString_FromFrame(BestChallenge(*profile)));
      ProfileKit::PointColour(txt_info_desc, 1);
      ProfileKit::Font(txt_info_desc, 0);
      break;
    case info_type_singlemode_record: {
      ProfileKit::SetText(txt_info_title, StringManager::FindUIString("MODE_PRACTICE_TITLE"));
      ShowFirstIconOnly(true);
      ProfileKit::SetIcon(icons_info[0], icons != nullptr ? icons->GetIconMenu(0) : nullptr);
      ProfileKit::SetIcon(icon_point, icons != nullptr ? icons->GetIconEtc(1) : nullptr);
      int32_t cleared = 0;
      int32_t levels = 0;
      // This call reports on the local player, so only the level total is used in the text. The
      // cleared count comes from the profile on show: 12 cleared of 40 levels reads 12/40.
      UserDataManager::instance().single_mode_data_manager().GetSinlgeModeClearCount(cleared, levels);
      ProfileKit::SetText(txt_info_desc,
                          std::to_string(profile->single_mode_total_clear_count) + "/" + std::to_string(levels));
      if (txt_info_desc != nullptr) txt_info_desc->set_color(kWhite);
      ProfileKit::Font(txt_info_desc, 0);
      break;
    }
    default:
      break;
  }
  gameObject()->SetActive(true);
}
