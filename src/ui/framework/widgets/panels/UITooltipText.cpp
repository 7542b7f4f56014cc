/*
 * Fills a tooltip in two stages and keeps its bubble within the main screen's left and right
 * edges. Setup writes the inside text and clears the ready flag; Refresh copies that text into the
 * view text at the end of the frame and sets the flag again. Update realigns the bubble on every
 * call, whether or not the copy is done.
 */
#include "ui/framework/widgets/panels/UITooltipText.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/text/Text.h"
#include "ui/framework/widgets/LobbyScreenHooks.h"

void UITooltipText::Setup(const std::string& title, const std::string& tooltip_text) {
  if (txt_title != nullptr) txt_title->set_text(title);
  if (txt_inside_text != nullptr) txt_inside_text->set_text(tooltip_text);
  // The inside text is already new here, so a difference means the player's text is out of date.
  const bool changed = txt_inside_text != nullptr && txt_view_text != nullptr &&
                       txt_inside_text->text() != txt_view_text->text();
  if (gameObject()->activeInHierarchy() || changed) {
    if (engine::RectTransform* main = LobbyScreenHooks::Get().MainScreen()) StartRefreshOn(*main);
  }
  if (img_base != nullptr) {
    if (auto* base = img_base->GetComponent<engine::RectTransform>()) base->SetAnchoredPosition({0, 0});
  }
  _init = false;
}

void UITooltipText::OnEnable() {
  if (_init) return;
  if (engine::RectTransform* main = LobbyScreenHooks::Get().MainScreen()) StartRefreshOn(*main);
}

void UITooltipText::Update() { AlignBoard(); }

void UITooltipText::StartRefreshOn(engine::Component& host) {
  // The host (the lobby screen) may outlive the tooltip: the routine holds
  // a reference that empties when the tooltip is destroyed.
  host.StartCoroutine(Refresh(this));
}

engine::Routine UITooltipText::Refresh(engine::Ref<UITooltipText> tip) {
  co_await engine::EndOfFrame{};
  UITooltipText* self = tip.get();
  if (self == nullptr) co_return;
  if (self->txt_view_text != nullptr && self->txt_inside_text != nullptr) {
    self->txt_view_text->set_text(self->txt_inside_text->text());
  }
  self->_init = true;
}

void UITooltipText::AlignBoard() {
  // Setup may have started a refresh already; a second one merely copies the same text again.
  if (!_init) StartRefreshOn(*this);
  engine::RectTransform* main = LobbyScreenHooks::Get().MainScreen();
  if (main == nullptr || !main->gameObject()->activeInHierarchy() || img_base == nullptr) return;
  auto* base = img_base->GetComponent<engine::RectTransform>();
  if (base == nullptr) return;
  _screen_corner = main->GetWorldCorners();
  _base_corner = base->GetWorldCorners();
  float shift = 0;
  // Corner 0 gives the left edge and corner 2 the right. A bubble starting at -30 on a screen
  // starting at 0 shifts by 30; one ending at 1100 on a screen ending at 1080 shifts by -20. If
  // both sides stick out, the left edge wins.
  if (_base_corner[0].x < _screen_corner[0].x) {
    shift = _screen_corner[0].x - _base_corner[0].x;
  } else if (_base_corner[2].x > _screen_corner[2].x) {
    shift = _screen_corner[2].x - _base_corner[2].x;
  }
  if (shift != 0) {
    Vector3f at = base->transform().position();
    at.x += shift;
    base->transform().SetPosition(at);
  }
  // The world move may disturb the anchored position, so y is put back to 0 and the corrected x
  // kept.
  base->SetAnchoredPosition({base->anchoredPosition().x, 0});
}
