/*
 * Shows one gacha as a shop tile and opens the card-pack screen when it is pressed. Awake first
 * points the part references into this tile's own tree; Setup then resolves pack, league and price
 * row in that order, because the price key needs the league and the league can depend on the pack.
 * The resolved rows and the final price stay in the fields, and OnBtnCardPack passes them on
 * without working them out again.
 */
#include "ui/screens/cardpacks/shop/UICashShop_CardPack_Item.h"

#include <string>

#include "engine/log/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/text/Text.h"
#include "engine/ui/widgets/Button.h"
#include "engine/ui/widgets/OwnPart.h"
#include "foundation/util/NumberFormat.h"
#include "refdata/IconData.h"
#include "refdata/RefRows.h"
#include "refdata/constants/AnimationIds.h"
#include "refdata/league/RefLeague.h"
#include "refdata/shop/RefCardPack.h"
#include "refdata/strings/StringManager.h"
#include "ui/framework/sound/SoundControl.h"
#include "ui/framework/widgets/icons/Others_IconsData_Manager.h"
#include "ui/screens/cardpacks/CardPackHooks.h"
#include "ui/screens/cardpacks/CardPackTexts.h"
#include "ui/screens/cardpacks/UIOpenCardPack.h"
#include "userdata/UserDataManager.h"
#include "userdata/league/LeagueData.h"
#include "userdata/managers/skills/SkillManager_Client.h"

namespace {

constexpr int32_t kDropByBestPoints = 11;
// Entry i belongs to tr_effect[i], so both arrays must keep the same length and order.
constexpr const char* kGlowIcons[] = {"icon_cardpack_ruby00", "icon_cardpack_ruby01", "icon_cardpack_ruby02"};

void SetShown(engine::GameObject* o, bool on) {
  if (o != nullptr) o->SetActive(on);
}

// Turns a reference that points outside this tile into the part of the same name inside it. Null,
// the tile itself and anything already below it are returned unchanged.
engine::GameObject* OwnObject(engine::GameObject* o, engine::GameObject& self) {
  if (o == nullptr || o == &self || o->IsChildOf(self)) return o;
  return engine::FindInTree(self, o->name());
}

}  // namespace

void UICashShop_CardPack_Item::Awake() {
  engine::GameObject& self = *gameObject();
  tr_event_root = OwnObject(tr_event_root, self);
  tr_basic_root = OwnObject(tr_basic_root, self);
  for (engine::GameObject*& glow : tr_effect) glow = OwnObject(glow, self);
  for (engine::Image*& icon : icon_cardpack_event) icon = engine::OwnPart(icon, self);
  icon_cardpack_basic = engine::OwnPart(icon_cardpack_basic, self);
  icon_payment = engine::OwnPart(icon_payment, self);
  txt_cardpack_name = engine::OwnPart(txt_cardpack_name, self);
  txt_payment_amount = engine::OwnPart(txt_payment_amount, self);
  if (auto* button = self.GetComponent<engine::Button>()) {
    // Cleared first, so that running Awake again does not leave a press calling OnBtnCardPack
    // twice.
    button->RemoveAllListeners();
    button->AddListener([this] { OnBtnCardPack(); });
  }
}

