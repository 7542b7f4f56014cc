/*
 * Shows one hero as an icon and decides whether it can be chosen. UIChangeHero::Show calls Setup,
 * which fixes the hero id and the choosable flag and then calls RefreshIcon; RefreshIcon is also
 * called alone when a skin changes and relies on the id that Setup stored. A click goes back to
 * the screen, which checks the flag.
 */
#include "ui/screens/collection/heroes/UIChangeHero_Item.h"

#include <string>

#include "engine/scene/GameObject.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/widgets/Button.h"
#include "refdata/IconData.h"
#include "refdata/RefRows.h"
#include "refdata/actors/RefActor.h"
#include "refdata/constants/Const.h"
#include "ui/framework/anim/PopupAnimation.h"
#include "ui/framework/popup/PartLink.h"
#include "ui/framework/widgets/card/UICardHeroEdge.h"
#include "ui/screens/collection/heroes/UIChangeHero.h"
#include "userdata/UserDataManager.h"
#include "userdata/cards/CardItem.h"
#include "userdata/honor/HonorSystem.h"

namespace {

const std::string& GreyMaterial() {
  static const std::string fallback = "RTS/Grayscale";
  return Const::Material_Grayscale != nullptr ? Const::Material_Grayscale->shader_name() : fallback;
}

}  // namespace

// Runs on the first activation and replaces the part links with this object's own parts, since a
// copied icon may still point at the template's. The button is cleared first because
// UIChangeHero::Item adds a listener as well, and two would report a click twice.
void UIChangeHero_Item::Awake() {
  engine::GameObject& self = *gameObject();
  icon = PartLink::Own(icon, self);
  hero_edge = PartLink::Own(hero_edge, self);
  tr_new_noti = PartLink::OwnObject(tr_new_noti, self);
  popup_ani = PartLink::Own(popup_ani, self);
  if (auto* button = self.GetComponent<engine::Button>()) {
    button->RemoveAllListeners();
    button->AddListener([this] {
      if (UIChangeHero* screen = UIChangeHero::instance()) screen->OnClickHero(this);
    });
  }
}

void UIChangeHero_Item::OnEnable() {
  if (hero_edge != nullptr) hero_edge->OnEdgeAnimation();
}

void UIChangeHero_Item::SetPopIn(float delay) {
  pop_in_delay = delay;
  if (popup_ani == nullptr) return;
  popup_ani->auto_open_n_close = true;
  popup_ani->startDelay = delay;
}

void UIChangeHero_Item::Setup(const RefActor& hero) {
  gameObject()->SetActive(true);  // a first activation takes the copy's own parts
  _ref_id = hero.id;
  const bool data = UserDataManager::is_instance_created();
  const auto card = data && hero.id != UIChangeHero::kRandom ? UserDataManager::instance().FindCard(hero.id) : nullptr;
  _possesion = hero.id == UIChangeHero::kRandom || card != nullptr;
  UIChangeHero* screen = UIChangeHero::instance();
  // The screen is asked only about unowned heroes; its answer depends on the flag that Show
  // computes before it sets up the icons.
  if (!_possesion && screen != nullptr && screen->CheckActiveEarlyaccess(hero.id)) {
    _possesion = true;
    // One marker: it ends on the last early-access icon.
    if (screen->tr_early_access != nullptr) {
      screen->tr_early_access->transform().SetParent(&transform(), false);
      screen->tr_early_access->transform().SetLocalPosition({0, -36, 0});
      screen->tr_early_access->SetActive(true);
    }
  }
  if (hero_edge != nullptr) {
    const auto edge = data ? UserDataManager::instance().honor_system_manager().GetHeroEdge(hero.id) : nullptr;
    hero_edge->Setup(edge.get());
  }
  if (tr_new_noti != nullptr) tr_new_noti->SetActive(false);
  RefreshIcon();
  // Icons are reused for other heroes, so the empty name is needed to take the grey off one that
  // was greyed before.
  if (icon != nullptr) icon->set_materialName(_possesion ? std::string() : GreyMaterial());
}

void UIChangeHero_Item::RefreshIcon() {
  if (icon == nullptr) return;
  const bool data = UserDataManager::is_instance_created();
  const auto card = data && _ref_id != UIChangeHero::kRandom ? UserDataManager::instance().FindCard(_ref_id) : nullptr;
  if (card != nullptr) {
    const auto sprite = card->icon_sprite();
    icon->set_sprite(sprite != nullptr ? sprite->name : std::string());
    return;
  }
  const RefActor* row = RefRows::Probe<RefActor>(_ref_id);
  // An id without a table row falls back to the random icon instead of leaving the previous hero's
  // picture.
  const std::string name = _ref_id == UIChangeHero::kRandom || row == nullptr ? "icon_card_hero_random" : row->icon;
  const auto sprite = IconData::GetSprite(name);
  icon->set_sprite(sprite != nullptr ? sprite->name : name);
}
