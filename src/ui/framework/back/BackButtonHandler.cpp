/*
 * Keeps this component's entry on the back stack in step with its enabled state. Target `this` and
 * operation 0 identify the entry, so removal needs no `run`.
 */
#include "ui/framework/back/BackButtonHandler.h"

#include "ui/framework/anim/UIScreenLock.h"
#include "ui/framework/back/BackButtonManager.h"

BackButtonHandler::~BackButtonHandler() { BackButtonManager::Unregister({this, 0, nullptr}); }

void BackButtonHandler::OnEnable() { BackButtonManager::Register({this, 0, [this] { OnBtnBackButton(); }}); }

void BackButtonHandler::OnDisable() { BackButtonManager::Unregister({this, 0, nullptr}); }

void BackButtonHandler::OnBtnBackButton() {
  if (UIScreenLock::IsShown()) return;
  backbutton_callback.Invoke();
}