void UICashShop_CardPack_Item::Setup(const RefCardPackGacha* ref_gacha, bool active_event) {
  ref_card_pack_gacha = ref_gacha;
  if (ref_gacha == nullptr) {
    gameObject()->SetActive(false);
    return;
  }
  UserDataManager* data = UserDataManager::is_instance_created() ? &UserDataManager::instance() : nullptr;
  ref_card_pack = RefRows::Probe<RefCardPack>(data != nullptr ? data->GetCardPackRefId(ref_gacha->id) : 0);
  const UserLeague* league = data != nullptr ? data->league().get() : nullptr;
  int32_t league_id = league != nullptr ? league->cur_league_ref_id : 0;
  // For this drop type the price league follows the season's highest points, not the current
  // league, so a player who has dropped back is still priced by the peak. If no league matches
  // those points, the current one stays.
  if (ref_card_pack != nullptr && ref_card_pack->drop_type == kDropByBestPoints && league != nullptr) {
    if (const RefLeague* best = RefLeague::GetLeague(league->total_season_max_point)) league_id = best->id;
  }
  // Prices are stored per gacha and league, so a league without a row of its own ends in the error
  // branch below.
  ref_payment = RefRows::Probe<RefCardPackGachaPaymentLeague>(RefCardPackGachaPaymentLeague::MakeKey(ref_gacha->id, league_id));
  if (ref_card_pack == nullptr || ref_payment == nullptr) {
    // Nothing to sell without its pack or its price.
    engine::LogError("card pack tile without its {0} : gacha {1} league {2}", ref_card_pack == nullptr ? "pack" : "price",
                     ref_gacha->id, league_id);
    gameObject()->SetActive(false);
    return;
  }
  // An earlier Setup may have hidden this tile or lit one of its glows, so both are reset before
  // the new pack is drawn.
  gameObject()->SetActive(true);
  for (engine::GameObject* glow : tr_effect) SetShown(glow, false);
  const auto sprite = IconData::GetSprite(ref_card_pack->icon);
  // When no sprite is found, the icon name from the pack row is used as it stands.
  const std::string icon = sprite != nullptr ? sprite->name : ref_card_pack->icon;
  SetShown(tr_event_root, active_event);
  SetShown(tr_basic_root, !active_event);
  if (active_event) {
    for (engine::Image* image : icon_cardpack_event) {
      if (image != nullptr) image->set_sprite(icon);
    }
  } else if (icon_cardpack_basic != nullptr) {
    icon_cardpack_basic->set_sprite(icon);
  }
  if (const Others_IconsData_Manager* icons = Others_IconsData_Manager::instance(); icons != nullptr && icon_payment != nullptr) {
    const auto pay = icons->GetPaymentIcon_RefID(ref_payment->payment_type, ref_payment->payment_ref_id);
    icon_payment->set_sprite(pay != nullptr ? pay->name : std::string());
  }
  const auto& discount = CardPackHooks::Get().shop_discount_rate;
  // Without a discount hook the rate is 1.
  const float rate = discount ? discount(1, 30) : 1.0f;
  const float research = SkillManager_Client::instance().getCurrentSkillLevel_ValueRate(11, true);
  // Kept in a field so that the screen opened by a press gets the same amount as the label shows.
  card_pack_price = CardPackTexts::TilePrice(ref_payment->payment_value, rate, research);
  if (txt_payment_amount != nullptr) txt_payment_amount->set_text(NumberFormat::Format(static_cast<double>(card_pack_price), "N0"));
  if (txt_cardpack_name != nullptr) txt_cardpack_name->set_text(StringManager::GetCardGachaName(ref_gacha->id));
  for (size_t i = 0; i < tr_effect.size(); ++i) {
    // The three names differ, so at most one glow is lit: icon_cardpack_ruby01 lights
    // tr_effect[1]. This has to come after the reset above, which would put it out again.
    if (ref_card_pack->icon == kGlowIcons[i]) SetShown(tr_effect[i], true);
  }
}

void UICashShop_CardPack_Item::OnBtnCardPack() {
  // The tile has nothing to open until a Setup has found both the gacha and its price.
  if (ref_card_pack_gacha == nullptr || ref_payment == nullptr) return;
  if (SoundControl* sound = SoundControl::instance()) sound->PlayUISound(Const::UISound_Deck, 1);
  UIOpenCardPack* screen = UIOpenCardPack::instance();
  // The click sound has already played by now, but a press while the screen is up neither reopens
  // it nor runs the step-aside hook.
  if (screen == nullptr || screen->shown()) return;
  screen->Show(*ref_card_pack_gacha, card_pack_price, ref_payment->payment_type, ref_payment->payment_ref_id,
               ref_card_pack != nullptr ? ref_card_pack->icon : std::string());
  CardPackHooks::Run(CardPackHooks::Get().shop_step_aside);
}
