/*
 * Fills a guild chat cell from a match log, sizes it to its rows of players and starts the replay
 * on a press. Setup takes the log from either of two message types and keeps it with the message;
 * SetupMember then walks the log's members and hands their JSON descriptions to the places, which
 * draw themselves. The play and details buttons work from the kept log, so they do nothing before
 * a Setup has found one. A fetched replay is stored in the log, not in the cell, so it outlasts
 * the cell's reuse for another message.
 */
#include "ui/screens/social/match/UISocial_ChatItem_Replay.h"

#include <nlohmann/json.hpp>

#include "engine/log/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"
#include "engine/ui/Layout.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/text/Text.h"
#include "engine/ui/widgets/Button.h"
#include "refdata/RefDataManager.h"
#include "refdata/constants/AnimationIds.h"
#include "refdata/constants/Const.h"
#include "refdata/guild/RefGuildImage.h"
#include "refdata/league/RefLeague.h"
#include "refdata/strings/StringManager.h"
#include "replay/UserMatchLogManager.h"
#include "social/messages/GuildMessage.h"
#include "ui/framework/anim/UIScreenLock.h"
#include "ui/framework/popup/PartLink.h"
#include "ui/framework/widgets/card/UICardHeroEdge.h"
#include "ui/framework/widgets/icons/Others_IconsData_Manager.h"
#include "ui/screens/social/SocialHooks.h"
#include "ui/screens/social/guild/GuildScreenKit.h"
#include "ui/screens/social/match/MatchCellKit.h"
#include "userdata/battlelog/UserMatchLog4.h"

namespace {

using json = nlohmann::json;

constexpr const char* kNoProfile = "icon_profile_01";
// Stands in, half faded, when a guild background has no row in the table.
constexpr const char* kNoGuildBack = "icon_guild_bg01";
constexpr const char* kNoGuildSymbol = "icon_guild_symbol01";
// The one match type whose shared points and ranking are kept for the details.
constexpr int32_t kRanked = 1;
// This type shows guilds in the player places; the others show league points.
constexpr int32_t kTeamMatch = 12;
constexpr int32_t kChampionsFontSize = 10;

// A member description's value, or the default when the key is missing or
// holds another kind of value.
int32_t Int(const json& o, const char* key, int32_t fallback = 0) {
  if (!o.is_object()) return fallback;
  auto it = o.find(key);
  // A number written as 3.0 is parsed as a float and so gives the fallback too. The check comes
  // before get, which throws when the value is a string.
  if (it == o.end() || !it->is_number_integer()) return fallback;
  return it->get<int32_t>();
}

std::string Str(const json& o, const char* key) {
  if (!o.is_object()) return {};
  auto it = o.find(key);
  // A number or null under the key counts as no text, since get would throw on it.
  return it != o.end() && it->is_string() ? it->get<std::string>() : std::string();
}

const RefGuildImage* GuildImage(int32_t key) {
  // The table itself is looked up first, so a table that is not there ends in null, which the
  // callers treat like a missing row.
  return RefDataManager::FindRefDataDic<RefGuildImage>() != nullptr ? RefDataManager::GetRefData<RefGuildImage>(key)
                                                                    : nullptr;
}

void Show(engine::GameObject* o, bool shown) {
  if (o != nullptr) o->SetActive(shown);
}

void SetText(engine::Text* text, const std::string& value) {
  if (text != nullptr) text->set_text(value);
}

}  // namespace

void UISocial_ChatItem_Replay_Player::Awake() { Link(); }

void UISocial_ChatItem_Replay_Player::Link() {
  engine::GameObject& self = *gameObject();
  // These loops run over the addresses of the fields, so each result lands in the member itself; a
  // loop over the pointers would only change copies. Linking again is expected: both Awake and
  // every Setup do it.
  for (engine::Text** t : {&txt_player_name, &txt_league_point, &txt_guild_name}) *t = PartLink::Own(*t, self);
  for (engine::Image** i : {&icon_honor, &icon_hero, &icon_winpoint, &icon_guild, &icon_guild_back}) {
    *i = PartLink::Own(*i, self);
  }
  ui_edge = PartLink::Own(ui_edge, self);
  for (engine::GameObject** o : {&tr_base, &tr_point_root, &tr_guild_root}) *o = PartLink::OwnObject(*o, self);
}

