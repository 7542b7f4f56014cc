#pragma once
// A row of four card slots of the collection; the first slot is the
// template of the other three, made on the first fill.

#include <functional>
#include <memory>
#include <vector>

#include "engine/scene/Component.h"

struct CardItem;
class UIDeck_SlotRow_Item;

class UIDeck_SlotRow : public engine::Component {
 public:
  static constexpr int kSlots = 4;

  UIDeck_SlotRow_Item* slot_source = nullptr;

  void Awake() override;
  void Setup(const std::vector<std::shared_ptr<CardItem>>& card_list, int start_index,
             const std::function<void(UIDeck_SlotRow_Item&)>& click_handler);
  UIDeck_SlotRow_Item* FindItem(const CardItem* card) const;
  UIDeck_SlotRow_Item* FindItem(int32_t ref_id) const;
  void OnEdgeAni();
  // Every slot's new and level-up marks shown or hidden.
  void ShowCardNoti(bool b);
  // Every slot greyed as a card not offered (or back to normal).
  void SetDisableCard(bool b);
  // Each slot's count says whether its card holds cutline_count copies.
  void SetNotEnoughCard(int cutline_count);
  const std::vector<UIDeck_SlotRow_Item*>& slots() const { return slots_; }

 private:
  std::vector<UIDeck_SlotRow_Item*> slots_;
};
