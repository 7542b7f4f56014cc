/*
 * Fills a list row from a stored match, with one panel for each side, and forwards the row's
 * buttons to optional hooks. The row decodes the record, checks that everything its panels will
 * dereference is there, then hands both panels the same log and result packet. It also keeps the
 * decoded log alive, because a panel holds only a plain pointer to its player. The timing of a row
 * set up hidden rests on one float: zero means no check is due, otherwise Update runs the
 * visibility check once that time is reached.
 */
#include "ui/screens/social/mail/UIMail_BattleLog_Item.h"

#include <cmath>
#include <exception>

#include "engine/Engine.h"
#include "engine/log/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/GameObjectCache.h"
#include "engine/scene/Messages.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/text/Text.h"
#include "engine/ui/widgets/Button.h"
#include "foundation/util/NumberFormat.h"
#include "match/log/MatchLog.h"
#include "refdata/constants/AnimationIds.h"
#include "refdata/actors/RefActor.h"
#include "refdata/constants/ConstKeys.h"
#include "refdata/league/RefLeague.h"
#include "refdata/match/RefMatchConfig.h"
#include "refdata/strings/StringManager.h"
#include "ui/framework/popup/PartLink.h"
#include "ui/framework/widgets/card/UICard.h"
#include "ui/screens/social/SocialHooks.h"
#include "ui/screens/social/guild/GuildScreenKit.h"
#include "userdata/battlelog/UserMatchLog4.h"
#include "userdata/cards/CardItem.h"
#include "userdata/match/MatchEndSecondAckMember.h"

namespace {

// The only stored result value shown as a victory; any other value takes the defeat text and look.
constexpr int32_t kVictory = 1;
constexpr engine::Color kGain{0.36f, 0.85f, 0.32f, 1.0f};
constexpr engine::Color kLoss{0.92f, 0.26f, 0.22f, 1.0f};
// The guild name is not kept in the log's result entries.
constexpr const char* kNoGuildName = "-";

// The result entries of the second end answer; empty when they are missing
// or unreadable.
std::vector<std::shared_ptr<MatchEndSecondAckMember>> ResultMembers(const TcpMapPacket& packet) {
  std::vector<std::shared_ptr<MatchEndSecondAckMember>> members;
  // A packet without the key is an ordinary empty result, so it is not logged.
  if (!packet.contains("array_member")) return members;
  try {
    const MsgPackArray* list = packet.value(Util::MakeHashCode("array_member")).AsArray();
    if (list == nullptr) return members;
    for (const auto& item : list->items) {
      auto member = item.AsRecord<MatchEndSecondAckMember>();
      // One entry that does not convert discards the whole list. Callers pick entries by position,
      // and skipping a bad one would move the second side's entry into the first place.
      if (member == nullptr) return {};
      members.push_back(std::move(member));
    }
  } catch (const std::exception& e) {
    engine::LogError("battle log result entries unreadable : {0}", e.what());
    return {};
  }
  return members;
}

void SetText(engine::Text* text, const std::string& value) {
  if (text != nullptr) text->set_text(value);
}

void Show(engine::GameObject* o, bool shown) {
  if (o != nullptr) o->SetActive(shown);
}

// A null player counts as having no deck, so callers can pass the result of a team lookup
// directly. Only a true answer makes it valid to read deck_list->front().
bool HasDeck(const MatchLog_Player* player) {
  return player != nullptr && player->deck_list.has_value() && !player->deck_list->empty();
}

// The other side's profile, or the toast for a player without an account
// (the computer).
void OpenProfileOf(const MatchLog_Player* player) {
  if (player == nullptr || player->client_id == 0) {
    GuildScreenKit::Warn("PROFILE_BLOCKED_INFO");
    return;
  }
  // Reference to the hook itself, which may be unset; then the tap does nothing. A player without
  // user data is opened with an empty name and 0 points, so the client id is what identifies them.
  if (const auto& open = SocialHooks::Get().open_other_profile) {
    const BattleUserData* data = player->user_data ? &*player->user_data : nullptr;
    open(data != nullptr ? data->name : std::string(), data != nullptr ? data->point : 0, player->client_id);
  }
}

}  // namespace