void UISocial_ChatItem_Replay_Player::Setup(const json& player, int32_t match_type) {
  // A place of a copied cell may not have been awake yet: its parts first.
  Link();
  SetText(txt_player_name, Str(player, "user_name"));
  UISocial_ChatItem_Base::SetHonor(icon_honor, Int(player, "player_icon"), kNoProfile);
  // No skin is read from the description, so 0 is passed for it.
  if (icon_hero != nullptr) icon_hero->set_sprite(MatchCellKit::HeroIcon(Int(player, "hero"), 0));
  // Both blocks are set on each call, because a reused place may still show the other one from its
  // last match.
  const bool team = match_type == kTeamMatch;
  Show(tr_point_root, !team);
  Show(tr_guild_root, team);
  if (team) {
    SetupGuildIcon(Int(player, "guild_icon"), Int(player, "guild_background"), {icon_guild, icon_guild_back});
    const std::string guild = Str(player, "guild_name");
    // An empty name and a missing key look the same here, as Str gives an empty string for both.
    SetText(txt_guild_name, guild.empty() ? StringManager::FindUIString("CLAN_NOT_IN_A_CLAN") : guild);
  } else {
    const Others_IconsData_Manager* icons = Others_IconsData_Manager::instance();
    const int32_t rank = Int(player, "rank");
    // A rank other than 0 switches picture, text and colour together. Rank 7 gives the champions
    // icon, the champions string for 7 and colour 1; rank 0 with 1250 points gives the plain icon,
    // "1250" and colour 0.
    const auto icon = icons == nullptr ? nullptr : rank != 0 ? icons->GetPointIcon_Champions() : icons->GetPointIcon();
    if (icon_winpoint != nullptr && icon != nullptr) icon_winpoint->set_sprite(icon->name);
    if (txt_league_point != nullptr) {
      txt_league_point->set_text(rank != 0 ? RefLeague::GetChampionsLeaguePointString(kChampionsFontSize, rank)
                                           : std::to_string(Int(player, "point")));
      txt_league_point->set_color(Const::LeaugePointFontColors[rank != 0 ? 1 : 0]);
    }
  }
  if (ui_edge != nullptr) ui_edge->Setup(Int(player, "hero_edge"));
  Show(tr_base, team);
  // SetupMember hides all places beforehand, so only those filled here end up visible.
  gameObject()->SetActive(true);
}

// The order of the images matters: the symbol's picture at 0, the background's at 1. A shorter
// list is logged and nothing is drawn.
void UISocial_ChatItem_Replay_Player::SetupGuildIcon(int32_t symbol, int32_t background,
                                                     const std::vector<engine::Image*>& images) {
  if (images.size() < 2) {
    engine::LogError("params count little");
    return;
  }
  if (engine::Image* back = images[1]) {
    const RefGuildImage* row = background != 0 ? GuildImage(RefGuildImage::GetKey_Guild_Back(background)) : nullptr;
    back->set_sprite(row != nullptr ? row->image : std::string(kNoGuildBack));
    // The stock background is drawn at alpha 150/255, about 0.59. Full white is set again for a
    // found row, or a reused place would stay faded.
    back->set_color(row != nullptr ? engine::Color{1, 1, 1, 1} : engine::Color{1, 1, 1, 150.0f / 255.0f});
  }
  if (engine::Image* front = images[0]) {
    const RefGuildImage* row = symbol != 0 ? GuildImage(RefGuildImage::GetKey_Guild_Symbol(symbol)) : nullptr;
    if (row == nullptr && symbol != 0) front->set_sprite(kNoGuildSymbol);
    if (row != nullptr) front->set_sprite(row->image);
    // Without a row for the symbol the front picture is hidden and the background stands alone.
    front->gameObject()->SetActive(row != nullptr);
  }
}

void UISocial_ChatItem_Replay_Player::OnEdgeAni() {
  if (ui_edge != nullptr) ui_edge->OnEdgeAnimation();
}

void UISocial_ChatItem_Replay::Awake() {
  UISocial_ChatItem_Base::Awake();
  engine::GameObject& self = *gameObject();
  txt_share_title = PartLink::Own(txt_share_title, self);
  txt_share_subtitle = PartLink::Own(txt_share_subtitle, self);
  btn_play = PartLink::Own(btn_play, self);
  rt_pivot = PartLink::Own(rt_pivot, self);
  rt_vs_root = PartLink::Own(rt_vs_root, self);
  // The reference to the pointer lets the result replace the vector's entry.
  for (auto*& place : arr_players) place = PartLink::Own(place, self);
  for (auto*& o : tr_player_root) o = PartLink::OwnObject(o, self);
  for (auto*& o : tr_player_base) o = PartLink::OwnObject(o, self);
  if (btn_play != nullptr) {
    // Cleared first, so that one press runs the handler once even if the button already carried a
    // listener.
    btn_play->RemoveAllListeners();
    btn_play->AddListener([this] { OnBtnPlay(); });
  }
  btn_details = PartLink::Own(btn_details, self);
  if (btn_details != nullptr) {
    btn_details->RemoveAllListeners();
    btn_details->AddListener([this] { OnBtnBattleLogInfo(); });
  }
}

