/*
 * Keeps a bit mask of recording options and applies them to the battle screen. A press on a row
 * flips its tick, stores the bit in disable_value_ and applies it through Disable_UI;
 * PrepareBattle applies the whole mask again for a new battle. A set bit hides the element or, for
 * the zoom, holds it. InitUserData reads the mask and use_authority_, on which Show and OptionOn
 * depend. UIBattleEffectRoot, at the end, asks OptionOn whether to show itself.
 */
#include "ui/battle/panels/UIRecord_Option.h"

#include <string>

#include "engine/scene/GameObject.h"
#include "engine/ui/RaycastTarget.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/text/Text.h"
#include "engine/ui/widgets/Button.h"
#include "match/session/MatchManager.h"
#include "refdata/constants/ConstKeys.h"
#include "ui/battle/UIBattle.h"
#include "ui/battle/UIZoom.h"
#include "ui/battle/fog/FogRendererData.h"
#include "ui/battle/fog/FogSystem.h"
#include "ui/battle/overlays/UIActorPreview.h"
#include "ui/battle/panels/UICardDeck_Item_Tooltip.h"
#include "ui/battle/status/UIMatchStatus.h"
#include "ui/battle/status/UIPlayerStatus.h"
#include "ui/battle/territory/DominationRenderer.h"
#include "ui/battle/territory/FieldDomination.h"
#include "engine/ui/Canvas.h"
#include "ui/framework/notice/UIInform.h"
#include "ui/framework/popup/UIPopupRoot.h"
#include "ui/framework/widgets/WidgetSamples.h"
#include "userdata/LocalPref.h"
#include "userdata/UserDataManager.h"

namespace {

RecordReplayControls* installed_controls = nullptr;

void SetActive(engine::GameObject* o, bool b) {
  if (o != nullptr) o->SetActive(b);
}

bool ValidIndex(int32_t index) { return index >= 0 && index < UIRecord_Option::key_index_index_max; }

}  // namespace

// Gives a default object while nothing is installed, so callers need no null test.
RecordReplayControls& RecordReplayControls::current() {
  static RecordReplayControls none;
  return installed_controls != nullptr ? *installed_controls : none;
}

// Only the address is kept, so the controls must live for as long as they are installed.
// Installing null brings back the default object.
void RecordReplayControls::Install(RecordReplayControls* controls) { installed_controls = controls; }

void UIRecord_Option::InitSingleton() {
  UISingleton<UIRecord_Option>::InitSingleton();
  gameObject()->SetActive(false);
  // Target-state labels stay away while the presentation is hidden.
  UIPopupRoot::hooks().recording_match_all = [] { return OptionOn(key_index_match_all); };
}

void UIRecord_Option::InitUserData() {
  const bool pref = LocalPref::has_instance();
  // Comes first because the mode and the mask below depend on it. For anyone else the mode is off
  // and the mask is 0, whatever the device has stored.
  use_authority_ = UserDataManager::is_instance_created() && UserDataManager::instance().is_gm();
  // Only a game master's mode and mask count; the stored values stay.
  active_option_ = use_authority_ && pref && LocalPref::getBoolPrivate(Const::PrefID_Record_Disable_Option, false);
  disable_value_ = use_authority_ && pref
                       ? static_cast<uint32_t>(LocalPref::getIntPrivate(Const::PrefID_Record_DIsable_Value, 0))
                       : 0u;
  // The ticks are read back as state by OnBtnCheckOption, so they have to match the mask just
  // loaded.
  RefreshCheck();
}

// Can be asked before the screen exists: without a screen, or without game master rights, every
// option counts as off.
bool UIRecord_Option::OptionOn(int32_t index) {
  const UIRecord_Option* screen = instance();
  return screen != nullptr && screen->use_authority_ && screen->getShowOption_Index(index);
}

void UIRecord_Option::Show() {
  // For other players the call does nothing, so the panel stays as it is.
  if (!use_authority_) return;
  SetActive(background, LobbyShown());
  UISingleton<UIRecord_Option>::Show();
}

// An unset callback counts as the lobby not being shown.
bool UIRecord_Option::LobbyShown() { return lobby_main_shown && lobby_main_shown(); }

bool UIRecord_Option::getShowOption_Index(int32_t index) const {
  // The range test comes first because the index goes straight into arr_disable_key.
  return ValidIndex(index) && getShowOption(arr_disable_key[static_cast<size_t>(index)]);
}

