#include "app/assembly/tutorial/TutorialBattle.h"

#include "engine/scene/GameObject.h"
#include "ui/screens/tutorial/TutorialHooks.h"
#include "ui/screens/tutorial/TutorialPresentation.h"
#include "ui/screens/tutorial/TutorialSamples.h"
#include "ui/screens/tutorial/UITargetLock.h"
#include "ui/screens/tutorial/UITutorial_TEST.h"

bool TutorialBattle::Leads() {
  const UITutorial_TEST* client = UITutorial_TEST::instance();
  return client != nullptr && client->IsRemainTutorialStep() && !client->array_tutorial_main_step.empty();
}

std::unique_ptr<TutorialBattle> TutorialBattle::Enter(engine::Component& battle_screen) {
  if (!Leads()) return nullptr;
  return std::unique_ptr<TutorialBattle>(new TutorialBattle(battle_screen, *UITutorial_TEST::instance()));
}

TutorialBattle::TutorialBattle(engine::Component& battle_screen, UITutorial_TEST& client)
    : client_(&client), client_lock_(UITargetLock::instance()), client_circle_(UITargetCircleFade::instance()) {
  // The client's director let go of what it showed and waits: its engine
  // is not stepped while the battle plays.
  client_->ClearTutorialUI();
  engine::GameObject& canvas = *battle_screen.gameObject();
  const TutorialSamples::Screens screens = TutorialSamples::Build(canvas, "");
  battle_ = screens.director;
  lock_ = screens.lock;
  lock_->InitSingleton();
  if (UITargetCircleFade* circle = battle_->production_manager.circle_fade) circle->InitSingleton();
  battle_->InitSingleton();
  // The same script, its targets found in the battle's scene.
  battle_->BindScript(client_->array_tutorial_main_step, canvas);
  battle_->TakeProgressFrom(*client_);
  // Routines that outlive a sub step run on the battle screen, which lives
  // as long as the battle.
  TutorialHooks& hooks = TutorialHooks::Get();
  client_root_host_ = hooks.root_host;
  engine::Component* host = &battle_screen;
  hooks.root_host = [host] { return host; };
}

void TutorialBattle::Start() { battle_->UpdateCurrentStep(); }

TutorialBattle::~TutorialBattle() {
  battle_->ClearTutorialUI();
  TutorialHooks::Get().root_host = client_root_host_;
  UITutorial_TEST::Reinstate(client_);
  UITargetLock::Reinstate(client_lock_);
  UITargetCircleFade::Reinstate(client_circle_);
  client_->TakeProgressFrom(*battle_);
}
