// The emotion board's scene, built by code above the player's panel: two
// rows of four hero lines, the row of equipped emoticons, the block option
// with its check mark and the close button.

#include <string>

#include "engine/scene/GameObject.h"
#include "engine/ui/RaycastTarget.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/text/Text.h"
#include "engine/ui/widgets/Button.h"
#include "ui/battle/emotion/UIEmotionBoard.h"
#include "ui/battle/emotion/UIEmotion_Item.h"
#include "ui/framework/widgets/WidgetSamples.h"

namespace {

constexpr engine::Color kBoardColour{0.1f, 0.12f, 0.2f, 0.92f};
constexpr engine::Color kButtonColour{0.95f, 0.95f, 0.9f, 1.0f};
constexpr engine::Color kTextColour{0.1f, 0.1f, 0.15f, 1.0f};
// Also the limit on what the row can show: SetupEmoticon walks the holders, so equipped emoticons
// past the fourth get no place.
constexpr size_t kEmoticonSlots = 4;

engine::Button* Pressable(engine::GameObject* o) {
  o->AddComponent<engine::RaycastTarget>();
  return o->AddComponent<engine::Button>();
}

engine::GameObject* Box(const std::string& name, engine::GameObject* parent, Vector2f at, Vector2f size,
                        engine::Color colour) {
  return WidgetSamples::Panel(name, parent, at, size, colour)->gameObject();
}

}  // namespace

UIEmotionBoard* UIEmotionBoard::Build(engine::GameObject& canvas) {
  engine::GameObject* root = Box("EmotionBoard", &canvas, {0, -260}, {900, 560}, kBoardColour);
  auto* board = root->AddComponent<UIEmotionBoard>();
  for (int32_t i = 0; i < kPresetCount; ++i) {
    // Columns are spaced evenly around 0: -322.5, -107.5, 107.5 and 322.5, which leaves 10 between
    // buttons 205 wide. For i = 5 the column is 1, so the button sits at x = -107.5 in the second
    // row, y = 80.
    const float x = (static_cast<float>(i % 4) - 1.5f) * 215.0f;
    const float y = i < 4 ? 190.0f : 80.0f;
    engine::GameObject* button = Box("Emotion" + std::to_string(i + 1), root, {x, y}, {205, 95}, kButtonColour);
    // The index is captured by value because the press comes long after the loop; lines are
    // numbered from 1, hence i + 1.
    Pressable(button)->AddListener([board, i] { board->OnBtnEmotion(i + 1); });
    engine::Text* line = WidgetSamples::Label("Line", button, {0, 0}, {195, 85}, 20, "");
    line->set_color(kTextColour);
    // The order of insertion matters: DrawLines writes line n into entry n - 1, and this button
    // sends the same n. The label stays blank until Show draws the lines.
    board->txt_lines.push_back(line);
  }
  // The slots get a parent of their own so that SetupEmoticon can hide the whole row when no
  // emoticon is shown.
  board->tr_new_root = WidgetSamples::Rect("EmoticonRow", root, {0, -60}, {880, 130});
  for (size_t i = 0; i < kEmoticonSlots; ++i) {
    const float x = (static_cast<float>(i) - 1.5f) * 140.0f;
    // The half-transparent white equals the colour UIEmotion_Item gives an empty holder, so a slot
    // looks the same before and after SetupEmpty.
    engine::GameObject* slot = Box("Emoticon" + std::to_string(i), board->tr_new_root, {x, 0}, {120, 120},
                                   {1, 1, 1, 0.5f});
    const int32_t index = static_cast<int32_t>(i);
    Pressable(slot)->AddListener([board, index] { board->OnBtnUnitEmotion(index); });
    auto* holder = slot->AddComponent<UIEmotion_Item>();
    holder->img_base = slot->GetComponent<engine::Image>();
    // OnBtnUnitEmotion looks the holder up by the index its listener captured, so holders must be
    // added in slot order.
    board->new_emoticon.push_back(holder);
  }
  engine::GameObject* block = Box("BtnBlock", root, {-250, -200}, {320, 80}, kButtonColour);
  Pressable(block)->AddListener([board] { board->OnBtnEmotionBlock(); });
  WidgetSamples::Label("Text", block, {30, 0}, {240, 70}, 22, "Block opponent")->set_color(kTextColour);
  engine::GameObject* check = Box("Check", block, {-120, 0}, {50, 50}, {0.2f, 0.7f, 0.3f, 1.0f});
  check->GetComponent<engine::Image>()->set_sprite("icon_check");
  // The board switches this image's whole object on and off to show the block option; the button
  // around it stays visible.
  board->img_check_emotion_block = check->GetComponent<engine::Image>();
  engine::GameObject* close = Box("BtnClose", root, {300, -200}, {200, 80}, kButtonColour);
  Pressable(close)->AddListener([board] { board->OnClose(); });
  WidgetSamples::Label("Text", close, {0, 0}, {180, 70}, 24, "Close")->set_color(kTextColour);
  return board;
}
