/*
 * Reads a tutorial director script, one action per line with its frame, and plays it into a
 * running tutorial session. Loading reads the file and hands the text to the parser, which checks
 * every line and throws MatchScriptError at the first bad one, so a caller gets the whole script
 * or nothing. The player then walks the parsed lines with a single forward index. That works only
 * because the parser refuses frames that go backwards.
 */
#include "app/TutorialDirectorScript.h"

#include <fstream>
#include <utility>

#include "app/MatchScript.h"
#include "match/modes/tutorial/MatchBrain_Tutorial_AI.h"
#include "match/modes/tutorial/MatchBrain_Tutorial_Player.h"
#include "match/modes/tutorial/MatchManager_Tutorial.h"

namespace {

using Kind = TutorialDirectorLine::Kind;

// One row per action word. `value` does two jobs: null means the action takes no value, and
// otherwise it names the field in error messages.
struct Form {
  std::string_view name;
  Kind kind;
  const char* value;  // what the value field is, or null for none
};

constexpr Form kForms[] = {
    {"release", Kind::Release, "delay"}, {"skill", Kind::Skill, nullptr},
    {"return", Kind::Return, nullptr},   {"remove-buff", Kind::RemoveBuff, nullptr},
    {"funnel", Kind::Funnel, nullptr},   {"halve", Kind::Halve, nullptr},
    {"cure", Kind::Cure, "card id"},     {"hp-buff", Kind::HpBuff, "card id"},
};

// Turns the fields of one line into a checked action. "120 skill" gives frame 120 and Kind::Skill,
// while "120 skill 5" has three fields where two are allowed and is refused.
TutorialDirectorLine ReadLine(const std::vector<std::string_view>& f, int32_t line) {
  TutorialDirectorLine d;
  d.line = line;
  if (f.size() < 2) throw MatchScriptError(line, "expected \"FRAME ACTION [VALUE]\"");
  d.frame = ReadScriptInt(f[0], line, "frame", 1, kMatchScriptMaxFrame);
  for (const Form& form : kForms) {
    if (f[1] != form.name) continue;
    d.kind = form.kind;
    const size_t fields = form.value != nullptr ? 3 : 2;
    if (f.size() != fields) {
      throw MatchScriptError(line, "\"" + std::string(form.name) + "\" takes " +
                                       (form.value != nullptr ? "one value" : "no value"));
    }
    // A delay may be 0 and has its own upper limit; the other values are card ids, which start at
    // 1.
    if (form.kind == Kind::Release) {
      d.value = ReadScriptInt(f[2], line, form.value, 0, kTutorialDirectorMaxDelay);
    } else if (form.value != nullptr) {
      d.value = ReadScriptInt(f[2], line, form.value, 1, INT32_MAX);
    }
    return d;
  }
  throw MatchScriptError(line, "unknown action \"" + std::string(f[1]) + "\"");
}

// Sends an action to the tutorial's AI brain or to its player brain. When that brain is missing
// the action does nothing, and the line still counts as given.
void Apply(const TutorialDirectorLine& d, MatchManager_Tutorial& session) {
  MatchBrain_Tutorial_AI* ai = session.tutorial_ai();
  MatchBrain_Tutorial_Player* player = session.tutorial_player();
  switch (d.kind) {
    case Kind::Release:
      if (ai != nullptr) ai->ResetNextSpawnTime(static_cast<float>(d.value));
      break;
    case Kind::Skill:
      if (ai != nullptr) ai->UseSkill(0.0f);
      break;
    case Kind::Return:
      if (ai != nullptr) ai->UseHeroSkill_Return_TutorialAI();
      break;
    case Kind::RemoveBuff:
      if (ai != nullptr) ai->RemoveActorBuff();
      break;
    case Kind::Funnel:
      if (player != nullptr) player->StartCheckSpawnFunnel();
      break;
    case Kind::Halve:
      if (player != nullptr) player->HalveOpponentBuildings();
      break;
    case Kind::Cure:
      if (player != nullptr) player->AddCureActorList(d.value);
      break;
    case Kind::HpBuff:
      if (player != nullptr) player->AddHpBuffToActors(d.value);
      break;
  }
}

}  // namespace

std::vector<TutorialDirectorLine> ParseTutorialDirector(std::string_view text) {
  // Line number 0 marks an error of the file as a whole, as real lines count from 1.
  if (text.size() > kMatchScriptMaxBytes) {
    throw MatchScriptError(0, "the director file is larger than " + std::to_string(kMatchScriptMaxBytes) + " bytes");
  }
  std::vector<TutorialDirectorLine> lines;
  int32_t line_no = 0;
  size_t pos = 0;
  while (pos < text.size()) {
    size_t end = text.find('\n', pos);
    // The last line may lack a newline; `pos` then ends up one past the size, which stops the
    // loop.
    if (end == std::string_view::npos) end = text.size();
    std::string_view line = text.substr(pos, end - pos);
    pos = end + 1;
    ++line_no;
    if (line.size() > kMatchScriptMaxLineBytes) {
      throw MatchScriptError(line_no, "longer than " + std::to_string(kMatchScriptMaxLineBytes) + " bytes");
    }
    if (line.find('\0') != std::string_view::npos) throw MatchScriptError(line_no, "a zero byte");
    const std::vector<std::string_view> fields = SplitScriptFields(line);
    // Lines without fields are skipped but already counted, so error messages give the line number
    // an editor shows.
    if (fields.empty()) continue;
    TutorialDirectorLine d = ReadLine(fields, line_no);
    // Equal frames are allowed and keep their order in the file. After a line for frame 50,
    // another for 50 passes and one for 49 is refused.
    if (!lines.empty() && d.frame < lines.back().frame) {
      throw MatchScriptError(line_no, "frame " + std::to_string(d.frame) + " comes before the frame of the line above (" +
                                          std::to_string(lines.back().frame) + ")");
    }
    lines.push_back(d);
  }
  return lines;
}

std::vector<TutorialDirectorLine> LoadTutorialDirector(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) throw MatchScriptError(0, "cannot read the director file \"" + path + "\"");
  std::string text;
  // Room for one byte above the limit: a file that is too large fills it and fails the parser's
  // size check, without being read to its end.
  text.resize(kMatchScriptMaxBytes + 1);
  in.read(text.data(), static_cast<std::streamsize>(text.size()));
  text.resize(static_cast<size_t>(in.gcount()));
  return ParseTutorialDirector(text);
}

// Gives every line due by the coming frame, each once: a line for frame 120 goes out while the
// session is at 119. Lines whose frame has already passed are given too, in script order.
void TutorialDirectorPlayer::GiveDueLines(MatchManager_Tutorial& session) {
  // Given before the engine step that plays the next frame, as the
  // director's hooks act between steps.
  while (next_ < lines_.size() && lines_[next_].frame <= session.frame() + 1) Apply(lines_[next_++], session);
}
