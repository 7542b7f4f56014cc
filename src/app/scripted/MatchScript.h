#pragma once
// The scripted input of a headless match: a deck for each side and the
// player's inputs at set frames, read from a small text file.
//
//   # comment (also after a line's fields)
//   deck player   HERO CARD...    the player's hero and cards, by actor id
//   deck computer HERO CARD...
//   FRAME slot SLOT ID            put deck card ID into card slot SLOT
//   FRAME card ID X Y             play card ID at cell (X, Y)
//   FRAME skill TYPE X Y          use hero skill TYPE aimed at cell (X, Y)
//   FRAME upgrade                 upgrade the town hall
//   FRAME surrender               give the match up (a survival match's end)
//
// The file comes from outside the program, like a peer's input: every line
// is checked, and the first bad one is refused with its line number
// (MatchScriptError); nothing of a refused file is used.

#include <cstdint>
#include <functional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

class MatchScriptError : public std::runtime_error {
 public:
  MatchScriptError(int32_t line, const std::string& what);
  int32_t line() const { return line_; }

 private:
  int32_t line_;
};

struct MatchScriptDeck {
  int32_t hero = 0;
  std::vector<int32_t> cards;
  int32_t line = 0;  // where it was given; 0 when missing
};

struct MatchScriptEvent {
  enum class Kind { Slot, Card, Skill, Upgrade, Surrender };
  int32_t frame = 0;
  Kind kind = Kind::Card;
  int32_t id = 0;  // card actor id or skill type
  int32_t slot = 0;
  int32_t x = 0;
  int32_t y = 0;
  int32_t line = 0;
};

struct MatchScript {
  MatchScriptDeck player;
  MatchScriptDeck computer;
  std::vector<MatchScriptEvent> events;  // in frame order
};

// Limits that keep a hostile file from taking the machine.
inline constexpr size_t kMatchScriptMaxBytes = 1 << 20;
inline constexpr size_t kMatchScriptMaxLineBytes = 512;
inline constexpr int32_t kMatchScriptMaxFrame = 1000000;
inline constexpr size_t kMatchScriptMaxDeckCards = 16;

// The fields of one line of such a file (or of the modes' own script files),
// with a "#" comment cut off.
std::vector<std::string_view> SplitScriptFields(std::string_view line);
// The field as a whole number within min..max, else a MatchScriptError
// naming `what` and the line.
int32_t ReadScriptInt(std::string_view field, int32_t line, const char* what, int32_t min, int32_t max);

// Calls `read` with the fields and number of every line that has fields,
// after the checks every such file shares (its size, each line's length, no
// zero byte); `what` names the file in the size error.
void ForEachScriptLine(std::string_view text, const char* what,
                       const std::function<void(const std::vector<std::string_view>&, int32_t)>& read);
// A MatchScriptError of `line` when `frame` comes before `previous`.
void CheckFrameOrder(int32_t frame, int32_t previous, int32_t line);
// The file's text, at most one byte more than kMatchScriptMaxBytes (so
// that the parse refuses it); a missing file is a MatchScriptError of line 0.
std::string ReadScriptFile(const std::string& path, const char* what);

// Reads the text's form: fields, numbers, frame order, both decks present.
MatchScript ParseMatchScript(std::string_view text);

// The rules the script must meet on a map of `grid_x` by `grid_y` cells
// with the loaded reference data: known actors in the decks, the hero a
// hero, slots given cards of the player's deck, cards played from it (or
// its hero, or the built-in mine and camp cards), cells on the grid.
void ValidateMatchScript(const MatchScript& script, int32_t grid_x, int32_t grid_y);

// Reads and parses a file; a missing or oversized file is a MatchScriptError
// of line 0.
MatchScript LoadMatchScript(const std::string& path);
