/*
 * Builds the winner card pack screen in code: it creates the objects, stores them in the screen's
 * public fields and ties the buttons to its methods. Build makes the root and its component first,
 * since BuildKeys and BuildPoints write into that component. Labels for user data start empty and
 * stay so until the screen's own methods fill them. Creation order matters where parts overlap,
 * because later siblings draw over earlier ones.
 */
#include "ui/screens/cardpacks/reward/WinnerPackSamples.h"

#include <string>

#include "engine/animation/AnimationClip.h"
#include "engine/animation/Animator.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/RaycastTarget.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/text/Text.h"
#include "engine/ui/widgets/Button.h"
#include "ui/framework/back/BackButtonHandler.h"
#include "ui/framework/widgets/WidgetSamples.h"
#include "ui/framework/widgets/reward/RewardSlotSamples.h"
#include "ui/framework/widgets/reward/UIWinnerCardPack_KeyItem.h"
#include "ui/screens/cardpacks/reward/UIWinnerCardpack.h"

namespace WinnerPackSamples {
namespace {

using WidgetSamples::Label;
using WidgetSamples::Panel;
using WidgetSamples::Rect;

constexpr engine::Color kBack{0.06f, 0.05f, 0.1f, 0.94f};
constexpr engine::Color kBoard{0.18f, 0.17f, 0.26f, 1};
// One size for the icon's rectangle, its picture and its place in the row, so the three stay
// equal.
constexpr Vector2f kKey{72, 72};

engine::Button* Tap(const std::string& name, engine::GameObject* parent, Vector2f at, Vector2f size, engine::Color color,
                    const std::string& caption) {
  engine::Image* image = Panel(name, parent, at, size, color);
  // Makes the panel itself take touches for the button added below.
  image->gameObject()->AddComponent<engine::RaycastTarget>();
  // The caption is optional: BuyKey passes an empty one because it gets a ruby picture and a price
  // label instead.
  if (!caption.empty()) Label("Caption", image->gameObject(), {0, 0}, size, 26, caption);
  return image->gameObject()->AddComponent<engine::Button>();
}

// A key icon with its picture, the advert's time cut and the gain and cut
// animations.
UIWinnerCardPack_KeyItem* BuildKey(engine::GameObject* parent) {
  engine::GameObject* o = Rect("Key", parent, {0, 0}, kKey);
  // The row does not stretch its children, so their width and height come from these preferred
  // sizes.
  auto* size = o->AddComponent<engine::LayoutElement>();
  size->set_preferredWidth(kKey.x);
  size->set_preferredHeight(kKey.y);
  auto* key = o->AddComponent<UIWinnerCardPack_KeyItem>();
  key->icon_key = Panel("Icon", o, {0, 0}, kKey, {1, 1, 1, 1});
  key->icon_key->set_sprite(UIWinnerCardPack_KeyItem::kFullSprite);
  key->txt_reduce_time = Label("Reduce", o, {0, 50}, {90, 28}, 20, "");
  // Sits on the icon's root, where KeyItemAt finds the copy's own animator directly.
  key->ani_key = o->AddComponent<engine::Animator>();
  // The clip names are the same strings the screen hands to ProductAddKey, so a rename has to be
  // made on both sides.
  key->ani_key->set_clips({engine::AnimationClip{"get_key", 0.4f, {}, {}}, engine::AnimationClip{"reduce_time", 0.6f, {}, {}}});
  return key;
}

void BuildKeys(UIWinnerCardpack& screen, engine::GameObject* page) {
  engine::GameObject* board = Panel("KeyBoard", page, {0, -160}, {900, 300}, kBoard)->gameObject();
  engine::GameObject* row = Rect("Keys", board, {-120, 70}, {560, 90});
  auto* layout = row->AddComponent<engine::HorizontalLayoutGroup>();
  // Without stretching, the icons keep their 72 units and the screen's negative spacing makes them
  // overlap. Five icons at -25 take 5 * 72 - 4 * 25 = 260 of the row's 560.
  layout->childForceExpandWidth = false;
  layout->childForceExpandHeight = false;
  layout->childAlignment = engine::TextAnchor::MiddleCenter;
  screen.hlg_key_root = layout;
  screen.tr_key_root = &row->transform();
  screen.item_key_source = BuildKey(row);
  // RefreshInfo shows and hides the count label's direct parent, so the label must stay
  // immediately under this panel or the red plate would be left behind.
  engine::GameObject* over = Panel("Over", row, {0, 0}, {60, 40}, {0.8f, 0.3f, 0.2f, 1})->gameObject();
  screen.txt_key_over_count = Label("Count", over, {0, 0}, {60, 40}, 24, "");
  screen.txt_next_charge_time = Label("NextKey", board, {260, 70}, {260, 40}, 26, "");
  // Holds both the buy and the video button, so ShowBuyKeyInfo removes them with one switch. The
  // timer label lies outside and is switched separately.
  screen.tr_charge_key_info = Rect("Refill", board, {0, -50}, {880, 120});
  screen.btn_buy_key = Tap("BuyKey", screen.tr_charge_key_info, {-200, 0}, {320, 100}, {0.25f, 0.55f, 0.3f, 1}, "");
  engine::GameObject* buy = screen.btn_buy_key->gameObject();
  Panel("Ruby", buy, {-70, 0}, {40, 40}, {0.9f, 0.2f, 0.3f, 1});
  screen.txt_charge_ruby_count = Label("Price", buy, {20, 0}, {140, 50}, 30, "");
  screen.image_btn_inactive = buy->GetComponent<engine::Image>();
  screen.btn_cm = Tap("Video", screen.tr_charge_key_info, {200, 0}, {320, 100}, {0.3f, 0.35f, 0.6f, 1}, "Video");
  // Shares its position with the refill group, which works because ShowBuyKeyInfo shows only one
  // of the two.
  screen.tr_charge_max = Label("KeysFull", board, {0, -50}, {800, 60}, 28, "Keys full")->gameObject();
  // The capture refers to the component itself and not to a local, so it stays valid after
  // BuildKeys returns, for as long as the screen lives.
  screen.btn_buy_key->AddListener([&screen] { screen.OnBtnBuyKey(); });
  screen.btn_cm->AddListener([&screen] { screen.OnBtnWatchVideo(); });
}

void BuildPoints(UIWinnerCardpack& screen, engine::GameObject* page) {
  engine::GameObject* board = Panel("PointBoard", page, {0, -420}, {900, 160}, kBoard)->gameObject();
  // Same place and size as the front gauge and created before it, so it shows through as the
  // unfilled part.
  Panel("GaugeBack", board, {-80, 30}, {600, 30}, {0.1f, 0.1f, 0.14f, 1});
  screen.guage_front = Panel("Gauge", board, {-80, 30}, {600, 30}, {0.9f, 0.7f, 0.2f, 1});
  screen.guage_front->set_sprite("gauge_fill");
  screen.txt_piece_count = Label("Points", board, {-80, 30}, {300, 30}, 22, "");
  screen.txt_info_desc = Label("Desc", board, {-80, -30}, {600, 40}, 20, "");
  engine::Button* info = Tap("PointInfo", board, {340, 30}, {70, 70}, {0.4f, 0.4f, 0.55f, 1}, "?");
  info->AddListener([&screen] { screen.OnBtnPieceTooltip(); });
  // Update closes the point tooltip only while this button is active.
  screen.tr_tooltip_btn = info->gameObject();
  // Attached to the page and made after both boards, so it draws over the key board it partly
  // covers.
  screen.tr_piece_tooltip = Panel("PointTooltip", page, {120, -250}, {520, 170}, {0.1f, 0.1f, 0.16f, 0.97f})->gameObject();
  screen.txt_rank_piece_reward = Label("Ranked", screen.tr_piece_tooltip, {0, 50}, {500, 34}, 20, "");
  screen.txt_casual_piece_reward = Label("Casual", screen.tr_piece_tooltip, {0, 0}, {500, 34}, 20, "");
  screen.txt_lose_piece_reward = Label("Lose", screen.tr_piece_tooltip, {0, -50}, {500, 34}, 20, "");
  // Must start hidden: the button flips the current state, so the first tap would otherwise close
  // it.
  screen.tr_piece_tooltip->SetActive(false);
}

}  // namespace

UIWinnerCardpack* Build(engine::GameObject& ui_root) {
  // The root must have a RectTransform, as the result is used without a test; the page takes its
  // full size.
  const Vector2f size = ui_root.GetComponent<engine::RectTransform>()->size();
  engine::GameObject* o = Panel("UIWinnerCardpack", &ui_root, {0, 0}, size, kBack)->gameObject();
  // The page takes touches over its whole area, which keeps them from objects behind it.
  o->AddComponent<engine::RaycastTarget>();
  auto* screen = o->AddComponent<UIWinnerCardpack>();
  Label("Title", o, {0, 640}, {800, 60}, 40, "Winner card packs");
  for (int i = 0; i < UIWinnerCardpack::kSlots; ++i) {
    // Centres three slots at x = -300, 0 and 300. Index i shows reward entry i + 1, so this order
    // is also the order on screen.
    screen->reward_slot[static_cast<size_t>(i)] = RewardSlotSamples::Build(*o, {static_cast<float>(i - 1) * 300.0f, 260});
  }
  BuildKeys(*screen, o);
  BuildPoints(*screen, o);
  // Built visible; InitSingleton hides it and CheckUnpackKeyBuff brings it back while the buff
  // runs.
  screen->tr_event = Panel("KeyBuff", o, {0, 470}, {600, 60}, {0.55f, 0.2f, 0.25f, 1})->gameObject();
  // Doubles as the starting point of the flying keys while the banner is active.
  screen->icon_event_key = Panel("BuffKey", screen->tr_event, {-250, 0}, {50, 50}, {1, 0.85f, 0.3f, 1});
  screen->icon_event_key->set_sprite(UIWinnerCardPack_KeyItem::kFullSprite);
  screen->txt_remain_event_time = Label("Remain", screen->tr_event, {40, 0}, {420, 50}, 26, "");
  screen->btn_close = Tap("CloseButton", o, {440, 700}, {90, 90}, {0.6f, 0.2f, 0.2f, 1}, "X");
  screen->btn_close->AddListener([screen] { screen->OnBtnClose(); });
  // Tied to OnBtnBackButton rather than OnBtnClose, so the back button also respects the tutorial
  // check.
  o->AddComponent<BackButtonHandler>()->backbutton_callback.AddListener([screen] { screen->OnBtnBackButton(); });
  engine::Button* packs = Tap("PackInfoButton", o, {-400, 700}, {140, 70}, {0.35f, 0.35f, 0.5f, 1}, "Packs");
  packs->AddListener([screen] { screen->OnBtnCardpack(); });
  return screen;
}

}  // namespace WinnerPackSamples
