#pragma once
// The tutorial script: main steps in play order, each a list of sub steps
// that the director (UITutorial_TEST) plays one at a time. The script is
// data (data/tutorial/), read by TutorialScriptLoader; targets are scene
// paths resolved when the director binds the script to its scene, and the
// two step events are lists of hook calls by name with at most one
// constant argument.

#include <cstdint>
#include <string>
#include <variant>
#include <vector>

#include "foundation/maths/FloatVector.h"

namespace engine {
class Transform;
}  // namespace engine

// One call of a step event: a public operation of the director by its
// exact name, with no argument or one constant int, float, bool or string.
struct TutorialHookCall {
  using Argument = std::variant<std::monostate, int32_t, float, bool, std::string>;
  std::string name;
  Argument argument;
};
using TutorialScriptEvent = std::vector<TutorialHookCall>;

struct TutorialSubStep {
  enum class StepType : int32_t { Message = 0, Production = 1, None = 2 };
  enum class MessageType : int32_t {
    None = -1,
    NpcMessage = 0,
    SmallMessage_Button = 1,
    NormalMessage_Button = 2,
    RequestMessage = 3,
    CenterMessage = 4,
    OpponentHero = 5,
  };
  // Spelled as the script names them.
  enum class ProductionType : int32_t {
    None = -1,
    FocusNormal = 0,
    FocusArrow = 1,
    Finger = 2,
    FocusHexagon = 3,
    FocusSquare = 4,
    FoucsRectangle = 5,
    CicleFade = 6,
    FocusNormal_CicleFade = 7,
    Zoom = 8,
  };
  enum class TargeType : int32_t {
    None = 0,
    BattleStart_Button = 1,
    Opponent_TownHall = 2,
    My_TownHall = 3,
    Opponent_Hero = 4,
    My_Hero = 5,
    UIBattle_EmptySlot = 6,
    Slot_Skill = 7,
    Slot_Camp = 8,
    Slot_Mine = 9,
    Population = 10,
    CardDeck = 11,
    UnlockCard = 12,
    UnlockCard_SelectFrame = 13,
    TierUpgrade = 14,
    UnlockBoard_Close = 15,
    Slot_Hero = 16,
    OpponentActor_InField = 17,
    OpponentActor_InField_Count = 18,
    CardpackBase = 19,
    WinnerCardPack_OpenButton = 20,
    OpenCardPackItem = 21,
    CastleButton_Bottom = 22,
    Button_CardDeckOpen = 23,
    UIDeck_Card = 24,
    UpgradeButton_UIDeck = 25,
    UpgradeButton_UpgradeInfo = 26,
    MainBattleButton_Bottom = 27,
    QuestSlot = 28,
    QuestOKButton = 29,
    PlayerStatus_Mana = 30,
    PlayerActor_InField_Count = 31,
    UnlockBoard_Tab = 32,
    UIMainBattle_BattleStart = 33,
  };
  static constexpr int32_t kLastTargeType = 33;

  std::string ref_desc;
  StepType step_type = StepType::None;
  MessageType message_type = MessageType::None;
  ProductionType prod_type = ProductionType::None;
  float start_delay = 0.0f;
  float end_delay = 0.0f;
  int32_t str_type = 0;
  int32_t str_id = 0;
  float circle_fade_scale = 0.0f;
  // The scene path of the scripted target ("" for none) and the object it
  // names once bound; the target search overwrites the object.
  std::string tr_target_path;
  engine::Transform* tr_target = nullptr;
  std::vector<std::string> array_active_target_paths;
  std::vector<engine::Transform*> array_active_target;
  TargeType target_type = TargeType::None;
  bool target_lock = false;
  bool screen_lock = false;
  bool next_subStep = false;
  std::vector<Vector2f> array_target_fieldPos;
  TutorialScriptEvent OnStepStart;
  TutorialScriptEvent OnStepEnd;
};

struct TutorialMainStep {
  std::string ref_desc;
  int32_t main_step = 0;
  std::vector<TutorialSubStep> sub_step;
};

using TutorialScript = std::vector<TutorialMainStep>;