void UIMail_BattleLog_Player::Awake() {
  engine::GameObject& self = *gameObject();
  img_hero = PartLink::Own(img_hero, self);
  img_league = PartLink::Own(img_league, self);
  // The loop holds the addresses of the fields, so each linked part is written back into its field
  // and not into a copy.
  for (engine::Text** t : {&txt_heroLevel, &txt_point, &txt_name, &txt_clan_name, &txt_battle_townhall_level}) {
    *t = PartLink::Own(*t, self);
  }
  content_root = PartLink::OwnObject(content_root, self);
  card_root = PartLink::OwnObject(card_root, self);
  card_source = PartLink::Own(card_source, self);
  btn_profile = PartLink::Own(btn_profile, self);
  if (btn_profile != nullptr) {
    // Clearing first keeps a single listener on the button, so one tap opens one profile.
    btn_profile->RemoveAllListeners();
    btn_profile->AddListener([this] { OnBtnProfile(); });
  }
}

// Fills the panel from its player and from one result entry. Both the header and the cards can be
// set again on a used panel, since the old cards are returned before new ones are made.
void UIMail_BattleLog_Player::Setup(const MatchLog_Player& player, int32_t member_id, const TcpMapPacket& packet,
                                    bool enableProfile) {
  // Borrowed pointer: the log that owns this player must outlive the panel's use of it, because
  // OnBtnProfile reads it at a later tap.
  _matchlog_player = &player;
  // The first card of the deck supplies the hero picture and level. Without a deck both keep what
  // they showed before.
  const BattleCardItem* hero = HasDeck(&player) ? &player.deck_list->front() : nullptr;
  if (hero != nullptr) {
    if (const RefActor* row = RefActor::GetActor(hero->ref_id, false); row != nullptr && img_hero != nullptr) {
      img_hero->set_sprite(row->icon);
    }
    SetText(txt_heroLevel, StringManager::Format("Lv.{0}", {std::to_string(hero->level)}));
  }
  const BattleUserData* data = player.user_data ? &*player.user_data : nullptr;
  const RefLeague* league = data != nullptr ? data->ref_league() : nullptr;
  // The icon is switched in both directions, so a reused panel does not keep the league of the
  // previous player.
  Show(img_league != nullptr ? img_league->gameObject() : nullptr, league != nullptr);
  if (league != nullptr && img_league != nullptr) {
    auto sprite = league->icon_sprite_small();
    img_league->set_sprite(sprite != nullptr ? sprite->name : std::string());
  }
  // A player without user data is shown as castle level 1 with an empty name.
  const int32_t castle = data != nullptr ? data->castle_level : 1;
  const std::string name = data != nullptr ? data->name : std::string();
  SetText(txt_name, StringManager::Format("<color=#F9CC7BFF>Lv.{0}</color> {1}", {std::to_string(castle), name}));
  SetText(txt_battle_townhall_level, StringManager::Format("Lv.{0}", {std::to_string(castle)}));
  const auto members = ResultMembers(packet);
  // Member id 0 reads the first result entry and any other id the second. If that entry is missing
  // the panel shows 0 points, and negative points are also shown as 0.
  const size_t entry = member_id == 0 ? 0 : 1;
  const int32_t point = entry < members.size() ? members[entry]->point() : 0;
  SetText(txt_point, NumberFormat::Format(static_cast<double>(std::max(point, 0)), "N0"));
  SetText(txt_clan_name, kNoGuildName);
  if (btn_profile != nullptr) btn_profile->set_interactable(enableProfile);

  // Must come before the first MakeCard: the padding below counts _card_list, so cards left from
  // an earlier setup would take the place of empty slots.
  ClearCards();
  for (const MatchLog_UnlockCard& unlocked : player.summery.unit_unlock) {
    UICard* card = MakeCard();
    if (card == nullptr) break;
    // An unlock entry without card data still takes up a slot, as ref id 0 at level 1.
    const int32_t ref_id = unlocked.card ? unlocked.card->ref_id : 0;
    const int32_t level = unlocked.card ? unlocked.card->level : 1;
    card->Setup(std::make_shared<CardItem>(ref_id, level), false);
  }
  // Pads up to kShownCards: four unlocked cards get two empty slots, while six or more get none
  // and are all kept. The break matters, since a failed MakeCard adds nothing to the list and the
  // loop would never end.
  while (_card_list.size() < kShownCards) {
    UICard* card = MakeCard();
    if (card == nullptr) break;
    // An empty slot: the slot picture alone.
    for (int i = 0; i < card->gameObject()->childCount(); ++i) card->gameObject()->GetChild(i)->SetActive(false);
    if (auto* face = card->gameObject()->GetComponent<engine::Image>()) face->set_sprite(empty_slot);
    card->ClearCardItem();
  }
}

