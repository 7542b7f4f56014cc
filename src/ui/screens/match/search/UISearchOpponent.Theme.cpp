// The search screen's seasonal theme, loaded from the castle bundle when
// the lobby switches its seasonal images, and the ship's animation: its
// frames shown by animation events, its searching state and the found
// trigger.

#include "engine/animation/Animator.h"
#include "engine/ui/text/Text.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/GameObjectCache.h"
#include "engine/scene/Messages.h"
#include "engine/rendering/SpriteRenderer.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/widgets/Button.h"
#include "engine/NameHash.h"
#include "engine/log/Log.h"
#include "field/FieldAssetSource.h"
#include "refdata/constants/Const.h"
#include "ui/framework/anim/PopupAnimation.h"
#include "ui/framework/anim/ShowAnimation.h"
#include "ui/framework/sound/SoundControl.h"
#include "ui/screens/match/search/SearchHooks.h"
#include "ui/screens/match/search/UISearchOpponent.h"
#include "ui/screens/match/search/UISearchOpponent_Ship.h"

namespace {

// Names the pool that the ship's copy is taken from.
constexpr int kCacheTypeNormal = 1;
// Places under the screen: the ship over the sky and clouds, the doors'
// base over the ship and the header, under the bottom area.
constexpr int kShipSibling = 3;
constexpr int kBaseUISibling = 6;
constexpr const char* kShipSearchingState = "SearchingOpponent_Ship_p";
constexpr int32_t kMatchFindTrigger = engine::NameHash("match_find");

struct ThemeNames {
  const char* cloud;
  const char* ship;
  const char* base_ui;
};

// The records are static, so the pointer stays valid; an unknown event gives null, which
// SetBackground takes as a request to change nothing. The names must match the registered
// templates.
const ThemeNames* NamesOf(int32_t event_id) {
  static constexpr ThemeNames kNormal{"Cloud_Normal", "Ship_Normal", "BaseUI_Normal"};
  static constexpr ThemeNames kXmas{"Cloud_Xmas", "Ship_Xmas", "BaseUI_Xmas"};
  if (event_id == 0) return &kNormal;
  if (event_id == 1) return &kXmas;
  return nullptr;
}

void RegisterMessages() {
  // The initialiser of a local static runs a single time, so repeated theme changes do not
  // register the handler again. The name is the one carried by the ship clip's events.
  static const bool registered = [] {
    engine::MessageRegistry::Instance().Register<UISearchOpponent>("OnAnimationShipSprite",
                                                                   &UISearchOpponent::OnAnimationShipSprite);
    return true;
  }();
  (void)registered;
}

}  // namespace

// Returns a template that SetBackground only copies from. A theme_source, when set, replaces the
// castle bundle entirely.
engine::GameObject* UISearchOpponent::LoadTheme(std::string_view name) const {
  if (theme_source) return theme_source(name);
  return FieldAssetSource::Current().LoadCastle(name);
}

// Swaps the whole theme: the old one is dropped first, then cloud, ship and doors are loaded in
// that order. Each step needs the one before, so a missing ship template leaves the clouds alone
// on screen, with the ship and door pointers null.
void UISearchOpponent::SetBackground(int32_t event_id) {
  const ThemeNames* names = NamesOf(event_id);
  if (event_id == current_event_id || names == nullptr) return;
  current_event_id = event_id;
  RegisterMessages();
  DropTheme();

  engine::GameObject* cloud = LoadTheme(names->cloud);
  if (cloud == nullptr || tr_root_cloud == nullptr) return;
  current_cloud = engine::GameObject::Instantiate(*cloud, tr_root_cloud);
  // Slot 1 belongs to the theme's clouds. Slot 0 is left as it is, or null if the list was
  // shorter.
  if (tr_bg_obj.size() < 2) tr_bg_obj.resize(2, nullptr);
  tr_bg_obj[1] = current_cloud;

  engine::GameObject* ship = LoadTheme(names->ship);
  if (ship == nullptr) return;
  // Unlike the clouds and doors, the ship is taken from a pool, so DropTheme has to give it back
  // through GameObjectCache and not destroy it.
  engine::Transform* copy = GameObjectCache::Make(ship->transform(), kCacheTypeNormal);
  copy->SetParent(&transform(), false);
  TakeShip(*copy->gameObject());

  engine::GameObject* base = LoadTheme(names->base_ui);
  if (base == nullptr) return;
  TakeBaseUI(*engine::GameObject::Instantiate(*base, gameObject()));

  if (txt_searching == nullptr) return;
  if (auto* slide = txt_searching->gameObject()->GetComponent<ShowAnimation>()) local_pos_search = slide->end_local_pos;
}

