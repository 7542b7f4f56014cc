/*
 * Fills the header above the ranking of the player's own league and asks for that league's rows
 * through the inherited page code. ShowPage writes what is known locally, such as the league
 * panel, name, guild, country and score, and OnRankReply later adds the rank and season of a
 * ranking reply. SetScore and RankCheck take the champion rank from the txt_my_rank text through
 * HeaderRank, so that text has to be written before they can show a new rank. RequestUpdate
 * remembers the league and rank it last asked with, and a change in either lets the same page be
 * asked again.
 */
#include "ui/screens/stats/ranking/UIRankingPage_MyLeague.h"

#include <charconv>

#include "app/MainControl.h"
#include "engine/log/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/text/Text.h"
#include "foundation/util/NumberFormat.h"
#include "net/client/HttpClient.h"
#include "refdata/IconData.h"
#include "refdata/RefDataManager.h"
#include "refdata/account/RefGMAccount.h"
#include "refdata/constants/Const.h"
#include "refdata/honor/RefHonorPlayerIcon.h"
#include "refdata/league/RefLeague.h"
#include "refdata/strings/RefCountryName.h"
#include "refdata/strings/StringManager.h"
#include "social/SocialData.h"
#include "social/guild/GuildDataManager.h"
#include "social/guild/GuildRecords.h"
#include "ui/framework/sound/SoundControl.h"
#include "ui/framework/text/QText.h"
#include "ui/framework/widgets/QWebImage.h"
#include "ui/framework/widgets/icons/Others_IconsData_Manager.h"
#include "ui/screens/stats/StatsHooks.h"
#include "ui/screens/stats/ranking/UIRanking.h"
#include "ui/screens/stats/ranking/UIRanking_Item.h"
#include "userdata/UserDataManager.h"
#include "userdata/account/UserGameData.h"
#include "userdata/league/LeagueData.h"
#include "userdata/league/SeasonSequence.h"

namespace {

void Show(engine::Component* part, bool shown) {
  if (part != nullptr) part->gameObject()->SetActive(shown);
}

void SetText(engine::Text* text, const std::string& value) {
  if (text != nullptr) text->set_text(value);
}

// A null sprite sets an empty name instead of keeping the previous picture, so callers that want
// to keep the old one must test for null first, as SetGrade does.
void SetSprite(engine::Image* image, const std::shared_ptr<const IconSprite>& sprite) {
  if (image != nullptr) image->set_sprite(sprite != nullptr ? sprite->name : std::string());
}

// The size is applied even when the font list lacks the index or holds null there; the text then
// keeps its current font.
void Font(engine::Text* text, size_t index, int size) {
  if (text == nullptr) return;
  MainControl* root = MainControl::instance();
  if (root != nullptr && index < root->ref_font.size() && root->ref_font[index] != nullptr) {
    text->set_font(root->ref_font[index]);
  }
  text->set_fontSize(size);
}

const UserLeague* League() { return UserDataManager::instance().league().get(); }
// Without a league record the id is 0, and both the panel and the request use that 0.
int32_t CurLeague() { return League() != nullptr ? League()->cur_league_ref_id : 0; }
const RefLeague* CurRefLeague() { return League() != nullptr ? League()->cur_ref_league() : nullptr; }
int32_t LeagueRank() {
  const auto& rank = UserDataManager::instance().league_rank();
  return rank != nullptr ? rank->rank : 0;
}

// The joined guild's name; empty outside a guild.
std::string GuildName() {
  const auto& store = SocialData::guild_data_manager_ptr();
  if (store == nullptr || store->User_Guild() == nullptr || !store->User_Guild()->IsGuildMember()) return {};
  const auto joined = store->join_guild();
  return joined != nullptr ? joined->name : std::string();
}

}  // namespace

// The id is stored before the row is looked up. An id without a row therefore leaves the old
// pictures and texts in place, and ShowPage does not call again until the player's league differs
// from the stored id.
void UIRankingPage_MyLeague::LeagueInfo::SetLeagueInfo(int32_t league_ref_id) {
  leagueRefID = league_ref_id;
  const RefLeague* league = RefLeague::GetLeagueID(league_ref_id);
  if (league == nullptr) return;
  SetSprite(icon_league_set[0], league->icon_sprite());
  SetSprite(icon_league_set[1], league->icon_sprite_sword());
  SetSprite(icon_league_set[2], league->icon_sprite_sword());
  // Not every league has a division badge, so its image is hidden when there is no sprite and
  // shown again when a later league has one.
  const auto division = league->icon_sprite_sub_id();
  Show(icon_league_set[3], division != nullptr);
  if (division != nullptr) SetSprite(icon_league_set[3], division);
  SetText(txt_my_league, league->name());
  SetText(txt_victory_gold, NumberFormat::Format(static_cast<double>(league->victory_reward_value), "N0"));
  const std::vector<std::string> from{std::to_string(league->cutline_point)};
  if (const RefLeague* next = RefLeague::GetLeagueID(league_ref_id + 1)) {
    SetText(txt_league_score_range,
            StringManager::Format("{0} ~ {1}", {from[0], std::to_string(next->cutline_point)}));
    const Others_IconsData_Manager* icons = Others_IconsData_Manager::instance();
    if (icons != nullptr) SetSprite(icon_winpoint, icons->GetPointIcon());
  } else {
    SetSprite(icon_winpoint, league->icon_sprite_small());
    SetText(txt_league_score_range, StringManager::Format("{0} ~", from));
  }
}

