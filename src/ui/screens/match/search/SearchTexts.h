#pragma once
// The texts of the search screen, as pure functions of what it knows: the
// step line's key, the waiting times, the mode title, the failure popup's
// text and where the first tip is drawn from.

#include <cstdint>
#include <string>

namespace SearchTexts {

// The step line's key, or empty for a step without a line.
std::string StepKey(int32_t step);

// The estimated-time line: "calculating" while unknown (-1), the minutes
// and seconds under a minute, the long-wait text from a minute on.
std::string EstimatedText(int32_t estimated_seconds);
// The elapsed-time line: "-" while the estimate is unknown.
std::string ElapsedText(int32_t estimated_seconds, int32_t elapsed_seconds);

// The header's mode title for match types 3 to 11; empty when the type
// shows none or (a tutorial outside its battles) keeps the title shown.
std::string ModeTitleKey(int32_t match_type, int32_t tutorial_index);

// The error popup's text for a failed start (`step` the starter's step).
std::string FailureText(int32_t result, int32_t step);

// Tip lists: 0 common, 1 casual, 2 team; -1 for the modes without tips.
int32_t TipGroupOf(int32_t match_type);
// The first tip's position in a list of `count`: drawn uniformly from
// 0 .. count - 2 (the last is reached by paging), 0 for a one-tip list,
// -1 for an empty list. `draw` is a uniform value in [0, 1].
int32_t FirstTipPosition(int32_t count, float draw);

}  // namespace SearchTexts