void UIRecord_Option::OnBtnCheckOption(int32_t index) {
  if (index < 0 || static_cast<size_t>(index) >= arr_tr_check.size() || !ValidIndex(index)) return;
  engine::GameObject* check = arr_tr_check[static_cast<size_t>(index)];
  // The tick itself is the state: the new value is the opposite of what is shown.
  const bool now = check == nullptr || !check->activeSelf();
  SetActive(check, now);
  // Stored before it is applied, because the health bar case of Disable_UI ends in a method that
  // reads the mask again and does not get the new value passed.
  OnBtnOption(arr_disable_key[static_cast<size_t>(index)], now);
  Disable_UI(index, now);
}

void UIRecord_Option::OnBtnOption(uint32_t value, bool add_value) {
  // With a mask of 5, adding 2 gives 7 and then removing 1 gives 6; the other bits are untouched.
  disable_value_ = add_value ? (disable_value_ | value) : (disable_value_ & ~value);
  if (LocalPref::has_instance()) {
    // The preference holds a signed integer, so the mask is cast here and cast back in
    // InitUserData.
    LocalPref::setIntPrivate(Const::PrefID_Record_DIsable_Value, static_cast<int32_t>(disable_value_));
  }
}

// Stores the bit only when it changes. It neither moves the tick nor applies the option;
// OnBtnCheckOption does all three.
void UIRecord_Option::setShowOption_Index(int32_t index, bool add_value) {
  if (!ValidIndex(index) || add_value == getShowOption_Index(index)) return;
  OnBtnOption(arr_disable_key[static_cast<size_t>(index)], add_value);
}

void UIRecord_Option::RefreshCheck() {
  // Bounded by both lists, so a screen with fewer ticks than options is refreshed as far as it
  // goes.
  for (size_t i = 0; i < arr_tr_check.size() && i < arr_disable_key.size(); ++i) {
    SetActive(arr_tr_check[i], getShowOption(arr_disable_key[i]));
  }
}

void UIRecord_Option::PrepareBattle() {
  // A mask stored on this device by another account applies to nobody else.
  preparing_ = true;
  // Options that are off are applied as well, so whatever an earlier battle hid is shown again.
  for (int32_t i = 0; i < key_index_index_max; ++i) {
    // The zoom hold is any player's own (its button stores it), so it comes
    // back for everyone; the other options are a game master's.
    const bool own = i == key_index_zoom_hold;
    Disable_UI(i, (use_authority_ || own) && getShowOption_Index(i));
  }
  // The flag is up only during the loop. It tells Disable_UI to leave the stored tooltip choice
  // alone, since no one has pressed anything.
  preparing_ = false;
}

void UIRecord_Option::ApplyMatchAll(bool show, bool store_tooltip) {
  // Hiding the overlays leaves record mode on, at a preparation too.
  if (!show && LocalPref::has_instance()) {
    // Only hiding writes this preference; showing the overlays again does not clear it.
    LocalPref::setBoolPrivate(Const::PrefID_Record_Disable_Option, true);
  }
  UIBattle* battle = UIBattle::instance();
  UIActorPreview* preview = battle != nullptr ? battle->actor_preview : nullptr;
  if (preview != nullptr && preview->attack_range != nullptr) preview->attack_range->gameObject()->SetActive(show);
  if (preview != nullptr && preview->txt_name != nullptr) preview->txt_name->gameObject()->SetActive(show);
  if (UIMatchStatus* bar = UIMatchStatus::instance()) SetActive(bar->pivot_top, show);
  // The notice layer draws only with a canvas of its own.
  if (UIInform* notices = UIInform::instance()) {
    if (auto* canvas = notices->gameObject()->GetComponent<engine::Canvas>()) canvas->set_enabled(show);
  }
  if (UIPlayerStatus* panel = UIPlayerStatus::instance(); panel != nullptr && panel->btn_emotion != nullptr) {
    // Only the picture is switched off; the button's object stays active.
    if (auto* image = panel->btn_emotion->GetComponent<engine::Image>()) image->set_enabled(show);
  }
  UICardDeck_Item_Tooltip* tooltip = UICardDeck_Item_Tooltip::instance();
  // Without preferences there is no stored choice to respect, so a preparation lets the tooltip
  // follow `show` alone.
  const bool pref = LocalPref::has_instance();
  if (store_tooltip) {
    // The player's own switch: the tooltip follows it and keeps it.
    if (tooltip != nullptr) tooltip->set_battle_tooltip_option(show);
    if (pref) LocalPref::setBoolPrivate(Const::PrefID_ShowBattle_Tooltip, show);
  } else if (tooltip != nullptr) {
    // A preparation hides the tooltip while the option is on and otherwise
    // leaves the player's stored choice.
    tooltip->set_battle_tooltip_option(show && (!pref || LocalPref::getBoolPrivate(Const::PrefID_ShowBattle_Tooltip, true)));
  }
}

