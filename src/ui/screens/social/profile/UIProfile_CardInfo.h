#pragma once
// A profile's card page: the shown player's heroes in two rows as on the
// profile, then the player's other cards with their levels (the castle
// cards always, at the castle's level), then, greyed, the cards of the game
// the player lacks. The own page marks the town hall while the castle
// information has a new basic skill.

#include <array>
#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

#include "ui/framework/UISingleton.h"

namespace engine {
class GameObject;
class HorizontalLayoutGroup;
class ScrollRect;
}  // namespace engine

class UIBlurredBackground;
class UIProfile_Hero_Item;
class UIProfile_UnitRow_Item;
struct CardItem;
struct Profile;
struct UserMatchLogHero;

class UIProfile_CardInfo : public UISingleton<UIProfile_CardInfo> {
 public:
  using CardList = std::vector<std::shared_ptr<CardItem>>;

  UIBlurredBackground* background = nullptr;
  std::array<engine::GameObject*, 2> tr_hero_parent{};
  engine::GameObject* tr_unit_parent = nullptr;
  engine::GameObject* tr_skill_new_noti = nullptr;
  engine::ScrollRect* sr_hero_root = nullptr;
  engine::HorizontalLayoutGroup* hlg_hero_parent2 = nullptr;
  UIProfile_Hero_Item* hero_item_source = nullptr;
  UIProfile_UnitRow_Item* unit_item_source = nullptr;

  // The card order: by actor type, then tier, then id.
  struct CompareCard {
    bool operator()(const std::shared_ptr<CardItem>& a, const std::shared_ptr<CardItem>& b) const;
  };
  static bool IsCastleCard(int32_t actor_id);

  void InitSingleton() override;
  void InitUserData() override;
  using UISingleton<UIProfile_CardInfo>::Show;
  void Show() override {}
  void Show(std::shared_ptr<Profile> s_profile);
  void Setup(std::shared_ptr<Profile> s_profile);
  void OnBtnClose();
  void HideNLockAni() override;
  void RemoveAllItem();
  void ActiveEdgeAni();
  void RefreshSkillNewNoti();
  // (owned, missing), each in card order.
  std::pair<CardList, CardList> GetUnitCardList() const;
  std::shared_ptr<UserMatchLogHero> GetCurrentHeroLogRankedMatch(int32_t ref_id) const;
  int32_t GetCurrentHeroLevel(int32_t ref_id) const;
  std::shared_ptr<CardItem> GetCurrentProfileCard(int32_t actor_id) const;
  bool ContainsUnitCard(int32_t actor_id) const { return GetCurrentProfileCard(actor_id) != nullptr; }
  UIProfile_UnitRow_Item* FindUnitItem(int32_t actor_id) const;

  const std::shared_ptr<Profile>& cur_profile() const { return _cur_profile; }
  const std::vector<UIProfile_Hero_Item*>& hero_items() const { return _list_hero_item; }
  const std::vector<UIProfile_UnitRow_Item*>& unit_items() const { return _list_unit_item; }

 private:
  void SetupHero();
  void SetupUnit();
  bool IsMine() const;

  std::vector<UIProfile_Hero_Item*> _list_hero_item;
  std::vector<UIProfile_UnitRow_Item*> _list_unit_item;
  std::shared_ptr<Profile> _cur_profile;
  bool _initdata = false;
};