void UISocial_ChatItem_Replay::Setup(const std::shared_ptr<GuildMessage>& message, int32_t set_type) {
  // Hidden while it is rebuilt. A message without a log leaves at the check below, and the cell
  // stays hidden.
  gameObject()->SetActive(false);
  std::shared_ptr<UserMatchLog4> log;
  // The cast gives null for a null message as well as for another type, so a null message falls
  // through to the missing log and needs no check of its own.
  const auto* shared = dynamic_cast<const GuildMessageReplay*>(message.get());
  if (shared != nullptr) {
    log = shared->user_match_log;
  } else if (const auto* match = dynamic_cast<const GuildMessageGuildshipMatch*>(message.get())) {
    log = match->user_match_log;
  }
  if (log == nullptr) return;
  _message = message;
  _user_match_log = log;
  // A guild-ship result leaves shared null, so points and rank become 0 and nothing from an
  // earlier ranked share reaches the details.
  const bool ranked_share = shared != nullptr && log->match_type == kRanked;
  _league_point = ranked_share ? shared->cp : 0;
  _rank = ranked_share ? shared->ranking : 0;
  const std::string subtitle = message->msg.empty() ? StringManager::FindUIString("MAIL_SHARE_DESC") : message->msg;
  // The set type picks only the title and the time line; where the log comes from was decided by
  // the message's own type.
  if (set_type == set_type_guild_ship) {
    SetText(txt_share_title, StringManager::FindUIString("GUILD_MATCH_RESULT"));
    UpdateCreationTime();
  } else {
    SetText(txt_share_title, GuildScreenKit::Format("GUILD_REPLAY_TITLE", {message->ack_user.user_name}));
  }
  SetText(txt_share_subtitle, subtitle);
  SetupMember();
  // Set anew for each message, since PlayOrRefuse may have disabled the button for the previous
  // one.
  if (btn_play != nullptr) btn_play->set_interactable(log->canReplay());
  const bool arrival = new_chat_ani != nullptr && message->new_message;
  Trigger(arrival ? "idle" : "old");
  // The flag lives in the message, so the arrival animation plays once and a later Setup of the
  // same message triggers "old".
  if (arrival) message->new_message = false;
  gameObject()->SetActive(true);
  // The frames are animated only now, because the places were filled while the cell was still
  // inactive. activeSelf tells the filled places from the hidden ones.
  for (UISocial_ChatItem_Replay_Player* place : arr_players) {
    if (place != nullptr && place->gameObject()->activeSelf()) place->OnEdgeAni();
  }
}

void UISocial_ChatItem_Replay::SetupMember() {
  for (UISocial_ChatItem_Replay_Player* place : arr_players) Show(place != nullptr ? place->gameObject() : nullptr, false);
  const UserMatchLog4& log = *_user_match_log;
  const json* owner = log.getMemberByUserID(log.user_id);
  // If the owner is not among the members, side 0 is taken as the left one.
  const int32_t own_side = owner != nullptr ? Int(*owner, "team_type") : 0;
  // Each side has its own counter, moving in steps of two. With the owner on side 1, members of
  // sides 1, 1, 2, 2 go to places 0, 2, 1, 3, and sides 1, 2, 1, 2 go to 0, 1, 2, 3.
  size_t even = 0, odd = 1;
  int walked = 0;
  for (int32_t i = 0;; ++i) {
    const json* member = log.getMember(i);
    if (member == nullptr) break;
    ++walked;
    size_t& next = Int(*member, "team_type") == own_side ? even : odd;
    if (next < arr_players.size() && arr_players[next] != nullptr) arr_players[next]->Setup(*member, log.match_type);
    // The counter moves on even when a place is null, so the players after it keep their row.
    next += 2;
  }
  // Two players to a row: a 1v1 gives 1 row, a 3v3 with 6 members gives 3.
  const int rows = walked / 2;
  for (engine::GameObject* base : tr_player_base) Show(base, rows > 1);
  SetSizeY(rows);
}

