#pragma once
// The board over a held slot of the hand that explains its card: the name
// (with its growth level in ranked and training matches), a description
// and rows of stat icons with values. One board serves every slot; a
// press fills it and fades it in, a release fades it out. The player's
// tooltip option switches the whole feature. What each kind of card shows
// is in Fill.

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "ui/framework/UISingleton.h"

namespace engine {
class CanvasGroup;
class GameObject;
class Image;
class RectTransform;
class Text;
}  // namespace engine

class MatchCard;
class RefActor;
class RefActorBasePower;
class UICardDeck_Item;
class UICardDeck_Return;
class UICardDeck_Upgrade;

class UICardDeck_Item_Tooltip : public UISingleton<UICardDeck_Item_Tooltip> {
 public:
  enum class IconType { Hp = 0, Ap = 1, Heal = 2, Ice = 3, Rage = 4, Watch = 5 };
  // A full fade takes 0.1 s.
  static constexpr float kFadeRate = 10.0f;

  struct Stat {
    engine::GameObject* root = nullptr;
    engine::Image* img_icon = nullptr;
    engine::Text* txt_value = nullptr;
  };

  // Set in the scene.
  engine::CanvasGroup* canvas_group = nullptr;
  engine::GameObject* desc_root = nullptr;
  engine::GameObject* power_root = nullptr;
  engine::RectTransform* board = nullptr;
  engine::RectTransform* tip = nullptr;
  engine::Text* txt_name_unit = nullptr;
  engine::Text* txt_name = nullptr;
  engine::Text* txt_desc = nullptr;
  engine::Text* txt_level = nullptr;
  std::vector<engine::GameObject*> level_group;
  std::array<std::string, 6> stat_icons{};
  engine::GameObject* stat_source = nullptr;
  engine::GameObject* stat_root = nullptr;

  void InitSingleton() override;
  void InitUserData() override;
  void PrepareBattle() override;
  void Update() override;

  // Filled for the pressed slot and shown; nothing while the option is off.
  void Setup(const UICardDeck_Item& slot);
  void SetupUpgradeInfo(const UICardDeck_Upgrade& button);
  void SetupReturn(const UICardDeck_Return& button);
  void StartHide();
  void StartShow() { target_alpha_ = 1.0f; }
  void set_battle_tooltip_option(bool on) { battle_tooltip_option_ = on; }
  bool battle_tooltip_option() const { return battle_tooltip_option_; }

  float cur_alpha() const { return cur_alpha_; }
  float target_alpha() const { return target_alpha_; }
  int32_t stat_used() const { return stat_used_; }
  const std::vector<Stat>& stat_list() const { return stat_list_; }

  // Builds the board, hidden, under `parent` (the hand's root).
  static UICardDeck_Item_Tooltip* Build(engine::GameObject& parent);

 private:
  void ShowSub(bool desc, bool power);
  void AddStat(IconType type, const std::string& text);
  void Place(const engine::GameObject& pivot);
  void AlignBoard();
  // The fillers by kind of slot.
  void Setup_HeroActiveSkill(const UICardDeck_Item& slot);
  void Setup_Hero(const MatchCard& card);
  void Setup_Building(const MatchCard& card);
  void Setup_Unit(const MatchCard& card);
  void Setup_Spell(const UICardDeck_Item& slot, const MatchCard& card);
  // A spell's own rows from its power row.
  void AddSpellStats(const RefActor& row, const RefActorBasePower* power);
  void Setup_Artifact(const MatchCard& card);
  // The card's name, after its growth level in ranked and training matches.
  std::string NameLine(const MatchCard& card, bool italic_level) const;
  void SetLevel(const MatchCard& card);

  bool battle_tooltip_option_ = true;
  float cur_alpha_ = 0.0f;
  float target_alpha_ = 0.0f;
  std::vector<Stat> stat_list_;
  int32_t stat_used_ = 0;
  const engine::GameObject* pivot_ = nullptr;
  bool is_tutorial_ = false;
};
