#pragma once
// Sends one emotion in the computer's own name: with `i_value` set, one of
// the usable emoticons; else the basic emotion `i_value2` (0: a random one
// of 1 to 6, above 6: none).

#include <vector>

#include "ai/AIConst.h"
#include "ai/commands/AICommand.h"

class AICommand_Use_Emoticon : public AICommand {
 public:
  int32_t command_type() const override { return AIConst::CommandType_Use_Emoticon; }
  void CheckExecuteCondition() override { _can_execute = true; }
  bool doStep() override;

  // The emoticon ids the player may use; the progression screens install
  // them (none until then).
  static void SetUsableEmoticons(const std::vector<int32_t>* ids) { _usable_emoticons = ids; }

 private:
  static inline const std::vector<int32_t>* _usable_emoticons = nullptr;
};
