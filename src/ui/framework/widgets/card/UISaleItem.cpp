/*
 * Shows one of four variant roots and fills its labels, from a short badge text, a rate or a
 * variant index. The drawing entry points run SetupUI on first use, then go through ShowVariant,
 * which hides the other roots before showing its own. Hide switches the whole object off, so each
 * path that draws ends by switching it on again.
 */
#include "ui/framework/widgets/card/UISaleItem.h"

#include <charconv>
#include <cmath>
#include <string>

#include <fmt/format.h>

#include "engine/log/Log.h"
#include "engine/rendering/Material.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/text/Outline.h"
#include "engine/ui/text/Text.h"
#include "foundation/util/Util.h"
#include "refdata/RefDataManager.h"
#include "refdata/constants/Const.h"
#include "refdata/shop/RefShopConfig.h"
#include "refdata/strings/StringManager.h"

namespace {

void SetText(engine::Text* label, const std::string& text) {
  if (label != nullptr) label->set_text(text);
}
void Shown(engine::GameObject* o, bool shown) {
  if (o != nullptr) o->SetActive(shown);
}
void Shown(engine::Text* t, bool shown) {
  if (t != nullptr) t->gameObject()->SetActive(shown);
}

// The shop's switch for discount badges: only a row that says 0 turns them off.
bool SaleNoticeOff() {
  const int32_t key = Util::MakeHashCode("display_sale_notice");
  return RefDataManager::ContainsRefData<RefShopConfig>(key) && RefShopConfig::GetIntValue(key) == 0;
}

// A number as "{0}" writes it, the same on every device: 20 → "20", 12.5 → "12.5".
std::string Plain(float value) { return fmt::format("{}", value); }

}  // namespace

bool UISaleItem::RegionalDiscount(std::string_view rate, std::string& out) {
  double value = 0;
  const auto [end, error] = std::from_chars(rate.data(), rate.data() + rate.size(), value);
  // The whole text has to be a finite number: "20%" fails for its trailing sign, and "inf" fails
  // although it parses. On failure `out` is left empty.
  if (error != std::errc() || end != rate.data() + rate.size() || !std::isfinite(value)) {
    out.clear();
    return false;
  }
  // "0.#": at most one decimal, rounded half away from zero, no trailing zero.
  const double tenths = std::round((100.0 - value) * 0.1 * 10.0) / 10.0;
  // A rate of "20" is first written "8.0" and loses its ".0"; "12.5" leaves 87.5, which rounds up
  // to "8.8".
  out = fmt::format("{:.1f}", tenths);
  if (out.size() > 2 && out.compare(out.size() - 2, 2, ".0") == 0) out.resize(out.size() - 2);
  // A rate just above 100 rounds to minus zero: "100.1" would show "-0".
  if (out == "-0") out = "0";
  return true;
}

// Runs once per badge, so `regional_edition` has to be installed before the first draw: colours,
// outlines and alignment are not revisited when it changes later.
void UISaleItem::SetupUI() {
  const bool regional = Regional();
  for (engine::Outline* outline : gameObject()->GetComponentsInChildren<engine::Outline>(true)) {
    outline->set_enabled(regional);
  }
  const engine::Color color = regional ? engine::Color{1, 1, 1, 1} : Const::SaleTextColor_Global;
  const auto Paint = [color](engine::Text* t) {
    if (t == nullptr) return;
    t->set_color(color);
    t->gameObject()->SetActive(true);
  };
  for (engine::Text* t : txt_discount) Paint(t);
  for (engine::Text* t : txt_bonus) Paint(t);
  for (engine::Text* t : txt_worth) Paint(t);
  if (regional) {
    if (txt_discount[0] != nullptr) txt_discount[0]->set_alignment(engine::TextAnchor::MiddleRight);
    // Has to follow Paint, which has just switched on all four discount labels. Regional uses
    // entries 0 and 3, standard 0, 1 and 2.
    Shown(txt_discount[1], false);
    Shown(txt_discount[2], false);
  } else {
    if (txt_discount[0] != nullptr) txt_discount[0]->set_alignment(engine::TextAnchor::MiddleCenter);
    Shown(txt_discount[3], false);
  }
  // Images added under the badge after this are not in the list and keep their material when
  // SetupMaterial runs.
  if (_list_child_image.empty()) {
    _list_child_image = gameObject()->GetComponentsInChildren<engine::Image>(true);
    _list_child_text = gameObject()->GetComponentsInChildren<engine::Text>(true);
  }
  init = true;
}

