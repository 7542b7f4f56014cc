// The shop-level popup and the discount tables behind it.

#include "ui/screens/shop/level/UIShopLevel.h"

#include <algorithm>
#include <set>
#include <string>

#include "engine/scene/GameObject.h"
#include "engine/scene/GameObjectCache.h"
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/text/Text.h"
#include "refdata/RefRows.h"
#include "refdata/constants/AnimationIds.h"
#include "refdata/shop/RefCardPack.h"
#include "refdata/strings/StringManager.h"
#include "ui/framework/anim/TurnOnManager.h"
#include "ui/framework/anim/UIBlurredBackground.h"
#include "ui/framework/sound/SoundControl.h"
#include "ui/screens/shop/ShopHooks.h"
#include "ui/screens/shop/level/UIShopLevelUp.h"
#include "ui/screens/shop/level/UIShopLevel_Discount_Item.h"
#include "userdata/UserDataManager.h"
#include "userdata/shop/PremiumShopData.h"

namespace {

constexpr int kPoolType = 1;
// Used by RefreshInfoSize when the template has no layout element or the content root no layout
// group: three lines then take 3 * 26.9 + 5 = 85.7.
constexpr float kLineHeightWithoutLayout = 26.9f;
constexpr float kExtraWithoutLayout = 5.0f;

// Returns null while there is no shop record, so callers check it. They hold the shared pointer
// for as long as they read, which keeps the record alive.
std::shared_ptr<const UserShop> Record() { return UserDataManager::instance().premium_shop_manager().PremiumShop(); }

// Like Set below, skips a text that is not assigned, so the popup works with only part of its
// fields filled.
void Reveal(engine::Text* text, bool shown) {
  if (text != nullptr) text->gameObject()->SetActive(shown);
}

void Set(engine::Text* text, const std::string& value) {
  if (text != nullptr) text->set_text(value);
}

// The cast cuts the fraction instead of rounding, so 12.5 shows as 12. `second` goes unchanged
// into the format's second argument.
std::string Rate(const char* key, float percent, int second) {
  return StringManager::Format(StringManager::FindUIString(key),
                               {std::to_string(static_cast<int>(percent)), std::to_string(second)});
}

}  // namespace

void UIShopLevel::InitSingleton() {
  UISingleton<UIShopLevel>::InitSingleton();
  gameObject()->SetActive(false);
}

// The order matters. Resetting the revision makes Refresh read the record again even if it is the
// same object, and `false` keeps it from starting the level-up popup. The template is hidden
// before lines are copied from it, and the size comes last because it counts those lines.
void UIShopLevel::InitUserData() {
  UISingleton<UIShopLevel>::InitUserData();
  _revision = -1;
  Refresh(false);
  if (info_item_source != nullptr) info_item_source->gameObject()->SetActive(false);
  SetupDiscountInfo();
  RefreshInfoSize();
}

void UIShopLevel::Refresh(bool announce_level) {
  const std::shared_ptr<const UserShop> shop = Record();
  // Both the object and its revision must match to skip the work: revision 4 read twice from one
  // record is skipped, but revision 4 of a new record is read. The weak pointer does not keep an
  // old record alive, and once that record is gone it locks to null, so a new record cannot be
  // mistaken for it.
  const bool same_record = shop != nullptr && shop == _applied.lock();
  const int32_t revision = shop != nullptr ? shop->revision() : 0;
  if (same_record && revision == _revision) return;
  // Noted before the record is applied, so a hook that calls CheckUpdateUserShop again during the
  // work returns at once.
  _revision = revision;
  _applied = shop;
  SetDiscountRate(shop.get());
  if (announce_level && shop != nullptr) {
    if (UIShopLevelUp* level_up = UIShopLevelUp::instance()) level_up->CheckLevelRise(shop->shop_level);
  }
}

// Turns the record's fractions into percent (0.15 becomes 15) for the popup's texts, then passes
// the record on to the discount tables. Both rates keep their values when no entry matches.
void UIShopLevel::SetDiscountRate(const UserShop* shop) {
  if (shop != nullptr) {
    // The last entry of the shop level's own discount gives both rates.
    for (const auto& entry : shop->list_common_discount_info) {
      if (entry == nullptr || entry->discount_id != ShopDiscounts::kShopLevelCardPack) continue;
      _current_discount_rate = entry->cash_discount_rate * 100.0f;
      _next_discount_rate = entry->next_cash_discount_rate * 100.0f;
    }
  }
  SetPrivateValue(shop);
}

// The tables get the record even when it is null; the result of Apply only decides whether the
// hook is called.
void UIShopLevel::SetPrivateValue(const UserShop* shop) {
  if (!_discounts.Apply(shop)) return;
  // More cards on a new-card discount than before: the shop tab says so.
  if (ShopHooks::Get().announce_new_cards) ShopHooks::Get().announce_new_cards();
}

void UIShopLevel::Show() {
  // Snapped before the popup is shown, so that the popup does not appear in its own blurred
  // backdrop.
  if (background != nullptr) background->SnapScreen();
  Setup();
  UISingleton<UIShopLevel>::Show();
}

