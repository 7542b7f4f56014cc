// A product row: its set-up from a shop row, and its bonus arithmetic.
// The buy paths are in UICashShop_Item.Buy.cpp.

#include "ui/screens/shop/page/UICashShop_Item.h"

#include <cmath>
#include <cstdlib>

#include "engine/log/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/text/Text.h"
#include "foundation/util/NumberFormat.h"
#include "refdata/RefRows.h"
#include "refdata/shop/RefPurchaseInfo.h"
#include "refdata/shop/RefShop.h"
#include "refdata/strings/StringManager.h"
#include "ui/framework/popup/PartLink.h"
#include "ui/framework/widgets/buttons/QButton.h"
#include "ui/screens/shop/ShopHooks.h"
#include "ui/framework/text/StorePriceText.h"
#include "userdata/UserDataManager.h"

namespace {

// Fills a product row from a RefShop entry and works out the amounts it shows. Awake binds the
// parts and the buy button, and Setup then writes name, amount, bonus label, price and icon. Ruby
// rows take the longer way through SetupRuby, which either splits the amount into base and bonus
// or shows the multiplied first-time offer. The row keeps the RefShop pointer, which the buy paths
// read later.
constexpr int kRubyRow = 1;
constexpr int kGoldRow = 2;
constexpr int kNormal = 1;

std::string N0(double v) { return NumberFormat::Format(v, "N0"); }

// Parts are optional: a row laid out without one skips it, here and in SetText.
void SetActive(engine::Component* c, bool on) {
  if (c != nullptr) c->gameObject()->SetActive(on);
}
void SetText(engine::Text* t, const std::string& s) {
  if (t != nullptr) t->set_text(s);
}

}  // namespace

std::optional<float> UICashShop_Item::ConvertBonusValue(const std::string& value) {
  if (value.size() < 3) return std::nullopt;
  // Drops the first and last characters without looking at them, which is why at least three are
  // required.
  const std::string number = value.substr(1, value.size() - 2);
  // Decimal, whatever the device's culture: "+12.5%" reads 0.125.
  char* end = nullptr;
  const double parsed = std::strtod(number.c_str(), &end);
  // Rejects text without a number, text with something left after the number, and infinity or NaN.
  if (end == number.c_str() || *end != '\0' || !std::isfinite(parsed)) return std::nullopt;
  return static_cast<float>(parsed / 100.0);
}

std::optional<int> UICashShop_Item::CalcRubyBasicAmount(int amount, const std::string& value) {
  std::optional<float> bonus = ConvertBonusValue(value);
  // A bonus of -100% or less would make the divisor below zero or negative.
  if (!bonus || *bonus <= -1.0f) return std::nullopt;
  // Halves to even, as the price table rounds.
  const double units = std::nearbyint(static_cast<double>(amount) / (1.0 + *bonus) / 80.0);
  // The base amount is a multiple of 80. For 1000 with "+15%", 1000 / 1.15 is about 869.6, or
  // 10.87 units, which rounds to 11 and gives 880.
  return static_cast<int>(units) * 80;
}

const RefPurchaseInfo* UICashShop_Item::StorePurchaseInfo(int product_type, int product_ref_id) {
  return RefPurchaseInfo::GetPurchaseInfo(product_type, product_ref_id, "google");
}

void UICashShop_Item::Awake() {
  engine::GameObject& self = *gameObject();
  // Walks over the addresses of the fields, so each pointer is replaced in place.
  for (engine::Text** text : {&txt_name, &txt_amount, &txt_amount_before, &txt_amount_x2, &txt_price,
                              &txt_bonus_percent, &txt_first_bonus}) {
    *text = PartLink::Own(*text, self);
  }
  img_icon = PartLink::Own(img_icon, self);
  img_ref_rubygold = PartLink::Own(img_ref_rubygold, self);
  img_ribbon = PartLink::Own(img_ribbon, self);
  if (tr_ruby_icon != nullptr) {
    engine::GameObject* own = PartLink::OwnObject(tr_ruby_icon->gameObject(), self);
    tr_ruby_icon = own != nullptr ? &own->transform() : nullptr;
  }
  btn_buy = PartLink::Own(btn_buy, self);
  if (btn_buy != nullptr) {
    // Clears the button first, so that one tap leads to one OnBtnBuy even if a listener was
    // already attached.
    btn_buy->RemoveAllListeners();
    btn_buy->AddListener([this] { OnBtnBuy(); });
  }
}

