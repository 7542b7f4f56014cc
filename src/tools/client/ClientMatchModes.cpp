/*
 * Carries a started mode through a client match, from the search screen's start to the result
 * screen. FromStart writes the start into the request, SetUp picks the session mode and the
 * default script, and PlayerSide fits the loaded script to the deck that will be played. After the
 * match, Settle gathers what was played and credits a won practice level, and FillResultView hands
 * that to the result view. The decks, the practice records and the challenge score come from the
 * shared user data and mode screens, so those must be in place when these steps run.
 */
#include "tools/client/ClientMatchModes.h"

#include <algorithm>
#include <cstdint>
#include <memory>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "app/assembly/battle/MatchResultLink.h"
#include "app/headless/HeadlessMatch.h"
#include "app/headless/HeadlessMatchResult.h"
#include "engine/log/Log.h"
#include "match/brain/MatchBrain.h"
#include "match/cards/MatchCard.h"
#include "match/modes/single/MatchManager_Single.h"
#include "match/session/MatchManager.h"
#include "net/constants/NetConst.h"
#include "net/http/MsgPackMessage.h"
#include "refdata/RefDataManager.h"
#include "refdata/actors/RefActor.h"
#include "refdata/constants/ConstCodes.h"
#include "refdata/constants/GameConstConfig.h"
#include "refdata/singlemode/RefSingleModeConfig.h"
#include "userdata/UserDataManager.h"
#include "userdata/account/UserGameData.h"
#include "userdata/cards/CardItem.h"
#include "userdata/modes/ChallengeModeData.h"
#include "userdata/modes/SingleModeData.h"