// True only in the league directly below the champion league. UpdatePage then sorts the whole list
// with compare_ranker instead of keeping the order in which rows arrived.
bool UIRankingPage_MyLeague::ChampionsFirst() const {
  return CurLeague() == UIRanking_Item::ChampionLeagueId() - 1;
}

void UIRankingPage_MyLeague::ShowPage() {
  // The inherited part runs first: it drops an outdated list and may send a request. The header
  // below is then filled from local data without waiting for the reply.
  UIRankingPage_RankUser::ShowPage();
  if (CurLeague() != leagueInfo.leagueRefID) leagueInfo.SetLeagueInfo(CurLeague());
  const auto& game = UserDataManager::instance().game_data();
  SetText(txt_my_level, StringManager::Format("Lv.{0}", {std::to_string(game != nullptr ? game->castle_level : 0)}));
  SetText(txt_my_name, game != nullptr ? game->name : std::string());
  // The rank used here is whatever txt_my_rank holds from an earlier reply; RankCheck writes the
  // champion score again once a new reply has set it.
  SetScore();
  const std::string guild = GuildName();
  Show(txt_my_guildname, !guild.empty());
  SetText(txt_my_guildname, guild);
  const std::string cc = game != nullptr ? game->user_cc : std::string();
  SetText(txt_my_locale, RefCountryName::GetName(cc));
  Show(txt_my_locale, true);
  // The country flag takes the place of the score block, so the two are switched in opposite
  // directions. This happens only on the first tab (index 0) while the player is in the champion
  // league.
  const bool champion_flag = selected_local_index == 0 && CurLeague() == UIRanking_Item::ChampionLeagueId();
  if (champion_flag && icon_my_cc_flag != nullptr) icon_my_cc_flag->Setup(makeFlagUrl(cc));
  Show(icon_my_cc_flag, champion_flag);
  if (tr_score_root != nullptr) tr_score_root->SetActive(!champion_flag);
  if (UIRanking* screen = UIRanking::instance()) {
    UpdateSeasonEndTime(screen->SeasonRemainTime());
    // The listener captures an engine::Ref and tests it on each call instead of capturing the raw
    // page pointer, because the screen may call it when the page is gone.
    engine::Ref<UIRankingPage_MyLeague> self(this);
    screen->AddSeasonListenerOnce(this, [self](int64_t remain) {
      if (UIRankingPage_MyLeague* page = self.get()) page->UpdateSeasonEndTime(remain);
    });
  }
  const RefHonorPlayerIcon* honor = nullptr;
  // The table's presence is tested before the row is read; without game data, table or row the
  // default profile icon is used.
  if (game != nullptr && RefDataManager::FindRefDataDic<RefHonorPlayerIcon>() != nullptr) {
    honor = RefDataManager::GetRefData<RefHonorPlayerIcon>(game->player_icon);
  }
  SetSprite(icon_my_honor, honor != nullptr ? const_cast<RefHonorPlayerIcon*>(honor)->icon_sprite()
                                            : IconData::GetSprite("icon_profile_01"));
  SetGrade();
}

void UIRankingPage_MyLeague::SetScore() {
  const Others_IconsData_Manager* icons = Others_IconsData_Manager::instance();
  const RefLeague* league = CurRefLeague();
  // The order of the cases matters: a game master gets the "Master" label even in a league that
  // shows ranks, and points are the fallback for everyone else, with 0 when there is no league
  // record.
  if (UserDataManager::instance().is_gm()) {
    if (icons != nullptr) SetSprite(icon_winpoint, icons->GetPointIcon_M());
    SetText(txt_my_score, "Master");
    if (txt_my_score != nullptr) txt_my_score->set_color(Const::LeaugePointFontColors[2]);
    Font(txt_my_score, 1, 19);
  } else if (league != nullptr && league->view_as_rank) {
    SetSprite(icon_winpoint, IconData::GetSprite(league->icon + "_s"));
    SetText(txt_my_score, RefLeague::GetChampionsLeaguePointString(champions_font_size, HeaderRank()));
    if (txt_my_score != nullptr) txt_my_score->set_color(Const::LeaugePointFontColors[1]);
    Font(txt_my_score, 0, 22);
  } else {
    if (icons != nullptr) SetSprite(icon_winpoint, icons->GetPointIcon());
    SetText(txt_my_score, std::to_string(League() != nullptr ? League()->cur_point : 0));
    if (txt_my_score != nullptr) txt_my_score->set_color(Const::LeaugePointFontColors[0]);
    Font(txt_my_score, 0, 22);
  }
}

