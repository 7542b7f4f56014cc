/*
 * Draws one match in the recycling list and handles its buttons, and also draws the player rows
 * that the details popup shares. A cell index arrives as a message, goes through the static
 * SetLogEvent callback to the log screen and comes back as Setup, which picks one of three layouts
 * by match type. Cells and cards are reused, so each fill has to undo what the last one left.
 * Replay and statistics use the replay data stored in the record and query it when missing; other
 * screens are opened through HistoryHooks.
 */
#include "ui/screens/history/UIBattleLog_Item.h"

#include <chrono>
#include <optional>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "engine/log/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/GameObjectCache.h"
#include "engine/scene/Messages.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/text/Text.h"
#include "engine/ui/widgets/Button.h"
#include "foundation/util/NumberFormat.h"
#include "net/client/HttpClient.h"
#include "net/http/MsgPackMessage.h"
#include "refdata/IconData.h"
#include "refdata/RefDataManager.h"
#include "refdata/actors/RefActor.h"
#include "refdata/challenge/RefChallengeMode.h"
#include "refdata/constants/AnimationIds.h"
#include "refdata/constants/Const.h"
#include "refdata/guild/RefGuildConfig.h"
#include "refdata/guild/RefGuildImage.h"
#include "refdata/honor/RefHonorPlayerIcon.h"
#include "refdata/league/RefLeague.h"
#include "refdata/match/RefMatchMap.h"
#include "refdata/strings/StringManager.h"
#include "replay/UserMatchLogManager.h"
#include "social/SocialData.h"
#include "social/guild/GuildDataManager.h"
#include "social/guild/GuildRecords.h"
#include "ui/framework/anim/UIScreenLock.h"
#include "ui/framework/notice/UIInform.h"
#include "ui/framework/popup/PartLink.h"
#include "ui/framework/sound/SoundControl.h"
#include "ui/framework/widgets/card/UICard.h"
#include "ui/framework/widgets/card/UICardHeroEdge.h"
#include "ui/framework/widgets/icons/Others_IconsData_Manager.h"
#include "ui/framework/widgets/input/UIInputChat.h"
#include "ui/screens/history/HistoryHooks.h"
#include "ui/screens/history/UIBattleLog.h"
#include "ui/screens/history/UIBattleLog_Info.h"
#include "userdata/battlelog/UserMatchLog4.h"
#include "userdata/cards/CardItem.h"

