#pragma once
// The notice on entering the lobby of the test-phase server: five event
// banners and the community forum, each opening its configured page, and a
// box that hides the notice until the next local midnight.

#include "ui/framework/UISingleton.h"

namespace engine {
class GameObject;
}

class UICBT_Noti : public UISingleton<UICBT_Noti> {
 public:
  engine::GameObject* img_check = nullptr;

  void InitSingleton() override;
  void Show() override;
  void OnBtnDontShow();
  void OnBtnEvent(int number);
  void OnBtnEvent1() { OnBtnEvent(1); }
  void OnBtnEvent2() { OnBtnEvent(2); }
  void OnBtnEvent3() { OnBtnEvent(3); }
  void OnBtnEvent4() { OnBtnEvent(4); }
  void OnBtnEvent5() { OnBtnEvent(5); }
  void OnBtnCafe();
  void OnBtnClose();
};
