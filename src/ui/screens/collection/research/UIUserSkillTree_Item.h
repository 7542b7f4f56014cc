#pragma once
// One skill of the research grid: its composed icon, level and ribbon, the
// markers (locked, in penalty, upgradable, newly unlocked), the selection
// frame and the upgrade burst, each in a normal and a last-level look.

#include <array>
#include <memory>
#include <vector>

#include "engine/scene/Component.h"

namespace engine {
class Animator;
class GameObject;
class Image;
class Text;
}  // namespace engine

class SkillData;
class UIUserSkillTree;

class UIUserSkillTree_Item : public engine::Component {
 public:
  static constexpr int research_noti_index_lock = 0;
  static constexpr int research_noti_index_new = 1;
  static constexpr int research_noti_index_down = 2;
  static constexpr int research_noti_index_up = 3;
  static constexpr int research_noti_index_ex = 4;
  static constexpr int effect_basic = 0;
  static constexpr int effect_master = 1;

  UIUserSkillTree* owner = nullptr;
  std::array<engine::GameObject*, 5> arr_tr_noti{};
  std::array<engine::GameObject*, 2> tr_effect_select{};
  std::array<engine::GameObject*, 2> tr_up_effect{};
  engine::GameObject* tr_effect_master = nullptr;
  engine::GameObject* tr_icon_parent = nullptr;
  engine::Image* img_ribbon = nullptr;
  engine::Text* txt_skill_level = nullptr;
  engine::GameObject* tr_point_root = nullptr;
  engine::Animator* ani_product = nullptr;

  const std::shared_ptr<SkillData>& skill_data() const { return skill_data_; }
  const std::vector<engine::Image*>& icon_pieces() const { return _list_icon_image; }
  bool Shown(int noti) const;

  // A copy takes over its own parts and its press.
  void Awake() override;
  void Setup(std::shared_ptr<SkillData> skill);
  void RefreshState();
  void OnSelect(bool select);
  void OnUpgradeProduct();
  // The grid's press on this item.
  void OnClick();

 private:
  void ReleaseIcon();
  void Grey(bool grey);
  static void Show(engine::GameObject* o, bool shown);

  std::shared_ptr<SkillData> skill_data_;
  std::vector<engine::Image*> _list_icon_image;
};
