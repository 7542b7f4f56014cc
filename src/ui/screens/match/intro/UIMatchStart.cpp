/*
 * Runs the versus intro of a match, from a live start packet or from a stored battle log. Show and
 * ShowReplay each reset the state, fill the one-against-one or the team layout, activate the
 * screen and then start the timeline with PlayUIAnimation(1). Both sources are brought into
 * MatchStartMember for the single cards, so SetupUI_Players serves live matches and replays alike.
 * IntroRoutine then raises the timed events and ends in OnAnimationEnd, which drops the hero
 * models and hides the screen. Links to the rest of the game go through the shared hooks, which
 * are tested before use.
 */
#include "ui/screens/match/intro/UIMatchStart.h"

#include "engine/NameHash.h"
#include "engine/animation/Animator.h"
#include "engine/log/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/text/Text.h"
#include "foundation/util/Utf16.h"
#include "match/log/MatchLog.h"
#include "match/log/MatchLog_Player.h"
#include "refdata/RefDataManager.h"
#include "refdata/account/RefGMAccount.h"
#include "refdata/actors/RefActor.h"
#include "refdata/constants/Const.h"
#include "refdata/honor/RefHonorPlayerIcon.h"
#include "refdata/league/RefLeague.h"
#include "refdata/strings/RefCountryName.h"
#include "refdata/strings/PlayerName.h"
#include "refdata/strings/StringManager.h"
#include "ui/framework/preview/HeroSkin_Pivot.h"
#include "ui/framework/widgets/QWebImage.h"
#include "ui/framework/widgets/card/UICardHeroEdge.h"
#include "ui/framework/widgets/icons/Others_IconsData_Manager.h"
#include "ui/screens/match/intro/UIMatchStart_UserItem.h"
#include "ui/screens/match/search/UISearchOpponent.h"
#include "userdata/battlelog/UserMatchLog4.h"

namespace {

constexpr int32_t kRanked = 1;
constexpr int32_t kCasual = 2;
constexpr int32_t kTutorial = 3;
constexpr int32_t kTraining = 4;
constexpr int32_t kChallenge = 8;
constexpr int32_t kSingle = 9;
constexpr int32_t kTeam = 12;
constexpr const char* kRandomHero = "icon_card_hero_random";
constexpr engine::Color kWhite{1, 1, 1, 1};
constexpr engine::Color kGold{255 / 255.0f, 220 / 255.0f, 81 / 255.0f, 1};

// ResetTriggers clears exactly these names. A trigger newly used by IntroRoutine or
// PlayUIAnimation has to be added here too, or it could carry over into the next intro.
constexpr std::array<const char*, 5> kTriggers = {"start", "start_single_mode", "start_3v3", "start_rank", "fight"};

// This helper and the ones below accept null, so a screen built without some of its parts can
// still be set up.
void SetActive(engine::GameObject* o, bool active) {
  if (o != nullptr) o->SetActive(active);
}
engine::GameObject* ObjectOf(engine::Component* c) { return c != nullptr ? c->gameObject() : nullptr; }
void SetText(engine::Text* t, const std::string& s) {
  if (t != nullptr) t->set_text(s);
}
void SetSprite(engine::Image* image, const std::string& name) {
  if (image != nullptr) image->set_sprite(name);
}
std::string NameOf(const Others_IconsData_Manager::Sprite& s) { return s != nullptr ? s->name : std::string(); }

int32_t TriggerId(const char* name) { return engine::NameHash(name); }

// A stored side as the cards read it: profile, deck and guild.
MatchStartMember FromLog(const MatchLog_Player* p) {
  // Starts from defaults, and each part is copied just when the log holds it; a null record
  // therefore yields an empty member, which the cards draw as no one.
  MatchStartMember m;
  if (p == nullptr) return m;
  m.client_id = p->client_id;
  if (p->user_data) m.user_data = *p->user_data;
  if (p->deck_list) m.array_deck = *p->deck_list;
  if (p->guild_data) m.guild_data = *p->guild_data;
  return m;
}

// Cards from `from` on show no one: a column keeps no member of the last
// 3v3 match that this one lacks.
void ClearCards(const std::vector<UIMatchStart_UserItem*>& column, size_t from, bool is_opponent) {
  const MatchStartMember nobody;
  for (size_t i = from; i < column.size(); ++i) {
    if (column[i] != nullptr) column[i]->UpdateUserItem(nobody, is_opponent);
  }
}

// A missing key and a value of another type both give the fallback: 3 is read as 3, while "3" and
// 3.0 are not integers in the JSON and are passed over.
int32_t JsonInt(const nlohmann::json& j, const char* key, int32_t fallback) {
  auto it = j.find(key);
  return it != j.end() && it->is_number_integer() ? it->get<int32_t>() : fallback;
}

}  // namespace