namespace {

constexpr int32_t kChallenge = 8;
constexpr int32_t kPractice = 9;
constexpr int32_t kTeamMatch = 12;
constexpr int32_t kClientLogReplay = 200;

// Member records are read without trust in their shape: a missing key quietly gives 0, while a
// value of the wrong type gives 0 and a warning. Callers can therefore pass an empty object for a
// missing player.
int32_t Int(const nlohmann::json& m, const char* key) {
  if (!m.is_object()) return 0;
  auto it = m.find(key);
  if (it == m.end()) return 0;
  if (!it->is_number_integer()) {
    engine::LogWarning("battle log member: {0} is not a number", key);
    return 0;
  }
  return it->get<int32_t>();
}

std::string Str(const nlohmann::json& m, const char* key) {
  if (!m.is_object()) return {};
  auto it = m.find(key);
  if (it == m.end()) return {};
  if (!it->is_string()) {
    engine::LogWarning("battle log member: {0} is not a text", key);
    return {};
  }
  return it->get<std::string>();
}

// Rich-text tags in another player's name are shown, not applied.
std::string Plain(const std::string& name) {
  // A zero-width space after each opening bracket breaks the tag without a visible change, so a
  // name like <b>Al is shown with its brackets. Going byte by byte is fine for UTF-8, where '<'
  // does not occur inside a longer character.
  std::string out;
  for (char c : name) out += c == '<' ? std::string("<\u200b") : std::string(1, c);
  return out;
}

std::string Ui(std::string_view key) { return StringManager::FindUIString(key); }

void SetText(engine::Text* t, const std::string& s) {
  if (t != nullptr) t->set_text(s);
}

void Sound() {
  if (SoundControl* sound = SoundControl::instance()) sound->PlayUISound(Const::UISound_Default_Touch01, 1);
}

void Warn(std::string_view key) {
  if (UIInform* inform = UIInform::instance()) inform->Single(UIInform::Type_Warn, Ui(key));
}

void Loading(bool on) {
  if (UINetworkLoading* spinner = UINetworkLoading::instance()) on ? spinner->Show() : spinner->Hide();
}

bool InGuild() {
  const auto& guilds = SocialData::guild_data_manager_ptr();
  return guilds != nullptr && guilds->User_Guild() != nullptr && guilds->User_Guild()->IsGuildMember();
}

bool IsGM(const std::string& name) {
  // Case does not matter: GM7 and gm7 both match, while a single G is too short.
  return name.size() >= 2 && (name[0] == 'G' || name[0] == 'g') && (name[1] == 'M' || name[1] == 'm');
}

std::string MinuteSecond(int32_t seconds) {
  // A negative time counts as 0, and minutes run on past an hour: 3725 gives 62:05.
  const int32_t s = seconds > 0 ? seconds : 0;
  return fmt::format("{:02}:{:02}", s / 60, s % 60);
}

const RefActor* Actor(int32_t id) {
  return RefDataManager::FindRefDataDic<RefActor>() != nullptr ? RefDataManager::GetRefData<RefActor>(id) : nullptr;
}

// The point icons come from the icon manager, by the same getters the
// result screens use.
enum class PointIcon { Normal, Champions, Master };

void SetPointIcon(engine::Image* image, PointIcon kind) {
  if (image == nullptr) return;
  const Others_IconsData_Manager* icons = Others_IconsData_Manager::instance();
  std::shared_ptr<const IconSprite> sprite;
  // Without the manager the sprite stays null and the image is cleared, so a reused row does not
  // keep the icon of another match.
  if (icons != nullptr) {
    sprite = kind == PointIcon::Master      ? icons->GetPointIcon_M()
             : kind == PointIcon::Champions ? icons->GetPointIcon_Champions()
                                            : icons->GetPointIcon();
  }
  image->set_sprite(sprite != nullptr ? sprite->name : std::string());
}

// Three outcomes: an unknown actor gives an empty name, a known one the name of its loaded sprite,
// and one whose sprite is not found the icon name from its own table row.
std::string ActorIcon(int32_t id) {
  const RefActor* actor = Actor(id);
  if (actor == nullptr) return {};
  const auto sprite = IconData::GetSprite(actor->icon);
  return sprite != nullptr ? sprite->name : actor->icon;
}

const RefMatchMap* Map(int32_t id) {
  return RefDataManager::FindRefDataDic<RefMatchMap>() != nullptr ? RefDataManager::GetRefData<RefMatchMap>(id) : nullptr;
}

// Any of the three targets may be null; the 3v3 row passes just the name label. Id 0 means no
// guild picture: the background falls back to a half-transparent default and the symbol is hidden,
// so a reused row does not show the previous player's guild.
void SetGuild(const nlohmann::json& m, engine::Image* back, engine::Image* symbol, engine::Text* name) {
  const bool table = RefDataManager::FindRefDataDic<RefGuildImage>() != nullptr;
  if (back != nullptr) {
    const int32_t id = Int(m, "guild_background");
    const RefGuildImage* row = id != 0 && table ? RefDataManager::GetRefData<RefGuildImage>(RefGuildImage::GetKey_Guild_Back(id)) : nullptr;
    back->set_sprite(row != nullptr ? row->image : "icon_guild_bg01");
    back->set_color(row != nullptr ? engine::Color{1, 1, 1, 1} : engine::Color{1, 1, 1, 0.5f});
  }
  if (symbol != nullptr) {
    const int32_t id = Int(m, "guild_icon");
    const RefGuildImage* row = id != 0 && table ? RefDataManager::GetRefData<RefGuildImage>(RefGuildImage::GetKey_Guild_Symbol(id)) : nullptr;
    if (row == nullptr && id != 0) symbol->set_sprite("icon_guild_symbol01");
    if (row != nullptr) symbol->set_sprite(row->image);
    symbol->gameObject()->SetActive(row != nullptr);
  }
  const std::string guild = Str(m, "guild_name");
  // Plain is applied to the player-made guild name, while the fallback text comes from the string
  // table and keeps its tags.
  SetText(name, guild.empty() ? Ui("CLAN_NOT_IN_A_CLAN") : Plain(guild));
}

// The honor player icon of a member, none when the table lacks it.
std::string HonorIcon(const nlohmann::json& m) {
  if (RefDataManager::FindRefDataDic<RefHonorPlayerIcon>() == nullptr) return {};
  // icon_sprite() is called through a non-const pointer, so the const of the table row is cast
  // away here.
  auto* row = const_cast<RefHonorPlayerIcon*>(RefDataManager::GetRefData<RefHonorPlayerIcon>(Int(m, "player_icon")));
  const auto sprite = row != nullptr ? row->icon_sprite() : nullptr;
  return sprite != nullptr ? sprite->name : std::string();
}

void OpenProfile(const nlohmann::json& m) {
  // Int gives 0 for a missing id too, so an absent opponent and a member without an id both end in
  // the notice.
  if (Int(m, "user_id") == 0) {
    Warn("PROFILE_BLOCKED_INFO");
    return;
  }
  if (const auto& open = HistoryHooks::Get().open_other_profile) open(Str(m, "user_name"), Int(m, "point"), Int(m, "user_id"));
}

void Interactable(engine::Button* b, bool on) {
  if (b != nullptr) b->set_interactable(on);
}

int32_t ChatMaxLength() {
  if (RefDataManager::FindRefDataDic<RefGuildConfig>() == nullptr) return 0;
  return static_cast<int32_t>(RefGuildConfig::GetValue("common_max_chat_string"));
}

// "{wave} N": N the last wave that had started, 0 before the first; none
// when every wave had started (the label is left as it was).
std::optional<std::string> WaveLabel(int32_t elapsed_sec) {
  // The scan stops at the first wave that starts after elapsed_sec, so it relies on rows coming in
  // start order. With waves 1, 2, 3 starting at 10, 40 and 80, a time of 50 stops at wave 3 and
  // gives 2, a time of 5 gives 0, and 90 gives no label. A wave starting exactly at elapsed_sec
  // counts as started.
  const RefDataManager::Table* waves = RefDataManager::FindRefDataDic<RefChallengeModeWave>();
  if (waves == nullptr) return std::nullopt;
  int32_t last = 0;
  for (const auto& [key, row] : *waves) {
    const auto* wave = dynamic_cast<const RefChallengeModeWave*>(row.get());
    if (wave == nullptr) continue;
    if (static_cast<int32_t>(wave->start_time) > elapsed_sec) return Ui("MODE_CHALLENGE_WAVE") + " " + std::to_string(last);
    last = wave->wave_id;
  }
  return std::nullopt;
}

// A copied row's hero frame, and the frame's picture, are its own.
void OwnEdge(UICardHeroEdge*& edge, engine::GameObject& self) {
  edge = PartLink::Own(edge, self);
  if (edge != nullptr) edge->icon_hero_edge = PartLink::Own(edge->icon_hero_edge, *edge->gameObject());
}

}  // namespace

