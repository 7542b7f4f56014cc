#pragma once
// How a development build watches a computer opponent: the overlay built in
// the match's engine over its own interface root, registered, shown with
// the brain attached, and the AI's developer log routed into it. It only
// reads the brain; the match computes the same with it or without.

namespace engine {
class Engine;
}
class MatchBrain_AI;
class UIAIDebug;

namespace AIDebugAttach {

// The overlay over everything `engine` draws; `brain` may be null (then it
// shows nothing but its panels).
UIAIDebug* Attach(engine::Engine& engine, MatchBrain_AI* brain);
// The log goes nowhere again; the overlay stays with its engine.
void Detach();

}  // namespace AIDebugAttach
