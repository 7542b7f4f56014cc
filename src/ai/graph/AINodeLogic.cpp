/*
 * Builds a decision graph from stored data and walks it one node at a time. Loading makes the
 * nodes first and then links them by pointer, and it rejects a graph whose nodes lack the
 * successors the walk will index without a test. Each ProcessCurNode call moves at most one node
 * on, unless _process_ing says the current process is still running or a replay is pending.
 * Entering a process node sets that flag, and CompleteCurProcess or the process itself clears it.
 * An End node either sends the graph back to Start after a delay or has the manager remove it.
 */
#include "ai/graph/AINodeLogic.h"

#include <fmt/format.h>

#include <algorithm>
#include <limits>
#include <set>
#include <utility>

#include "ai/AIConst.h"
#include "ai/graph/AIGraphNumber.h"
#include "ai/graph/AIManager.h"
#include "ai/graph/JSONSerializer.h"
#include "ai/graph/StorageData.h"
#include "engine/log/Log.h"
#include "foundation/FrameTime.h"
#include "foundation/random/SharedRandom.h"
#include "ai/brain/MatchBrain_AI.h"

namespace {

// Ends the load at once. _LoadAIData empties the graph on the way out, and LoadAIData turns the
// exception into a log entry and a false result.
[[noreturn]] void Fault(std::string_view what, int32_t id) {
  throw AIDataError(fmt::format("ai graph: {} (id {})", what, id));
}

// A connection id packs the owner and the point into one number: 12005 means point 5 of owner 12.
// Negative ids give null, as do points that are not found.
const AIConnectionPoint* PointOf(const StorageData& data, int32_t connection_id) {
  if (connection_id < 0) return nullptr;
  return data.FindConnectionPoint(connection_id / 1000, connection_id % 1000);
}

// Unreadable text is logged and read as 0 without failing the load; the number only tells the log
// entries apart.
float ReadNumber(const std::string& text, int error_number) {
  std::optional<float> v = AIGraphNumber::ParseFloat(text);
  if (!v) engine::LogError("-- AIData ( _LoadAIData ) Double - Parse Error !! {}", error_number);
  return v.value_or(0.0f);
}

}  // namespace

void AINodeLogic::Bind(std::string l_name, MatchBrain_AI* owner) {
  _delay_frame = 0;
  _owner_brain = owner;
  logic_name = std::move(l_name);
}

bool AINodeLogic::LoadAIData(const std::filesystem::path& filePath, MatchBrain_AI* owner) {
  // Done before anything can fail, so that the log entries below carry the new graph's name.
  Bind(filePath.stem().string(), owner);
  try {
    std::optional<StorageData> data = JSONSerializer::LoadStorageData(filePath);
    if (!data) {
      engine::LogError("ai graph : no file {}", filePath.string());
      return false;
    }
    _LoadAIData(*data);
    return true;
  } catch (const AIDataError& e) {
    engine::LogError("ai graph {} : {}", logic_name, e.what());
    return false;
  }
}

bool AINodeLogic::LoadAIData(std::string l_name, std::string_view json_data, MatchBrain_AI* owner) {
  Bind(std::move(l_name), owner);
  try {
    _LoadAIData(JSONSerializer::FromJsonStorageData(json_data));
    return true;
  } catch (const AIDataError& e) {
    engine::LogError("ai graph {} : {}", logic_name, e.what());
    return false;
  }
}