// ---- the player rows ----

void UIBattleLog_Item_Player::Link() {
  // A copied row starts with pointers to the parts of the row it was copied from. Each is replaced
  // by the matching part under this object, and Setup does this before its first write, or it
  // would paint the template.
  engine::GameObject& self = *gameObject();
  for (engine::Image** i : {&img_hero, &icon_star, &icon_guild_back, &icon_guild_symbol, &icon_honor}) *i = PartLink::Own(*i, self);
  for (engine::Text** t : {&txt_heroLevel, &txt_point, &txt_name, &txt_guild_name}) *t = PartLink::Own(*t, self);
  card_root = PartLink::OwnObject(card_root, self);
  card_source = PartLink::Own(card_source, self);
  OwnEdge(ui_hero_edge, self);
}

// Fills the whole row from one member: hero, name, points, frame, deck, honor icon and guild. An
// empty object is a valid member and gives the fallbacks: no hero picture, zero points, six empty
// slots and the not-in-a-clan text.
void UIBattleLog_Item_Player::Setup(const nlohmann::json& member, const UserMatchLog4& match_log) {
  Link();
  // Kept as a copy because the caller may pass a temporary, as SetupNormal does for a missing
  // opponent, and OnBtnProfile reads it long after this call.
  member_ = std::make_shared<nlohmann::json>(member);
  if (img_hero != nullptr) img_hero->set_sprite(ActorIcon(Int(member, "hero")));
  const int32_t type = match_log.match_type;
  const std::string name = Plain(Str(member, "user_name"));
  // Match types 1 and 4 show levels; this one flag governs the castle level before the name, the
  // hero level and the card levels.
  const bool levels = type == 1 || type == 4;
  // The tags are added after Plain has treated the name, so these work while any in the name do
  // not. A castle level of 12 puts a small Lv.12 in front.
  SetText(txt_name, levels ? "<size=14><I><color=#F9CC7BFF>Lv." + std::to_string(Int(member, "castle_level")) +
                                 "</color></I></size> " + name
                           : name);
  if (txt_heroLevel != nullptr) {
    txt_heroLevel->gameObject()->SetActive(levels);
    const RefActor* hero = Actor(Int(member, "hero"));
    txt_heroLevel->set_text(StringManager::GetActorGrowthLevel(hero != nullptr ? hero->rarity : 0, Int(member, "hero_level")));
  }
  // Three cases in order of precedence: a GM name, then a non-zero rank, then plain points. Text,
  // colour and icon_star are set together in each branch, so a reused row cannot mix two cases.
  // The label is visible just for type 1.
  if (txt_point != nullptr) {
    txt_point->gameObject()->SetActive(type == 1);
    const int32_t rank = Int(member, "rank");
    if (IsGM(Str(member, "user_name"))) {
      txt_point->set_text("Master");
      txt_point->set_color(Const::LeaugePointFontColors[2]);
      SetPointIcon(icon_star, PointIcon::Master);
    } else if (rank != 0) {
      txt_point->set_text(RefLeague::GetChampionsLeaguePointString(champions_font_size, rank));
      txt_point->set_color(Const::LeaugePointFontColors[1]);
      SetPointIcon(icon_star, PointIcon::Champions);
    } else {
      // Negative points are shown as 0.
      txt_point->set_text(NumberFormat::Format(static_cast<double>(std::max(0, Int(member, "point"))), "N0"));
      txt_point->set_color(Const::LeaugePointFontColors[0]);
      SetPointIcon(icon_star, PointIcon::Normal);
    }
  }
  SetupHeroFrame(Int(member, "hero_edge"));
  // The deck, without the town hall, padded with empty slots to six; the
  // levels only where the match type has them.
  ClearCards();
  auto deck = member.is_object() ? member.find("card_deck") : member.end();
  if (member.is_object() && deck != member.end() && deck->is_array()) {
    for (const nlohmann::json& entry : *deck) {
      const int32_t ref = Int(entry, "ref_id");
      if (ref == 1) continue;
      UICard* card = MakeCard();
      // No card means the template, its root or the copy failed, which the next entry would meet
      // as well, so the loop stops.
      if (card == nullptr) break;
      // A missing level reads as 0 and is raised to 1, the lowest level a card item is given here.
      card->Setup(std::make_shared<CardItem>(ref, std::max(1, Int(entry, "level"))), false);
      if (card->txt_level != nullptr) card->txt_level->gameObject()->SetActive(levels);
    }
  }
  // Four cards get two empty slots; a deck of six or more gets none and is not cut. The break
  // matters: when MakeCard fails, card_list_ does not grow and the loop would not end.
  while (card_list_.size() < kDeckSlots) {
    UICard* card = MakeCard();
    if (card == nullptr) break;
    // An empty slot: the slot picture alone.
    for (int i = 0; i < card->gameObject()->childCount(); ++i) card->gameObject()->GetChild(i)->SetActive(false);
    // Comes after the loop that hid the children, since the icon may be one of them and has to be
    // visible again.
    if (card->icon != nullptr) {
      card->icon->gameObject()->SetActive(true);
      card->icon->set_sprite("slot_empty");
    }
    // The card may come from the cache, so an item from its earlier use is dropped.
    card->ClearCardItem();
  }
  // Built from the finished list, so the faces follow the same order as the cards, empty slots
  // included.
  card_faces_.clear();
  for (UICard* card : card_list_) {
    if (card->icon != nullptr) card_faces_.push_back(card->icon);
  }
  if (icon_honor != nullptr) {
    const std::string honor = HonorIcon(member);
    // An empty name keeps the picture the row already has, unlike the 3v3 row, which sets the
    // empty name.
    if (!honor.empty()) icon_honor->set_sprite(honor);
  }
  SetupGuild(member);
}

