#pragma once
// The floating tooltip that tells what a card pack holds before the player
// owns it: title, gold range, the sure count and the chance of one more per
// rarity, and the total; a cash pack lists its minimum-to-maximum rows
// instead. Any screen with a pack icon opens it on the icon; the second
// touch-down after it opened closes it. Nothing here talks to the server.

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/scene/Object.h"
#include "ui/framework/UISingleton.h"

namespace engine {
class GameObject;
class RectTransform;
class Text;
class Transform;
}  // namespace engine

class RefCardPackResult;
class RefCardPackResult2;
class UICardPackInfo_Item;
class UIOpenCardPack_Item;

class UICardPackInfo : public UISingleton<UICardPackInfo> {
 public:
  static constexpr const char* kTouchTypeError = "achievement touch event type error";

  // Scene-set.
  engine::Transform* tr_expend_root = nullptr;     // sure-count rows
  engine::Transform* tr_percentage_root = nullptr;  // chance rows
  engine::Transform* tr_lucky_pack_root = nullptr;  // cash-pack range rows
  // 0: the ordinary layout, 1: the cash-pack layout; one is shown.
  std::array<engine::GameObject*, 2> tr_type_root{};
  engine::RectTransform* rootBound = nullptr;  // the body stays inside it
  engine::Transform* rootTooltip = nullptr;    // placed on the target
  engine::RectTransform* rootBase = nullptr;   // the body, a child of the root
  engine::Transform* tip = nullptr;            // the arrow
  engine::Text* txt_title = nullptr;
  engine::Text* txt_totalCount = nullptr;
  engine::Text* txt_goldCount = nullptr;
  int bonus_font_size = 12;
  UICardPackInfo_Item* desc_source = nullptr;
  UIOpenCardPack_Item* lucky_pack_source = nullptr;

  // What is shown; -1 when nothing.
  int32_t packID = -1;
  int32_t leagueRefID = -1;
  // The next touch-down closes the tooltip.
  bool pick_check = false;
  // Keep the root at or below max_height (the milestone road).
  bool bound_max_height = false;
  float max_height = 155.0f;

  void InitSingleton() override;
  void Update() override;

  // Fills and places on target. The flag has no effect: a caller wanting
  // the very next touch to close sets pick_check after the call. level is
  // the research level of skill-reward packs, -1 for the player's own.
  void SetUp(int32_t pack_id, int32_t league_ref_id, engine::Transform* target, bool pick, int32_t level);
  // The same, kept below max_height.
  void SetupByMilestone(int32_t pack_id, int32_t league_ref_id, engine::Transform* target, bool pick, int32_t level);
  // Fills without placing; callers then call SnapTooltip.
  void SetUp(int32_t pack_id, int32_t league_ref_id, int32_t level);
  void SnapTooltip(engine::Transform* target);
  void OnClose();
  void OnTouchEvent(uint32_t type);

  engine::Transform* target() const { return tr_target_.get(); }
  // The research level the last fill used (-1: none).
  int32_t level() const { return level_; }
  const std::vector<UICardPackInfo_Item*>& cardpack_info_list() const { return cardpack_info_list_; }
  const std::vector<UIOpenCardPack_Item*>& list_info_item2() const { return list_info_item2_; }

  // How many cards a pack result holds: its five counts, each cut to a
  // whole number, added; 0 for no result.
  static int32_t TotalcountCalculation(const RefCardPackResult* cardpack_result);
  // The same for a pack in a league (its result row, when there is one).
  static int32_t TotalcountCalculation(int32_t card_pack_id, int32_t league_id);
  // A chance row's text: the fraction as a whole percent rounded half to
  // even with a small percent sign, or "~1%" below 0.01.
  static std::string ChanceText(float fraction, int bonus_font_size);

 private:
  engine::Ref<engine::Transform> tr_target_;
  std::vector<UICardPackInfo_Item*> cardpack_info_list_;
  std::vector<UIOpenCardPack_Item*> list_info_item2_;
  int32_t level_ = -1;

  void ReleaseRows();
  void SetupBasic(const RefCardPackResult& row, bool skill_reward, int32_t level);
  void AddRow(engine::Transform* parent, const std::string& count, int32_t rarity);
  void SetupCashCardPack(const RefCardPackResult2& row);
  UIOpenCardPack_Item* CashRow(size_t index);
};