// Takes a copy of the source card under card_root and records it in _card_list, which is what
// ClearCards later gives back. Returns null when the source, the root or the copy is missing.
UICard* UIMail_BattleLog_Player::MakeCard() {
  if (card_source == nullptr || card_root == nullptr) return nullptr;
  Show(card_source->gameObject(), false);
  UICard* card = GameObjectCache::Make(*card_source, &card_root->transform(), 1);
  if (card == nullptr) return nullptr;
  card->gameObject()->SetActive(true);
  // A cached copy may have served as an empty slot, whose children were all switched off, so they
  // are switched on again here.
  for (int i = 0; i < card->gameObject()->childCount(); ++i) card->gameObject()->GetChild(i)->SetActive(true);
  _card_list.push_back(card);
  return card;
}

// Hands the cards back to the cache that MakeCard draws from and empties the list, so no pointer
// to a returned card is kept.
void UIMail_BattleLog_Player::ClearCards() {
  for (UICard* card : _card_list) {
    if (card != nullptr) GameObjectCache::Delete(engine::Ref<engine::Transform>(&card->transform()));
  }
  _card_list.clear();
  Show(card_source != nullptr ? card_source->gameObject() : nullptr, false);
}

void UIMail_BattleLog_Player::OnBtnProfile() { OpenProfileOf(_matchlog_player); }

void UIMail_BattleLog_Item::RegisterMessages() {
  // The static initializer runs once per process, so every row's Awake can call this while the
  // handler is registered a single time.
  static const bool registered = [] {
    engine::MessageRegistry::Instance().Register<UIMail_BattleLog_Item>("OnDeleteByGameObjectCache",
                                                                      &UIMail_BattleLog_Item::OnDeleteByGameObjectCache);
    return true;
  }();
  (void)registered;
}

void UIMail_BattleLog_Item::Awake() {
  RegisterMessages();
  engine::GameObject& self = *gameObject();
  root = PartLink::OwnObject(root, self);
  resurltBoard = PartLink::Own(resurltBoard, self);
  for (engine::Text** t : {&txt_battle_result, &txt_time, &txt_battle_Type_with_score, &txt_result_score,
                           &txt_battle_Type_non_score, &txt_battle_time}) {
    *t = PartLink::Own(*t, self);
  }
  for (auto*& player : players) player = PartLink::Own(player, self);
}

float UIMail_BattleLog_Item::Now() const { return engine().time().time(); }

// The first test keeps rows with no check due from reading the clock or the layout.
void UIMail_BattleLog_Item::Update() {
  if (_next_check_visible_time > 0.0f && Now() >= _next_check_visible_time) CheckVisible();
}