void UIBattleLog_Item_Player::SetupGuild(const nlohmann::json& member) {
  SetGuild(member, icon_guild_back, icon_guild_symbol, txt_guild_name);
}

void UIBattleLog_Item_Player::SetupHeroFrame(int32_t edge_level) {
  if (ui_hero_edge != nullptr) ui_hero_edge->Setup(edge_level);
}

void UIBattleLog_Item_Player::OnFrameAni() {
  // Separate from Setup so the details popup can start the animation after it has become visible.
  if (ui_hero_edge != nullptr) ui_hero_edge->OnEdgeAnimation();
}

UICard* UIBattleLog_Item_Player::MakeCard() {
  if (card_source == nullptr || card_root == nullptr) return nullptr;
  // The template itself must not appear among the cards, so it is switched off and each copy is
  // switched on after it is made.
  card_source->gameObject()->SetActive(false);
  UICard* card = GameObjectCache::Make(*card_source, &card_root->transform(), 1);
  if (card == nullptr) return nullptr;
  card->gameObject()->SetActive(true);
  // A cached card may last have been an empty slot, where Setup hid its children. They are
  // switched on again here, or a real card would come back showing little more than its slot
  // picture.
  for (int i = 0; i < card->gameObject()->childCount(); ++i) card->gameObject()->GetChild(i)->SetActive(true);
  card_list_.push_back(card);
  return card;
}

// Cards go back to the cache instead of being destroyed. Both lists are then emptied, because
// card_faces_ points into the same cards and those may soon belong to another row.
void UIBattleLog_Item_Player::ClearCards() {
  for (UICard* card : card_list_) {
    if (card != nullptr) GameObjectCache::Delete(engine::Ref<engine::Transform>(&card->transform()));
  }
  card_list_.clear();
  card_faces_.clear();
}

void UIBattleLog_Item_Player::OnBtnProfile() {
  if (member_ != nullptr) OpenProfile(*member_);
}

void UIBattleLog_Item_Player_3v3::Link() {
  engine::GameObject& self = *gameObject();
  img_hero = PartLink::Own(img_hero, self);
  OwnEdge(hero_edge, self);
  img_player_icon = PartLink::Own(img_player_icon, self);
  txt_player_name = PartLink::Own(txt_player_name, self);
  txt_guild_name = PartLink::Own(txt_guild_name, self);
}

// The compact row has no points, deck or guild pictures, and it keeps no copy of the member. Link
// comes first for the same reason as in the larger row.
void UIBattleLog_Item_Player_3v3::Setup(const nlohmann::json& member) {
  Link();
  if (img_hero != nullptr) img_hero->set_sprite(ActorIcon(Int(member, "hero")));
  if (hero_edge != nullptr) hero_edge->Setup(Int(member, "hero_edge"));
  SetText(txt_player_name, Plain(Str(member, "user_name")));
  if (img_player_icon != nullptr) img_player_icon->set_sprite(HonorIcon(member));
  SetGuild(member, nullptr, nullptr, txt_guild_name);
}

// ---- the row ----

UIBattleLog_Item::SetBattleLog& UIBattleLog_Item::SetLogEvent() {
  // One callback serves all rows, so it can be set before a row exists. The reference lets
  // UIBattleLog::Show assign it and ScrollCellIndex read it.
  static SetBattleLog event;
  return event;
}

void UIBattleLog_Item::RegisterMessages() {
  // The static initializer runs once however many rows wake up, so each message is registered a
  // single time. The strings are the message names and must match what the senders use.
  static const bool registered = [] {
    engine::MessageRegistry::Instance().Register<UIBattleLog_Item, int>("ScrollCellIndex", &UIBattleLog_Item::ScrollCellIndex);
    engine::MessageRegistry::Instance().Register<UIBattleLog_Item>("OnDeleteByGameObjectCache",
                                                                  &UIBattleLog_Item::OnDeleteByGameObjectCache);
    return true;
  }();
  (void)registered;
}

void UIBattleLog_Item::Link() {
  // The loops go over addresses, or references for the vectors, so the replaced pointers are
  // written back into the fields. A new part added to the row belongs in one of these lists, or a
  // copy will go on using the template's.
  engine::GameObject& self = *gameObject();
  for (engine::GameObject** o : {&root, &pivot_match, &pivot_challenge, &pivot_3v3_match}) *o = PartLink::OwnObject(*o, self);
  for (engine::Text** t : {&txt_battle_result, &txt_time, &txt_battle_Type_with_score, &txt_result_score,
                           &txt_battle_Type_non_score, &txt_battle_time, &txt_map, &txt_challenge_wave,
                           &txt_challenge_time, &txt_challenge_frame, &txt_map_name_3v3, &txt_battle_time_3v3,
                           &txt_battle_result_3v3, &txt_debug_info}) {
    *t = PartLink::Own(*t, self);
  }
  OwnEdge(challenge_hero_edge, self);
  for (engine::Image** i : {&resurltBoard, &icon_winpoint, &icon_challenge_hero}) *i = PartLink::Own(*i, self);
  for (engine::Image*& i : icon_challenge_unit) i = PartLink::Own(i, self);
  for (engine::Button** b : {&btn_replay, &btn_statistics, &btn_mapinfo, &btn_guild_shared, &btn_replay_challenge,
                             &btn_guild_shared_3v3, &btn_replay_3v3, &btn_statistics_3v3}) {
    *b = PartLink::Own(*b, self);
  }
  for (auto*& p : players) p = PartLink::Own(p, self);
  for (auto*& p : player_team) p = PartLink::Own(p, self);
  for (auto*& p : opponent_team) p = PartLink::Own(p, self);
}

