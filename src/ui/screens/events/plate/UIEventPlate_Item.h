#pragma once
// One cell of the treasure board, or one entry of its collection panel
// (the reward groups with how many of each were found). A cell turns over
// when opened and when the board is replaced; an entry turns when the new
// board's groups come in. The turns are animation clips whose events come
// back as `OnAnimationProcess`.

#include <cstdint>
#include <memory>

#include "engine/scene/Component.h"
#include "engine/scene/Routine.h"

namespace engine {
class Animator;
class GameObject;
class Image;
class Text;
}  // namespace engine
class UIEventPlate;
struct RewardDataSetForClient;
struct UserEventTreasureGroup;
struct UserEventTreasureMatrix;

class UIEventPlate_Item : public engine::Component {
 public:
  // ---- set in the scene ----
  engine::Image* icon_front = nullptr;  // the closed cover
  engine::Image* icon_back = nullptr;   // the opened face
  engine::Image* icon_reward = nullptr;
  engine::Image* icon_trap = nullptr;
  engine::GameObject* effect = nullptr;
  engine::Text* txt_rarity = nullptr;
  engine::Text* txt_amount = nullptr;
  engine::Text* txt_count = nullptr;  // a collection entry's "found/total"
  engine::Animator* animator = nullptr;
  UIEventPlate* owner = nullptr;

  // A cell: its record (or none) and its place on the board.
  void SetupCell(std::shared_ptr<UserEventTreasureMatrix> cell, int32_t col, int32_t row, int32_t event_id);
  // A collection entry: its group, or none (hidden).
  void SetupGroup(std::shared_ptr<UserEventTreasureGroup> group);
  // The new board's group, shown once the entry's change clip turns it.
  void TakeGroup(std::shared_ptr<UserEventTreasureGroup> group) { _event_group = std::move(group); }

  void OnBtnOpen();
  void OnAnimationProcess(int index);
  void OnConfirmChangeStartSound() { first_confirm_ = true; }

  // The clips: a cell's "flip" raises 0, 1, 2; an entry's "change" raises 3.
  void PlayFlip();
  void PlayChange();
  // Turned by a board replacement: the flip only covers the cell again.
  void MarkReplacing(bool first_confirm = false);

  const std::shared_ptr<UserEventTreasureMatrix>& event_matrix() const { return _event_matrix; }
  const std::shared_ptr<UserEventTreasureGroup>& event_group() const { return _event_group; }
  int32_t col() const { return _col; }
  int32_t row() const { return _row; }
  bool reset_board() const { return _reset_board; }
  bool new_card() const { return _new_card; }
  bool is_max() const { return _is_max; }
  bool first_confirm() const { return first_confirm_; }
  const std::shared_ptr<RewardDataSetForClient>& reward_data() const { return _reward_data; }

 private:
  void OnOpenReply(const std::shared_ptr<class MsgPackMessage>& reply);
  void ShowClosed();
  void ShowOpened();
  void ShowReward(int32_t type, int32_t ref_id, int32_t amount);
  // The open's end without its presentation: lock and flag released.
  void EndOpening();
  void LeaveReward();
  engine::Routine ClipEvents(int first, int last);

  std::shared_ptr<UserEventTreasureMatrix> _event_matrix;
  std::shared_ptr<UserEventTreasureGroup> _event_group;
  std::shared_ptr<RewardDataSetForClient> _reward_data;
  int32_t _col = 0;
  int32_t _row = 0;
  int32_t _event_id = 0;
  bool _reset_board = true;
  bool first_confirm_ = false;
  bool _new_card = false;
  bool _is_max = false;
};