void UIRankingPage_MyLeague::SetGrade() {
  if (icon_my_grade == nullptr) return;
  const int32_t grade = HttpClient::instance().user_grade();
  const RefGMAccount* row = nullptr;
  if (grade != 0 && RefDataManager::FindRefDataDic<RefGMAccount>() != nullptr) {
    row = RefDataManager::GetRefData<RefGMAccount>(grade);
  }
  // Grade 0, an absent table and an unknown grade all end here with the badge hidden.
  if (row == nullptr) {
    icon_my_grade->gameObject()->SetActive(false);
    return;
  }
  const Others_IconsData_Manager* icons = Others_IconsData_Manager::instance();
  const auto sprite = icons != nullptr ? icons->GetSNSIcon(row->grade_icon) : nullptr;
  // Without the icon the badge keeps whatever it showed.
  if (sprite == nullptr) return;
  SetSprite(icon_my_grade, sprite);
  icon_my_grade->gameObject()->SetActive(true);
}

// Parsing starts from 0 and from_chars leaves the value alone when it finds no number, so "57"
// gives 57 while "-" and an empty text give 0.
int32_t UIRankingPage_MyLeague::HeaderRank() const {
  if (txt_my_rank == nullptr) return 0;
  const std::string& text = txt_my_rank->text();
  int32_t rank = 0;
  std::from_chars(text.data(), text.data() + text.size(), rank);
  return rank;
}

void UIRankingPage_MyLeague::RequestUpdate(int read_rank_index) {
  // Skips a page already asked for unless the league or rank has changed since. ValidTimeOver sets
  // the index to -1, so page 0 passes again after a reset, and an empty reply steps the index back
  // so that its page can be retried.
  if (read_rank_index == to_load_index() && _cur_user_league == CurLeague() && _cur_user_rank == LeagueRank()) return;
  // The texts' revision is taken as the player ranking takes it, so an
  // unchanged screen shown again keeps its tab and rows.
  UIRanking::text_revision = QText::RefString_Revision;
  ReadyToRequest();
  // The index and the remembered league and rank are set before sending, since the reply's
  // handling reads the index and the guard above compares all three next time.
  _to_load_index = read_rank_index;
  _cur_user_league = CurLeague();
  _cur_user_rank = LeagueRank();
  const bool country = selected_local_index == 1;
  // The league id goes with both kinds of request; the tab decides the type and which row template
  // the list clones.
  SendRequest(country ? kTypeLeague : kTypeGlobal, CurLeague(), country ? rank_slot_source_local : rank_slot_source);
}

// The rank text comes first because RankCheck reads it back to build the champion score. A null
// season, as when the reply's season is unreadable, keeps the old title.
void UIRankingPage_MyLeague::OnRankReply(int32_t rank, const SeasonSequence* season, int32_t /*request_type*/) {
  SetText(txt_my_rank, rank != 0 ? std::to_string(rank) : std::string("-"));
  RankCheck();
  if (season != nullptr) {
    SetText(txt_season_name, StringManager::Format(StringManager::FindUIString("LEAGUE_SEASON_INFO"),
                                                   {std::to_string(season->year), std::to_string(season->seq)}));
  }
  SetText(leagueInfo.txt_my_league, StringManager::GetLeagueName(CurLeague()));
}

void UIRankingPage_MyLeague::RankCheck() {
  const RefLeague* league = CurRefLeague();
  // Leagues scored by points keep the text SetScore wrote; only those shown by rank depend on the
  // reply.
  if (league == nullptr || !league->view_as_rank) return;
  SetText(txt_my_score, RefLeague::GetChampionsLeaguePointString(champions_font_size, HeaderRank()));
}

void UIRankingPage_MyLeague::UpdateSeasonEndTime(int64_t remain_ms) {
  engine::Log("SeasonEnd Time view Update : {0}", remain_ms);
  // Negative time counts as 0 and fractions of a second are dropped: 90500 ms gives 90 seconds and
  // -200 ms gives 0.
  const auto seconds = static_cast<int32_t>(std::max<int64_t>(remain_ms, 0) / 1000);
  SetText(txt_remain_season_time, StringManager::Format(StringManager::FindUIString("LEAGUE_SEASON_REMAIN"),
                                                        {StringManager::MakeTimeSpanString(seconds)}));
}

void UIRankingPage_MyLeague::OnBtnOpenMyProfile() {
  if (SoundControl* sound = SoundControl::instance()) sound->PlayUISound(Const::UISound_Default_Touch01, 1);
  if (const auto& open = StatsHooks::Get().open_my_profile) open();
  if (UIRanking* screen = UIRanking::instance()) screen->PushTurnOn();
}

std::optional<std::string> UIRankingPage_MyLeague::makeFlagUrl(const std::string& cc) {
  return RefCountryName::makeFlagUrl(cc);
}
