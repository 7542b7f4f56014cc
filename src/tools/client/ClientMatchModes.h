#pragma once
// The client's battle plays the kind of match the search screen started:
// a practice start plays the single mode of its stage, a challenge start
// the challenge mode with the drafted deck, a bot-training start the chosen
// map against the chosen computer hero, bot and difficulty; every other
// start the server's match against the computer. Headless, the player's
// side plays its timed script; in a window a person plays, so the side
// takes no scripted input and brings the player's own deck.
//
// After the battle the outcome is read before the match goes: what the
// result screen shows of it, and a won practice level credited to the
// player's practice records, as the match server's end answer would.

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/scripted/MatchScript.h"
#include "match/modes/ModeScreens.h"
#include "tools/client/ClientMatch.h"
#include "ui/screens/match/result/UIMatchOver.h"
#include "ui/screens/match/search/SearchHooks.h"

class HeadlessMatch;
struct HeadlessMatchOptions;
class MsgPackMessage;

namespace ClientMatchModes {

// The search screen's start laid over the server's answer in `request`.
void FromStart(const SearchHooks::StartRequest& start, ClientMatch::Request& request);
// The practice stage a start's parameters name; none when a field is
// missing or no whole number.
std::optional<ModeScreens::PracticeChoice> StageOf(const MsgPackMessage* params);

// The started kind in a line ("practice stage 1.3.2"); empty for the
// server's match against the computer and the tutorial.
std::string Describe(const ClientMatch::Request& request);

// A person plays the battle: a window without the client's own taps
// (--play, which plays headless or in a window alike).
bool PersonPlays(bool window, bool play);

// The mode's options for the request; the script file of the player's side.
std::filesystem::path SetUp(const std::filesystem::path& data_folder, const ClientMatch::Request& request,
                            HeadlessMatchOptions& options);
// The player's side of `script` for the request: the challenge draft as
// the deck; in a window the player's own deck and no timed input; headless
// the inputs the deck can play.
MatchScript PlayerSide(const ClientMatch::Request& request, MatchScript script);
// The player's hero and owned cards from the player data (at most a
// script deck's cards); none without a hero or a card the tables know.
std::optional<MatchScriptDeck> OwnDeck();
// The challenge draft, its hero first; none when nothing usable was drafted.
std::optional<MatchScriptDeck> DraftDeck();

// What the result screen shows of a played battle.
struct Played {
  int32_t frames = 0;
  bool won = false;
  bool practice = false;
  ModeScreens::PracticeChoice stage;
  std::vector<std::string> deck_icons;
  std::string hero_icon;
  // The player's member id and league as the match's start record gave them.
  int32_t member_id = 0;
  int32_t league_id = 0;
};
// Reads the battle before it goes; a won practice level is credited.
Played Settle(const ClientMatch::Request& request, const HeadlessMatch& match);
void FillResultView(UIMatchOver::MatchView& view, const Played& played);
// Marks the level cleared in the player's practice records; false (logged)
// when the held records of its league do not read or the level does not fit.
bool CreditPracticeClear(const ModeScreens::PracticeChoice& stage);
// A league's practice records (`{"<stage>": [flag per level], ...}`) with
// the flag at `index` of `stage` set, the stage's row grown with false
// flags to reach it; none when the text is not that form (or too long) or
// the index is no level's.
std::optional<std::string> WithLevelCleared(std::string_view stages, int32_t stage, int32_t index);

}  // namespace ClientMatchModes