// One set for the whole program, created at the first call; a hook that is not set is skipped or
// replaced by a default.
UIMatchStart::Hooks& UIMatchStart::hooks() {
  static Hooks h;
  return h;
}

void UIMatchStart::InitSingleton() {
  UISingleton<UIMatchStart>::InitSingleton();
  gameObject()->SetActive(false);
  SetActive(player.random_portrait, false);
  SetActive(opponent.random_portrait, false);
}

// Without a hook the match counts as ranked.
int32_t UIMatchStart::MatchType() const { return hooks().match_type ? hooks().match_type() : kRanked; }
bool UIMatchStart::TutorialRemains() const { return hooks().tutorial_remains && hooks().tutorial_remains(); }

// Zero means no grade and is ruled out before the table is asked.
bool UIMatchStart::IsOperatorGrade(int32_t user_grade) {
  return user_grade != 0 && RefDataManager::ContainsRefData<RefGMAccount>(user_grade);
}

// The cases are tried in order of precedence: an operator reads "Master" whatever the league, a
// league viewed as rank shows the rank, and everyone else shows points. The number beside the text
// selects the colour and icon in SetupPoint. Outside the first two cases, 1250 points give "1250"
// with 0; in a rank league, rank 0 gives "-" with 1.
UIMatchStart::PointText UIMatchStart::PointTextOf(const BattleUserData& user, int32_t user_grade, int32_t font_size) {
  if (IsOperatorGrade(user_grade)) return {"Master", 2};
  const RefLeague* league = user.ref_league();
  if (league != nullptr && league->view_as_rank) {
    return {user.rank == 0 ? "-" : RefLeague::GetChampionsLeaguePointString(font_size, user.rank), 1};
  }
  return {std::to_string(user.point), 0};
}

// The side with more points decides the badge, and a tie goes to the first: 900 against 1200 takes
// league1, 1000 against 1000 takes league0. The order of the arguments therefore matters, and
// callers pass the match's rows rather than own side and opponent.
int32_t UIMatchStart::BadgeLeague(int32_t point0, int32_t point1, int32_t league0, int32_t league1) {
  return point0 < point1 ? league1 : league0;
}

void UIMatchStart::ShowLayout(bool team) {
  SetActive(tr_normal_match_pivot, !team);
  SetActive(tr_team_match_pivot, team);
}

void UIMatchStart::ResetTriggers() {
  if (animator == nullptr) return;
  for (const char* t : kTriggers) animator->ResetTrigger(TriggerId(t));
}

// ---- live ----

void UIMatchStart::Show(const TcpMapPacket& match_start) {
  if (hooks().stop_community_widget) hooks().stop_community_widget();
  std::vector<MatchStartMember> members;
  // A badly formed member list must not stop the match from starting. The error is logged, the
  // list stays empty, and the set-up below draws empty cards.
  try {
    if (match_start.contains("array_member")) members = match_start.get<std::vector<MatchStartMember>>("array_member");
  } catch (const std::exception& e) {
    engine::LogError("match start has bad \"array_member\" : {}", e.what());
  }
  // Kept before the set-up because start_game is given this stored copy further down.
  _match_start = match_start;
  _start_members = members;
  // Lets Update try the slide to the player's hall again for this match.
  _init = false;
  _is_replay = false;
  if (hooks().camera_replay) hooks().camera_replay(false);
  if (MatchType() == kTeam) {
    SetupUI_TeamMatch(members);
  } else {
    SetupUI(members);
  }
  if (hooks().show_field) hooks().show_field();
  gameObject()->SetActive(true);
  // Clears triggers left by an earlier intro before the timeline sets its own.
  ResetTriggers();
  if (hooks().start_game) hooks().start_game(*_match_start);
  PlayUIAnimation(1);
}

