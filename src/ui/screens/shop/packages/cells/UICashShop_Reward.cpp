/*
 * Draws one reward into a cell of pictures and text lines. The three SetUp overloads reduce a
 * package product, one slot of a rotating shop item or a shop row to the same four values, and
 * SetupReward's result decides whether the cell's object is active. SetupReward first clears what
 * an earlier reward left behind, then fills the parts by reward type, and last scales the main
 * picture. The cells are reused, so a part that one type switches on has to be reset before the
 * next type is drawn. Greying is separate from filling: SetGrayscaleMaterial and RemoveMaterial
 * change the look without touching the content.
 */
#include "ui/screens/shop/packages/cells/UICashShop_Reward.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/text/Text.h"
#include "refdata/RefRows.h"
#include "refdata/actors/RefActor.h"
#include "refdata/honor/RefHonorPlayerIcon.h"
#include "refdata/shop/RefCardPack.h"
#include "refdata/shop/RefCardPackResult.h"
#include "refdata/shop/RefScheduledPackageProduct.h"
#include "refdata/shop/RefShop.h"
#include "refdata/strings/StringManager.h"
#include "ui/framework/popup/PartLink.h"
#include "ui/framework/widgets/icons/Others_IconsData_Manager.h"
#include "ui/framework/widgets/portrait/ActorPortraitManager.h"
#include "ui/screens/shop/packages/PackageLook.h"
#include "userdata/UserDataManager.h"
#include "userdata/league/LeagueData.h"
#include "userdata/managers/cosmetics/SkinInfo.h"
#include "userdata/managers/cosmetics/SkinManager_Client.h"
#include "userdata/shop/PremiumShopData.h"

using namespace PackageLook;

namespace {

// An index that is negative or past the end yields a value-initialized T instead of reading
// outside the vector. With two amounts, index 2 gives 0. SetUp leans on this because the parallel
// reward vectors of a shop item are not checked for equal length.
template <class T>
T At(const std::vector<T>& v, int i) {
  return i >= 0 && static_cast<size_t>(i) < v.size() ? v[static_cast<size_t>(i)] : T{};
}

}  // namespace

// Both loops take the elements by reference, so the result of PartLink::Own replaces the link
// inside the vector; a copy would leave the old link in place.
void UICashShop_Reward::Awake() {
  engine::GameObject& self = *gameObject();
  for (engine::Image*& image : image_reward) image = PartLink::Own(image, self);
  for (engine::Text*& text : txt_reward) text = PartLink::Own(text, self);
  txt_card_count = PartLink::Own(txt_card_count, self);
  txt_skin_title = PartLink::Own(txt_skin_title, self);
  txt_skin_name = PartLink::Own(txt_skin_name, self);
}

void UICashShop_Reward::SetUp(const RefScheduledPackageProduct& p) {
  reward_type = p.reward_type;
  // The cell keeps the package's id here, while the reward's own id goes straight to SetupReward.
  // SellConfirmlMaterialSet finds the cells of a sold-out package by comparing this field with the
  // package's product_ref_id.
  product_id = p.scheduled_package_ref_id;
  gameObject()->SetActive(SetupReward(p.reward_type, p.reward_value, p.reward_ref_id, p.icon));
}

// Slot i is read from four parallel vectors. An index beyond reward_type gives type 0, which
// reaches the default branch of SetupReward and draws nothing new.
void UICashShop_Reward::SetUp(const CommonShopItemInfo& p, int i) {
  reward_type = At(p.reward_type, i);
  product_id = At(p.reward_id, i);
  gameObject()->SetActive(SetupReward(reward_type, At(p.reward_amount, i), product_id, At(p.icon, i)));
}

void UICashShop_Reward::SetUp(const RefShop& row) {
  reward_type = row.type;
  product_id = row.ref_id;
  gameObject()->SetActive(SetupReward(row.type, row.amount, row.ref_id, row.icon));
}

void UICashShop_Reward::ResetItem() {
  // Starts at 1 because the main picture stays visible for each reward type; the reward branches
  // replace its sprite rather than switch it on.
  for (size_t i = 1; i < image_reward.size(); ++i) SetActive(image_reward[i], false);
  for (engine::Text* text : txt_reward) SetActive(text, false);
  SetActive(txt_skin_name, false);
}