// The height is the two fixed blocks, the gaps and padding around them, and the player list.
// Layout parts that are missing simply add nothing.
void UISocial_ChatItem_Replay::SetSizeY(int rows) {
  float fixed = _top_root_size_y + _middle_root_size_y;
  if (rt_pivot != nullptr) {
    if (auto* column = rt_pivot->gameObject()->GetComponent<engine::VerticalLayoutGroup>()) {
      // Two gaps, because three blocks stand in the column: top, middle and list.
      fixed += 2 * column->spacing + column->padding.vertical();
    }
  }
  if (auto* row = gameObject()->GetComponentInChildren<engine::HorizontalLayoutGroup>(true)) {
    fixed += row->padding.vertical();
  }
  float list = 0.0f;
  if (!arr_players.empty() && arr_players[0] != nullptr) {
    if (auto* rect = arr_players[0]->gameObject()->GetComponent<engine::RectTransform>()) {
      // The first place's preferred height stands for every row.
      list = engine::LayoutUtility::GetPreferredSize(*rect, 1);
    }
  }
  if (!tr_player_root.empty() && tr_player_root[0] != nullptr) {
    if (auto* column = tr_player_root[0]->GetComponent<engine::VerticalLayoutGroup>()) {
      // For instance, 3 rows of 40 with spacing 5 and padding 4 in all make 40 * 3 + 5 * 2 + 4 =
      // 134. With the fixed 23.1 + 21.9 = 45 and no other gaps the cell is 179 high.
      list = list * static_cast<float>(rows) + column->spacing * static_cast<float>(rows - 1) + column->padding.vertical();
    }
  }
  if (auto* rect = gameObject()->GetComponent<engine::RectTransform>()) rect->SetSize({rect->size().x, fixed + list});
  // The middle part spans the list only, without the fixed blocks.
  if (rt_vs_root != nullptr) rt_vs_root->SetSize({rt_vs_root->size().x, list});
}

void UISocial_ChatItem_Replay::PlayOrRefuse(const std::shared_ptr<UserMatchLogReplay>& replay) {
  if (replay != nullptr && replay->match_log() != nullptr) {
    // The hook receives the log, not the replay, so callers must have stored the replay in the log
    // before coming here.
    if (const auto& start = SocialHooks::Get().start_replay) start(_user_match_log);
    return;
  }
  GuildScreenKit::Warn("ERROR_LOAD_REPLAY");
  // The button stays disabled until the next Setup asks canReplay again.
  if (btn_play != nullptr) btn_play->set_interactable(false);
}

void UISocial_ChatItem_Replay::OnBtnPlay() {
  GuildScreenKit::Sound(Const::UISound_Default_Touch01);
  if (_user_match_log == nullptr) return;
  if (_user_match_log->replay_data != nullptr) {
    PlayOrRefuse(_user_match_log->replay_data);
    return;
  }
  UserMatchLogManager* logs = UserMatchLogManager::instance();
  if (logs == nullptr) return;
  // The cell may be reused for another message before the reply comes: the
  // answer goes to the log it was asked for.
  std::weak_ptr<UserMatchLog4> asked = _user_match_log;
  // The reference yields null once the cell is destroyed, so the reply may come after the cell is
  // gone.
  engine::Ref<UISocial_ChatItem_Replay> self(this);
  logs->queryReplayData(_user_match_log->user_id, _user_match_log->match_id, 0,
                        [self, asked](int32_t step, std::shared_ptr<UserMatchLogReplay> replay) {
                          auto log = asked.lock();
                          UISocial_ChatItem_Replay* cell = self.get();
                          // True only while the cell exists and still shows the very log that was
                          // asked for; the same object is compared, not its ids.
                          const bool still_here = cell != nullptr && log != nullptr && log == cell->_user_match_log;
                          // Step 0 hands over a replay without touching the loading sign, step 1
                          // raises the sign, and any other step ends the request and takes it
                          // down, with or without a replay.
                          switch (step) {
                            case 0:
                              if (replay == nullptr || log == nullptr) return;
                              log->replay_data = replay;
                              if (still_here) cell->PlayOrRefuse(replay);
                              return;
                            case 1:
                              if (UINetworkLoading* loading = UINetworkLoading::instance()) loading->Show();
                              return;
                            default:
                              if (UINetworkLoading* loading = UINetworkLoading::instance()) loading->Hide();
                              // A failed answer is not kept, so a press after the next Setup
                              // fetches again instead of meeting the same failure.
                              if (log != nullptr && replay != nullptr && replay->match_log() != nullptr) {
                                log->replay_data = replay;
                              }
                              // A null replay is refused here with the warning, but a cell that
                              // has moved on to another message is left alone.
                              if (still_here) cell->PlayOrRefuse(replay);
                              return;
                          }
                        });
}

void UISocial_ChatItem_Replay::OnBtnBattleLogInfo() {
  if (_user_match_log == nullptr || _message == nullptr) return;
  GuildScreenKit::Sound(Const::UISound_Default_Touch01);
  if (const auto& open = SocialHooks::Get().open_battle_log_info) {
    // Points and rank are those Setup kept: 0 unless the message is a ranked share.
    open(_user_match_log, _message->ack_user.user_name, _league_point, _rank);
  }
}

void UISocial_ChatItem_Replay::SetupRtMask(engine::RectMask2D* mask) {
  // The players' hero frames draw no glow of their own here: nothing to
  // clip beyond what the base clips.
  UISocial_ChatItem_Base::SetupRtMask(mask);
}
