#pragma once
// The two development consoles as code-built layouts over an interface
// root: the log panel at the top with its toggle, and the command line
// behind a hidden opener in the top-left corner.

namespace engine {
class GameObject;
}
class UIConsole;
class UIInputConsole;

namespace ConsoleSamples {

// Registered (hidden, its toggle showing "Show").
UIConsole* BuildConsole(engine::GameObject& ui_root);
UIInputConsole* BuildInputConsole(engine::GameObject& ui_root);

}  // namespace ConsoleSamples