void UIMatchStart::SetupUI(const std::vector<MatchStartMember>& members) {
  ShowLayout(false);
  // A record short of its two rows still redraws both cards (a missing row
  // reads as an empty member), so no card keeps the last match's player.
  if (members.size() < 2) engine::LogError("match start with {} members", members.size());
  MatchStartMember row0 = members.size() > 0 ? members[0] : MatchStartMember{};
  MatchStartMember row1 = members.size() > 1 ? members[1] : MatchStartMember{};
  // The grade arrives on the member itself; copying it into the user data makes both places agree,
  // as SetupUI_Replay also does.
  row0.user_data.user_grade = row0.user_grade;
  row1.user_data.user_grade = row1.user_grade;
  const int32_t own = hooks().own_client_id ? hooks().own_client_id() : 0;
  // Just the first row is compared with the own id, and if it doesn't match, the second is taken
  // as the own side. With ids 7 and 9 and own id 9, `me` is row1 and `them` is row0.
  const bool first = row0.client_id == own;
  const MatchStartMember& me = first ? row0 : row1;
  const MatchStartMember& them = first ? row1 : row0;
  _player_user_grade = me.user_grade;
  _opponent_user_grade = them.user_grade;
  SetupUI_Players(me, them);
  if (MatchType() == kRanked) {
    // Passed in row order, not as me and them, because BadgeLeague settles a tie in favour of the
    // first row.
    SetupUI_League(row0.user_data.point, row1.user_data.point, row0.user_data.league_id, row1.user_data.league_id);
  }
  if (player.edge != nullptr) player.edge->Setup(me.user_data.random_hero ? me.random_hero_edge : me.hero_edge);
  if (opponent.edge != nullptr) {
    opponent.edge->Setup(them.user_data.random_hero ? them.random_hero_edge : them.hero_edge);
  }
  SetupHonorIcon(MatchType(), me.player_icon, them.player_icon);
  SetGrade(player, _player_user_grade);
  SetGrade(opponent, _opponent_user_grade);
}

void UIMatchStart::SetupUI_TeamMatch(const std::vector<MatchStartMember>& members) {
  ShowLayout(true);
  // Stays -1 when no member has the own client id, which the check after the loop treats as an
  // error.
  _player_team_type = -1;
  const int32_t own = hooks().own_client_id ? hooks().own_client_id() : 0;
  // The lists point into `members`, so they hold only as long as this call; the cards are filled
  // before it returns.
  std::vector<const MatchStartMember*> team_a;
  std::vector<const MatchStartMember*> team_b;
  for (const MatchStartMember& m : members) {
    if (m.client_id == own) _player_team_type = m.user_data.team_type;
    (m.user_data.team_type == 0 ? team_a : team_b).push_back(&m);
  }
  if (_player_team_type != 0 && _player_team_type != 1) {
    engine::LogError("Error my_team_type : {0}", _player_team_type);
    // The columns show no one rather than the last 3v3 match's members.
    ClearCards(player_team, 0, false);
    ClearCards(opponent_team, 0, true);
    return;
  }
  const auto fill = [](const std::vector<UIMatchStart_UserItem*>& column, const std::vector<const MatchStartMember*>& list,
                       bool is_opponent) {
    // Stops at the shorter of list and column: surplus members get no card, and with two members
    // for three cards the third is cleared below.
    for (size_t i = 0; i < list.size() && i < column.size(); ++i) {
      if (column[i] != nullptr) column[i]->UpdateUserItem(*list[i], is_opponent);
    }
    ClearCards(column, list.size(), is_opponent);
  };
  // The own team always goes into the player column, whichever number it has; for team 1 the two
  // lists simply trade places.
  fill(player_team, _player_team_type == 0 ? team_a : team_b, false);
  fill(opponent_team, _player_team_type == 0 ? team_b : team_a, true);
}

