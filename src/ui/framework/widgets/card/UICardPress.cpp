/*
 * Forwards a click to the UICard on the same object.
 */
#include "ui/framework/widgets/card/UICardPress.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/RaycastTarget.h"
#include "ui/framework/widgets/card/UICard.h"

void UICardPress::OnPointerClick(engine::PointerEventData&) {
  if (UICard* face = gameObject()->GetComponent<UICard>()) face->OnBtnShowCardInfo();
}

void UICardPress::Bind(engine::GameObject& face) {
  // Each component is added only when absent, so binding a face twice does not double its click
  // handler.
  if (face.GetComponent<engine::RaycastTarget>() == nullptr) face.AddComponent<engine::RaycastTarget>();
  if (face.GetComponent<UICardPress>() == nullptr) face.AddComponent<UICardPress>();
}
