#include "ui/screens/debug/AIDebugAttach.h"

#include "ai/AIDebugLog.h"
#include "engine/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Canvas.h"
#include "ui/framework/UISingleton.h"
#include "ui/framework/popup/PopupSamples.h"
#include "ui/screens/debug/AIDebugSamples.h"
#include "ui/screens/debug/UIAIDebug.h"

namespace AIDebugAttach {

UIAIDebug* Attach(engine::Engine& engine, MatchBrain_AI* brain) {
  engine::GameObject* root = PopupSamples::BuildUIRoot(engine.screen().width, engine.screen().height);
  // Drawn in screen space over the field, whatever the match's camera does.
  root->AddComponent<engine::Canvas>();
  UIAIDebug* debug = AIDebugSamples::Build(*root);
  // Registered as every screen is (which hides it), then shown.
  debug->InitSingleton();
  debug->_ai_brain = brain;
  debug->gameObject()->SetActive(true);
  AIDebugLog::Attach([debug](bool tabbed, std::string_view line, const std::string* first_argument) {
    if (UIAIDebug::instance() != debug) return;
    if (tabbed) {
      debug->WriteNewLog(line, first_argument);
    } else {
      debug->WriteLog(line);
    }
  });
  return debug;
}

void Detach() { AIDebugLog::Detach(); }

}  // namespace AIDebugAttach