// Releases the three objects and then clears the pointers into them. Those are plain pointers to
// children, so one left behind would lead to a destroyed object or to a ship waiting in the pool.
void UISearchOpponent::DropTheme() {
  if (current_cloud == nullptr && current_ship == nullptr && current_baseUI == nullptr) return;
  if (current_cloud != nullptr) engine::GameObject::Destroy(current_cloud);
  if (tr_bg_obj.size() >= 2) tr_bg_obj[1] = nullptr;
  if (current_ship != nullptr) GameObjectCache::Delete(&current_ship->transform());
  if (current_baseUI != nullptr) engine::GameObject::Destroy(current_baseUI);
  current_cloud = current_ship = current_baseUI = nullptr;
  // The parts went with their objects.
  tr_ship = speech_bubble = img_tip_base = img_next_tip_icon = nullptr;
  txt_tooltip = nullptr;
  btn_next_tip = nullptr;
  ship_sprite_rednerer = nullptr;
  sprites_ship.clear();
  door_top = door_bottom = nullptr;
}

// Copies the ship's part pointers into the screen's own members, so the routines need not know the
// component. The ship still owns the parts.
void UISearchOpponent::TakeShip(engine::GameObject& ship) {
  current_ship = &ship;
  auto* parts = ship.GetComponent<UISearchOpponent_Ship>();
  if (parts == nullptr) return;
  speech_bubble = parts->tr_speech_bubble;
  tr_ship = parts->tr_ship;
  btn_next_tip = parts->btn_next_tip;
  img_tip_base = parts->img_tip_base;
  img_next_tip_icon = parts->img_next_tip_icon;
  txt_tooltip = parts->txt_tooltip;
  ship_sprite_rednerer = ship.GetComponent<engine::SpriteRenderer>();
  // The animator is the screen's and only its clips come from the ship, so the theme's controller
  // must hold the state that PlayShipSearching names.
  if (animator_ship != nullptr) animator_ship->set_clips(parts->controller);
  ship.set_name("ship");
  ship.SetSiblingIndex(kShipSibling);
  sprites_ship = parts->sprites;
  if (btn_next_tip != nullptr) {
    // A pooled copy may have served before: one listener, this screen's.
    btn_next_tip->RemoveAllListeners();
    btn_next_tip->AddListener([this] { OnNextTip(); });
  }
}

// The doors are told apart by child order alone, top first. With fewer than two children both stay
// null and SetEnabledBaseUI passes over them.
void UISearchOpponent::TakeBaseUI(engine::GameObject& base) {
  current_baseUI = &base;
  base.SetSiblingIndex(kBaseUISibling);
  if (base.childCount() < 2) return;
  door_top = base.GetChild(0)->GetComponent<engine::RectTransform>();
  door_bottom = base.GetChild(1)->GetComponent<engine::RectTransform>();
}

// Only the doors' own images are switched; the objects stay active, and their trim and snow
// children are not touched.
void UISearchOpponent::SetEnabledBaseUI(bool enabled) {
  for (engine::RectTransform* door : {door_top, door_bottom}) {
    engine::Image* image = door != nullptr ? door->gameObject()->GetComponent<engine::Image>() : nullptr;
    if (image != nullptr) image->set_enabled(enabled);
  }
}

// An event can arrive after the theme was dropped, when the renderer is null and the list empty,
// so the index is checked: with four sprites, 0 to 3 are shown and 4 is ignored.
void UISearchOpponent::OnAnimationShipSprite(int32_t index) {
  if (ship_sprite_rednerer == nullptr || index < 0 || index >= static_cast<int32_t>(sprites_ship.size())) return;
  ship_sprite_rednerer->set_sprite(sprites_ship[static_cast<size_t>(index)]);
}

void UISearchOpponent::PlayShipSearching() {
  if (animator_ship == nullptr) return;
  // Resets the animator first, so a found trigger or state left from the last match does not carry
  // over into the new search.
  animator_ship->Rebind();
  animator_ship->Play(kShipSearchingState);
}

void UISearchOpponent::PlayShipFound() {
  if (animator_ship != nullptr) animator_ship->SetTrigger(kMatchFindTrigger);
}

void UISearchOpponent::PlayUISoundOnce(int32_t id) const {
  // At most one of each at a time.
  if (SoundControl* sound = SoundControl::instance()) sound->PlayUISound(id, 1);
}

// Shared by live matches and replays. It silences the lobby music, and StartBattleMusic follows
// only after the start delay, which leaves the start sound to stand alone.
void UISearchOpponent::AnnounceFound() {
  PlayUISoundOnce(Const::UISound_Battle_Start);
  if (SoundControl* sound = SoundControl::instance()) sound->StopBGM();
  const SearchHooks& hooks = SearchHooks::Get();
  // An unset hook counts as no field being shown, so the ship's animation plays.
  if (!hooks.field_shown || !hooks.field_shown()) {
    engine::Log("opponent found over the lobby: the ship's found animation");
    PlayShipFound();
  }
  if (speech_bubble != nullptr) speech_bubble->SetActive(false);
  if (popup_tooltip_casual != nullptr && popup_tooltip_casual->gameObject()->activeSelf()) popup_tooltip_casual->close();
}

void UISearchOpponent::StartBattleMusic() {
  if (SoundControl* sound = SoundControl::instance()) sound->PlayBGM_Battle();
}
