#pragma once
// Reads the tutorial script from its JSON file (data/tutorial/script.json):
//
//   {"main_steps": [{"ref_desc": "...", "main_step": 0, "sub_step": [
//     {"ref_desc": "...", "step_type": 0, "message_type": 2, "str_type": 3, "str_id": 1,
//      "tr_target": "UITutorial/Lock", "target_type": 0, "target_lock": true,
//      "array_target_fieldPos": [[0, -120]],
//      "OnStepStart": [{"hook": "SetGamePause", "bool": true}], "OnStepEnd": []}]}]}
//
// A field left out keeps the new record's default. Anything else than the
// fields' own types, an enumeration value outside its list, a main step
// without sub steps, an unknown hook or a hook argument of the wrong kind
// refuses the whole script, with a message naming the step.

#include <string>
#include <string_view>

#include "ui/screens/tutorial/TutorialScript.h"

struct TutorialScriptLoad {
  TutorialScript script;
  // Empty when the script was read.
  std::string error;
  bool ok() const { return error.empty(); }
};

TutorialScriptLoad LoadTutorialScript(std::string_view json_text);
// The script file; a file that cannot be read is an error too.
TutorialScriptLoad LoadTutorialScriptFile(const std::string& path);