int32_t UICashShop_Reward::RandomPackTotal(int32_t pack_id) {
  const auto& league = UserDataManager::instance().league();
  const int32_t league_id = league != nullptr ? league->cur_league_ref_id : 0;
  // The row key joins pack and league in one number: pack 1200 in league 3 looks up 120003.
  // Without league data the league part is 0, so the lookup is for 120000.
  const RefCardPackResult* row = RefRows::Probe<RefCardPackResult>(pack_id * 100 + league_id);
  if (row == nullptr) return 0;
  // The total runs over all five rarities, so a row with counts 10, 5, 2, 1 and 0 gives 18.
  return static_cast<int32_t>(row->normal_count) + static_cast<int32_t>(row->rare_count) +
         static_cast<int32_t>(row->unique_count) + static_cast<int32_t>(row->hero_count) +
         static_cast<int32_t>(row->legend_count);
}

bool UICashShop_Reward::SetupReward(int32_t type, int32_t amount, int32_t ref_id, const std::string& icon) {
  ResetItem();
  if (txt_card_count != nullptr) {
    txt_card_count->gameObject()->SetActive(false);
    if (auto* rect = txt_card_count->gameObject()->GetComponent<engine::RectTransform>()) {
      // Only the height is put back, to 10; the horizontal position stays as the layout has it.
      rect->SetAnchoredPosition({rect->anchoredPosition().x, 10});
    }
  }
  SetActive(txt_skin_title, false);
  // ShowSkin switches the first line to font 1 when the cell has no separate place for a skin
  // name. A reused cell would keep that font for its next reward, so the first line goes back to
  // font 0 here. With three lines the third one holds the skin name and takes font 1 instead.
  if (SkinLine() != nullptr) {
    UseFont(SkinLine(), 1);
  } else {
    UseFont(Line(0), 0);
  }
  // Place looks up the scale by this value, not by type, because ShowSkin may replace it: an owned
  // skin is drawn as currency and a castle skin uses -1.
  int32_t placement = type;
  switch (type) {
    case 10:
    case 30:
      SetSprite(Picture(0), icon);
      SetSprite(Picture(1), PaymentIcon(type, false));
      SetActive(Picture(1), true);
      ShowText(Line(0), N0(amount));
      break;
    case 20:
    case 21:
      ShowText(Line(1), Times(amount));
      SetSprite(Picture(0), PaymentIcon(type, ref_id));
      ShowText(Line(0), StringManager::GetEventCoinName(ref_id));
      break;
    case 70:
      SetSprite(Picture(0), PaymentIcon(70, false));
      ShowText(Line(0), StringManager::GetRewardString(70, ref_id));
      ShowText(Line(1), Times(amount));
      break;
    case 90:
      if (!ShowCard(amount, ref_id)) return false;
      break;
    case 91:
      if (!ShowPack(amount, ref_id)) return false;
      break;
    case 100:
      // A single icon carries no count. ResetItem has already hidden the count line, so skipping
      // the call is enough.
      if (amount > 1) ShowText(Line(1), Times(amount));
      SetSprite(Picture(0), PaymentIcon(100, ref_id));
      ShowText(Line(0), StringManager::FindUIString("SHOP_EVENT_ICON"));
      break;
    case 120:
      SetSprite(Picture(0), PaymentIcon(120, ref_id));
      ShowText(Line(0), StringManager::GetRewardString(120, ref_id));
      ShowText(Line(1), Times(amount));
      break;
    case 130:
      if (!ShowSkin(ref_id, placement)) return false;
      break;
    case 170:
    case 171:
      ShowText(Line(1), Times(amount));
      SetSprite(Picture(0), PaymentIcon(type, ref_id));
      ShowText(Line(0), StringManager::GetVIPPieceItemTitle(ref_id));
      break;
    default:  // an emoticon (131) and unknown kinds keep the picture as it was
      break;
  }
  // Runs after the switch because the skin branch settles the placement. A branch that returned
  // false never gets here, as its cell is about to be hidden.
  Place(placement);
  return true;
}

// Builds the card from four layers: frame, ribbon, actor icon and unit type. An id without an
// actor row returns false before any part is touched.
bool UICashShop_Reward::ShowCard(int32_t amount, int32_t ref_id) {
  const RefActor* actor = RefRows::Probe<RefActor>(ref_id);
  if (actor == nullptr) return false;
  const Others_IconsData_Manager* icons = Others_IconsData_Manager::instance();
  if (icons != nullptr) {
    // Rarity counts from 1 and the sprite index from 0, so rarity 1 takes index 0.
    SetSprite(Picture(0), icons->GetCardFrame(actor->rarity - 1));
    SetSprite(Picture(1), icons->GetCardRibbon(actor->rarity - 1));
    SetSprite(Picture(3), icons->GetUnitType(actor));
  }
  // ResetItem hid pictures 1 to 3, so each layer has to be switched on again besides getting its
  // sprite.
  SetActive(Picture(1), true);
  SetSprite(Picture(2), actor->icon);
  SetActive(Picture(2), true);
  SetActive(Picture(3), true);
  ShowText(Line(0), StringManager::GetName(ref_id));
  if (txt_card_count != nullptr) ShowText(txt_card_count, StringManager::Format("x{0}", {std::to_string(amount)}));
  return true;
}