void UISaleItem::HideRoot() {
  for (engine::GameObject* root : tr_parent_root) Shown(root, false);
  shown_variant_ = -1;
}

void UISaleItem::Hide() {
  percent_ = 0;
  shown_variant_ = -1;
  gameObject()->SetActive(false);
}

// The index is not checked here; it must be 0 to 3. Setup_ActiveIndex tests its own, and the other
// callers pass constants.
void UISaleItem::ShowVariant(int index) {
  HideRoot();
  Shown(tr_parent_root[static_cast<size_t>(index)], true);
  shown_variant_ = index;
}

void UISaleItem::ShowDiscount(const std::string& number) {
  ShowVariant(sale_index_off);
  const std::string unit = StringManager::FindUIString("SHOP_ICON_SALE_UNIT");
  if (Regional()) {
    SetText(txt_discount[0], number);
    SetText(txt_discount[3], unit);
  } else {
    SetText(txt_discount[0], number);
    SetText(txt_discount[1], "%");
    SetText(txt_discount[2], unit);
  }
  // A one-label badge keeps its "-30%".
  if (txt_discount[0] == nullptr) SetText(txt_sale, "-" + number + "%");
}

void UISaleItem::Setup(std::string_view param) {
  if (!init) SetupUI();
  // Returning here also protects the `substr(1)` and `front()` below, which need at least one
  // character.
  if (param.empty()) {
    Hide();
    return;
  }
  HideRoot();
  const std::string rest(param.substr(1));
  switch (param.front()) {
    case '*':
      ShowVariant(sale_index_value);
      SetText(txt_worth[0], "x" + rest);
      SetText(txt_worth[1], StringManager::FindUIString("EVENT_BUY_VALUE"));
      break;
    case '+':
      ShowVariant(sale_index_bonus);
      SetText(txt_bonus[0], "+" + rest + "%");
      SetText(txt_bonus[1], StringManager::FindUIString("SHOP_SALE_BONUS"));
      break;
    case '-':
      // For "-20" the regional edition computes and shows 8, while the standard one shows "20"
      // exactly as written, without parsing it.
      if (Regional()) {
        std::string number;
        if (!RegionalDiscount(rest, number)) engine::LogError("set sale TryParse fasle");
        ShowDiscount(number);
      } else {
        ShowDiscount(rest);
      }
      break;
    default:
      Hide();
      return;
  }
  // Takes off a grey left from an earlier use of the badge. A caller that wants it grey must
  // therefore call SetupMaterial(true) after Setup.
  SetupMaterial(false);
  gameObject()->SetActive(true);
}

void UISaleItem::SetupSpecialSaleCard(float discount_rate) {
  if (!init) SetupUI();
  // A rate of 0.3 times 100 is 30.000002: rounded, not cut.
  percent_ = static_cast<int>(std::lround(discount_rate));
  // Tested on the rounded percent: 0.4 becomes 0 and hides the badge, while 0.5 becomes 1 and
  // shows as 0.5.
  if (percent_ <= 0 || SaleNoticeOff()) {
    Hide();
    percent_ = 0;
    return;
  }
  // Tenths at most: 0.3 x 100 is 30.000002 and shows 30.
  const float rate = std::round(discount_rate * 10.0f) / 10.0f;
  std::string number;
  // A rate of 30 shows as 7 in the regional edition and as 30 in the standard one.
  if (Regional()) {
    RegionalDiscount(Plain(rate), number);
  } else {
    number = Plain(rate);
  }
  ShowDiscount(number);
  gameObject()->SetActive(true);
}

void UISaleItem::Setup_ActiveIndex(int index, const std::string& ui_str_key) {
  if (!init) SetupUI();
  if (index < 0 || index >= kVariants) {
    Hide();
    return;
  }
  ShowVariant(index);
  SetText(txt_event, StringManager::FindUIString(ui_str_key));
  gameObject()->SetActive(true);
}

void UISaleItem::SetupMaterial(bool grayscale) {
  // SetupUI fills the image list, so without this a badge greyed before its first Setup would have
  // no images to change.
  if (!init) SetupUI();
  const std::string grey =
      grayscale ? (Const::Material_Grayscale != nullptr ? Const::Material_Grayscale->shader_name() : "RTS/Grayscale")
                : std::string();
  for (engine::Image* image : _list_child_image) image->set_materialName(grey);
}
