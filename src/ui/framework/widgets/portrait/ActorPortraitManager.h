#pragma once
// Hand-tuned placements of the large unit and hero portraits, one table per
// screen that crops them: keyed by the unit's or hero's reference id, or by
// a shop reward's type, with entries keyed 0 as the default for everything
// not listed. The tables are content of the scene object carrying it.

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "engine/scene/Component.h"
#include "foundation/maths/FloatVector.h"

class ActorPortraitManager : public engine::Component {
 public:
  struct PortaritTransform {
    int32_t ref_id = 0;
    Vector3f position{};
    Vector3f scale{1, 1, 1};
  };

  static ActorPortraitManager* instance;

  std::vector<PortaritTransform> quest_detail_unit_tr_info;
  std::vector<PortaritTransform> uicardinfo_unit_tr_info;
  std::vector<PortaritTransform> ui_daily_quest_unit;
  std::vector<PortaritTransform> ui_daily_quest_hero;
  std::vector<PortaritTransform> ui_cashshop_item_up;
  std::vector<PortaritTransform> ui_cashshop_item_down;
  std::vector<PortaritTransform> ui_cashshop_one_item;

  void Awake() override { instance = this; }
  void OnDestroy() override;

  std::optional<PortaritTransform> GetQuestDetailInfo_Unit(int32_t ref_id) const;
  std::optional<PortaritTransform> GetCardInfoPortraitUnit(int32_t ref_id) const;
  std::optional<PortaritTransform> GetDailyQuestUnit(int32_t unit_id) const;
  std::optional<PortaritTransform> GetDailyQuestHero(int32_t hero_id) const;
  std::optional<PortaritTransform> GetCashShopItemUp(int32_t reward_type) const;
  std::optional<PortaritTransform> GetCashShopItemDown(int32_t reward_type) const;
  std::optional<PortaritTransform> GetCashShopOneItem(int32_t reward_type) const;

  // The entry of the key, else the last default entry, else none.
  static std::optional<PortaritTransform> Find(std::span<const PortaritTransform> table, int32_t key);
  // A reward type's variant folded onto its base type; the card-piece and
  // package-piece variants only when `all_variants` (the single icon).
  static int32_t BaseRewardType(int32_t reward_type, bool all_variants);
};