// Works in passes: nodes, then connections, then a check of the successor counts. Pointers to map
// entries are kept while more entries are added, so the map must be one that never moves its
// elements.
void AINodeLogic::_LoadAIData(const StorageData& ai_data) {
  ClearAll();
  try {
    for (const AINode& n : ai_data.nodes) {
      auto [it, added] = _dic_ai_node.try_emplace(n.id);
      if (!added) Fault("repeated node id", n.id);
      AINodeInfo& info = it->second;
      info.node = n;
      info.ownerLogic = this;
      if (n.node_type == AINode::Start) {
        // The last Start node in file order wins.
        _current_node = _start_node = &info;
        // The Start node's input is the replay delay in seconds. A result above 0 frames makes the
        // End node restart the graph instead of removing it.
        _replay_logic_frame = FrameTime::TimeToFrame(ReadNumber(n._process_input, 1));
        _process_ing = false;
      }
      if (n.node_type == AINode::Process &&
          n._selected_process == static_cast<int32_t>(AIConst::ProcessType::ChangeConfig) && _param_file_count >= 0) {
        std::optional<int32_t> number = AIGraphNumber::ParseInt(n._process_input);
        if (!number || *number < 1 || *number > _param_file_count) Fault("ChangeConfig names no configuration", n.id);
      }
    }
    if (_start_node == nullptr) Fault("no Start node", 0);
    // A connection keeps three digits for the point: a point beyond them
    // could never be named.
    for (const AIConnectionPoint& p : ai_data.connection_points) {
      // Point 1005 of owner 12 would pack to 13005 and be read back as point 5 of owner 13.
      if (p.id < 0 || p.id >= 1000) Fault("point id outside 0-999", p.owner_id);
    }
    std::set<std::pair<int32_t, int32_t>> edges;
    for (const AIConnection& c : ai_data.connection_lines) {
      const AIConnectionPoint* from_point = PointOf(ai_data, c.id_start);
      const AIConnectionPoint* to_point = PointOf(ai_data, c.id_end);
      if (from_point == nullptr || to_point == nullptr) Fault("connection without its points", c.id_connection);
      auto from_it = _dic_ai_node.find(from_point->owner_id);
      auto to_it = _dic_ai_node.find(to_point->owner_id);
      if (from_it == _dic_ai_node.end() || to_it == _dic_ai_node.end()) {
        Fault("connection to a missing node", c.id_connection);
      }
      // Weights are stored per pair of nodes, so a second connection between the same two would
      // overwrite the first one's weight.
      if (!edges.emplace(from_it->first, to_it->first).second) Fault("repeated connection", c.id_connection);
      AINodeInfo& from = from_it->second;
      AINodeInfo& to = to_it->second;
      switch (from.node.node_type) {
        case AINode::Select_By_Prob:
          // The weight sits on the target under the source's id. A node reached from two draws
          // thus keeps a separate weight for each.
          to.dic_select_ratio[from.node.id] = ReadNumber(from_point->text_value, 3);
          break;
        case AINode::Select_By_Prob_Config:
          to.dic_select_text[from.node.id] = from_point->text_value;
          break;
        default:
          break;
      }
      if (from.node.node_type == AINode::Select_By_Condition && from_point->text_value == "YES") {
        // Putting YES in front makes index 0 the true branch whichever order the file lists the
        // two connections in. GetNextNode depends on it.
        from.list_next_node.insert(from.list_next_node.begin(), &to);
      } else {
        from.list_next_node.push_back(&to);
      }
    }
    for (const auto& [id, info] : _dic_ai_node) {
      size_t needed = 0;
      switch (info.node.node_type) {
        case AINode::Start:
        case AINode::Process:
        case AINode::Select_By_Prob:
        case AINode::Select_By_Prob_Config:
          needed = 1;
          break;
        case AINode::Select_By_Condition:
          needed = 2;
          break;
        default:
          break;
      }
      // After this check GetNextNode can index successor 0, or 0 and 1 for a condition, without
      // testing the size.
      if (info.list_next_node.size() < needed) Fault("node without its successors", id);
    }
  } catch (...) {
    // A half-linked graph must not be walked, so every failure empties it before the exception
    // goes on.
    ClearAll();
    throw;
  }
  // Forgets the frame noted for an earlier graph, which could otherwise hold back a process node
  // of this one.
  _applyed_process_frame = -1;
}

int32_t AINodeLogic::frame() const { return FrameTime::frame; }

int32_t AINodeLogic::FramesFromNow(int32_t frames) const {
  // Added in 64 bits and then clamped: 50 frames from a point 10 short of the int32 maximum gives
  // the maximum and not a wrapped negative frame.
  int64_t at = int64_t{frame()} + frames;
  return static_cast<int32_t>(std::clamp<int64_t>(at, std::numeric_limits<int32_t>::min(),
                                                  std::numeric_limits<int32_t>::max()));
}

float AINodeLogic::Draw() { return SharedRandom::Value(); }

AIManager* AINodeLogic::manager() const { return _owner_brain != nullptr ? &_owner_brain->ai_manager() : nullptr; }

const AINodeLogic::AINodeInfo* AINodeLogic::FindNode(int32_t id) const {
  auto it = _dic_ai_node.find(id);
  return it == _dic_ai_node.end() ? nullptr : &it->second;
}

void AINodeLogic::ProcessCurNode() {
  if (_current_node == nullptr) return;
  if (!_process_ing) {
    AINodeInfo* next = GetNextNode();
    if (next == nullptr || next == _current_node) return;
    // Must come before Process, because an End node may replay from inside it and set the current
    // node back to Start. Assigned afterwards, this line would undo that.
    _current_node = next;
    next->Process();
    return;
  }
  // Waiting for the replay: the flag clears now, the graph moves next step.
  if (_current_node == _start_node && _next_replay_frame < frame()) _process_ing = false;
}

