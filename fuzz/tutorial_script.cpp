// Feeds arbitrary bytes to the tutorial script's loader as the script file's
// text. Bad input must end in a refusal with a message (and no steps), or in
// a script whose every main step has sub steps and whose every hook is a
// known one with the argument kind it takes; never a throw or a crash.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>
#include <variant>

#include "ui/screens/tutorial/TutorialHookList.h"
#include "ui/screens/tutorial/TutorialScriptLoader.h"

namespace {

TutorialHookArg KindOf(const TutorialHookCall::Argument& argument) {
  switch (argument.index()) {
    case 1: return TutorialHookArg::Int;
    case 2: return TutorialHookArg::Float;
    case 3: return TutorialHookArg::Bool;
    case 4: return TutorialHookArg::String;
    default: return TutorialHookArg::None;
  }
}

void CheckEvent(const TutorialScriptEvent& event) {
  for (const TutorialHookCall& call : event) {
    const auto kind = TutorialHookSignature(call.name);
    if (!kind || *kind != KindOf(call.argument)) std::abort();
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const TutorialScriptLoad load = LoadTutorialScript(std::string_view(reinterpret_cast<const char*>(data), size));
  if (!load.ok()) {
    if (!load.script.empty()) std::abort();
    return 0;
  }
  if (load.script.empty()) std::abort();
  for (const TutorialMainStep& main : load.script) {
    if (main.sub_step.empty()) std::abort();
    for (const TutorialSubStep& sub : main.sub_step) {
      CheckEvent(sub.OnStepStart);
      CheckEvent(sub.OnStepEnd);
    }
  }
  return 0;
}