// Replaces the record, validates it, then fills the texts and both panels. It can be called again
// on the same row with another record; on false the row is hidden and no visibility check is left
// running.
bool UIMail_BattleLog_Item::Setup(std::shared_ptr<UserMatchLog4> record, bool enableProfile, bool show_now) {
  _user_match_log = std::move(record);
  _match_log = _user_match_log != nullptr ? _user_match_log->getMatchLog() : nullptr;
  const MatchLog* log = _match_log.get();
  const auto members = log != nullptr && log->second_result ? ResultMembers(*log->second_result)
                                                            : std::vector<std::shared_ptr<MatchEndSecondAckMember>>{};
  int32_t own_team = log != nullptr ? log->getTeamTypeByUserID(_user_match_log->user_id) : 0;
  // When the record's user belongs to neither team, team 0 is taken as the own side.
  if (own_team == -1) own_team = 0;
  const MatchLog_Player* own = log != nullptr ? log->getTeamMainMember(own_team) : nullptr;
  const MatchLog_Player* other = log != nullptr ? log->getOpponentTeamMainMember(own_team) : nullptr;
  // Everything below relies on this test: log, own and other are dereferenced freely, and having
  // two members also proves that second_result holds a packet. It must stay ahead of the first
  // such use.
  if (log == nullptr || members.size() < 2 || !HasDeck(own) || !HasDeck(other) || players.size() < 2) {
    engine::LogError("battle log row not shown : match {0}", _user_match_log != nullptr ? _user_match_log->match_id : 0);
    Show(root, false);
    _next_check_visible_time = 0.0f;
    return false;
  }
  Show(root, show_now);
  // A row shown at once needs no check. Otherwise the first one comes kFirstCheck later: set up at
  // 10.0 s, it is due at 10.5 s.
  _next_check_visible_time = show_now ? 0.0f : Now() + kFirstCheck;
  _rt = gameObject()->GetComponent<engine::RectTransform>();
  // The row is expected directly under the scrolled content, and the content directly under the
  // viewport. Another nesting would make CheckVisible measure the wrong rectangles.
  engine::GameObject* parent = gameObject()->parent();
  _rt_content = parent != nullptr ? parent->GetComponent<engine::RectTransform>() : nullptr;
  engine::GameObject* grandparent = parent != nullptr ? parent->parent() : nullptr;
  _rt_viewport = grandparent != nullptr ? grandparent->GetComponent<engine::RectTransform>() : nullptr;

  const bool victory = _user_match_log->result == kVictory;
  const size_t look = victory ? 0 : 1;
  SetText(txt_battle_result, StringManager::FindUIString(victory ? "BATTLE_RESULT_VICTORY" : "BATTLE_RESULT_DEFEAT"));
  // The look index is compared with each list's size, so a row with short color or sprite lists
  // keeps its present look.
  if (txt_battle_result != nullptr && look < clr_battle_result.size()) txt_battle_result->set_color(clr_battle_result[look]);
  if (resurltBoard != nullptr && look < resultBoardSprite.size()) resurltBoard->set_sprite(resultBoardSprite[look]);

  SetText(txt_battle_time, StringManager::MakeTimeString_MinuteSecond(static_cast<int32_t>(log->elapsed_seconds())));
  const auto since = std::chrono::duration_cast<std::chrono::seconds>(Util::UtcNow() - _user_match_log->event_time).count();
  SetText(txt_time, GuildScreenKit::Format("TIME_STRING_AGO", {StringManager::MakeTimeSpanString(
                                                                   StringManager::Duration::FromSeconds(since))}));

  // Values outside 1 to 3 are all labelled as training.
  const char* type = log->match_type == 1   ? "MATCH_TYPE_RANKED"
                     : log->match_type == 2 ? "MATCH_TYPE_CASUAL"
                     : log->match_type == 3 ? "MATCH_TYPE_TUTORIAL"
                                            : "MATCH_TYPE_TRAINING";
  // Only match type 1 uses the label with room for a score. One label is shown and the other
  // hidden on each setup, so a reused row never shows both.
  const bool with_score = log->match_type == 1;
  Show(txt_battle_Type_with_score != nullptr ? txt_battle_Type_with_score->gameObject() : nullptr, with_score);
  Show(txt_battle_Type_non_score != nullptr ? txt_battle_Type_non_score->gameObject() : nullptr, !with_score);
  SetText(with_score ? txt_battle_Type_with_score : txt_battle_Type_non_score, StringManager::FindUIString(type));

  if (players[0] != nullptr) players[0]->Setup(*own, 0, *log->second_result, enableProfile);
  if (players[1] != nullptr) players[1]->Setup(*other, 1, *log->second_result, enableProfile);
  SetScore(*log->second_result);
  return true;
}

