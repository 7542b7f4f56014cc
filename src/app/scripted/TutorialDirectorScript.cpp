/*
 * Reads the director's lines for a tutorial battle and carries them out on the session's two
 * brains. Parsing shares its line walk, number reading and frame order check with the match
 * script, and matches each action against a table of forms. TutorialDirectorPlayer then walks the
 * parsed list with a single index that only moves forward, which is why the lines must be in frame
 * order.
 */
#include "app/scripted/TutorialDirectorScript.h"

#include <utility>

#include "app/scripted/MatchScript.h"
#include "ai/brain/MatchBrain_Tutorial_AI.h"
#include "match/modes/tutorial/MatchBrain_Tutorial_Player.h"
#include "match/modes/tutorial/MatchManager_Tutorial.h"

namespace {

using Kind = TutorialDirectorLine::Kind;

struct Form {
  std::string_view name;
  Kind kind;
  const char* value;  // what the value field is, or null for none
};

// Adding an action takes a row here and a case in Apply. The value text does two jobs: it decides
// whether a third field is required, and it names that field in number errors.
constexpr Form kForms[] = {
    {"release", Kind::Release, "delay"}, {"skill", Kind::Skill, nullptr},
    {"return", Kind::Return, nullptr},   {"remove-buff", Kind::RemoveBuff, nullptr},
    {"funnel", Kind::Funnel, nullptr},   {"halve", Kind::Halve, nullptr},
    {"cure", Kind::Cure, "card id"},     {"hp-buff", Kind::HpBuff, "card id"},
};

// For example "120 release 5" gives frame 120, kind Release and value 5. Actions without a value
// keep the default 0, which Apply does not read for them.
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
    // A delay may be 0 and has an upper limit, whereas the other values are card ids and start at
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

// Either brain may be absent, in which case the action is passed over silently; the line still
// counts as given.
void Apply(const TutorialDirectorLine& d, MatchManager_Tutorial& session) {
  MatchBrain_Tutorial_AI* ai = MatchBrain_Tutorial_AI::Of(session);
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

// Unlike a match script, a text with no lines at all is accepted and gives an empty list.
std::vector<TutorialDirectorLine> ParseTutorialDirector(std::string_view text) {
  std::vector<TutorialDirectorLine> lines;
  ForEachScriptLine(text, "the director file", [&](const std::vector<std::string_view>& fields, int32_t line_no) {
    TutorialDirectorLine d = ReadLine(fields, line_no);
    if (!lines.empty()) CheckFrameOrder(d.frame, lines.back().frame, line_no);
    lines.push_back(d);
  });
  return lines;
}

std::vector<TutorialDirectorLine> LoadTutorialDirector(const std::string& path) {
  return ParseTutorialDirector(ReadScriptFile(path, "the director file"));
}

// The + 1 makes a line for frame 100 due while the session still stands at frame 99, and a line
// for frame 1 due at frame 0. Lines already overdue are given in the same call, in file order. The
// index moves on before Apply runs, so a line is not repeated even if Apply throws.
void TutorialDirectorPlayer::GiveDueLines(MatchManager_Tutorial& session) {
  // Given before the engine step that plays the next frame, as the
  // director's hooks act between steps.
  while (next_ < lines_.size() && lines_[next_].frame <= session.frame() + 1) Apply(lines_[next_++], session);
}
