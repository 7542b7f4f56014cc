/*
 * Gives the consoles an interface root as large as the engine's screen, with a canvas of its own,
 * and builds the log panel and then the command line under it.
 */
#include "ui/screens/debug/console/ConsoleAttach.h"

#include "engine/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Canvas.h"
#include "ui/framework/popup/PopupSamples.h"
#include "ui/screens/debug/console/ConsoleSamples.h"

namespace ConsoleAttach {

void Attach(engine::Engine& engine) {
  engine::GameObject* root = PopupSamples::BuildUIRoot(engine.screen().width, engine.screen().height);
  root->set_name("Consoles");
  root->AddComponent<engine::Canvas>();
  ConsoleSamples::BuildConsole(*root);
  ConsoleSamples::BuildInputConsole(*root);
}

}  // namespace ConsoleAttach