void UIMatchStart::SetupUI_Players(const MatchStartMember& me, const MatchStartMember& them) {
  const int32_t type = MatchType();
  const bool tutorial = TutorialRemains();
  const bool have_my_hero = !me.array_deck.empty();
  const bool have_their_hero = !them.array_deck.empty();
  // During the tutorial the player's own hero is shown even if the random flag is set. An empty
  // deck falls back to the random card, which also keeps array_deck[0] from being read when there
  // is none.
  SetSprite(player.hero_icon, me.user_data.random_hero && !tutorial
                                  ? std::string(kRandomHero)
                                  : (have_my_hero ? UIMatchStart_UserItem::GetHeroIcon(me.array_deck[0].ref_id,
                                                                                       me.array_deck[0].skin_id)
                                                  : std::string(kRandomHero)));
  SetText(player.name, me.user_data.name);
  // Names go back to white before SetupPoint runs, since that turns an operator's name gold. In
  // the opposite order the gold would be lost.
  if (player.name != nullptr) player.name->set_color(kWhite);
  if (opponent.name != nullptr) opponent.name->set_color(kWhite);
  engine::Log("player_user_data.cc : {}", me.user_data.cc().value_or(""));
  engine::Log("opponent_user_data.cc : {}", them.user_data.cc().value_or(""));
  SetupFlags(type, me.user_data, them.user_data);

  if (tutorial) {
    SetText(player.name, StringManager::FindUIString("TUTORIAL_PLAYER_NAME"));
    SetActive(ObjectOf(player.point), false);
    SetActive(ObjectOf(opponent.point), false);
    // The icons go with their texts: no points at all in the tutorial.
    SetActive(ObjectOf(player.point_icon), false);
    SetActive(ObjectOf(opponent.point_icon), false);
  } else {
    SetupPoint(player, me, type == kRanked);
    SetupPoint(opponent, them, type == kRanked);
  }

  // Must come before SetupOpponentName, which replaces this icon with the actor's own in a
  // challenge match.
  SetSprite(opponent.hero_icon,
            them.user_data.random_hero || !have_their_hero
                ? std::string(kRandomHero)
                : UIMatchStart_UserItem::GetHeroIcon(them.array_deck[0].ref_id, them.array_deck[0].skin_id));
  SetupOpponentName(type, them);
  SetupGuilds(type, me.guild_data, them.guild_data);

  // These modes also drop any model still held from an earlier intro, through HidePortrait.
  if (type == kTraining || type == kChallenge || type == kSingle) {
    HidePortrait(player);
    HidePortrait(opponent);
  } else {
    SetupHeroPortrait(me, them);
  }
}

void UIMatchStart::SetupHeroPortrait(const MatchStartMember& me, const MatchStartMember& them) {
  SetupPortrait(player, me, kPlayerSkinUIType);
  SetupPortrait(opponent, them, kOpponentSkinUIType);
}

// A side that chose a random hero keeps it a secret behind the random
// portrait, which also stands in for a model that cannot be set up.
void UIMatchStart::SetupPortrait(Side& side, const MatchStartMember& m, int ui_type) {
  // An empty deck is passed on as hero -1 with skin 0, and the result of Setup decides whether
  // there is a model to show.
  const int32_t ref_id = m.array_deck.empty() ? -1 : m.array_deck[0].ref_id;
  const int32_t skin_id = m.array_deck.empty() ? 0 : m.array_deck[0].skin_id;
  const bool model = side.hero_skin != nullptr && side.hero_skin->Setup(ref_id, skin_id, ui_type);
  // A failed set-up leaves the holder as it was: the last intro's model goes.
  if (!model && side.hero_skin != nullptr) side.hero_skin->RemoveSkinItem();
  // Exactly one of model and random portrait is visible afterwards. For a random hero the model
  // may well be set up, yet its holder is switched off.
  const bool shown = model && !m.user_data.random_hero;
  SetActive(ObjectOf(side.hero_skin), shown);
  SetActive(side.random_portrait, !shown);
}

// Modes without portraits show neither a model nor the random portrait.
void UIMatchStart::HidePortrait(Side& side) {
  if (side.hero_skin != nullptr) side.hero_skin->RemoveSkinItem();
  SetActive(ObjectOf(side.hero_skin), false);
  SetActive(side.random_portrait, false);
}