// Link must come before the binding: otherwise the listeners would be removed from and added to
// the template's buttons, and this row's own buttons would stay as copied.
void UIBattleLog_Item::Awake() {
  RegisterMessages();
  Link();
  // A copied row's buttons still call the template's row: bind them anew.
  engine::Ref<UIBattleLog_Item> self(this);
  // Clears the copied listeners before adding one, so a press runs its action once. The Ref makes
  // a press do nothing after the row is gone.
  const auto bind = [self](engine::Button* button, void (UIBattleLog_Item::*action)()) {
    if (button == nullptr) return;
    button->RemoveAllListeners();
    button->AddListener([self, action] {
      if (UIBattleLog_Item* row = self.get()) (row->*action)();
    });
  };
  for (engine::Button* b : {btn_replay, btn_replay_3v3, btn_replay_challenge}) bind(b, &UIBattleLog_Item::OnBtnReplay);
  for (engine::Button* b : {btn_statistics, btn_statistics_3v3}) bind(b, &UIBattleLog_Item::OnBtnBattleInfo);
  for (engine::Button* b : {btn_guild_shared, btn_guild_shared_3v3}) bind(b, &UIBattleLog_Item::OnBtnGuildShare);
  if (btn_mapinfo != nullptr) {
    btn_mapinfo->RemoveAllListeners();
    // Goes through the log screen because OnBtnPointerDown there finds the map id and the tooltip
    // position from the row.
    btn_mapinfo->AddListener([self] {
      UIBattleLog* log = UIBattleLog::instance();
      if (UIBattleLog_Item* row = self.get(); row != nullptr && log != nullptr) log->OnBtnPointerDown(row->gameObject());
    });
  }
  for (size_t i = 0; i < players.size(); ++i) {
    // The profile button is found by name: a player object called Left needs a part called
    // LeftProfile. A player without one simply has no profile press. Index 0 opens the user's own
    // profile, a later index the opponent's.
    engine::GameObject* profile = players[i] != nullptr ? PartLink::FindByName(*players[i]->gameObject(), players[i]->gameObject()->name() + "Profile") : nullptr;
    auto* button = profile != nullptr ? profile->GetComponent<engine::Button>() : nullptr;
    if (button == nullptr) continue;
    button->RemoveAllListeners();
    button->AddListener([self, i] {
      if (UIBattleLog_Item* row = self.get()) i == 0 ? row->OnBtnMyProfile() : row->OnBtnOpponentProfile();
    });
  }
}

void UIBattleLog_Item::OnDeleteByGameObjectCache() {
  // A row in the cache shows nothing; Setup switches root on again when the row is reused.
  if (root != nullptr) root->SetActive(false);
}

void UIBattleLog_Item::ScrollCellIndex(int idx) {
  // Until the log screen has been shown once the callback is empty, and the cell keeps its look.
  if (const SetBattleLog& fill = SetLogEvent()) fill(this, idx);
}

// Fills the row for one record, in the order the helpers need: user_match_log_ is stored first
// because they read it, then the parts common to the layouts, then the one layout. A null record
// is stored too, which makes the replay, statistics and share presses return early, but the
// visible content is left as it was.
void UIBattleLog_Item::Setup(const std::shared_ptr<UserMatchLog4>& match_log, bool enableProfile, bool show_now) {
  (void)enableProfile;
  (void)show_now;
  Link();
  user_match_log_ = match_log;
  if (match_log == nullptr) return;
  const nlohmann::json* found = match_log->getMemberByUserID(match_log->user_id);
  // Static so that the reference my stays valid for the whole call when the owner is not among the
  // members. Reading from it gives 0 or empty text.
  static const nlohmann::json kNone = nlohmann::json::object();
  const nlohmann::json& my = found != nullptr ? *found : kNone;
  const nlohmann::json* opponent = match_log->getOpponentTeamMainMember();
  // Clears the frame of an earlier challenge match; SetupChallenge sets it up again when this
  // record is one.
  if (challenge_hero_edge != nullptr) challenge_hero_edge->Disable_Object();
  if (root != nullptr) root->SetActive(true);
  if (txt_debug_info != nullptr) txt_debug_info->gameObject()->SetActive(false);
  UIBattleLog* log = UIBattleLog::instance();
  if (txt_time != nullptr) {
    // The age is shown for the user's own log, and also when there is no log screen to ask.
    const bool mine = log == nullptr || log->is_my_log();
    txt_time->gameObject()->SetActive(mine);
    if (mine) {
      // The age counts from the end of the match, not its start: begun at 12:00:00 and lasting 180
      // seconds, it is 420 seconds old at 12:10:00.
      const auto end = match_log->event_time + std::chrono::seconds(match_log->elapsed_sec);
      const auto ago = std::chrono::duration_cast<std::chrono::seconds>(Util::UtcNow() - end);
      txt_time->set_text(StringManager::Format(Ui("TIME_STRING_AGO"), {StringManager::MakeTimeSpanString(static_cast<int32_t>(ago.count()))}));
    } else {
      txt_time->set_text("");
    }
  }
  // Set on both the layout element and the rectangle, so the height the list plans with and the
  // height the row has agree. The 3v3 layout needs 28 units more.
  const float height = match_log->match_type == kTeamMatch ? 260.0f : 232.0f;
  if (auto* layout = gameObject()->GetComponent<engine::LayoutElement>()) layout->set_preferredHeight(height);
  if (auto* rect = gameObject()->GetComponent<engine::RectTransform>()) rect->SetSize({rect->size().x, height});
  // Walks all three layouts and switches the other two off, because a recycled row may still show
  // the one of its last match.
  const auto only = [this](engine::GameObject* shown) {
    for (engine::GameObject* o : {pivot_match, pivot_challenge, pivot_3v3_match}) {
      if (o != nullptr) o->SetActive(o == shown);
    }
  };
  if (match_log->match_type == kChallenge) {
    only(pivot_challenge);
    SetupChallenge(my);
  } else if (match_log->match_type == kTeamMatch) {
    only(pivot_3v3_match);
    SetupTeam(my);
  } else if (match_log->match_type == kPractice) {
    return;
  } else {
    only(pivot_match);
    SetupNormal(my, opponent);
  }
  // This button belongs to the normal layout; SetupTeam applies the same guild condition to the
  // 3v3 one.
  if (btn_guild_shared != nullptr) btn_guild_shared->gameObject()->SetActive(InGuild());
}

