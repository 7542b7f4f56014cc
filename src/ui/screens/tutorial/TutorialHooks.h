#pragma once
// What the tutorial director asks of screens of other features (the lobby,
// its battle page, the menu, the rank-up screen, the collection, the card
// packs, the rename popup): the client's assembly installs these, so the
// tutorial never uses those features' folders. Unset hooks do nothing and
// answer `absent`; a target not found is null (the search logs it).

#include <functional>
#include <string_view>

#include "ui/screens/tutorial/TutorialScript.h"

namespace engine {
class Component;
class Transform;
}  // namespace engine

struct TutorialHooks {
  // Named operations and questions of other screens ("UIMenu.Hide",
  // "UIMainBattle.Active"): the assembly forwards them to the lobby's hook
  // registry.
  std::function<void(std::string_view)> run;
  std::function<int(std::string_view, int)> ask;
  // The lobby-side targets of the search (the battle page's buttons, the
  // menu's bottom buttons, the deck screen's upgrade button ...).
  std::function<engine::Transform*(TutorialSubStep::TargeType, const TutorialSubStep&)> find_target;
  // A tracking event of the tutorial's funnel ("Tutorial_Step0_Ready").
  std::function<void(std::string_view)> funnel_event;
  // An event of the attribution service, by its token.
  std::function<void(std::string_view)> attribution_event;
  // The application root that hosts routines outliving a sub step.
  std::function<engine::Component*()> root_host;
  // A development build: with the server entry's skip_tutorial flag, the
  // tutorial's test buttons (skip, stage selection, instant win) show.
  std::function<bool()> development_build;
  // A notice with one retry button (the final save failed).
  std::function<void(std::function<void()> retry)> retry_popup;

  static TutorialHooks& Get() {
    static TutorialHooks hooks;
    return hooks;
  }
  static void Run(std::string_view name) {
    if (Get().run) Get().run(name);
  }
  static int Ask(std::string_view name, int absent = 0) { return Get().ask ? Get().ask(name, absent) : absent; }
  static bool DevelopmentBuild() { return Get().development_build && Get().development_build(); }
};
