#include "ui/screens/match/result/ResultSamples.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/RaycastTarget.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/text/Text.h"
#include "engine/ui/widgets/Button.h"
#include "ui/framework/anim/UIScreenLock.h"
#include "ui/framework/notice/UIInform.h"
#include "ui/framework/popup/PopupSamples.h"
#include "ui/framework/popup/UIPopupRoot.h"
#include "ui/framework/select/UISelectPopup.h"
#include "ui/framework/widgets/WidgetSamples.h"
#include "ui/screens/match/result/UIMatchOver.h"

namespace {

using WidgetSamples::Label;
using WidgetSamples::Panel;
using WidgetSamples::Rect;

constexpr engine::Color kGrey{0.12f, 0.12f, 0.14f, 0.0f};
constexpr engine::Color kWin{0.95f, 0.78f, 0.25f, 1.0f};
constexpr engine::Color kLose{0.85f, 0.35f, 0.32f, 1.0f};
constexpr engine::Color kButton{0.35f, 0.55f, 0.40f, 1.0f};

}  // namespace

namespace ResultSamples {

UIMatchOver* Build(engine::GameObject& ui_root) {
  const Vector2f screen = ui_root.GetComponent<engine::RectTransform>()->size();
  const int place = PopupSamples::FirstOverlayIndex(ui_root);
  engine::GameObject* o = Rect("UIMatchOver", &ui_root, {0, 0}, screen);
  auto* r = o->AddComponent<UIMatchOver>();
  r->background_image = Panel("Background", o, {0, 0}, screen, kGrey);
  r->background_image->gameObject()->AddComponent<engine::RaycastTarget>();

  engine::GameObject* win = Rect("WinPanel", o, {0, 420}, {900, 220});
  r->tr_win = win;
  win->SetActive(false);
  r->txt_match_result_win = Label("Title", win, {0, 0}, {900, 200}, 120, "");
  r->txt_match_result_win->set_color(kWin);
  r->match_result = Label("Result", o, {0, 420}, {900, 200}, 120, "");
  r->match_result->set_color(kLose);

  r->tr_draw_result = Rect("Draw", o, {0, 250}, {900, 100});
  r->txt_time_out = Label("TimeOut", r->tr_draw_result, {0, 0}, {900, 90}, 44, "Time is up");
  r->txt_draw_result = Label("Judged", r->tr_draw_result, {0, 0}, {900, 90}, 44, "The match was judged a draw");
  r->txt_draw_result->gameObject()->SetActive(false);
  r->tr_draw_result->SetActive(false);

  r->point_root = Rect("Points", o, {0, 80}, {800, 200});
  r->tr_replay_desc = Rect("ReplayNote", o, {0, -250}, {900, 90});
  Label("Text", r->tr_replay_desc, {0, 0}, {900, 90}, 38, "Watch the replay to see how it went");
  r->tr_replay_desc->SetActive(false);
  r->background_wait_net_msg = Rect("WaitServer", o, {0, -420}, {900, 80});
  Label("Text", r->background_wait_net_msg, {0, 0}, {900, 80}, 38, "Waiting for the server...");
  r->background_wait_net_msg->SetActive(false);

  engine::GameObject* ok = Panel("OK", o, {0, -650}, {460, 150}, kButton)->gameObject();
  ok->AddComponent<engine::RaycastTarget>();
  r->btn_ok = ok->AddComponent<engine::Button>();
  r->btn_ok->AddListener([r] { r->OnBtnOk(); });
  Label("Label", ok, {0, 0}, {420, 120}, 52, "OK");
  ok->SetActive(false);
  o->SetSiblingIndex(place);
  return r;
}

}  // namespace ResultSamples
