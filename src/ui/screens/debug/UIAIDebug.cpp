/*
 * Keeps the logs of one computer opponent and turns them and the brain's state into text. Log
 * lines are stamped and stored as they come, whether or not their panel is visible. Update then
 * calls Redraw at most once per simulation frame, and Redraw builds the texts of the visible panel
 * only, plus the state line. The draw methods share _string_builder, so each must clear it or
 * overwrite it before use and hand it to SetText before the next one starts. InitSingleton has to
 * run after the tab texts are in place.
 */
#include "ui/screens/debug/UIAIDebug.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>
#include <typeinfo>

#include "ai/analysis/AIFieldStatus.h"
#include "ai/brain/MatchBrain_AI.h"
#include "ai/commands/AICommand.h"
#include "ai/tactics/AITactic.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/text/Text.h"
#include "fmt/format.h"
#include "foundation/FrameTime.h"
#include "foundation/util/Util.h"
#include "match/cards/MatchCard.h"
#include "match/cards/MatchCardDeck.h"
#include "match/cards/MatchCard_Hero.h"
#include "refdata/bots/RefBotBuildOrder.h"
#include "refdata/strings/StringManager.h"

namespace {

// A class's plain name, for the developer's eyes.
template <class T>
std::string ClassName(const T& object) {
  // For a polymorphic class typeid on a reference gives the object's real class, so a tactic held
  // by its base pointer shows under its own name.
  const char* mangled = typeid(object).name();
  int status = 0;
  // The demangler allocates with malloc, hence std::free as the deleter. If it fails, the mangled
  // name is shown instead.
  std::unique_ptr<char, void (*)(void*)> plain(abi::__cxa_demangle(mangled, nullptr, nullptr, &status), std::free);
  return status == 0 && plain != nullptr ? std::string(plain.get()) : std::string(mangled);
}

// The size is tested before the new line goes in, so a list settles at keep + 1 lines: with keep
// 20, the 21st line still fits and the 22nd drops the oldest.
void Append(std::vector<std::string>& lines, size_t keep, std::string line) {
  if (lines.size() > keep) lines.erase(lines.begin());
  lines.push_back(std::move(line));
}

// Newlines go between lines, not after the last one; an empty list gives an empty string.
void Join(const std::vector<std::string>& lines, std::string& out) {
  out.clear();
  for (size_t i = 0; i < lines.size(); ++i) {
    if (i != 0) out += '\n';
    out += lines[i];
  }
}

// Sets the text only when it differs, so a redraw with the same numbers leaves the widget alone. A
// text that was never assigned is skipped.
void SetText(engine::Text* text, const std::string& value) {
  if (text != nullptr && text->text() != value) text->set_text(value);
}

}  // namespace

void UIAIDebug::InitSingleton() {
  UISingleton<UIAIDebug>::InitSingleton();
  gameObject()->SetActive(false);
  // The log panel is the one shown first; the numbers appear after the first toggle.
  _show_pre = false;
  RefreshShow();
  // One empty list per tab text. Tabs added later would have no list, and WriteNewLog would leave
  // them out.
  _arr_new_log.assign(arr_txt_log.size(), {});
}

void UIAIDebug::RefreshShow() {
  if (tr_root_pre != nullptr) tr_root_pre->SetActive(_show_pre);
  if (tr_root_ai_data != nullptr) tr_root_ai_data->SetActive(!_show_pre);
}

// Swaps the panels at once, but the newly shown one keeps its earlier text until the next Redraw.
void UIAIDebug::OnBtnChangeShow() {
  _show_pre = !_show_pre;
  RefreshShow();
}

// Hides all tabs before showing one, so two never overlap. An index out of range, or a tab without
// a text, leaves them all hidden.
void UIAIDebug::OnBtnChangeLog(int index) {
  for (engine::Text* text : arr_txt_log) {
    if (text != nullptr) text->gameObject()->SetActive(false);
  }
  if (index >= 0 && static_cast<size_t>(index) < arr_txt_log.size() && arr_txt_log[static_cast<size_t>(index)] != nullptr) {
    arr_txt_log[static_cast<size_t>(index)]->gameObject()->SetActive(true);
  }
}