void UIMatchStart::SetupPoint(Side& side, const MatchStartMember& m, bool ranked) {
  SetActive(ObjectOf(side.point), ranked);
  SetActive(ObjectOf(side.point_icon), ranked);
  // Text, colour and icon are written even when the points are hidden, because the operator case
  // also colours the name, which stays visible outside ranked matches.
  const PointText p = PointTextOf(m.user_data, m.user_grade, champions_font_size);
  SetText(side.point, p.text);
  const Others_IconsData_Manager* icons = Others_IconsData_Manager::instance();
  if (p.colour == 2) {
    if (side.point != nullptr) side.point->set_color(kGold);
    if (side.name != nullptr) side.name->set_color(kGold);
    SetSprite(side.point_icon, icons != nullptr ? NameOf(icons->GetPointIcon_M()) : std::string());
  } else if (p.colour == 1) {
    // Rank text has its own colour and takes the small icon of the side's league, whereas plain
    // points use a general icon.
    if (side.point != nullptr) side.point->set_color(Const::LeaugePointFontColors[1]);
    const RefLeague* league = m.user_data.ref_league();
    SetSprite(side.point_icon, league != nullptr ? NameOf(league->icon_sprite_small()) : std::string());
  } else {
    if (side.point != nullptr) side.point->set_color(Const::LeaugePointFontColors[0]);
    SetSprite(side.point_icon, icons != nullptr ? NameOf(icons->GetPointIcon()) : std::string());
  }
}

// The player has one flag for both modes, while the opponent has one for each. In other modes all
// three are hidden and none is loaded.
void UIMatchStart::SetupFlags(int32_t match_type, const BattleUserData& me, const BattleUserData& them) {
  const bool ranked = match_type == kRanked;
  const bool casual = match_type == kCasual;
  SetActive(ObjectOf(player.flag), ranked || casual);
  SetActive(ObjectOf(opponent.flag), ranked);
  SetActive(ObjectOf(opponent.flag_casual), casual);
  // A shown flag loads its country's picture; no code, no picture.
  const auto load = [](QWebImage* flag, const BattleUserData& user) {
    const std::optional<std::string> cc = user.cc();
    if (flag != nullptr) flag->Setup(cc ? RefCountryName::makeFlagUrl(*cc) : std::nullopt);
  };
  if (ranked || casual) load(player.flag, me);
  if (ranked) load(opponent.flag, them);
  if (casual) load(opponent.flag_casual, them);
}

// Each mode has its own source for the name: training and challenge use string table names, single
// mode leaves it blank in favour of the stage line, and the rest use the opponent's user name.
void UIMatchStart::SetupOpponentName(int32_t match_type, const MatchStartMember& them) {
  // The practice stage line and its enemies belong to the practice only.
  SetActive(ObjectOf(stage_name), false);
  for (engine::Image* image : icon_single_mode_enermy) SetActive(ObjectOf(image), false);
  if (match_type == kTraining) {
    SetText(opponent.name, StringManager::GetName(10200));
    return;
  }
  if (match_type == kChallenge) {
    SetText(opponent.name, StringManager::GetName(kChallengeActor));
    const RefActor* actor = RefActor::GetActor(kChallengeActor, true);
    if (actor != nullptr) SetSprite(opponent.hero_icon, actor->icon);
    return;
  }
  if (match_type != kSingle) {
    SetText(opponent.name, ShownPlayerName(them.user_data.name));
    return;
  }
  SetText(opponent.name, "");
  SetActive(ObjectOf(stage_name), true);
  const std::optional<Hooks::Practice> stage = hooks().practice_stage ? hooks().practice_stage() : std::nullopt;
  if (!stage) return;
  // Levels 1 to 3 build their text from two strings. Stage 14 at level 2 looks up
  // MODE_PRACTICE_DIFFICULTY_2 and puts "14" and that word into the matching line. Level 4 has a
  // fixed text without a stage number.
  if (stage->level_id >= 1 && stage->level_id <= 3) {
    const std::string level = StringManager::FindUIString("MODE_PRACTICE_DIFFICULTY_" + std::to_string(stage->level_id));
    SetText(stage_name, StringManager::FormatUIString("MODE_PRACTICE_MATCHING", {std::to_string(stage->stage_id), level}));
  } else if (stage->level_id == 4) {
    SetText(stage_name, StringManager::FindUIString("MODE_PRACTICE_STAGE_SPECIAL"));
  }
  // Icons follow the order of the stage's units. With four units and six icons, the first four get
  // sprites and the last two are hidden; units beyond the icons are not drawn.
  for (size_t i = 0; i < icon_single_mode_enermy.size(); ++i) {
    engine::Image* image = icon_single_mode_enermy[i];
    if (image == nullptr) continue;
    const bool shown = i < stage->unit_icons.size();
    image->gameObject()->SetActive(shown);
    if (shown) image->set_sprite(stage->unit_icons[i]);
  }
}

