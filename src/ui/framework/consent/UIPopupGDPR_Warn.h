#pragma once
// Explains what an answer to the targeting question means, in one of three
// wordings.

#include <array>

#include "ui/framework/UISingleton.h"

class QText;
class UIBlurredBackground;

class UIPopupGDPR_Warn : public UISingleton<UIPopupGDPR_Warn> {
 public:
  enum class Type { Option = 0, UnderSixteen = 1, TargetingAd = 2 };
  static constexpr std::array<const char*, 3> desc_ids = {
      "AGREEMENT_GDPR_TARGETING_AD_WARN_BY_OPTION", "AGREEMENT_GDPR_TARGETING_AD_WARN_BY_VIEWAD_UNDERSIXTEEN",
      "AGREEMENT_GDPR_TARGETING_AD_WARN_BY_VIEWAD"};

  UIBlurredBackground* background = nullptr;
  QText* text_desc = nullptr;

  void InitSingleton() override;
  using UISingleton<UIPopupGDPR_Warn>::Show;
  void Show(Type type);
  void OnBtnOk();
};
