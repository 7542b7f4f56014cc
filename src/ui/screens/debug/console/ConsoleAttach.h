#pragma once
// How a development build shows its consoles: both built over an interface
// root of their own in `engine`, above everything it draws; the log panel
// starts hidden behind its toggle, the command line behind its opener.

namespace engine {
class Engine;
}

namespace ConsoleAttach {

void Attach(engine::Engine& engine);

}  // namespace ConsoleAttach
