#pragma once
// The guild info screen's list: a member row (rank, name, role, league and
// points, card support given), and the cell that holds either one of the
// screen's two fixed sections (cells 0 and 1) or a member row.

#include <array>
#include <memory>

#include "engine/scene/Component.h"

namespace engine {
class GameObject;
class Image;
class LayoutElement;
class RectTransform;
class Text;
}  // namespace engine

struct GuildMember;
struct GuildMemberStatistics;

class UIGuild_Info_UserItem : public engine::Component {
 public:
  static constexpr float kFirstHeight = 206.0f;
  static constexpr float kRowHeight = 76.0f;

  engine::Text* txt_rank = nullptr;
  engine::Text* txt_player_name = nullptr;
  engine::Text* txt_support_count = nullptr;
  engine::Text* txt_league_point = nullptr;
  engine::Text* txt_authority = nullptr;
  std::array<engine::Image*, 4> arr_league_icon{};
  engine::Image* icon_honor = nullptr;
  engine::Image* icon_winpoint = nullptr;
  engine::RectTransform* rt_out_base = nullptr;

  void Awake() override;
  void Setup(const std::shared_ptr<GuildMember>& member, const std::shared_ptr<GuildMemberStatistics>& member_statistics,
             int rank);
  void RefreshOutBaseSize();
  void OnBtnProfile();
  const std::shared_ptr<GuildMember>& member() const { return _member; }

 private:
  void SetupLeague();

  std::shared_ptr<GuildMember> _member;
  bool _first_item = false;
};

class UIGuild_Info_Item_Owner : public engine::Component {
 public:
  engine::LayoutElement* layout_element = nullptr;
  engine::GameObject* tr_item = nullptr;
  UIGuild_Info_UserItem* item = nullptr;

  static void RegisterMessages();
  void Awake() override;
  void ScrollCellIndex(int idx);
  void OnDeleteByGameObjectCache();
};