// Shared by the normal and the 3v3 layout, which pass their own labels. It also decides whether
// the buttons can be pressed, so both layouts follow one rule. user_match_log_ must be set.
void UIBattleLog_Item::SetupResult(engine::Text* result, engine::Text* time, engine::Text* map, const nlohmann::json& my) {
  const UserMatchLog4& log = *user_match_log_;
  const int32_t streak = Int(my, "streak");
  std::string text;
  if (log.result == 1) {
    // Three wins in a row are the first to get the streak title; a streak of 2 still reads as a
    // plain victory.
    text = streak > 2 ? StringManager::Format(Ui("BATTLE_RESULT_WIN_STREAK_TITLE"), {std::to_string(streak)})
                      : Ui("BATTLE_RESULT_VICTORY");
  } else {
    text = log.result == -1 ? Ui("BATTLE_RESULT_DRAW") : Ui("BATTLE_RESULT_DEFEAT");
  }
  SetText(result, text);
  // A draw shares the colour and board of a victory: entry 0 and frame 5. Anything else gets entry
  // 1 and frame 2.
  if (result != nullptr) result->set_color(clr_battle_result[log.result == 1 || log.result == -1 ? 0 : 1]);
  if (resurltBoard != nullptr) resurltBoard->set_sprite(HistoryUIFrame(log.result == 1 || log.result == -1 ? 5 : 2));
  SetText(time, MinuteSecond(log.elapsed_sec));
  const RefMatchMap* ref = Map(log.map_id);
  SetText(map, ref != nullptr ? StringManager::GetMatchMapName(log.map_id) : std::string("Map info is Null !"));
  // A record whose replay has not been fetched yet stays usable, since the buttons query it on
  // demand. One that has been fetched but gives no match log turns the buttons off.
  bool usable = log.canReplay();
  // A stored replay that cannot be read cannot be shown either.
  if (log.replay_data != nullptr && log.getMatchLog() == nullptr) usable = false;
  SetMatchButtons(usable);
}

// Picks the button set of the layout in use, so the match type must be known through
// user_match_log_. Setup calls it for each normal or 3v3 record, which also frees buttons that a
// failed load had locked for an earlier one.
void UIBattleLog_Item::SetMatchButtons(bool interactable) {
  const bool team = user_match_log_ != nullptr && user_match_log_->match_type == kTeamMatch;
  Interactable(team ? btn_replay_3v3 : btn_replay, interactable);
  Interactable(team ? btn_guild_shared_3v3 : btn_guild_shared, interactable);
  Interactable(team ? btn_statistics_3v3 : btn_statistics, interactable);
}

void UIBattleLog_Item::SetupNormal(const nlohmann::json& my, const nlohmann::json* opponent) {
  SetupResult(txt_battle_result, txt_battle_time, txt_map, my);
  const int32_t type = user_match_log_->match_type;
  // The training text is the starting value, so type 4 and any type not listed below get it.
  const char* key = "MATCH_TYPE_TRAINING";
  switch (type) {
    case 1: key = "MATCH_TYPE_RANKED"; break;
    case 2: key = "MATCH_TYPE_CASUAL"; break;
    case 3: key = "MATCH_TYPE_TUTORIAL"; break;
    case 5: case 6: case 7: key = "MATCH_TYPE_FRIENDSHIP"; break;
    case 10: case 11: key = "GUILD_MATCH_TITLE"; break;
    case 12: key = "MATCH_TYPE_3V3"; break;
    default: break;
  }
  // Two labels share the place: the one beside the score for type 1, the other for the rest. Both
  // are switched each time, so a reused row shows one.
  if (txt_battle_Type_with_score != nullptr) txt_battle_Type_with_score->gameObject()->SetActive(type == 1);
  if (txt_battle_Type_non_score != nullptr) txt_battle_Type_non_score->gameObject()->SetActive(type != 1);
  SetText(type == 1 ? txt_battle_Type_with_score : txt_battle_Type_non_score, Ui(key));
  if (!players.empty() && players[0] != nullptr) players[0]->Setup(my, *user_match_log_);
  // A missing opponent becomes an empty object, so the second row is overwritten with fallbacks
  // and does not keep the previous opponent. The temporary lives until Setup returns, and Setup
  // takes its own copy.
  if (players.size() > 1 && players[1] != nullptr) players[1]->Setup(opponent != nullptr ? *opponent : nlohmann::json::object(), *user_match_log_);
  if (txt_result_score == nullptr) return;
  const int32_t delta = Int(my, "point_delta");
  // A ranked champion gets the champions icon and no number, even when point_delta is set.
  if (Int(my, "rank") != 0) {
    txt_result_score->set_text("");
    txt_result_score->set_color(Const::LeaugePointFontColors[1]);
    SetPointIcon(icon_winpoint, PointIcon::Champions);
  } else {
    if (delta > 0) {
      // to_string writes a minus but no plus, so the plus is added by hand: 25 gives +25, -18
      // stays -18 and 0 becomes a dash.
      txt_result_score->set_text("+" + std::to_string(delta));
      txt_result_score->set_color({0.3f, 0.9f, 0.3f, 1});
    } else if (delta < 0) {
      txt_result_score->set_text(std::to_string(delta));
      txt_result_score->set_color({0.95f, 0.25f, 0.25f, 1});
    } else {
      txt_result_score->set_text(" - ");
      txt_result_score->set_color(Const::LeaugePointFontColors[0]);
    }
    SetPointIcon(icon_winpoint, PointIcon::Normal);
  }
}

