#pragma once
// The reward fly-in: after the game server has granted a reward, copies of
// its icon (or of the card) fly from the widget the player claimed it on to
// the counter or menu button that receives it. Gold and rubies go to the
// account bar, a card pack to the card-pack reveal, everything else to the
// lobby menu's castle tab; a card the player did not own first passes
// through the new-card screen. The routine runs on the application root, so
// it goes on while this screen is hidden.
//
// One presentation at a time: a `Show` while one runs waits its turn, with
// the reward set and actions it was given, instead of overwriting the
// running one's.

#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/scene/Routine.h"
#include "foundation/maths/FloatVector.h"
#include "ui/framework/UISingleton.h"
#include "ui/framework/widgets/fly/UIMoveToObj.h"

namespace engine {
class Animator;
class GameObject;
class Image;
class RectTransform;
class Transform;
}  // namespace engine

class UICard;
struct RewardDataSetForClient;

class UIRewardRoot : public UISingleton<UIRewardRoot> {
 public:
  using Action = std::function<void()>;

  // One reward and where it starts.
  class MoveInfo {
   public:
    MoveInfo(int32_t reward_type, int32_t reward_ref_id, int32_t reward_amount, const engine::Transform* source,
             bool canvas_update);
    // An explicit destination and arrival message (the milestone road).
    MoveInfo(int32_t reward_type, int32_t reward_ref_id, int32_t reward_amount, const engine::Transform* source,
             engine::Transform* tr_dest, engine::GameObject* callback_obj, std::string callback_name);

    void SetupSize(const engine::RectTransform* rect);
    void RefreshScale(float x, float y, float z) { scale = {x, y, z}; }
    void RefreshSize(float width, float height) { sizedelta = {width, height}; }

    int32_t reward_type = 0;
    int32_t reward_ref_id = 0;
    int32_t reward_amount = 0;
    bool canvas_update = false;
    bool new_card = false;
    Vector3f start_position{};
    Vector3f scale{1, 1, 1};
    Vector2f sizedelta{100, 100};
    engine::Transform* tr_dest = nullptr;
    engine::GameObject* callback_obj = nullptr;
    std::string callback_name;
  };

  static constexpr int kMaxIcons = 20;
  static constexpr float kLaunchPause = 0.05f;
  static constexpr const char* kCardScaleTrigger = "cardscale";

  // ---- set in the scene ----
  engine::Image* icon_reward = nullptr;
  UICard* reward_card = nullptr;
  engine::Animator* reward_card_ani = nullptr;  // may be absent
  UIMoveToObj::MovetoParam move_param;

  // True while a card reward plays its enlarge animation.
  bool reward_card_product = false;

  void InitSingleton() override;
  void SetupRewardInfo(std::shared_ptr<RewardDataSetForClient> reward_info);
  // Note the order: the end action first. An empty one is skipped.
  void SetupAction(Action end_action, Action start_action = {}, Action middle_action = {});
  using UIBase::Show;
  void Show(std::shared_ptr<MoveInfo> move_info, float end_delay = 0.0f, float move_speed = 1.0f);
  void RecalcRewardSize(bool recalc);
  void CanvasUpdate(int object_type);

  // The number of icons a reward flies (before the per-type rules).
  static int ObtainCount(int32_t reward_type, int32_t reward_amount);
  // The essence rarity of each icon, in launch order.
  static void FillEssenceRarities(const RewardDataSetForClient* reward, int obtain_count, std::vector<int>& out);

  // Whether a presentation runs, and how many wait behind it.
  bool busy() const { return running_; }
  size_t queued() const { return pending_.size(); }
  const std::shared_ptr<MoveInfo>& current_info() const { return current_info_; }
  int obtain_count() const { return obtain_count_; }
  int launched() const { return launched_; }

 private:
  struct Presentation {
    std::shared_ptr<MoveInfo> info;
    std::shared_ptr<RewardDataSetForClient> reward;
    Action end_action, start_action, middle_action;
    float end_delay = 0.0f;
    float move_speed = 1.0f;
  };

  void Begin(Presentation p);
  void PrepareIcon();
  void PrepareCardIcon();
  void PreparePackIcon();
  // Places the template and settles count, canvas type and flight; false
  // when the type flies nothing.
  void StartPerType();
  void PlaceTemplate(engine::Image* image);
  void SetupCallBackInfo();
  void Launch(int index);
  void DressCopy(UIMoveToObj& copy, int index);
  engine::Routine Fly(engine::Ref<engine::Component> self);

  std::shared_ptr<MoveInfo> current_info_;
  std::shared_ptr<RewardDataSetForClient> reward_info_;
  Action start_action_, middle_action_, end_action_;
  float end_delay_ = 0.0f;
  float move_speed_ = 1.0f;
  // Staged by SetupRewardInfo and SetupAction for the next Show.
  Presentation staged_;
  std::deque<Presentation> pending_;
  bool running_ = false;

  int obtain_count_ = 0;
  int canvas_update_type_ = -1;
  int essence_rarity_ = 1;
  int launched_ = 0;
  std::vector<int>* list_powder_rarity_ = nullptr;
};
