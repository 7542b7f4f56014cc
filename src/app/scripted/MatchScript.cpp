/*
 * Turns the text of a match script into decks and events in two passes. ParseMatchScript sends the
 * text through ForEachScriptLine, which splits it into lines and fields, and checks what the text
 * alone can show; ValidateMatchScript then tests the parsed result against the reference data and
 * the map size. A failed check throws MatchScriptError, so a caller gets either a complete script
 * or none. Line numbers start at 1, which leaves 0 free to mean the whole file in an error and a
 * missing line in a deck.
 */
#include "app/scripted/MatchScript.h"

#include <algorithm>
#include <charconv>
#include <fstream>
#include <functional>
#include <sstream>

#include "match/cards/MatchCard.h"
#include "match/cards/MatchCardDeck.h"
#include "match/cards/MatchCard_Hero.h"
#include "refdata/constants/ConstCodes.h"
#include "refdata/actors/RefActor.h"
#include "refdata/RefDataManager.h"

MatchScriptError::MatchScriptError(int32_t line, const std::string& what)
    : std::runtime_error(line > 0 ? "line " + std::to_string(line) + ": " + what : what), line_(line) {}

// The fields are views into the caller's text, not copies, so that text must outlive them.
// Carriage return counts as a blank, which lets files with Windows line ends parse alike. For
// example "5 slot 0 12 # first" gives the four fields 5, slot, 0 and 12.
std::vector<std::string_view> SplitScriptFields(std::string_view line) {
  // The cut is made at the first # wherever it stands, even inside a field: "12#x" leaves "12".
  if (size_t hash = line.find('#'); hash != std::string_view::npos) line = line.substr(0, hash);
  std::vector<std::string_view> fields;
  size_t i = 0;
  while (i < line.size()) {
    while (i < line.size() && (line[i] == ' ' || line[i] == '\t' || line[i] == '\r')) ++i;
    size_t start = i;
    while (i < line.size() && line[i] != ' ' && line[i] != '\t' && line[i] != '\r') ++i;
    // Trailing blanks move i to the end with nothing after them, so start equals i and no empty
    // field is added.
    if (i > start) fields.push_back(line.substr(start, i - start));
  }
  return fields;
}

int32_t ReadScriptInt(std::string_view field, int32_t line, const char* what, int32_t min, int32_t max) {
  int32_t v = 0;
  auto [end, ec] = std::from_chars(field.data(), field.data() + field.size(), v);
  // Both tests are needed: "12x" parses as 12 but stops before the x, while 99999999999 is read to
  // its end and sets ec because it overflows int32_t. Either way the message says it is not a
  // whole number, and a leading plus sign is refused too.
  if (ec != std::errc() || end != field.data() + field.size()) {
    throw MatchScriptError(line, std::string(what) + " is not a whole number: \"" + std::string(field) + "\"");
  }
  if (v < min || v > max) {
    throw MatchScriptError(line, std::string(what) + " " + std::to_string(v) + " is outside " + std::to_string(min) +
                                     ".." + std::to_string(max));
  }
  return v;
}

