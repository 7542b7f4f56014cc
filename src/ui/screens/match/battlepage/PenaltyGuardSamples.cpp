/*
 * Builds the penalty-guard info panel in code: a titled panel, a vertical list and one row with an
 * emblem and an empty count. The parts are wired into UIPenaltyGuardInfo and its row item, and the
 * finished panel is placed among the root's children at the index where the overlays begin.
 */
#include "ui/screens/match/battlepage/PenaltyGuardSamples.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"
#include "engine/ui/text/Text.h"
#include "ui/framework/anim/UIScreenLock.h"
#include "ui/framework/notice/UIInform.h"
#include "ui/framework/popup/PopupSamples.h"
#include "ui/framework/popup/UIPopupRoot.h"
#include "ui/framework/select/UISelectPopup.h"
#include "ui/framework/widgets/WidgetSamples.h"
#include "ui/screens/match/battlepage/UIPenaltyGuardInfo.h"

namespace {

using WidgetSamples::Label;
using WidgetSamples::Panel;
using WidgetSamples::Rect;

constexpr engine::Color kPanel{0.16f, 0.14f, 0.24f, 0.96f};

}  // namespace

namespace PenaltyGuardSamples {

UIPenaltyGuardInfo* Build(engine::GameObject& ui_root) {
  // Read before the panel joins the root, so the panel itself cannot affect the index.
  // SetSiblingIndex uses it at the end to move the panel in front of the first overlay in child
  // order.
  const int place = PopupSamples::FirstOverlayIndex(ui_root);
  engine::GameObject* o = Panel("UIPenaltyGuardInfo", &ui_root, {-180, -330}, {560, 520}, kPanel)->gameObject();
  auto* info = o->AddComponent<UIPenaltyGuardInfo>();
  Label("Title", o, {0, 210}, {520, 70}, 36, "Guards each day");
  info->contents_root = Rect("Rows", o, {0, -40}, {520, 400});
  auto* layout = info->contents_root->AddComponent<engine::VerticalLayoutGroup>();
  layout->spacing = 8.0f;
  engine::GameObject* row = Rect("Row", info->contents_root, {0, 0}, {500, 90});
  // The one row built here is handed over as source_league_set.
  info->source_league_set = row->AddComponent<UIPenaltyGuard_Item>();
  info->source_league_set->icon_league = Panel("Emblem", row, {-170, 0}, {80, 80}, {1, 1, 1, 1});
  info->source_league_set->txt_count = Label("Count", row, {60, 0}, {300, 80}, 40, "");
  o->SetSiblingIndex(place);
  return info;
}

}  // namespace PenaltyGuardSamples
