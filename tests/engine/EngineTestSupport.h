#pragma once
// A component that writes each callback it receives into a shared journal,
// and a fixture with an engine on a manual clock.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/scene/GameObject.h"

namespace engine_test {

using Journal = std::vector<std::string>;

class Probe : public engine::Component {
 public:
  Probe(Journal* journal, std::string label) : journal_(journal), label_(std::move(label)) {}

  void Awake() override { Note("Awake"); }
  void OnEnable() override { Note("OnEnable"); }
  void Start() override { Note("Start"); }
  void FixedUpdate() override { Note("FixedUpdate"); }
  void Update() override { Note("Update"); }
  void LateUpdate() override { Note("LateUpdate"); }
  void OnDisable() override { Note("OnDisable"); }
  void OnDestroy() override { Note("OnDestroy"); }

  void Note(const std::string& what) { journal_->push_back(label_ + ":" + what); }
  const std::string& label() const { return label_; }

 private:
  Journal* journal_;
  std::string label_;
};

class EngineTest : public ::testing::Test {
 protected:
  engine::EngineOptions Options() {
    engine::EngineOptions options;
    options.clock = &clock;
    return options;
  }

  engine::GameObject* Make(const std::string& name, engine::GameObject* parent = nullptr) {
    return engine.CreateGameObject(name, parent);
  }

  // The journal lines that begin with prefix, in order.
  std::vector<std::string> Only(const std::string& prefix) const {
    std::vector<std::string> lines;
    for (const auto& line : journal) {
      if (line.rfind(prefix, 0) == 0) lines.push_back(line);
    }
    return lines;
  }

  engine::ManualClock clock;
  Journal journal;  // before the engine: routines ended at shutdown may still write
  engine::Engine engine{Options()};
};

}  // namespace engine_test