namespace {

void ExpectFieldCount(const std::vector<std::string_view>& f, size_t n, int32_t line, const char* form) {
  if (f.size() != n) throw MatchScriptError(line, std::string("expected \"") + form + "\"");
}

// Fills one side's deck from a line that may stand anywhere in the file, even between events. Only
// the form of the ids is checked here; whether the actors exist is left to ValidateDeck.
void ReadDeck(const std::vector<std::string_view>& f, int32_t line, MatchScript& script) {
  if (f.size() < 3) throw MatchScriptError(line, "expected \"deck player|computer HERO CARD...\"");
  MatchScriptDeck* deck = nullptr;
  if (f[1] == "player") deck = &script.player;
  if (f[1] == "computer") deck = &script.computer;
  if (deck == nullptr) throw MatchScriptError(line, "unknown side \"" + std::string(f[1]) + "\" (player or computer)");
  // A nonzero line doubles as the mark that this side already has its deck, which works because
  // real line numbers start at 1.
  if (deck->line != 0) throw MatchScriptError(line, "a second deck for " + std::string(f[1]));
  // The subtraction is unsigned and relies on the check for three fields above; with fewer it
  // would wrap to a huge count.
  if (f.size() - 3 > kMatchScriptMaxDeckCards) {
    throw MatchScriptError(line, "more than " + std::to_string(kMatchScriptMaxDeckCards) + " cards in a deck");
  }
  deck->line = line;
  deck->hero = ReadScriptInt(f[2], line, "hero id", 1, INT32_MAX);
  for (size_t i = 3; i < f.size(); ++i) deck->cards.push_back(ReadScriptInt(f[i], line, "card id", 1, INT32_MAX));
}

// Expects at least one field, which ForEachScriptLine ensures by skipping empty lines. Slot,
// upgrade and surrender return early; card and skill share the form FRAME ACTION ID X Y and go on
// to the cell fields at the end.
MatchScriptEvent ReadEvent(const std::vector<std::string_view>& f, int32_t line) {
  MatchScriptEvent e;
  e.line = line;
  e.frame = ReadScriptInt(f[0], line, "frame", 1, kMatchScriptMaxFrame);
  if (f.size() < 2) throw MatchScriptError(line, "a frame without an action");
  if (f[1] == "slot") {
    ExpectFieldCount(f, 4, line, "FRAME slot SLOT ID");
    e.kind = MatchScriptEvent::Kind::Slot;
    e.slot = ReadScriptInt(f[2], line, "slot", 0, MatchCardDeck::kSlotCount - 1);
    e.id = ReadScriptInt(f[3], line, "card id", 1, INT32_MAX);
    return e;
  }
  if (f[1] == "card") {
    ExpectFieldCount(f, 5, line, "FRAME card ID X Y");
    e.kind = MatchScriptEvent::Kind::Card;
    e.id = ReadScriptInt(f[2], line, "card id", 1, INT32_MAX);
  } else if (f[1] == "skill") {
    ExpectFieldCount(f, 5, line, "FRAME skill TYPE X Y");
    e.kind = MatchScriptEvent::Kind::Skill;
    e.id = ReadScriptInt(f[2], line, "skill type", 0, MatchCard_Hero::kSkillCount - 1);
  } else if (f[1] == "upgrade") {
    ExpectFieldCount(f, 2, line, "FRAME upgrade");
    e.kind = MatchScriptEvent::Kind::Upgrade;
    return e;
  } else if (f[1] == "surrender") {
    ExpectFieldCount(f, 2, line, "FRAME surrender");
    e.kind = MatchScriptEvent::Kind::Surrender;
    return e;
  } else {
    throw MatchScriptError(line,
                           "unknown action \"" + std::string(f[1]) + "\" (slot, card, skill, upgrade or surrender)");
  }
  // The grid check comes with the map; here only the form.
  e.x = ReadScriptInt(f[3], line, "cell x", INT32_MIN, INT32_MAX);
  e.y = ReadScriptInt(f[4], line, "cell y", INT32_MIN, INT32_MAX);
  return e;
}

// Throws instead of returning null, so callers may use the result directly.
const RefActor* KnownActor(int32_t id, int32_t line, const char* what) {
  const RefActor* row = RefDataManager::GetRefData<RefActor>(id);
  if (row == nullptr) throw MatchScriptError(line, "unknown " + std::string(what) + " id " + std::to_string(id));
  return row;
}

void ValidateDeck(const MatchScriptDeck& deck, const char* side) {
  if (KnownActor(deck.hero, deck.line, "hero")->type != ActorType::Hero) {
    throw MatchScriptError(deck.line, std::string("the ") + side + "'s hero " + std::to_string(deck.hero) +
                                          " is not a hero");
  }
  for (int32_t card : deck.cards) KnownActor(card, deck.line, "card");
}

}  // namespace

// Walks the text line by line and hands over views into it, which the callback must not keep
// beyond the life of the text. An exception from the callback ends the walk at that line.
void ForEachScriptLine(std::string_view text, const char* what,
                       const std::function<void(const std::vector<std::string_view>&, int32_t)>& read) {
  if (text.size() > kMatchScriptMaxBytes) {
    throw MatchScriptError(0, std::string(what) + " is larger than " + std::to_string(kMatchScriptMaxBytes) + " bytes");
  }
  int32_t line_no = 0;
  size_t pos = 0;
  while (pos < text.size()) {
    size_t end = text.find('\n', pos);
    if (end == std::string_view::npos) end = text.size();
    std::string_view line = text.substr(pos, end - pos);
    // For a last line without a newline this moves pos past the end and stops the loop; a final
    // newline adds no extra empty line.
    pos = end + 1;
    // Blank and comment lines are counted as well, so the number matches what a text editor shows.
    ++line_no;
    // The length and zero byte checks run before the comment is cut off, so they cover comment
    // text too.
    if (line.size() > kMatchScriptMaxLineBytes) {
      throw MatchScriptError(line_no, "longer than " + std::to_string(kMatchScriptMaxLineBytes) + " bytes");
    }
    if (line.find('\0') != std::string_view::npos) throw MatchScriptError(line_no, "a zero byte");
    const std::vector<std::string_view> fields = SplitScriptFields(line);
    if (!fields.empty()) read(fields, line_no);
  }
}

