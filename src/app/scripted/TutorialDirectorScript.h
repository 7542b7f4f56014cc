#pragma once
// The tutorial director's hooks of a headless tutorial battle, at set
// frames, read from a small text file: what the director's step data would
// ask of the two tutorial brains while a new player goes through a battle.
//
//   # comment (also after a line's fields)
//   FRAME release SECONDS     the opponent's next script entry, SECONDS later
//   FRAME skill               the opponent's hero uses its skill
//   FRAME return              the opponent's hero is called back
//   FRAME remove-buff         the opponent's hero loses its tutorial buff
//   FRAME funnel              the next counted deployment is reported
//   FRAME halve               the opponent's buildings are halved
//   FRAME cure ID             the player's actors of card ID join the cure list
//   FRAME hp-buff ID          the player's actors of card ID get the health buff
//
// The file comes from outside the program: every line is checked and the
// first bad one refused with its line number (MatchScriptError); nothing
// of a refused file is used.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

class MatchManager_Tutorial;

struct TutorialDirectorLine {
  enum class Kind { Release, Skill, Return, RemoveBuff, Funnel, Halve, Cure, HpBuff };
  int32_t frame = 0;
  Kind kind = Kind::Release;
  int32_t value = 0;  // seconds or card id
  int32_t line = 0;
};

inline constexpr int32_t kTutorialDirectorMaxDelay = 3600;

std::vector<TutorialDirectorLine> ParseTutorialDirector(std::string_view text);
// A missing or oversized file is a MatchScriptError of line 0.
std::vector<TutorialDirectorLine> LoadTutorialDirector(const std::string& path);

// Gives the lines due by the session's frame to its brains, each once.
class TutorialDirectorPlayer {
 public:
  explicit TutorialDirectorPlayer(std::vector<TutorialDirectorLine> lines) : lines_(std::move(lines)) {}
  void GiveDueLines(MatchManager_Tutorial& session);
  int32_t given() const { return static_cast<int32_t>(next_); }

 private:
  std::vector<TutorialDirectorLine> lines_;
  size_t next_ = 0;
};
