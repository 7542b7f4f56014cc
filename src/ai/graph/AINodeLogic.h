#pragma once
// One behaviour graph of the computer player, and its interpreter. The
// graph stands on one node; each step moves it at most one node: selection
// nodes pick a successor (by weight, by a configuration weight, or by a
// condition over the match), and a process node hands a tactic to the brain
// (or acts at once) and keeps the graph busy until the brain reports the
// process over. An End node starts the graph again after its replay time,
// or drops it.
//
// The graph is checked when it loads (`_LoadAIData`), so the walk may rely
// on every successor it asks for. Its draws come from the shared random
// source; what it decides reaches the match only as the brain's inputs.

#include <cstdint>
#include <filesystem>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "ai/graph/AINode.h"

class AIManager;
class MatchBrain;
class MatchBrain_AI;
struct StorageData;

class AINodeLogic {
 public:
  class AINodeInfo {
   public:
    // The branch weight (or the configuration key of the weight) of this
    // node as a successor of the probability node with that id.
    std::map<int32_t, float> dic_select_ratio;
    std::map<int32_t, std::string> dic_select_text;
    AINode node;
    AINodeLogic* ownerLogic = nullptr;
    // Successors in order; for a condition node index 0 is the YES branch.
    std::vector<AINodeInfo*> list_next_node;

    // The effect of entering this node.
    void Process();
    void Clear();

   private:
    friend class AINodeLogic;
    // The probability node found no successor; logged once until it does.
    bool _prob_error_logged = false;
  };

  AINodeLogic() = default;
  virtual ~AINodeLogic() = default;
  AINodeLogic(const AINodeLogic&) = delete;
  AINodeLogic& operator=(const AINodeLogic&) = delete;

  // Development source: the graph file at the path, named after the file.
  // False (logged) when the file is missing or unusable.
  bool LoadAIData(const std::filesystem::path& filePath, MatchBrain_AI* owner);
  // Data-file source: the decoded JSON text under the file's name.
  bool LoadAIData(std::string l_name, std::string_view json_data, MatchBrain_AI* owner);
  // Names the graph and binds it to its brain, as both loads do first.
  void Bind(std::string l_name, MatchBrain_AI* owner);
  // Builds the node map and successor lists. AIDataError, with nothing
  // kept, for a graph the walk could not follow: no Start node, a repeated
  // node id, a connection whose points or nodes are missing, a point id of
  // 1000 or more, a repeated connection, a Start, Process or selection node
  // without a successor, a condition node without two, or a ChangeConfig
  // number outside the configuration list (when `param_file_count` >= 0).
  void _LoadAIData(const StorageData& ai_data);
  // How many configuration files ChangeConfig may name; -1: not checked
  // (the development files, where a missing one stops the graph).
  void set_param_file_count(int32_t v) { _param_file_count = v; }

  // One step of the graph.
  void ProcessCurNode();
  // The node to move to: the current one to stay, none at an End node.
  AINodeInfo* GetNextNode();
  // One reading of the match for conditions (AIConst::GameStateValue).
  float GetGameStateValue(int32_t value_type) const;

  // The brain (or the Delay tactic) reports the process over.
  virtual void CompleteCurProcess();
  void ResetProcess() { _process_ing = false; }
  void StartProcess() { _process_ing = true; }
  // Busy, back on the Start node, until the replay interval has passed.
  void RePlayLogic();
  void ClearAll();

  MatchBrain_AI* owner_brain() const { return _owner_brain; }
  int32_t delay_frame() const { return _delay_frame; }
  void set_delay_frame(int32_t v) { _delay_frame = v; }
  int32_t replay_logic_frame() const { return _replay_logic_frame; }
  int32_t applyed_process_frame() const { return _applyed_process_frame; }
  void set_applyed_process_frame(int32_t v) { _applyed_process_frame = v; }
  const std::string& name() const { return logic_name; }
  bool process_ing() const { return _process_ing; }
  const AINodeInfo* current_node() const { return _current_node; }
  const AINodeInfo* start_node() const { return _start_node; }
  const AINodeInfo* FindNode(int32_t id) const;
  // How many processes the brain reported over (tests and the debug view).
  int32_t completed_processes() const { return _completed_processes; }

 protected:
  // A probability node's draw: uniform in [0, 1] from the shared source.
  virtual float Draw();
  // The simulation frame the graph compares against.
  int32_t frame() const;
  // The frame that many frames from now, held within 32 bits: a file may
  // ask for any number of seconds.
  int32_t FramesFromNow(int32_t frames) const;
  AIManager* manager() const;
  // Process node effects (AINodeLogic.Process.cpp).
  void RunProcess(AINodeInfo& info);
  // Condition node (AINodeLogic.Condition.cpp).
  bool EvaluateCondition(const AINode& node) const;
  float Operand(int32_t kind, const std::string& input, int32_t state_value) const;
  float NodeResultOf(const std::string& input) const;
  AINodeInfo* DrawSuccessor(AINodeInfo& current, bool by_config);
  float GameStateOf(int32_t value_type, const MatchBrain* ai, const MatchBrain* user) const;

  std::map<int32_t, AINodeInfo> _dic_ai_node;
  AINodeInfo* _current_node = nullptr;
  AINodeInfo* _start_node = nullptr;
  MatchBrain_AI* _owner_brain = nullptr;
  bool _process_ing = false;
  int32_t _delay_frame = 0;
  int32_t _replay_logic_frame = 0;
  int32_t _next_replay_frame = 0;
  int32_t _applyed_process_frame = -1;
  std::string logic_name;
  int32_t _completed_processes = 0;
  int32_t _param_file_count = -1;
};
