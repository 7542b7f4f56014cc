#pragma once
// A developer overlay of one computer opponent during a match: its basic
// numbers (mana, population, build order, hero, card slots), its field
// analysis, its tactics, and two logs (the last 21 lines, and the last 201
// with tabs by the lines' first argument). Nothing in the game attaches a
// brain or writes its logs; the match host does with --ai-debug. It only
// reads the brain, once per simulation frame, after the step.

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "ai/AIConst.h"
#include "ui/framework/UISingleton.h"

namespace engine {
class Button;
class GameObject;
class Text;
}  // namespace engine
class MatchBrain_AI;

class UIAIDebug : public UISingleton<UIAIDebug> {
 public:
  static constexpr size_t kLogLines = 20;
  static constexpr size_t kNewLogLines = 200;

  engine::Text* txt_basic = nullptr;
  engine::Text* txt_field = nullptr;
  engine::Text* txt_tactic = nullptr;
  engine::Text* txt_log = nullptr;
  engine::Text* txt_new_log = nullptr;
  engine::Text* txt_ai_state = nullptr;
  engine::Text* txt_info_population = nullptr;
  std::vector<engine::Text*> arr_txt_log;
  std::vector<engine::Button*> arr_btn_log;
  engine::GameObject* tr_root_pre = nullptr;
  engine::GameObject* tr_root_ai_data = nullptr;

  MatchBrain_AI* _ai_brain = nullptr;
  int _last_frame = -1;
  AIConst::AIState _ai_stage_value = AIConst::AIState::Normal;
  std::vector<std::string> _log;
  std::vector<std::string> _new_log;
  std::vector<std::vector<std::string>> _arr_new_log;
  bool _show_pre = false;
  std::map<int, int> _dic_log_index;

  void InitSingleton() override;
  void PrepareBattle() override {}
  void Update() override;
  void RefreshShow();
  void OnBtnChangeShow();
  void OnBtnChangeLog(int index);
  void RefreshAIState(AIConst::AIState v) { _ai_stage_value = v; }
  static std::string MakeTimeString(int frame);
  // `text` is the line already formatted; `first_argument` the text of its
  // first argument (none: the line goes to the main list only).
  void WriteLog(std::string_view text);
  void WriteNewLog(std::string_view text, const std::string* first_argument);
  // Fills the texts from the attached brain now (the per-frame redraw).
  void Redraw();

 private:
  std::string _string_builder;
  void DrawBasic();
  void DrawField();
  void DrawTactic();
  void DrawPopulation();
  void DrawLogs();
};
