#pragma once
// Asks whether advertising may be targeted at the player, in the options
// screen's wording or the rewarded video's. The caller says what yes and no
// do; the popup records no answer. It hides before it runs an action, so an
// action may open the next popup.

#include <functional>

#include "ui/framework/UISingleton.h"

class QText;
class UIBlurredBackground;

class UIPopupGDPR_TargetAD : public UISingleton<UIPopupGDPR_TargetAD> {
 public:
  enum class Type { Option = 0, ViewAd = 1 };

  UIBlurredBackground* background = nullptr;
  QText* text_title = nullptr;
  QText* text_desc = nullptr;
  QText* text_confirm_yes = nullptr;
  QText* text_confirm_no = nullptr;

  void InitSingleton() override;
  using UISingleton<UIPopupGDPR_TargetAD>::Show;
  void Show(Type type, std::function<void()> confirm_yes, std::function<void()> confirm_no);
  void OnBtnYes();
  void OnBtnNo();
  // Closing the rewarded video's wording counts as no; the options
  // screen's wording closes without an answer.
  void OnClickClose();
  void Hide() override;

  Type type() const { return _type; }

 private:
  std::function<void()> _confirm_yes;
  std::function<void()> _confirm_no;
  Type _type = Type::Option;
};
