/*
 * Maps steps, times, match types and results to string keys or finished texts, and picks tip lists
 * and positions. The functions keep no state of their own. Those ending in Key return a key for
 * the caller to look up, while those ending in Text go through StringManager and return the text
 * itself.
 */
#include "ui/screens/match/search/SearchTexts.h"

#include <algorithm>

#include "match/online/MatchStarter.h"
#include "net/constants/NetConst.h"
#include "refdata/strings/StringManager.h"

namespace SearchTexts {

std::string StepKey(int32_t step) {
  switch (step) {
    case MatchStarter::Step_RequestMatch:
      return "BATTLE_LOADING_SEARCHING_STEP_1";
    case MatchStarter::Step_ConnectToServer:
      return "BATTLE_LOADING_SEARCHING_STEP_2";
    case MatchStarter::Step_WaitMatch:
      return "BATTLE_LOADING_SEARCHING_STEP_3";
    // The four steps from the match notice to the wait for the start share one line, so the text
    // stays put while they pass.
    case MatchStarter::Step_MatchedNotify:
    case MatchStarter::Step_RedirectToServer:
    case MatchStarter::Step_TryEnterRoom:
    case MatchStarter::Step_WaitMatchStart:
      return "BATTLE_LOADING_SEARCHING_STEP_4";
    case MatchStarter::Step_MatchStarted:
    case MatchStarter::Step_PrepareAIData:
      return "BATTLE_LOADING_SEARCHING_STEP_5";
    default:
      return {};
  }
}

std::string EstimatedText(int32_t estimated_seconds) {
  // Any negative estimate counts as unknown, not just -1. An estimate of 59 is still written as a
  // time; 60 gets the long-wait text, which carries no number.
  if (estimated_seconds < 0) {
    return StringManager::FormatUIString("BATTLE_LOADING_ESTIMATED_TIME",
                                         {StringManager::FindUIString("BATTLE_LOADING_ESTIMATED_TIME_CALCULATING")});
  }
  if (estimated_seconds >= 60) return StringManager::FindUIString("BATTLE_LOADING_ESTIMATED_TIME_LONG");
  return StringManager::FormatUIString("BATTLE_LOADING_ESTIMATED_TIME",
                                       {StringManager::MakeTimeString_MinuteSecond(estimated_seconds)});
}

std::string ElapsedText(int32_t estimated_seconds, int32_t elapsed_seconds) {
  const std::string shown =
      estimated_seconds < 0 ? std::string("-") : StringManager::MakeTimeString_MinuteSecond(elapsed_seconds);
  return StringManager::FormatUIString("BATTLE_LOADING_ELAPSED_TIME", {shown});
}

std::string ModeTitleKey(int32_t match_type, int32_t tutorial_index) {
  switch (match_type) {
    case 3:
      // Indexes 0 and 1 are titled as tutorial, 2 to 4 as training; 5 or -1 gives an empty key.
      if (tutorial_index == 0 || tutorial_index == 1) return "MATCH_TYPE_TUTORIAL";
      if (tutorial_index >= 2 && tutorial_index <= 4) return "MATCH_TYPE_TRAINING";
      return {};
    case 4:
      return "MATCH_TYPE_TRAINING";
    case 5:
      return "MATCH_TYPE_FRIENDSHIP";
    case 8:
      return "MODE_CHALLENGE_TITLE";
    case 9:
      return "MODE_PRACTICE_TITLE";
    case 10:
    case 11:
      return "GUILD_MATCH_TITLE";
    default:
      return {};
  }
}

std::string FailureText(int32_t result, int32_t step) {
  switch (result) {
    case NetConst::ErrorCode::MATCH_NOT_STARTED:
      return StringManager::FindUIString("ERROR_MATCH_NOT_STARTED");
    case NetConst::ErrorCode::MATCH_ENTER_TIMEOUT:
      return StringManager::FormatUIString("ERROR_MATCH_CANCELLED_ENTER_TIMEOUT", {std::to_string(result)});
    case 2:
      return StringManager::FindUIString("TEAM_MOD_EXPIRED_PARTY");
    case 3:
      return StringManager::FindUIString("TEAM_MOD_MATCHING_CANCELED");
    case NetConst::ErrorCode::MATCH_PREPARE_AIDATA_FAIL:
      return StringManager::FindUIString("ERROR_MATCH_PREPARE_AIDATA_FAIL");
    default:
      // The step comes first and the result second, as the text's placeholders are filled in that
      // order: step 4 with result 17 passes "4", "17".
      return StringManager::FormatUIString("ERROR_MATCH_DESC", {std::to_string(step), std::to_string(result)});
  }
}

int32_t TipGroupOf(int32_t match_type) {
  // Types not named here, such as 1 or 5, fall through to the common list.
  if (match_type == 8 || match_type == 9) return -1;
  if (match_type == 2) return 1;
  if (match_type == 12) return 2;
  return 0;
}

int32_t FirstTipPosition(int32_t count, float draw) {
  if (count <= 0) return -1;
  // Needed before the clamp: a count of 1 would make the span 0 and the upper bound -1, below the
  // lower one, which std::clamp does not allow.
  if (count == 1) return 0;
  const int32_t span = count - 1;  // positions 0 .. count - 2
  // With 5 tips the span is 4: a draw of 0.5 gives position 2, and a draw of exactly 1 gives 4,
  // which the clamp brings back to 3.
  return std::clamp(static_cast<int32_t>(draw * static_cast<float>(span)), 0, span - 1);
}

}  // namespace SearchTexts
