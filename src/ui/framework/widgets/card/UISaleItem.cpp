#include "ui/framework/widgets/card/UISaleItem.h"

#include <cmath>
#include <string>

#include "engine/scene/GameObject.h"
#include "engine/ui/text/Text.h"

void UISaleItem::SetupSpecialSaleCard(float percent) {
  // A rate of 0.3 times 100 is 30.000002: rounded, not cut.
  percent_ = static_cast<int>(std::lround(percent));
  if (percent_ <= 0) {
    Hide();
    return;
  }
  if (txt_sale != nullptr) txt_sale->set_text("-" + std::to_string(percent_) + "%");
  gameObject()->SetActive(true);
}

void UISaleItem::Hide() {
  percent_ = 0;
  gameObject()->SetActive(false);
}