namespace ClientMatchModes {
namespace {

// A practice level's clear flag sits at its index from the stage's first
// level; a level further out than this is no level of a stage.
constexpr int32_t kMostLevels = 16;
// A league's records are a few flags per stage; a text past this is no such record.
constexpr size_t kMostStagesBytes = 1 << 16;

const RefActor* Actor(int32_t id) { return id > 0 ? RefDataManager::GetRefData<RefActor>(id) : nullptr; }

bool IsHero(int32_t id) {
  const RefActor* row = Actor(id);
  return row != nullptr && row->type == ActorType::Hero;
}

// A card the script may put in a deck: known to the tables, not a hero,
// not already in it, and room left.
void AddCard(MatchScriptDeck& deck, int32_t id) {
  const RefActor* row = Actor(id);
  if (row == nullptr || row->type == ActorType::Hero || deck.cards.size() >= kMatchScriptMaxDeckCards) return;
  if (std::find(deck.cards.begin(), deck.cards.end(), id) != deck.cards.end()) return;
  deck.cards.push_back(id);
}

// Takes a 32-bit number, or a 64-bit one that fits: 4294967296 gives nothing rather than wrapping
// to 0. A missing key or another kind of value gives nothing too.
std::optional<int32_t> WholeNumber(const MsgPackMessage& params, int32_t key) {
  const MsgPackValue* value = params.get(key);
  if (value == nullptr) return std::nullopt;
  if (const int32_t* n = value->Get<int32_t>()) return *n;
  if (const int64_t* n = value->Get<int64_t>()) {
    if (*n >= INT32_MIN && *n <= INT32_MAX) return static_cast<int32_t>(*n);
  }
  return std::nullopt;
}

// Headless, the script plays only what the deck holds: a drafted deck may
// lack cards the challenge script names.
void KeepPlayableInputs(MatchScript& script) {
  const std::vector<int32_t>& cards = script.player.cards;
  const auto playable = [&](const MatchScriptEvent& e) {
    using Kind = MatchScriptEvent::Kind;
    // Only card and slot inputs name a deck card; other kinds of event are kept unchecked.
    if (e.kind != Kind::Card && e.kind != Kind::Slot) return true;
    if (std::find(cards.begin(), cards.end(), e.id) != cards.end()) return true;
    // The hero, the mine and the camp can be played as cards without being listed in the deck, but
    // a slot cannot be given to them.
    return e.kind == Kind::Card &&
           (e.id == script.player.hero || e.id == Const::ActorID_Mine || e.id == Const::ActorID_Camp);
  };
  std::erase_if(script.events, [&](const MatchScriptEvent& e) { return !playable(e); });
}

std::string IconOf(const BattleCardItem& card) {
  // An empty card or an unknown id yields an empty name, so a list of icons keeps one place per
  // card.
  const RefActor* row = card.ref_id != 0 ? card.ref_data() : nullptr;
  return row != nullptr ? row->icon : std::string();
}

}  // namespace

std::optional<ModeScreens::PracticeChoice> StageOf(const MsgPackMessage* params) {
  if (params == nullptr) return std::nullopt;
  const std::optional<int32_t> league = WholeNumber(*params, NetConst::Message_LeagueID);
  const std::optional<int32_t> stage = WholeNumber(*params, NetConst::Message_StageID);
  const std::optional<int32_t> level = WholeNumber(*params, NetConst::Message_StageLevel);
  // All three numbers or none: a partly read choice could point at a level nobody started. Zero
  // counts as present.
  if (!league || !stage || !level) return std::nullopt;
  return ModeScreens::PracticeChoice{*league, *stage, *level};
}

void FromStart(const SearchHooks::StartRequest& start, ClientMatch::Request& request) {
  request.started_match_type = start.match_type;
  if (start.match_type == Const::MatchType_SingleMode) {
    // The level the start sent; else the one the practice screen records.
    std::optional<ModeScreens::PracticeChoice> stage = StageOf(start.params.get());
    if (!stage) engine::LogError("practice start without its stage in the parameters: the screen's choice plays");
    // The argument of value_or is evaluated even when the parameters held a stage, so the mode
    // screens must be reachable either way.
    request.stage = stage.value_or(ModeScreens::current().GetCurSelectedInfo());
  }
  if (start.match_type == Const::MatchType_Training) {
    // The match server would build the record from these; the client does.
    if (start.map_id > 0) request.map_id = start.map_id;
    if (start.bot_id > 0) request.bot_id = start.bot_id;
    // Difficulty 0 is accepted as a real value, while the ids above and below need to be positive;
    // anything refused leaves the request's own setting.
    if (start.bot_difficulty >= 0) request.bot_difficulty = start.bot_difficulty;
    if (start.bot_hero > 0) request.computer_hero = start.bot_hero;
  }
}

std::string Describe(const ClientMatch::Request& request) {
  // A tutorial battle is tested first here, in SetUp and in PlayerSide, so that a match type also
  // present in the request cannot turn it into another mode.
  if (request.tutorial_step >= 0) return {};
  const ModeScreens::PracticeChoice& s = request.stage;
  switch (request.started_match_type) {
    case Const::MatchType_SingleMode:
      return fmt::format("practice stage {}.{}.{}", s.league, s.stage, s.level);
    case Const::MatchType_ChallengeMode:
      return "challenge";
    case Const::MatchType_Training:
      return fmt::format("bot training on map {} against bot {} at difficulty {}", request.map_id, request.bot_id,
                         request.bot_difficulty);
    default:
      return {};
  }
}

// A person plays only in a window without `play`; headless, the result is false whatever `play`
// says.
bool PersonPlays(bool window, bool play) { return window && !play; }

// Must run before the match is made, since it fills in the options the match is built from. The
// path returned is a default, which ClientMatch may replace with the request's script or a
// tutorial's.
std::filesystem::path SetUp(const std::filesystem::path& data_folder, const ClientMatch::Request& request,
                            HeadlessMatchOptions& options) {
  const std::filesystem::path scripts = data_folder / "scripts";
  if (request.tutorial_step >= 0) return scripts / "opening.txt";
  switch (request.started_match_type) {
    case Const::MatchType_SingleMode:
      options.mode = "single";
      options.stage = request.stage;
      options.match_type = Const::MatchType_SingleMode;
      return scripts / "single.txt";
    case Const::MatchType_ChallengeMode:
      options.mode = "challenge";
      options.match_type = Const::MatchType_ChallengeMode;
      return scripts / "challenge.txt";
    // Bot training and unknown types leave the mode and match type in the options untouched.
    default:
      return scripts / "opening.txt";
  }
}

// Gives nothing when there is no user data, no valid hero or no usable card, and PlayerSide then
// keeps the script's deck.
std::optional<MatchScriptDeck> OwnDeck() {
  if (!UserDataManager::is_instance_created()) return std::nullopt;
  UserDataManager& data = UserDataManager::instance();
  const std::shared_ptr<UserGameData>& game = data.game_data();
  if (game == nullptr || !IsHero(game->hero)) return std::nullopt;
  MatchScriptDeck deck;
  deck.hero = game->hero;
  for (const std::shared_ptr<CardItem>& card : data.card_list()) {
    // Cards of level 0 are passed over. The rest go in by the card list's order until the deck is
    // full, so later ones may be left out.
    if (card != nullptr && card->level > 0) AddCard(deck, card->ref_id);
  }
  if (deck.cards.empty()) return std::nullopt;
  return deck;
}

std::optional<MatchScriptDeck> DraftDeck() {
  // ClientMatch calls PlayerSide while preparing the arguments for its HeadlessMatch, so the draft
  // is read before that match exists and can set the mode screens aside.
  const std::vector<BattleCardItem> draft = ModeScreens::current().GetSelectedDeck();
  // A draft holds its hero first and its cards after it, hence the loop from 1. Without a hero in
  // front the whole draft is refused.
  if (draft.empty() || !IsHero(draft.front().ref_id)) return std::nullopt;
  MatchScriptDeck deck;
  deck.hero = draft.front().ref_id;
  for (size_t i = 1; i < draft.size(); ++i) AddCard(deck, draft[i].ref_id);
  return deck;
}

// The deck is settled before the inputs are filtered, because KeepPlayableInputs checks them
// against script.player; the other way round, inputs would be judged by a deck that is not played.
MatchScript PlayerSide(const ClientMatch::Request& request, MatchScript script) {
  if (request.tutorial_step >= 0) return script;
  const int32_t type = request.started_match_type;
  if (type == Const::MatchType_ChallengeMode) {
    if (std::optional<MatchScriptDeck> draft = DraftDeck()) {
      script.player = *draft;
    } else {
      engine::LogError("challenge match without a drafted deck: the script's deck plays");
    }
  } else if (request.person_plays && type != Const::MatchType_SingleMode) {
    // A practice stage brings its own deck whatever the player's is.
    if (std::optional<MatchScriptDeck> own = OwnDeck()) script.player = *own;
  }
  // A computer_hero of 0 is no hero, so the script's own choice stays.
  if (IsHero(request.computer_hero)) script.computer.hero = request.computer_hero;
  if (request.person_plays) {
    // With a person at the window the scripted inputs would play alongside the taps, so none are
    // left.
    script.events.clear();
  } else {
    KeepPlayableInputs(script);
  }
  return script;
}

// Returns the records with one more flag set: for stage 2 and index 2, {"2":[true]} becomes
// {"2":[true,false,true]}. Nothing is returned for an index outside 0 to 15 or for text that is
// not in the expected form, and the caller then leaves the records alone.
std::optional<std::string> WithLevelCleared(std::string_view stages, int32_t stage, int32_t index) {
  if (stages.size() > kMostStagesBytes || index < 0 || index >= kMostLevels) return std::nullopt;
  // With exceptions turned off, text that does not parse comes back as a discarded value, which
  // the next check catches.
  nlohmann::json tree = nlohmann::json::parse(stages, nullptr, false);
  if (tree.is_discarded() || !tree.is_object()) return std::nullopt;
  // The records' own form, one flat row of flags per stage: anything else
  // is a league the practice records leave out, and is kept as it is.
  for (const auto& [name, levels] : tree.items()) {
    if (!levels.is_array()) return std::nullopt;
    for (const nlohmann::json& flag : levels) {
      if (flag.is_structured()) return std::nullopt;
    }
  }
  // Indexing adds a null entry for a stage not yet recorded, which then becomes an empty row.
  nlohmann::json& levels = tree[std::to_string(stage)];
  if (levels.is_null()) levels = nlohmann::json::array();
  while (levels.size() <= static_cast<size_t>(index)) levels.push_back(false);
  levels[static_cast<size_t>(index)] = true;
  return tree.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

// False means nothing was changed: there is no user data, or the league's text was refused.
bool CreditPracticeClear(const ModeScreens::PracticeChoice& c) {
  if (!UserDataManager::is_instance_created()) return false;
  SingleModeDataManager& single = UserDataManager::instance().single_mode_data_manager();
  // This view borrows the held row's text, so it is used up before the records are updated. A
  // league with no row starts from an empty object.
  std::string_view held = "{}";
  const auto row = single.SingleModeMap().find(c.league);
  if (row != single.SingleModeMap().end() && row->second != nullptr) held = row->second->stages;
  using namespace GameConst::SingleMode::Config;
  // Special stages number their levels from a different first level, so the stage decides which
  // one is subtracted below.
  const bool special = c.stage >= RefSingleModeConfig::GetValue(special_stage_begin_id);
  const int32_t first = RefSingleModeConfig::GetValue(special ? special_stage_begin_level : normal_stage_begin_level);
  // If the first level were 101, level 103 would have index 2, the third flag. A level below the
  // first gives a negative index and is refused.
  std::optional<std::string> stages = WithLevelCleared(held, c.stage, c.level - first);
  if (!stages) {
    engine::LogError("practice clear of {0}.{1}.{2} not credited: the league's records do not read or hold no such level",
                     c.league, c.stage, c.level);
    return false;
  }
  auto cleared = std::make_shared<UserSingleMode>();
  cleared->league_id = c.league;
  cleared->stages = std::move(*stages);
  single.UpdateSingleMode(cleared);
  return true;
}

// More than a read: for a won practice match it also updates the player's practice records.
Played Settle(const ClientMatch::Request& request, const HeadlessMatch& match) {
  Played played;
  played.frames = match.frame();
  played.won = ResultOf(match).winner_team == 0;
  if (const MatchBrain* player = match.match().player()) {
    played.member_id = player->member_id();
    played.league_id = player->user_data().league_id;
    for (const BattleCardItem& card : player->deck_list()) {
      played.deck_icons.push_back(IconOf(card));
      // The hero's icon comes from the first hero card that has one; the hero stays in the deck
      // icons as well.
      if (played.hero_icon.empty() && card.is_hero()) played.hero_icon = IconOf(card);
    }
  }
  // The kind of session that really ran decides whether this was practice, and its own choice of
  // level is the one credited, not the request's.
  if (const auto* single = dynamic_cast<const MatchManager_Single*>(&match.match())) {
    played.practice = true;
    played.stage = single->practice_choice();
    if (played.won) CreditPracticeClear(played.stage);
  } else if (request.started_match_type == Const::MatchType_SingleMode) {
    // Requested as practice but run by another kind of session: the stage is passed on for the
    // view, with `practice` left unset and no clear credited.
    played.stage = request.stage;
  }
  return played;
}

void FillResultView(UIMatchOver::MatchView& view, const Played& played) {
  view.match_all_frame = played.frames;
  view.deck_icons = played.deck_icons;
  view.challenge_deck_icons = played.deck_icons;
  view.challenge_hero_icon = played.hero_icon;
  view.practice_stage = played.stage.stage;
  view.practice_level = played.stage.level;
  view.member_id = played.member_id;
  view.league_id = played.league_id;
  // Without user data the view still has the match's own numbers and icons from above; the
  // player's records keep what the view held.
  if (!UserDataManager::is_instance_created()) return;
  // The card-pack gauge, the penalty guard and the rest as the end's sync
  // data left them.
  MatchResultLink::FillPlayerRecords(view);
  // The challenge panel's records as the match's end left them.
  const ChallengeModeScoreInfo& score = UserDataManager::instance().challenge_mode_data_manager().match_end_score_info;
  // With no score info the challenge score is not set. A negative rank is raised to 0, so -1
  // reaches the view as 0.
  if (score.score_info != nullptr) {
    view.challenge_score = UIMatchOver::MatchView::ChallengeScore{
        score.pre_high_score, score.score_info->cur_season_highest_score, std::max(score.updated_rank, 0)};
  }
}

}  // namespace ClientMatchModes
