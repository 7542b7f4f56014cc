#pragma once
// The card-pack level popup: one row per level of the match card-pack
// research skill, highest first down to level 0, each with the league points
// it needs and the card total of every pack the skill improves at that
// level; the row of the level in force is framed. Pressing a pack opens its
// contents tooltip for that level; pressing it again closes it.

#include <cstdint>
#include <memory>
#include <vector>

#include "refdata/research/RefSkillLevel.h"
#include "ui/framework/UISingleton.h"

namespace engine {
class GameObject;
class Image;
class LoopScrollRect;
class Text;
}  // namespace engine

class RefCardPack;
class SkillData;
class UIBlurredBackground;
class UIMatchCardPackInfo_PackItem;

class UIMatchCardPackInfo : public UISingleton<UIMatchCardPackInfo> {
 public:
  UIBlurredBackground* background = nullptr;
  engine::LoopScrollRect* lvsr_root = nullptr;
  UIMatchCardPackInfo_PackItem* item_source = nullptr;

  void InitSingleton() override;
  void InitUserData() override;
  void Show() override;
  void ResetSkillData() { current_skill_.reset(); }
  void OnBtnClose();
  void OnPointDownCardPack(UIMatchCardPackInfo_PackItem* item);
  void RefreshRefData();

  const std::vector<const RefSkillLevel*>& list_card_pack_skill() const { return list_card_pack_skill_; }
  const std::vector<const RefCardPack*>& list_card_pack() const { return list_card_pack_; }
  const std::shared_ptr<SkillData>& current_skill() const { return current_skill_; }
  int32_t current_level() const { return current_level_; }

 private:
  std::vector<const RefSkillLevel*> list_card_pack_skill_;
  std::vector<const RefCardPack*> list_card_pack_;
  // The extra row of level 0 (no value, no points).
  RefSkillLevel level_zero_;
  std::shared_ptr<SkillData> current_skill_;
  int32_t current_level_ = 0;
  UIMatchCardPackInfo_PackItem* _current_item = nullptr;
};

// One cell of the list: a level, its points and its packs.
class UIMatchCardPackInfo_LevelItem : public engine::Component {
 public:
  engine::GameObject* tr_content_root = nullptr;
  engine::GameObject* tr_select_frame = nullptr;
  engine::Text* txt_level_info = nullptr;
  engine::Text* txt_need_point = nullptr;
  // The packs stand side by side this far apart, the first at the root's
  // left edge.
  float pack_spacing = 140.0f;

  void Awake() override;
  void ScrollCellIndex(int idx);
  void Setup(const RefSkillLevel* row);
  void DisableItem();
  const std::vector<UIMatchCardPackInfo_PackItem*>& pack_items() const { return _list_cardpack_item; }

 private:
  std::vector<UIMatchCardPackInfo_PackItem*> _list_cardpack_item;
};

class UIMatchCardPackInfo_PackItem : public engine::Component {
 public:
  engine::Image* icon_cardpack = nullptr;
  engine::Text* txt_total_count = nullptr;

  void Awake() override;
  void Setup(const RefCardPack* pack, int32_t level);
  const RefCardPack* ref_cardpack() const { return ref_cardpack_; }
  int32_t level() const { return level_; }

 private:
  const RefCardPack* ref_cardpack_ = nullptr;
  int32_t level_ = 0;
};