// Counts ten frames to the second and 600 to the minute: frame 754 gives 1 minute and 75 % 60 = 15
// seconds, so "754-1:15". Seconds are padded to two digits, minutes are not.
std::string UIAIDebug::MakeTimeString(int frame) { return fmt::format("{0}-{1}:{2:02}", frame, frame / 600, frame / 10 % 60); }

void UIAIDebug::WriteLog(std::string_view text) {
  Append(_log, kLogLines, fmt::format("{0}:{1}", MakeTimeString(FrameTime::frame), text));
}

// A line without a first argument has no tab: the main list only.
void UIAIDebug::WriteNewLog(std::string_view text, const std::string* first_argument) {
  std::string line = fmt::format("{0}:{1}", MakeTimeString(FrameTime::frame), text);
  if (first_argument != nullptr) {
    // Tabs are keyed by the hash, not the text, so two arguments with the same hash share a tab.
    const int key = Util::MakeHashCode(*first_argument);
    // The map's size before the insertion is the new key's index: the first argument seen gets 0,
    // the next 1, and a known one keeps its number.
    auto [it, added] = _dic_log_index.try_emplace(key, static_cast<int>(_dic_log_index.size()));
    const auto index = static_cast<size_t>(it->second);
    // Arguments that come after the tabs have run out still get an index, but their lines go to
    // the main list alone.
    if (index < _arr_new_log.size()) Append(_arr_new_log[index], kNewLogLines, line);
  }
  Append(_new_log, kNewLogLines, std::move(line));
}

void UIAIDebug::Update() {
  // _last_frame starts at -1, so frame 0 is drawn too. Several updates within one simulation frame
  // cost a single redraw.
  if (_ai_brain == nullptr || FrameTime::frame == _last_frame) return;
  _last_frame = FrameTime::frame;
  Redraw();
}

void UIAIDebug::Redraw() {
  // The numbers read the brain; the logs are the overlay's own.
  if (_show_pre && _ai_brain == nullptr) return;
  if (_show_pre) {
    DrawBasic();
    DrawField();
    DrawTactic();
    DrawPopulation();
  } else {
    DrawLogs();
  }
  // The value comes from RefreshAIState, not from the brain. One without a label shows as "?"
  // instead of reading past the table.
  const size_t state = static_cast<size_t>(_ai_stage_value);
  const std::string_view name = state < AIConst::AIStateLabels.size() ? AIConst::AIStateLabels[state] : "?";
  SetText(txt_ai_state, fmt::format("AI State: {0}", name));
}

void UIAIDebug::DrawBasic() {
  if (_ai_brain == nullptr) return;
  MatchCardDeck* deck = _ai_brain->card_deck();
  std::string& s = _string_builder;
  s.clear();
  s += fmt::format("frame:{0}\n", FrameTime::frame);
  // Without a deck the population reads 0, and the card lines further down are left out.
  s += fmt::format("mana:{0} pop:{1}\n", _ai_brain->mana(), deck != nullptr ? static_cast<float>(deck->population()) : 0.0f);
  if (const RefBotBuildOrder* order = _ai_brain->current_build_order()) {
    s += fmt::format("build_order: time:{0} frame:{1} command:{2}\n", order->time, order->frame_time, order->command);
  }
  if (const MatchCard_Hero* hero = _ai_brain->hero()) {
    s += fmt::format("{0}:{1}:{2}\n", StringManager::GetName(hero->ref_id()), hero->state(), hero->hp_ratio());
  }
  if (deck != nullptr) {
    for (const auto& card : deck->cards()) {
      if (card == nullptr) continue;
      const std::string name = StringManager::GetName(card->ref_id());
      // A card still locked shows the frames it has left in place of its amount in the deck.
      if (card->unlock_remain_frame() <= 0) {
        s += fmt::format("{0}:{1}\n", name, card->amount_in_deck());
      } else {
        s += fmt::format("{0}:unlocking:{1}\n", name, card->unlock_remain_frame());
      }
    }
  }
  SetText(txt_basic, s);
}

