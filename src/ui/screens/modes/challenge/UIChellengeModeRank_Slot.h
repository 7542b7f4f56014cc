#pragma once
// One ranking row: rank, name, country and clear time of a ranker; the
// challenge screen shows its top rankers in these, the ranking list in its cells.

#include <functional>
#include <memory>

#include "engine/scene/Component.h"

namespace engine {
class Button;
class Text;
}  // namespace engine
struct Ranker;
class UIChellengeModeRank_Desc;

class UIChellengeModeRank_Slot : public engine::Component {
 public:
  engine::Text* txt_rank = nullptr;
  engine::Text* txt_name = nullptr;
  engine::Text* txt_cc = nullptr;
  engine::Text* txt_clear_time = nullptr;
  engine::Button* btn_desc_open = nullptr;
  // Its description when the row itself is the list cell.
  UIChellengeModeRank_Desc* challenge_desc = nullptr;

  void Awake() override;
  void Setup(std::shared_ptr<const Ranker> ranker, int frame_text_size);
  // Replaces every click listener of the description button.
  void SetupClickEvent(std::function<void()> action);
  // Called by the recycling list for the cell it shows at `idx`.
  void ScrollCellIndex(int idx);

  const std::shared_ptr<const Ranker>& user_ranker() const { return _user_ranker; }

 private:
  std::shared_ptr<const Ranker> _user_ranker;
};