void UIMail_BattleLog_Item::SetScore(const TcpMapPacket& packet) {
  if (txt_result_score == nullptr) return;
  const auto members = ResultMembers(packet);
  // The first result entry supplies the change, whichever panel is being looked at. No entries
  // counts as a change of 0, shown as a dash.
  const int32_t delta = members.empty() ? 0 : members[0]->point_delta();
  if (delta == 0) {
    txt_result_score->set_text(" - ");
    return;
  }
  // A plus sign is added by hand, while to_string already writes the minus: 12 gives "+12" and -8
  // gives "-8".
  txt_result_score->set_text(delta > 0 ? "+" + std::to_string(delta) : std::to_string(delta));
  txt_result_score->set_color(delta > 0 ? kGain : kLoss);
}

void UIMail_BattleLog_Item::CheckVisible() {
  const float content_y = _rt_content != nullptr ? _rt_content->anchoredPosition().y : 0.0f;
  const float row_y = _rt != nullptr ? _rt->anchoredPosition().y : 0.0f;
  const float viewport_h = _rt_viewport != nullptr ? _rt_viewport->size().y : 0.0f;
  // Positions are negative going down and scrolling raises content_y. With a viewport 900 high, a
  // row at -1050 stays hidden at content_y 0 (-1050 is below -900) and appears once content_y
  // passes 150. Rows above the viewport pass too, and a shown row is not hidden again by
  // scrolling.
  if (content_y + row_y > -viewport_h) {
    Show(root, true);
    _next_check_visible_time = 0.0f;
    return;
  }
  _next_check_visible_time = Now() + kCheckEvery;
}

// A returned row must drop its pending check, or Update could show the old match again.
void UIMail_BattleLog_Item::OnDeleteByGameObjectCache() {
  Show(root, false);
  _next_check_visible_time = 0.0f;
}

void UIMail_BattleLog_Item::OnBtnBattleInfo() {
  GuildScreenKit::Sound(Const::UISound_Default_Touch01);
  if (const auto& open = SocialHooks::Get().open_battle_statistics) open(_user_match_log);
}

void UIMail_BattleLog_Item::OnBtnShare() {
  GuildScreenKit::Sound(Const::UISound_Default_Touch01);
  GuildScreenKit::Warn("ALARM_MAIN_NOT_YET");
}

void UIMail_BattleLog_Item::OnBtnReplay() {
  const SocialHooks& hooks = SocialHooks::Get();
  // Runs before any test, so the match-over screen is hidden even when the replay is then refused.
  if (hooks.hide_match_over) hooks.hide_match_over();
  GuildScreenKit::Sound(Const::UISound_Default_Touch01);
  if (_match_log == nullptr) return;
  const auto revision = static_cast<int32_t>(RefMatchConfig::GetValue(Const::MatchConfig_ReplayRevision));
  // The revision must be equal, not merely recent enough: a log from any other reference data
  // revision is refused.
  if (_match_log->ref_data_revision != revision) {
    GuildScreenKit::Warn("MAIL_TAB_RECORD_REPLAY_TOO_OLD");
    return;
  }
  if (hooks.start_replay) hooks.start_replay(_user_match_log);
}

void UIMail_BattleLog_Item::OnBtnMyProfile() {
  GuildScreenKit::Sound(Const::UISound_Default_Touch01);
  if (const auto& open = SocialHooks::Get().open_my_profile) open();
}

void UIMail_BattleLog_Item::OnBtnOpponentProfile() {
  GuildScreenKit::Sound(Const::UISound_Default_Touch01);
  if (_match_log == nullptr || _user_match_log == nullptr) return;
  // The opponent is found from the record owner's user id, so the result is the other side
  // whichever team the owner played on.
  OpenProfileOf(_match_log->getOpponentTeamMainMemberByUserID(_user_match_log->user_id));
}