void UIShopLevel::Setup() {
  const std::shared_ptr<const UserShop> shop = Record();
  // Stands in for a missing record so that the rest needs no null checks. It has to live as long
  // as `record`, which may refer to it.
  const UserShop empty;
  const UserShop& record = shop != nullptr ? *shop : empty;
  Set(txt_level, StringManager::Format("<size=25>Lv.</size>{0}", {std::to_string(record.shop_level)}));
  // The rates come from the last Refresh, not from the record read here; a rate of zero hides the
  // line.
  Reveal(txt_sale, _current_discount_rate != 0.0f);
  if (_current_discount_rate != 0.0f) Set(txt_sale, Rate("SHOP_LEVEL_SALE_NOW", _current_discount_rate, 15));
  SetupGauge(record);
  RefreshDiscountInfo();
}

// The top level is recognised by two signs together: no experience to reach and a next level equal
// to the current one. Level 5 with next level 5 and 0 to reach shows a full bar. Level 4 with next
// level 5 and 50 of 200 shows a quarter-full bar and "50/200".
void UIShopLevel::SetupGauge(const UserShop& shop) {
  const bool below_max = shop.next_shop_exp != 0 || shop.next_shop_level != shop.shop_level;
  Reveal(txt_sale_gauge, below_max);
  if (!below_max) {
    if (img_exp_guage != nullptr) img_exp_guage->set_fillAmount(1.0f);
    Set(txt_exp, StringManager::FindUIString("SHOP_LEVEL_MAX"));
    return;
  }
  // A next level without experience to reach (a server's slip) shows empty, not a division by zero.
  const float fill = shop.shop_exp == 0 || shop.next_shop_exp == 0
                         ? 0.0f
                         : static_cast<float>(shop.shop_exp) / static_cast<float>(shop.next_shop_exp);
  if (img_exp_guage != nullptr) img_exp_guage->set_fillAmount(fill);
  Set(txt_sale_gauge, Rate("SHOP_LEVEL_SALE_NEXT", _next_discount_rate, 12));
  Set(txt_exp, StringManager::Format("{0}/{1}", {std::to_string(shop.shop_exp), std::to_string(shop.next_shop_exp)}));
}

void UIShopLevel::OnBtnClose() {
  // Brings back the shop page that UICashShop::OnBtnShopLevel put aside with PushTurnOn.
  TurnOnManager::Show_UI();
  if (SoundControl* control = SoundControl::instance()) control->PlayUISound(Const::UISound_Default_Touch03, 1);
  Hide();
}

// Rebuilds the list from the record. Old lines go back to the cache first, so a second login does
// not add to them, and the vector is cleared because those pointers are no longer this popup's to
// use.
void UIShopLevel::SetupDiscountInfo() {
  for (UIShopLevel_Discount_Item* line : _list_discount_info) GameObjectCache::Delete(&line->gameObject()->transform());
  _list_discount_info.clear();
  const std::shared_ptr<const UserShop> shop = Record();
  if (shop == nullptr) return;
  std::set<int32_t> seen;
  for (const auto& entry : shop->list_common_discount_info) {
    // Each category is handled once, at its first entry. For categories 301, 305, 301, the first
    // gives one line per visible pack, the second a single line, and the third is skipped.
    if (entry == nullptr || !seen.insert(entry->discount_category).second) continue;
    if (entry->discount_category != UIShopLevel_Discount_Item::kCardPackCategory) {
      AddLine(entry->discount_category, -1);
      continue;
    }
    // The card-pack discount names every pack the shop shows.
    RefRows::ForEach<RefCardPackGacha>([this](const RefCardPackGacha& pack) {
      if (pack.view_seq != -1) AddLine(UIShopLevel_Discount_Item::kCardPackCategory, pack.card_pack_ref_id);
    });
  }
}

void UIShopLevel::AddLine(int32_t type, int32_t card_pack_id) {
  if (info_item_source == nullptr || info_content_root == nullptr) return;
  UIShopLevel_Discount_Item* line = GameObjectCache::Make(*info_item_source, info_content_root, kPoolType);
  // The template is hidden, so the copy is switched on here. Setup writes through
  // txt_discount_info, so the copy's Awake must have replaced the template's pointer by then, or
  // the text would land on the template.
  line->gameObject()->SetActive(true);
  line->Setup(type, card_pack_id);
  _list_discount_info.push_back(line);
}

// Looks the names up again at each opening; the set of lines itself changes only in
// SetupDiscountInfo.
void UIShopLevel::RefreshDiscountInfo() {
  for (UIShopLevel_Discount_Item* line : _list_discount_info) line->RefreshText();
}

void UIShopLevel::RefreshInfoSize() {
  if (benefits_le == nullptr) return;
  const auto* template_le =
      info_item_source != nullptr ? info_item_source->gameObject()->GetComponent<engine::LayoutElement>() : nullptr;
  const float line = template_le != nullptr ? template_le->preferredHeight() : kLineHeightWithoutLayout;
  // Converted to float before one is subtracted below: with an empty list the unsigned size would
  // wrap around, while here the spacing term is just minus one spacing.
  const auto lines = static_cast<float>(_list_discount_info.size());
  const auto* column =
      info_content_root != nullptr ? info_content_root->gameObject()->GetComponent<engine::VerticalLayoutGroup>() : nullptr;
  const float extra =
      column != nullptr ? column->padding.vertical() + column->spacing * (lines - 1.0f) : kExtraWithoutLayout;
  // With 40-high lines, padding 12 and spacing 4, five lines take 200 + 12 + 16 = 228, while six
  // would take 272 and are held at 250.
  benefits_le->set_preferredHeight(std::min(line * lines + extra, kMaxBenefitsHeight));
}