// Records what to buy without touching the display. Unlike the one-argument form, it takes the
// product type from the caller.
void UICashShop_Item::Setup(const RefShop* shop_data, int product_type) {
  shop_data_ = shop_data;
  product_type_ = product_type;
}

void UICashShop_Item::Setup(const RefShop* shop_data) {
  shop_data_ = shop_data;
  // A null row leaves the old texts standing, but OnBtnBuy then ignores taps.
  if (shop_data == nullptr) return;
  const RefShop& row = *shop_data;
  SetText(txt_name, StringManager::FindString(32, row.id));
  // Back to the plain look first, because a row may be set up again and SetupRuby switches these
  // parts for the first-time offer.
  SetActive(txt_amount_x2, false);
  SetActive(txt_amount_before, false);
  if (tr_ruby_icon != nullptr) tr_ruby_icon->gameObject()->SetActive(true);
  if (row.type == kRubyRow) {
    SetupRuby(row);
  } else if (row.type == kGoldRow) {
    SetText(txt_amount, N0(row.amount));
  }
  if (txt_bonus_percent != nullptr) {
    engine::Transform* parent = txt_bonus_percent->transform().parent();
    // The label's parent is switched, so whatever surrounds the text disappears with it; a label
    // without a parent is switched itself.
    engine::GameObject* holder = parent != nullptr ? parent->gameObject() : txt_bonus_percent->gameObject();
    holder->SetActive(!row.str_param2.empty());
    if (!row.str_param2.empty()) txt_bonus_percent->set_text(row.str_param2);
  }
  product_type_ = kNormal;
  SetupPrice(row);
  if (img_icon != nullptr) img_icon->set_sprite(row.icon);
}

void UICashShop_Item::SetupRuby(const RefShop& row) {
  SetActive(img_ribbon, false);
  // True means the first-time bonus no longer applies, so the row shows its ordinary amount.
  // OnBtnBuy's question reads the same flag.
  if (UserDataManager::instance().premium_shop_manager().IsRubyItemBonus(row.id)) {
    std::optional<int> basic = row.str_param2.empty() ? std::nullopt : CalcRubyBasicAmount(row.amount, row.str_param2);
    if (basic) {
      // For 1000 with "+15%" this reads 880 and, in colour, +120; the two parts add up to
      // row.amount whatever the rounding did.
      SetText(txt_amount, StringManager::Format("{0} <color=#ffd500>+{1}</color>", {N0(*basic), N0(row.amount - *basic)}));
    } else {
      // No label, or one that cannot be read: the plain amount.
      if (!row.str_param2.empty()) engine::LogWarning("bonus label {0} of shop row {1} unreadable", row.str_param2, row.id);
      SetText(txt_amount, N0(row.amount));
    }
    return;
  }
  // With param1 2 and amount 500, k is 3: the row shows 500 as the amount before and 1500 as the
  // offer.
  const int k = static_cast<int>(row.param1) + 1;
  SetActive(img_ribbon, true);
  SetText(txt_first_bonus, StringManager::Format(StringManager::FindUIString("BONUS_1STTIME_LIMITED_SIGN"),
                                                 {std::to_string(k)}));
  SetText(txt_amount, "");
  SetActive(txt_amount_x2, true);
  SetActive(txt_amount_before, true);
  if (tr_ruby_icon != nullptr) tr_ruby_icon->gameObject()->SetActive(false);
  SetText(txt_amount_before, N0(row.amount));
  // Multiplied as double, so a large amount does not overflow an int.
  SetText(txt_amount_x2, N0(static_cast<double>(k) * row.amount));
}

void UICashShop_Item::SetupPrice(const RefShop& row) {
  // Gold rows show the table's own number; ruby rows show the price text the store supplies for
  // their purchase key.
  if (row.type != kRubyRow) {
    SetText(txt_price, N0(row.price));
    return;
  }
  const RefPurchaseInfo* info = StorePurchaseInfo(kNormal, row.id);
  const std::string key = info != nullptr ? info->purchase_key : std::string();
  const ShopHooks& hooks = ShopHooks::Get();
  // Without a purchase entry the key is empty, and without a hook the price is; StorePriceText
  // decides what is shown then.
  SetText(txt_price, StorePriceText::Shown(hooks.store_price ? hooks.store_price(key) : std::string()));
  engine::Log("ruby product : {0}", key);
}
