#pragma once
// The sale badge drawn on a product, a skin or a hero: here its special-sale
// form only, the discount in whole percent ("-30%"). The shop's other badge
// forms come with the cash shop.

#include "engine/scene/Component.h"

namespace engine {
class Text;
}

class UISaleItem : public engine::Component {
 public:
  engine::Text* txt_sale = nullptr;

  // Shows the badge with the discount; 0 or less hides it.
  void SetupSpecialSaleCard(float percent);
  void Hide();
  int percent() const { return percent_; }

 private:
  int percent_ = 0;
};
