#pragma once
// The base of every screen, panel and popup: showing and hiding through the
// panel's show or popup animation, making room for another screen (the
// turn-on stack) and the sounds animation clips play by event.

#include "engine/scene/Component.h"
#include "engine/animation/AnimationEvent.h"
#include "engine/audio/AudioClip.h"

class PopupAnimation;
class ShowAnimation;

class UIBase : public engine::Component {
 public:
  // Set on the scene object or template, never by code.
  PopupAnimation* popup_animation = nullptr;
  ShowAnimation* show_animation = nullptr;
  bool renewLayerIndex = false;

  // To the front of its siblings when renewLayerIndex; then active. The
  // animations start their opening themselves when the panel turns active.
  virtual void Show();
  // Through the show animation when there is one, else through the popup
  // animation when it is open, else at once.
  virtual void Hide();
  // Hidden at once, with no animation now or when it turns inactive.
  virtual void HideNLockAni();
  // Once a clip's previous play has ended (limit 1).
  virtual void PlaySound(const engine::AudioClip* clip);
  // Plays the event's clip when a draw of [0, 1] is at most its float.
  virtual void PlaySoundRandom(const engine::AnimationEvent& event);
  // An active panel goes on the turn-on stack and turns inactive.
  virtual void PushTurnOn();
  virtual void ComeBackTurnOn();
};
