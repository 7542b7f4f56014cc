/*
 * Builds the login notice popup in code under a given UI root and returns its component. The
 * panel, the masked page view with its snapping, the row of dots and the buttons are made in turn,
 * and the parts the popup works with are stored in its fields. Last, the new children of the root
 * move together to the overlay index taken at the start.
 */
#include "ui/screens/social/notice/LoginNoticeSamples.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RaycastTarget.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/graphics/Image.h"
#include "ui/framework/popup/PopupSamples.h"
#include "ui/framework/widgets/ScrollSnap.h"
#include "ui/screens/social/guild/GuildSampleParts.h"
#include "ui/screens/social/mail/MailSamples.h"
#include "ui/screens/social/notice/UILoginNotice.h"
#include "ui/screens/social/notice/UIMail_Notice.h"

namespace SocialSamples {
namespace {

using namespace GuildSampleParts;

constexpr float kPageWidth = 840.0f;
constexpr float kPageHeight = 440.0f;

UILoginNotice_Point* Dot(engine::GameObject* parent) {
  // The dot takes its own taps, so that each copy answers for itself.
  engine::GameObject* o = Rect("Dot", parent, {0, 0}, {44, 44});
  o->AddComponent<engine::RaycastTarget>();
  auto* point = o->AddComponent<UILoginNotice_Point>();
  point->icon_outline = o->AddComponent<engine::Image>();
  // 30 inside 44 leaves a rim of 7 of the outline on every side.
  point->icon_point = Box("Fill", o, {0, 0}, {30, 30}, {1, 1, 1, 1});
  return point;
}

}  // namespace

UILoginNotice* BuildLoginNotice(engine::GameObject& ui_root) {
  // Both indices must be read before anything is built, as each new layer changes the child count.
  const int first_new = ui_root.childCount();
  const int place = PopupSamples::FirstOverlayIndex(ui_root);
  UIBlurredBackground* background = nullptr;
  engine::GameObject* panel = PopupLayer("UILoginNotice", ui_root, {900, 760}, &background);
  // The component sits on the panel's parent, the layer itself, not on the panel.
  auto* popup = panel->parent()->AddComponent<UILoginNotice>();
  popup->background = background;
  popup->clr_point = {{1.0f, 0.85f, 0.3f, 1.0f}, {0.35f, 0.38f, 0.45f, 1.0f}, {0.9f, 0.9f, 0.95f, 1.0f}};
  Label("Title", panel, {0, 320}, {600, 70}, 40, "News");
  Tap("Close", panel, {390, 320}, {90, 80}, [popup] { popup->OnBtnClose(); }, "X");
  engine::GameObject* view = Rect("Pages", panel, {0, 30}, {kPageWidth, kPageHeight});
  view->AddComponent<engine::RectMask2D>();
  view->AddComponent<engine::RaycastTarget>();
  popup->tr_content_root = Rect("Content", view, {0, 0}, {kPageWidth, kPageHeight});
  popup->scrollsnap_item = view->AddComponent<ScrollSnap>();
  popup->scrollsnap_item->content = popup->tr_content_root->GetComponent<engine::RectTransform>();
  // Made under the panel, not the content, so this source is not itself a page; the dot below
  // likewise stays out of the dot row.
  popup->notice_item_source = BuildNoticeRow("LoginPage", panel, true);
  popup->tr_point_icon_root = Rect("Dots", panel, {0, -230}, {600, 50});
  auto* row = popup->tr_point_icon_root->AddComponent<engine::HorizontalLayoutGroup>();
  row->spacing = 16;
  row->childForceExpandWidth = false;
  row->childAlignment = engine::TextAnchor::MiddleCenter;
  popup->point_item_source = Dot(panel);
  popup->tr_check = Box("Check", panel, {-300, -310}, {40, 40}, {0.4f, 0.8f, 0.4f, 1})->gameObject();
  Tap("Detail", panel, {0, -310}, {300, 70}, [popup] { popup->OnBtnDetail(); }, "Details");
  const int built = ui_root.childCount() - first_new;
  // Going upwards keeps the order. With first_new 5, built 2 and place 3, child 5 moves to 3; the
  // next new one is still at 6 and moves to 4.
  for (int i = 0; i < built; ++i) ui_root.GetChild(first_new + i)->SetSiblingIndex(place + i);
  return popup;
}

}  // namespace SocialSamples