// Sorts the members by whether their team_type equals the owner's, with one counter per side. For
// an owner in team 2, members of teams 1, 2, 2, 1 become opponent 0, own 0, own 1, opponent 1. The
// counter moves on even without a row to fill, so later members keep their places, and members
// beyond the rows are passed over.
void UIBattleLog_Item::SetupTeam(const nlohmann::json& my) {
  SetupResult(txt_battle_result_3v3, txt_battle_time_3v3, txt_map_name_3v3, my);
  const int32_t team = Int(my, "team_type");
  size_t mine = 0;
  size_t theirs = 0;
  for (const nlohmann::json& member : user_match_log_->getMembers()) {
    const bool own = Int(member, "team_type") == team;
    auto& rows = own ? player_team : opponent_team;
    size_t& next = own ? mine : theirs;
    if (next < rows.size() && rows[next] != nullptr) rows[next]->Setup(member);
    ++next;
  }
  if (btn_guild_shared_3v3 != nullptr) btn_guild_shared_3v3->gameObject()->SetActive(InGuild());
}

void UIBattleLog_Item::SetupChallenge(const nlohmann::json& my) {
  const UserMatchLog4& log = *user_match_log_;
  if (resurltBoard != nullptr) resurltBoard->set_sprite(HistoryUIFrame(5));
  SetText(txt_challenge_time, MinuteSecond(log.elapsed_sec));
  // The frame count follows the time as a plain number without padding: 125 seconds and frame 7
  // give 02:05 and .7.
  SetText(txt_challenge_frame, "." + std::to_string(log.elapsed_frame));
  if (const auto wave = WaveLabel(log.elapsed_sec)) SetText(txt_challenge_wave, *wave);
  if (challenge_hero_edge != nullptr) challenge_hero_edge->Setup(Int(my, "hero_edge"));
  if (icon_challenge_hero != nullptr) icon_challenge_hero->set_sprite(ActorIcon(Int(my, "hero")));
  size_t next = 0;
  // Switched off first, so a deck with fewer units than the last one leaves no old icons behind.
  for (engine::Image* icon : icon_challenge_unit) {
    if (icon != nullptr) icon->gameObject()->SetActive(false);
  }
  auto deck = my.is_object() ? my.find("card_deck") : my.end();
  if (my.is_object() && deck != my.end() && deck->is_array()) {
    for (const nlohmann::json& card : *deck) {
      // Entry 1 is skipped as in the player row's deck, and does not use up an icon. Once next
      // reaches the number of icons, further cards are passed over.
      if (Int(card, "ref_id") == 1 || next >= icon_challenge_unit.size()) continue;
      engine::Image* icon = icon_challenge_unit[next++];
      if (icon == nullptr) continue;
      icon->set_sprite(ActorIcon(Int(card, "ref_id")));
      icon->gameObject()->SetActive(true);
    }
  }
  // The challenge layout does not go through SetupResult, so its replay button is set here.
  Interactable(btn_replay_challenge, log.canReplay());
}

void UIBattleLog_Item::StartReplay(const std::shared_ptr<UserMatchLog4>& log) {
  if (const auto& start = HistoryHooks::Get().start_replay) start(log);
}

// Starts the replay at once when the record already holds a readable one, otherwise after a query.
// The log screen is told first to stay marked active, so that it can come back after the replay; a
// failed load takes that back.
void UIBattleLog_Item::OnBtnReplay() {
  if (user_match_log_ == nullptr) return;
  if (UIBattleLog* log = UIBattleLog::instance()) log->SetDontDisable();
  if (const auto& keep = HistoryHooks::Get().keep_ranking_open) keep();
  if (const auto& hide = HistoryHooks::Get().hide_match_over) hide();
  Sound();
  // A shared copy, because the list may give this row another match while the query runs. The
  // replay that starts is the one that was pressed.
  const std::shared_ptr<UserMatchLog4> record = user_match_log_;
  if (record->getMatchLog() != nullptr) {
    StartReplay(record);
    return;
  }
  UserMatchLogManager* logs = UserMatchLogManager::instance();
  if (logs == nullptr) return;
  engine::Ref<UIBattleLog_Item> self(this);
  logs->queryReplayData(record->user_id, record->match_id, 0,
                        [self, record](int32_t step, std::shared_ptr<UserMatchLogReplay> replay) {
                          // Step 1 shows the spinner and ends the call before any result is looked
                          // at. Step 2 hides it, ahead of both the failure notice and the start.
                          // Another step number goes straight to the result.
                          if (step == 1) {
                            Loading(true);
                            return;
                          }
                          if (step == 2) Loading(false);
                          if (replay == nullptr || replay->match_log() == nullptr) {
                            Warn("ERROR_LOAD_REPLAY");
                            // The buttons are locked just when the row still shows this record; a
                            // row reused since then would lose the buttons of a different match.
                            if (UIBattleLog_Item* row = self.get(); row != nullptr && row->UserMatchLog() == record) {
                              row->SetMatchButtons(false);
                            }
                            // Called directly to clear the flag set at the press, since no replay
                            // will take over the screen.
                            if (UIBattleLog* log = UIBattleLog::instance()) log->OnEnable();
                            return;
                          }
                          // Stored in the record, so the next replay or statistics press takes the
                          // short path without a query.
                          record->replay_data = replay;
                          StartReplay(record);
                        });
  // Sent when the replay had to be queried, without waiting for that query or depending on its
  // outcome. A failed reply leaves a warning in the log and does not disturb the replay.
  HttpClient::instance().Client_Log(0, kClientLogReplay, 0, 0, record->match_id, 0, "",
                                    [](std::shared_ptr<MsgPackMessage> reply) {
                                      if (reply == nullptr || !reply->succeeded()) engine::LogWarning("Client_Log failed");
                                    });
}

