#pragma once
// The match session: owns the members' rules states, the territory grid and
// the fog data, and advances the deterministic simulation one frame per
// fixed engine step when the frame is granted (always, offline).

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/Component.h"
#include "match/DominationData.h"
#include "match/MatchFog.h"

class MatchBrain;
class RefMatchMap;

class MatchManager : public engine::Component {
 public:
  MatchManager();
  ~MatchManager() override;

  // The live session, or nullptr.
  static MatchManager* instance() { return _instance; }
  static bool is_created() { return _instance != nullptr; }
  // A challenge-mode match is running (false without a session).
  static bool isChallengeMode() { return _instance != nullptr && _instance->_is_challenge_mode; }

  int32_t frame() const { return _frame; }
  MatchBrain* player() const { return _player; }
  MatchBrain* opponent() const { return _opponent; }
  DominationData& domination() { return *_domination; }
  const DominationData& domination() const { return *_domination; }
  MatchFog& match_fog() { return *_match_fog; }
  const MatchFog& match_fog() const { return *_match_fog; }
  const RefMatchMap* ref_map() const { return _ref_map; }
  int32_t match_type() const { return _match_type; }
  bool mirror() const { return _mirror; }

  // The map id.
  virtual int32_t field_index() const { return _training_field; }
  virtual bool is_replay() const { return false; }

 protected:
  static inline MatchManager* _instance = nullptr;

  int32_t _match_type = 1;
  int32_t _frame = 0;
  MatchBrain* _player = nullptr;
  MatchBrain* _opponent = nullptr;
  std::unique_ptr<DominationData> _domination;
  std::unique_ptr<MatchFog> _match_fog;
  const RefMatchMap* _ref_map = nullptr;
  bool _mirror = false;
  int32_t _training_field = 0;
  bool _is_challenge_mode = false;
};
