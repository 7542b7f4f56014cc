/*
 * Holds the back actions in a vector whose last element is the top, and runs that one when Escape
 * goes down. InitSingleton must come first: until then the static Register and Unregister return
 * without effect. Update polls the key and passes a press to OnPressBackButton, which itself
 * leaves the stack unchanged.
 */
#include "ui/framework/back/BackButtonManager.h"

#include <algorithm>
#include <utility>

#include "engine/scene/GameObject.h"
#include "engine/app/Application.h"
#include "engine/Engine.h"
#include "engine/input/KeyCode.h"
#include "refdata/strings/StringManager.h"
#include "ui/framework/popup/UIPopupRoot.h"

namespace {
constexpr int kQuitOperation = 1;
}  // namespace

BackButtonManager* BackButtonManager::InitSingleton(engine::GameObject& target) {
  BackButtonManager* manager = target.AddComponent<BackButtonManager>();
  instance_ = manager;
  manager->Init();
  return manager;
}

// Clears the pointer only when it still names this manager, so destroying an older one after a
// newer took over leaves the newer reachable.
BackButtonManager::~BackButtonManager() {
  if (instance_ == this) instance_ = nullptr;
}

void BackButtonManager::Init() {
  _backbutton_stack.clear();
  _backbutton_stack.reserve(16);
  _backbutton_stack.push_back({this, kQuitOperation, [this] { OnBtnQuitApplication(); }});
}

void BackButtonManager::Register(Action action) {
  if (instance_ == nullptr) return;
  // Removing first prevents a duplicate and also moves a repeated action to the top: [quit, A, B]
  // plus A becomes [quit, B, A].
  Unregister(action);
  instance_->_backbutton_stack.push_back(std::move(action));
}

void BackButtonManager::Unregister(const Action& action) {
  if (instance_ == nullptr) return;
  auto& stack = instance_->_backbutton_stack;
  stack.erase(std::remove_if(stack.begin(), stack.end(), [&](const Action& a) { return a.Same(action); }),
              stack.end());
}

void BackButtonManager::Update() {
  if (engine().input().GetKeyDown(engine::KeyCode::Escape)) OnPressBackButton();
}

void BackButtonManager::OnPressBackButton() {
  if (_backbutton_stack.empty()) return;
  // A copy: the action may change the stack.
  const std::function<void()> run = _backbutton_stack.back().run;
  if (run) run();
}

void BackButtonManager::OnBtnQuitApplication() {
  UIPopupRoot* popups = UIPopupRoot::instance();
  if (popups == nullptr) return;
  popups->SpawnPopup(UIPopupRoot::BuiltInType::YesNo, StringManager::FindSystemUIString("QUIT_TITLE"),
                     StringManager::FindSystemUIString("QUIT_DESC"), [](UIPopup&) { engine::Application::Quit(); },
                     nullptr);
}