// Equal frames pass, so several inputs can share one frame and keep their file order. The order
// matters because the players of these lists stop at the first entry that is not due yet: an early
// frame placed after a late one would be held back.
void CheckFrameOrder(int32_t frame, int32_t previous, int32_t line) {
  if (frame < previous) {
    throw MatchScriptError(line, "frame " + std::to_string(frame) + " comes before the frame of the line above (" +
                                     std::to_string(previous) + ")");
  }
}

std::string ReadScriptFile(const std::string& path, const char* what) {
  std::ifstream in(path, std::ios::binary);
  if (!in) throw MatchScriptError(0, "cannot read " + std::string(what) + " \"" + path + "\"");
  std::string text;
  // Room for one byte over the limit lets ForEachScriptLine tell a file that is too large from one
  // of exactly the limit, without loading all of it.
  text.resize(kMatchScriptMaxBytes + 1);
  in.read(text.data(), static_cast<std::streamsize>(text.size()));
  // Shorter files end the read early, so the text is cut to the bytes really read.
  text.resize(static_cast<size_t>(in.gcount()));
  return text;
}

MatchScript ParseMatchScript(std::string_view text) {
  MatchScript script;
  ForEachScriptLine(text, "the script", [&](const std::vector<std::string_view>& fields, int32_t line_no) {
    if (fields[0] == "deck") {
      ReadDeck(fields, line_no, script);
      return;
    }
    MatchScriptEvent e = ReadEvent(fields, line_no);
    if (!script.events.empty()) CheckFrameOrder(e.frame, script.events.back().frame, line_no);
    script.events.push_back(e);
  });
  // Checked only after the last line, since the decks may come in either order and at any place.
  if (script.player.line == 0) throw MatchScriptError(0, "the script gives no \"deck player\" line");
  if (script.computer.line == 0) throw MatchScriptError(0, "the script gives no \"deck computer\" line");
  return script;
}

// Needs the reference data loaded first, as ValidateDeck looks up each actor there. Decks are
// tested before events, and the first failure is thrown with the line it came from.
void ValidateMatchScript(const MatchScript& script, int32_t grid_x, int32_t grid_y) {
  ValidateDeck(script.player, "player");
  ValidateDeck(script.computer, "computer");
  const std::vector<int32_t>& cards = script.player.cards;
  for (const MatchScriptEvent& e : script.events) {
    if (e.kind == MatchScriptEvent::Kind::Upgrade || e.kind == MatchScriptEvent::Kind::Surrender) continue;
    // For a skill the id is a skill type, so this result means nothing there; only the slot and
    // card branches use it.
    const bool in_cards = std::find(cards.begin(), cards.end(), e.id) != cards.end();
    if (e.kind == MatchScriptEvent::Kind::Slot) {
      if (!in_cards) throw MatchScriptError(e.line, "card " + std::to_string(e.id) + " is not in the player's deck");
      continue;
    }
    // Cells count from 0, so on a grid 10 wide x may be 0 to 9 and 10 is refused. Skill targets
    // are held to this as well as card plays.
    if (e.x < 0 || e.x >= grid_x || e.y < 0 || e.y >= grid_y) {
      throw MatchScriptError(e.line, "cell (" + std::to_string(e.x) + ", " + std::to_string(e.y) +
                                         ") is off the map's " + std::to_string(grid_x) + " x " +
                                         std::to_string(grid_y) + " cells");
    }
    if (e.kind != MatchScriptEvent::Kind::Card) continue;
    const bool in_deck =
        in_cards || e.id == script.player.hero || e.id == Const::ActorID_Mine || e.id == Const::ActorID_Camp;
    if (!in_deck) throw MatchScriptError(e.line, "card " + std::to_string(e.id) + " is not in the player's deck");
  }
}

// The temporary text lives until the parse returns, and the result holds only numbers, so no view
// into it is left behind.
MatchScript LoadMatchScript(const std::string& path) { return ParseMatchScript(ReadScriptFile(path, "the script")); }