// Uses the brain without a check of its own, as do DrawTactic and DrawPopulation; the test at the
// top of Redraw has to stay ahead of them.
void UIAIDebug::DrawField() {
  AIFieldStatus& field = _ai_brain->ai_field_status();
  std::string& s = _string_builder;
  s.clear();
  s += fmt::format("revision : {0}\n", field.revision());
  s += fmt::format("enemy_unit_in_field : {0}\n", field.enemy_unit_in_field());
  s += fmt::format("enemy_unit_total_score : {0}\n", field.enemy_unit_total_score());
  s += fmt::format("enemy_unit_cell_count: {0}\n", field.enemy_unit_cell_list().size());
  for (const AIFieldStatus_Cell* cell : field.enemy_unit_cell_list()) {
    if (cell == nullptr) continue;
    s += fmt::format("cell:{0},{1} score:{2}\n", cell->index_x(), cell->index_y(), cell->danger_score());
  }
  SetText(txt_field, s);
}

void UIAIDebug::DrawTactic() {
  std::string& s = _string_builder;
  s.clear();
  for (const AICommand* command : _ai_brain->cur_arr_ai_command()) {
    if (command != nullptr) s += fmt::format("cur command {0}\n", ClassName(*command));
  }
  // Goes through the tactic types by number and skips those the brain has no tactic for. The bound
  // has to follow the enum if types are added.
  for (int type = 0; type < 17; ++type) {
    const AITactic* tactic = _ai_brain->tactic(static_cast<MatchBrain_AI::AITacticType>(type));
    if (tactic == nullptr) continue;
    const int result = static_cast<int>(tactic->check_build_order_result());
    s += fmt::format("{0}:{1}:{2}", ClassName(*tactic), tactic->desirity(), result);
    // The line is class, desirity and result; result 2 adds the build order's frame time as a
    // fourth part, if there is an order.
    if (result == 2 && tactic->current_build_order() != nullptr) {
      s += fmt::format(":{0}", tactic->current_build_order()->frame_time);
    }
    s += '\n';
  }
  SetText(txt_tactic, s);
}

// The sides' present and latent population, as the AI counts them.
void UIAIDebug::DrawPopulation() {
  MatchBrain* user = _ai_brain->enemy_brain();
  // Both decks are needed for the line, so a dash stands in until each side has one.
  if (user == nullptr || _ai_brain->card_deck() == nullptr || user->card_deck() == nullptr) {
    SetText(txt_info_population, "-");
    return;
  }
  // Each side's hero counts what the computer's configuration gives it at
  // that side's tier.
  auto present = [this](const MatchBrain& brain) {
    // The hero is added only while its actor exists and the tier has figures: a deck population of
    // 30 with a hero_population of 4 shows 34, and 30 without the actor. The latent numbers are
    // printed as the deck gives them.
    float population = static_cast<float>(brain.card_deck()->population());
    const auto figures = _ai_brain->ai_population_figures(brain.tier());
    if (figures.has_value() && brain.hero_actor() != nullptr) population += figures->hero_population;
    return population;
  };
  SetText(txt_info_population,
          fmt::format("[AI] - present population: {0}, latent population: {1} \n [Player] - present population:{2}, "
                      "latent population: {3}",
                      present(*_ai_brain), _ai_brain->card_deck()->population_latent(), present(*user),
                      user->card_deck()->population_latent()));
}

void UIAIDebug::DrawLogs() {
  Join(_log, _string_builder);
  SetText(txt_log, _string_builder);
  Join(_new_log, _string_builder);
  SetText(txt_new_log, _string_builder);
  // Tab list k goes to text k + 1; text 0 is not written, the last list not shown.
  for (size_t k = 0; k + 1 < arr_txt_log.size() && k < _arr_new_log.size(); ++k) {
    Join(_arr_new_log[k], _string_builder);
    SetText(arr_txt_log[k + 1], _string_builder);
  }
}