void UIMatchStart::SetupGuilds(int32_t match_type, const BattleGuildData& mine, const BattleGuildData& theirs) {
  // In these modes both guild names stay hidden, though their texts are still written.
  const bool none =
      match_type == kTutorial || match_type == kTraining || match_type == kChallenge || match_type == kSingle;
  SetText(player.guild_name, mine.name);
  SetText(opponent.guild_name, theirs.name);
  // Lengths in characters (UTF-16 units), not in bytes: one Hangul
  // syllable is a one-character name.
  SetActive(ObjectOf(player.guild_name), !none && !Utf16::ToUtf16(mine.name).empty());
  SetActive(ObjectOf(opponent.guild_name), !none && Utf16::ToUtf16(theirs.name).size() >= 2);
}

// Expects points and leagues in the same row order, so that the chosen league belongs to the side
// whose points won the comparison. Both swords take the same sprite.
void UIMatchStart::SetupUI_League(int32_t point0, int32_t point1, int32_t league0, int32_t league1) {
  const RefLeague* league = RefLeague::GetLeagueID(BadgeLeague(point0, point1, league0, league1));
  if (league == nullptr) return;
  SetSprite(league_icon, NameOf(league->icon_sprite()));
  SetSprite(league_icon_sword_l, NameOf(league->icon_sprite_sword()));
  SetSprite(league_icon_sword_r, NameOf(league->icon_sprite_sword()));
}

void UIMatchStart::SetupHonorIcon(int32_t match_type, int32_t player_icon, int32_t opponent_icon) {
  const bool shown = match_type == kRanked || match_type == kCasual;
  SetActive(ObjectOf(player.honor_icon), shown);
  SetActive(ObjectOf(opponent.honor_icon), shown);
  const auto set = [](engine::Image* image, int32_t id) {
    // The id is checked first because the row is dereferenced on the next line without a test.
    if (image == nullptr || !RefDataManager::ContainsRefData<RefHonorPlayerIcon>(id)) return;
    image->set_sprite(RefDataManager::GetRefData<RefHonorPlayerIcon>(id)->icon);
  };
  set(player.honor_icon, player_icon);
  set(opponent.honor_icon, opponent_icon);
}

void UIMatchStart::SetGrade(Side& side, int32_t grade) {
  // An ordinary player has no grade row, so the root with icon and name is switched off. Past this
  // point the row is known to exist and can be read directly.
  if (!IsOperatorGrade(grade)) {
    SetActive(side.tr_user_grade, false);
    return;
  }
  const RefGMAccount* row = RefDataManager::GetRefData<RefGMAccount>(grade);
  SetActive(side.tr_user_grade, true);
  SetText(side.user_grade, StringManager::FindUIString(row->grade_name));
  const Others_IconsData_Manager* icons = Others_IconsData_Manager::instance();
  // Without the icon manager, the name from the table is used directly as the sprite name.
  SetSprite(side.grade_icon, icons != nullptr ? NameOf(icons->GetSNSIcon(row->grade_icon)) : row->grade_icon);
}

void UIMatchStart::SetupUserGrade_Single(int32_t player_grade, int32_t opponent_grade) {
  SetGrade(player, player_grade);
  SetGrade(opponent, opponent_grade);
}

// ---- replay ----

void UIMatchStart::ShowReplay(std::shared_ptr<const UserMatchLog4> match_log) {
  // Returns before anything is touched, so a null log leaves the screen and its state as they
  // were.
  if (match_log == nullptr) return;
  if (hooks().stop_community_widget) hooks().stop_community_widget();
  // Drops the live match's packet and members, so a replay doesn't carry data of the last live
  // match.
  _match_start.reset();
  _start_members.reset();
  _init = false;
  _is_replay = true;
  // Stored before the timeline starts, since IntroRoutine takes the match type of a replay from
  // it.
  _match_log = std::move(match_log);
  if (hooks().camera_replay) hooks().camera_replay(true);
  if (_match_log->match_type == kTeam) {
    SetupUI_TeamMatch_Replay(*_match_log);
  } else {
    SetupUI_Replay(*_match_log);
  }
  if (hooks().show_field) hooks().show_field();
  gameObject()->SetActive(true);
  ResetTriggers();
  if (hooks().start_replay) hooks().start_replay();
  PlayUIAnimation(1);
}