AINodeLogic::AINodeInfo* AINodeLogic::GetNextNode() {
  AINodeInfo& current = *_current_node;
  // A process that finishes in the frame it was entered still holds the graph until a later frame,
  // so several steps in one frame cannot run through a chain of instant processes.
  if (current.node.node_type == AINode::Process && _applyed_process_frame == frame()) return &current;
  switch (current.node.node_type) {
    case AINode::End:
      return nullptr;
    case AINode::Select_By_Prob:
      return DrawSuccessor(current, false);
    case AINode::Select_By_Prob_Config:
      return DrawSuccessor(current, true);
    case AINode::Select_By_Condition:
      return current.list_next_node[EvaluateCondition(current.node) ? 0 : 1];
    default:
      // A node of an unknown kind may have no successor: it stays.
      return current.list_next_node.empty() ? &current : current.list_next_node[0];
  }
}

// Weights are taken off a draw in [0, 1] in successor order, in float; the
// first successor that brings it to 0 or below is chosen. Weights that do
// not reach the draw leave the node where it is, to draw again next step.
AINodeLogic::AINodeInfo* AINodeLogic::DrawSuccessor(AINodeInfo& current, bool by_config) {
  // With weights 0.3 and 0.7 and a draw of 0.5, the first leaves 0.2 and the second brings it to
  // -0.5, so the second successor is chosen.
  float r = Draw();
  const int32_t id = current.node.id;
  AIManager* config = manager();
  for (AINodeInfo* s : current.list_next_node) {
    float weight = 0.0f;
    if (by_config) {
      auto it = s->dic_select_text.find(id);
      // A successor without a config name, or a graph without a manager, weighs 0.
      if (it != s->dic_select_text.end() && config != nullptr) weight = config->GetConfigValue(it->second);
    } else {
      auto it = s->dic_select_ratio.find(id);
      if (it != s->dic_select_ratio.end()) weight = it->second;
    }
    r = r - weight;
    if (r <= 0.0f) {
      // Kept on the node so that a later condition can read the outcome through NodeResultOf.
      current.node.set_result_node(s->node.id);
      current._prob_error_logged = false;
      return s;
    }
  }
  // A failed draw is repeated at every step, so it is logged once and again only after a draw has
  // succeeded in between.
  if (!current._prob_error_logged) {
    engine::LogError("{} Error!! r:{:.4f}-LogicName: {} -ID: {}", by_config ? "Prob_Config" : "Prob", r, logic_name,
                     id);
    current._prob_error_logged = true;
  }
  return &current;
}

// Ends the wait of a queued process; the graph itself moves at the next ProcessCurNode. Processes
// that clear the flag on their own do not raise this counter.
void AINodeLogic::CompleteCurProcess() {
  _process_ing = false;
  ++_completed_processes;
}

// The busy flag together with Start as the current node is what ProcessCurNode recognises as
// waiting for a replay.
void AINodeLogic::RePlayLogic() {
  _process_ing = true;
  _current_node = _start_node;
  _next_replay_frame = FramesFromNow(_replay_logic_frame);
}

// Nodes point at one another, so they are all dropped together with the current and start
// pointers. The owner and the name stay, as Bind has set them before a load gets here.
void AINodeLogic::ClearAll() {
  for (auto& [id, info] : _dic_ai_node) info.Clear();
  _dic_ai_node.clear();
  _current_node = _start_node = nullptr;
  _replay_logic_frame = 0;
  _next_replay_frame = 0;
  _process_ing = false;
}

void AINodeLogic::AINodeInfo::Clear() {
  dic_select_ratio.clear();
  list_next_node.clear();
}

void AINodeLogic::AINodeInfo::Process() {
  AINodeLogic& logic = *ownerLogic;
  logic._process_ing = false;
  switch (node.node_type) {
    case AINode::Process:
      logic._applyed_process_frame = logic.frame();
      // Set before RunProcess, since an instant process clears it in there; the other way round
      // the graph would wait for a completion that never comes.
      logic._process_ing = true;
      logic.RunProcess(*this);
      break;
    case AINode::End:
      if (logic._replay_logic_frame > 0) {
        logic.RePlayLogic();
      } else if (AIManager* m = logic.manager()) {
        // The last thing done here, so nothing reads the graph after the manager has been told to
        // remove it. Without an owner the graph just rests on End.
        m->RemoveNodeLogic(&logic);
      }
      break;
    default:
      break;
  }
}