bool UICashShop_Reward::ShowPack(int32_t amount, int32_t ref_id) {
  const RefCardPack* pack = RefRows::Probe<RefCardPack>(ref_id);
  if (pack == nullptr) return false;
  SetSprite(Picture(0), pack->icon);
  ShowText(Line(0), StringManager::GetCardPackName(ref_id));
  // A random pack shows how many cards it holds for the player's league, and the amount passed in
  // is not used. Other packs show the amount. A random pack's total goes to the card count text if
  // the cell has one, otherwise to the ordinary count line.
  const bool random = pack->effect_string == "random_card";
  const int32_t count = random ? RandomPackTotal(ref_id) : amount;
  engine::Text* target = random && txt_card_count != nullptr ? txt_card_count : Line(1);
  ShowText(target, StringManager::Format("x{0}", {std::to_string(count)}));
  return true;
}

// Draws either the skin or what the player gets in its place. An owned skin turns into its payment
// currency: payment type 30 with a discount amount of 500 shows the pictures for type 30 and the
// text 500, and placement becomes 30 so that the scale fits the currency.
bool UICashShop_Reward::ShowSkin(int32_t ref_id, int32_t& placement) {
  const SkinInfo* skin = SkinManager_Client::instance().GetSkinInfoToID(ref_id);
  if (skin == nullptr) return false;
  if (SkinManager_Client::CheckPossession(ref_id)) {
    placement = skin->payment_type();
    SetSprite(Picture(0), PaymentIcon(placement, true));
    SetSprite(Picture(1), PaymentIcon(placement, false));
    SetActive(Picture(1), true);
    // A skin bought with an in-app payment has no amount to print, so its line stays hidden.
    if (!skin->inapp_payment()) ShowText(Line(0), std::to_string(static_cast<int32_t>(skin->discount_payment_amount())));
    return true;
  }
  if (skin->actor_id() == SkinInfo::kCastle) {
    const Others_IconsData_Manager* icons = Others_IconsData_Manager::instance();
    if (icons != nullptr) SetSprite(Picture(0), icons->GetCastleSkin(skin->GetCastleTier(3)));
    placement = -1;
  } else {
    SetSprite(Picture(0), skin->icon());
  }
  const std::string name = StringManager::GetSkinName(ref_id);
  // The name goes to the first place the cell offers: the dedicated text, then the third line,
  // then the first line. The font is set here for the first and last of these; SetupReward has
  // already set it for the third line.
  if (txt_skin_name != nullptr) {
    UseFont(txt_skin_name, 1);
    ShowText(txt_skin_name, name);
  } else if (SkinLine() != nullptr) {
    ShowText(SkinLine(), name);
  } else {
    UseFont(Line(0), 1);
    ShowText(Line(0), name);
  }
  if (txt_skin_title != nullptr) ShowText(txt_skin_title, StringManager::FindUIString("MENU_BUTTON_SKIN"));
  return true;
}

void UICashShop_Reward::Place(int32_t placement) {
  const ActorPortraitManager* portraits = ActorPortraitManager::instance;
  if (portraits == nullptr || Picture(0) == nullptr) return;
  // A placement without an entry leaves the picture at its present scale.
  if (auto entry = portraits->GetCashShopOneItem(placement)) {
    Picture(0)->transform().SetLocalScale(entry->scale);
  }
}

void UICashShop_Reward::SetGrayscaleMaterial() {
  for (engine::Image* image : image_reward) Grey(image, true);
  for (engine::Text* text : txt_reward) Grey(text, true);
  Grey(txt_card_count, true);
}

// Covers the same parts as SetGrayscaleMaterial. A part added to one has to be added to the other,
// or it stays grey when the cell is reused.
void UICashShop_Reward::RemoveMaterial() {
  for (engine::Image* image : image_reward) Grey(image, false);
  for (engine::Text* text : txt_reward) Grey(text, false);
  Grey(txt_card_count, false);
}
