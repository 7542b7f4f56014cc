#pragma once
// A designer's preview of hero skins in the game's own screens: drop-downs
// of hero, skin and screen (the "UI context"); the chosen skin's model is
// put in that screen's hero slots with the placement the model carries for
// the context, and the placement being edited (`set_position`,
// `set_scale`) applies at once. A rotation steps through the contexts.
//
// The screens are the real ones, built by the program; each context names
// its panel and a placer that puts a pivot in each of the screen's slots
// (a screen this build lacks places nothing and says so in the log).

#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "foundation/maths/FloatVector.h"
#include "ui/framework/preview/RenderTransform.h"

namespace engine {
class Dropdown;
class GameObject;
}  // namespace engine
class HeroSkin_Pivot;
class RefActor;
class RefSkin;

class UISkinWorkBase : public engine::Component {
 public:
  static constexpr int kContextCount = 13;
  static constexpr int kSnapShotContext = 1;  // never shown: the next one is
  static constexpr int kSkinShopContext = 10;
  static constexpr int kPanelCount = 10;
  static constexpr Vector3f kNoPresetPosition{0, 0, -20};

  static const std::array<const char*, kContextCount>& ContextNames();
  // The panel each context shows (-1: none).
  static int PanelOf(int context);

  // Puts the skin in the context's slots: the pivots placed (each shown,
  // its slot's stand-in image hidden), an empty list when the screen is
  // missing (logged).
  using Placer = std::function<std::vector<HeroSkin_Pivot*>(const RefSkin& skin, int context)>;

  static UISkinWorkBase* instance() { return _instance; }

  // The panels in list order (see PanelOf) and the skin shop's own screen.
  std::array<engine::GameObject*, kPanelCount> panels{};
  engine::GameObject* ui_hero_skin = nullptr;
  std::array<Placer, kContextCount> placers{};
  engine::Dropdown* dd_hero = nullptr;
  engine::Dropdown* dd_skin = nullptr;
  engine::Dropdown* dd_ui = nullptr;

  bool save_rt = false;
  bool rotation = false;
  float delay = 10.0f;
  Vector3f set_position{};
  Vector3f set_scale{};

  void Awake() override;
  void OnDestroy() override;
  void Update() override;

  void Init();
  void SetupRefData();
  void OnChangeHero(int index);
  void OnChangeSkin(int index);
  void OnChangeUI(int index);
  void ActiveCurrentUI();
  void SetupCurrentSkin();
  void UpdateRT();
  void SaveValue();
  void HideDropDownList();

  int current_hero() const { return _current_hero; }
  int current_skin_id() const { return _current_skin_id; }
  int current_ui_index() const { return _current_ui_index; }
  const std::vector<HeroSkin_Pivot*>& current_items() const { return _list_current_skin_item; }
  const std::vector<std::shared_ptr<RefSkin>>* skins_of(int hero) const;
  const std::vector<int32_t>& heroes() const { return _list_hero; }
  const RenderTransform& applied() const { return _set_rt; }
  // A hero's name for the list, with the built-in ones for 1000-1009.
  static std::string HeroName(int32_t hero_id);

 private:
  static inline UISkinWorkBase* _instance = nullptr;

  std::vector<int32_t> _list_hero;
  std::map<int32_t, std::vector<std::shared_ptr<RefSkin>>> _dic_skin;
  std::shared_ptr<RefSkin> _current_skin;
  int _current_hero = -1;
  int _current_skin_id = -1;
  int _current_ui_index = 0;
  std::vector<std::string> _list_ui_name;
  bool _rotation = false;
  float _next_rotation_time = 0.0f;
  RenderTransform _set_rt{"", {0, 0, 0}, {0, 0, 0}};
  std::vector<HeroSkin_Pivot*> _list_current_skin_item;
};