void UIRecord_Option::Disable_UI(int32_t index, bool disable) {
  // In the lobby nothing is applied. A press there has already stored its bit, so the next
  // PrepareBattle outside the lobby brings it into effect.
  if (LobbyShown() || !ValidIndex(index)) return;
  const bool show = !disable;
  switch (index) {
    case key_index_match_all:
      // Outside a preparation the call comes from a press, and then the tooltip choice is stored
      // too.
      ApplyMatchAll(show, !preparing_);
      break;
    case key_index_hp_bar:
      // The layer gets no value from here: it asks OptionOn itself, so the mask must already be up
      // to date.
      if (UIBattleEffectRoot* layer = UIBattleEffectRoot::instance()) layer->PrepareBattle();
      break;
    case key_index_arrangement:
      if (FieldDomination* territory = FieldDomination::instance(); territory != nullptr && territory->renderers[0]) {
        territory->renderers[0]->gameObject()->SetActive(show);
      }
      break;
    case key_index_fog: {
      // Only a replay may lift the fog: in a live match the other side
      // would show.
      MatchManager* match = MatchManager::instance();
      // Leaves without a change when there is no match or the match is live, although the option's
      // bit stays set.
      if (match == nullptr || !match->is_replay()) break;
      match->set_render_fog(show);
      if (FogSystem* fog = FogSystem::instance()) fog->fog_renderer_data().RefreshBotData();
      break;
    }
    case key_index_replay_ui:
      RecordReplayControls::current().ShowControls(show);
      break;
    case key_index_zoom_hold:
      // Takes `disable` and not `show`, because a set bit here means that the zoom is held.
      if (UIZoom* zoom = UIZoom::instance()) zoom->ZoomHold(disable);
      break;
    default:
      break;
  }
}

UIRecord_Option* UIRecord_Option::Build(engine::GameObject& canvas) {
  // The names are found by option index, so their order must follow the key_index values.
  static constexpr const char* kNames[key_index_index_max] = {"Hide overlays", "Hide health bars", "Hide placement",
                                                              "Hide fog (replay)", "Hide replay controls",
                                                              "Hold zoom"};
  engine::Image* root = WidgetSamples::Panel("RecordOption", &canvas, {0, 0}, {640, 720}, {0.1f, 0.12f, 0.2f, 0.95f});
  auto* screen = root->gameObject()->AddComponent<UIRecord_Option>();
  // Rows are 80 high and 95 apart, which leaves 15 between them: the first is at 270 and the
  // sixth, at index 5, at -205, above the close button at -310.
  for (int32_t i = 0; i < key_index_index_max; ++i) {
    engine::Image* row = WidgetSamples::Panel("Option" + std::to_string(i), root->gameObject(),
                                              {0, 270.0f - 95.0f * static_cast<float>(i)}, {560, 80},
                                              {0.95f, 0.95f, 0.9f, 1.0f});
    row->gameObject()->AddComponent<engine::RaycastTarget>();
    // The index is captured by value, so each button keeps its own option after the loop has moved
    // on.
    row->gameObject()->AddComponent<engine::Button>()->AddListener([screen, i] { screen->OnBtnCheckOption(i); });
    WidgetSamples::Label("Text", row->gameObject(), {40, 0}, {440, 70}, 24, kNames[i])->set_color({0.1f, 0.1f, 0.15f, 1});
    engine::Image* check = WidgetSamples::Panel("Check", row->gameObject(), {-240, 0}, {50, 50}, {0.2f, 0.7f, 0.3f, 1});
    check->set_sprite("icon_check");
    // Added in index order: OnBtnCheckOption and RefreshCheck take the tick at position i for
    // option i.
    screen->arr_tr_check.push_back(check->gameObject());
  }
  engine::Image* close = WidgetSamples::Panel("BtnClose", root->gameObject(), {0, -310}, {220, 70}, {0.95f, 0.95f, 0.9f, 1});
  close->gameObject()->AddComponent<engine::RaycastTarget>();
  close->gameObject()->AddComponent<engine::Button>()->AddListener([screen] { screen->OnBntClose(); });
  WidgetSamples::Label("Text", close->gameObject(), {0, 0}, {200, 60}, 24, "Close")->set_color({0.1f, 0.1f, 0.15f, 1});
  return screen;
}

void UIBattleEffectRoot::InitSingleton() {
  UISingleton<UIBattleEffectRoot>::InitSingleton();
  // Stays hidden until the first PrepareBattle decides.
  gameObject()->SetActive(false);
}

void UIBattleEffectRoot::PrepareBattle() {
  // Runs at a preparation and also when the health bar option is applied. The layer is shown
  // unless a game master has that option on.
  gameObject()->SetActive(!UIRecord_Option::OptionOn(UIRecord_Option::key_index_hp_bar));
}