void UIMatchStart::SetupUI_TeamMatch_Replay(const UserMatchLog4& log) {
  ShowLayout(true);
  const nlohmann::json* own = log.getMemberByUserID(log.user_id);
  _player_team_type = own != nullptr ? JsonInt(*own, "team_type", -1) : -1;
  const std::shared_ptr<MatchLog> match = log.getMatchLog();
  // Each column has its own counter, so members of both teams may be mixed in the log. Entries in
  // the order mine, theirs, mine fill player cards 0 and 1 and opponent card 0.
  size_t mine = 0;
  size_t theirs = 0;
  for (const nlohmann::json& entry : log.getMembers()) {
    const bool is_mine = JsonInt(entry, "team_type", -1) == _player_team_type;
    std::vector<UIMatchStart_UserItem*>& column = is_mine ? player_team : opponent_team;
    size_t& next = is_mine ? mine : theirs;
    if (next >= column.size()) continue;
    // A card draws on two records: the JSON entry and the match log's player found by user id,
    // which is null when there is no match log.
    const MatchLog_Player* member = match != nullptr ? match->GetTeamMemberByUserID(JsonInt(entry, "user_id", 0)) : nullptr;
    if (column[next] != nullptr) column[next]->UpdateUserItem_Replay(entry, member, !is_mine);
    // The slot is used up even if its card is null, so the index keeps matching the member's place
    // in the team.
    ++next;
  }
  ClearCards(player_team, mine, false);
  ClearCards(opponent_team, theirs, true);
}

void UIMatchStart::SetupUI_Replay(const UserMatchLog4& log) {
  ShowLayout(false);
  const std::shared_ptr<MatchLog> match = log.getMatchLog();
  int32_t team = match != nullptr ? match->getTeamTypeByUserID(log.user_id) : 0;
  // The lookup can answer -1, which is no side; the replay is then shown from team 0's point of
  // view.
  if (team == -1) team = 0;
  MatchStartMember me = FromLog(match != nullptr ? match->getTeamMainMember(team) : nullptr);
  MatchStartMember them = FromLog(match != nullptr ? match->getTeamMainMember(team == 0 ? 1 : 0) : nullptr);
  // The grades come from the log's member entries; read them first, since
  // an operator's point text reads "Master" in a replay as it did live.
  int32_t mine = 0;
  int32_t theirs = 0;
  int count = 0;
  for (const nlohmann::json& entry : log.getMembers()) {
    // Counts before it assigns, so the third entry ends the loop and cannot overwrite the grades
    // of the first two.
    if (++count == 3) {
      engine::LogWarning("single match members count up two");
      break;
    }
    (JsonInt(entry, "team_type", -1) == team ? mine : theirs) = JsonInt(entry, "user_grade", 0);
  }
  me.user_grade = me.user_data.user_grade = mine;
  them.user_grade = them.user_data.user_grade = theirs;
  SetupUI_Players(me, them);
  if (log.match_type == kRanked) {
    // Turns own side and opponent back into team order, team 0 first, so a tie on points picks
    // team 0's league whoever is watching.
    const MatchStartMember& row0 = team == 0 ? me : them;
    const MatchStartMember& row1 = team == 0 ? them : me;
    SetupUI_League(row0.user_data.point, row1.user_data.point, row0.user_data.league_id, row1.user_data.league_id);
  }
  // In a replay the edges and honour icons are read from the search screen's fields, not from the
  // log.
  if (const UISearchOpponent* search = UISearchOpponent::instance()) {
    if (player.edge != nullptr) player.edge->Setup(search->hero_edge);
    if (opponent.edge != nullptr) opponent.edge->Setup(search->oppnent_edge);
    SetupHonorIcon(log.match_type, search->player_honor_icon, search->oppnent_honor_icon);
  }
  SetActive(player.tr_user_grade, false);
  SetActive(opponent.tr_user_grade, false);
  SetGrade(player, mine);
  SetGrade(opponent, theirs);
}

// ---- the intro's timeline ----