// Follows the same fetch as OnBtnReplay and shares its stored result, but does not mark the log
// screen to stay active, so a failure has no flag to clear.
void UIBattleLog_Item::OnBtnBattleInfo() {
  Sound();
  if (user_match_log_ == nullptr) return;
  const std::shared_ptr<UserMatchLog4> record = user_match_log_;
  const auto open = [](const std::shared_ptr<UserMatchLog4>& r) {
    if (const auto& show = HistoryHooks::Get().open_statistics) show(r);
  };
  if (record->getMatchLog() != nullptr) {
    open(record);
    return;
  }
  UserMatchLogManager* logs = UserMatchLogManager::instance();
  if (logs == nullptr) return;
  engine::Ref<UIBattleLog_Item> self(this);
  logs->queryReplayData(record->user_id, record->match_id, 0,
                        [self, record, open](int32_t step, std::shared_ptr<UserMatchLogReplay> replay) {
                          if (step == 1) {
                            Loading(true);
                            return;
                          }
                          if (step == 2) Loading(false);
                          if (replay == nullptr || replay->match_log() == nullptr) {
                            Warn("ERROR_LOAD_STATISTICS");
                            // As for the replay, a row that has moved on to another match keeps
                            // its buttons.
                            if (UIBattleLog_Item* row = self.get(); row != nullptr && row->UserMatchLog() == record) {
                              row->SetMatchButtons(false);
                            }
                            return;
                          }
                          record->replay_data = replay;
                          open(record);
                        });
}

// Opens the text input; the request goes out when the input calls send. send holds the record and
// not the row, so scrolling while typing does not change which match is shared.
void UIBattleLog_Item::OnBtnGuildShare() {
  UIInputChat* input = UIInputChat::instance();
  if (user_match_log_ == nullptr || input == nullptr) return;
  const std::shared_ptr<UserMatchLog4> entry = user_match_log_;
  const auto send = [entry](const std::string& text) {
    const HistoryHooks& hooks = HistoryHooks::Get();
    // The request carries the last chat slot and event time known at the moment of sending, so
    // they are read inside send and not when the input opens. Without the hooks both are 0.
    const int32_t slot = hooks.chat_last_slot_id ? hooks.chat_last_slot_id() : 0;
    const Util::DateTime when{std::chrono::milliseconds(hooks.chat_last_event_ms ? hooks.chat_last_event_ms() : 0)};
    HttpClient::instance().Guild_Replay_Share(
        slot, when, text, entry->user_id, entry->match_id, [](std::shared_ptr<MsgPackMessage> reply) {
          if (reply != nullptr && reply->succeeded()) {
            // The data in the reply is applied before the chat is told to update its last value,
            // so that hook runs with the new data in place.
            UserMatchLogManager::ApplySyncData(*reply);
            if (const auto& update = HistoryHooks::Get().chat_update_last_value) update();
            if (UIInform* inform = UIInform::instance()) inform->Single(UIInform::Type_Info, Ui("GUILD_ALARM_SHARED"));
          } else {
            // A missing reply counts as a failure too, so each field is read behind a null check.
            engine::LogWarning("Guild_Replay_Share ack.failed ack.failed ack.failed");
            engine::LogWarning("error_code : {0}", reply != nullptr ? reply->error_code() : 0);
            engine::LogWarning("error_msg : {0}", reply != nullptr ? reply->error_message().value_or("") : "");
          }
          // Closes the input after success and failure alike. The instance is asked for again
          // because it may be gone by the time the reply arrives.
          if (UIInputChat* chat = UIInputChat::instance()) chat->OnCancel();
        });
  };
  input->Show(Ui("MAIL_SHARE_TITLE"), send, ChatMaxLength(), Ui("MAIL_SHARE_DESC"), false, 0);
}

void UIBattleLog_Item::OnBtnShare() {
  // Sharing outside the guild is answered with a notice and nothing is sent.
  Sound();
  Warn("ALARM_MAIN_NOT_YET");
}

void UIBattleLog_Item::OnBtnMyProfile() {
  Sound();
  if (const auto& open = HistoryHooks::Get().open_my_profile) open();
}

void UIBattleLog_Item::OnBtnOpponentProfile() {
  Sound();
  const nlohmann::json* opponent = user_match_log_ != nullptr ? user_match_log_->getOpponentTeamMainMember() : nullptr;
  // Without a record or an opponent the empty object gives user id 0, and OpenProfile shows its
  // notice.
  OpenProfile(opponent != nullptr ? *opponent : nlohmann::json::object());
}