void UIMatchStart::PlayUIAnimation(int32_t index) {
  // Running timelines are stopped first, so an intro started again doesn't raise its events twice.
  // The flag is cleared before the new routine, which would otherwise skip its wait for the fight.
  if (index == 1) {
    StopAllCoroutines();
    _fight = false;
    StartCoroutine(IntroRoutine());
  } else if (index == 2) {
    // Setting the flag ends the waiting loop in IntroRoutine, whether this call came from outside
    // or from the routine itself.
    _fight = true;
    if (animator != nullptr) animator->SetTrigger(TriggerId("fight"));
  } else if (index == 3) {
    if (player.edge != nullptr) player.edge->OnEdgeAnimation();
    if (opponent.edge != nullptr) opponent.edge->OnEdgeAnimation();
  }
}

// The search screen fades in the battle first; then the start trigger of
// the match type, and the stand-in clip raises the events in order.
engine::Routine UIMatchStart::IntroRoutine() {
  UISearchOpponent* search = UISearchOpponent::instance();
  // Just a visible search screen delays the start; BattleReady begins its fade and returns the
  // seconds to wait.
  if (search != nullptr && search->gameObject()->activeInHierarchy()) {
    co_await engine::WaitForSeconds(search->BattleReady());
  }
  // A replay takes its type from the log, since the type the hook reports belongs to the live
  // game.
  const int32_t type = _is_replay && _match_log != nullptr ? _match_log->match_type : MatchType();
  const char* trigger = type == kRanked ? "start_rank" : type == kSingle ? "start_single_mode" : type == kTeam ? "start_3v3" : "start";
  if (animator != nullptr) animator->SetTrigger(TriggerId(trigger));
  if (hooks().status_bar_animation) hooks().status_bar_animation(0);
  co_await engine::WaitForSeconds(event1_time);
  OnAnimationProcess(1);
  // The status bar's clip calls the fight; without one it comes on time.
  float waited = 0.0f;
  // The flag is polled every 0.1 seconds, so a fight called 0.25 seconds into the wait is noticed
  // at 0.3. If no call comes, the loop ends once fight_wait_time has been counted up.
  while (!_fight && waited < fight_wait_time) {
    co_await engine::WaitForSeconds(0.1f);
    waited += 0.1f;
  }
  // Index 2 just sets the flag and the trigger. It doesn't stop coroutines as index 1 does, so the
  // routine can call it on itself and go on.
  if (!_fight) PlayUIAnimation(2);
  // Counted from the moment the fight was noticed, so an early or late call shifts the remaining
  // events with it.
  co_await engine::WaitForSeconds(event2_time);
  OnAnimationProcess(2);
  co_await engine::WaitForSeconds(end_time);
  OnAnimationEnd();
}

void UIMatchStart::OnAnimationProcess(int32_t index) {
  if (index == 1) {
    UISearchOpponent* search = UISearchOpponent::instance();
    // The search screen is cleared away at the first event, unless the replay was opened directly
    // or the screen isn't visible.
    if (!_is_direct_replay && search != nullptr && search->gameObject()->activeInHierarchy()) {
      search->PlayUIAnimation_Clear(search->ui_move_time_open);
    }
    if (hooks().zoom_to_player_hall) hooks().zoom_to_player_hall();
    if (hooks().status_bar_animation) hooks().status_bar_animation(1);
  } else if (index == 2) {
    PlayUIAnimation(3);
  }
}

void UIMatchStart::OnAnimationEnd() {
  // The status bar's closing step and the card deck belong to a live match, so a replay skips
  // both.
  if (!_is_replay) {
    if (hooks().status_bar_animation) hooks().status_bar_animation(2);
    if (hooks().card_deck_animation) hooks().card_deck_animation(1);
  }
  if (TutorialRemains() && hooks().advance_tutorial) hooks().advance_tutorial();
  // The models are released at the end of each intro instead of being kept in the hidden screen;
  // SetupPortrait sets them up afresh for the next match.
  if (player.hero_skin != nullptr) player.hero_skin->RemoveSkinItem();
  if (opponent.hero_skin != nullptr) opponent.hero_skin->RemoveSkinItem();
  gameObject()->SetActive(false);
}

// Once per set-up: the slide onto the player's hall when it stands.
void UIMatchStart::Update() {
  // Asks the hook every frame until it reports success, then rests until Show or ShowReplay clears
  // _init. Without a hook nothing is marked as done.
  if (_init || !hooks().slide_to_player_hall) return;
  if (hooks().slide_to_player_hall()) _init = true;
}
