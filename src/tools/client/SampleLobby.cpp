#include "tools/client/SampleLobby.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/text/Text.h"

void SampleMatchScreens::InitSingleton() {
  UISingleton<SampleMatchScreens>::InitSingleton();
  if (intro != nullptr) intro->SetActive(false);
}

void SampleMatchScreens::ShowIntro(const std::string& player, const std::string& opponent) {
  if (txt_intro != nullptr) txt_intro->set_text(player + "\nvs\n" + opponent);
  if (intro != nullptr) intro->SetActive(true);
}

namespace SampleLobbySamples {
namespace {

engine::GameObject* Rect(const std::string& name, engine::GameObject* parent, Vector2f at, Vector2f size,
                         const std::string& sprite = {}) {
  engine::GameObject* o = engine::GameObject::Create(name, parent);
  auto* rect = o->AddComponent<engine::RectTransform>();
  rect->SetSize(size);
  rect->SetAnchoredPosition(at);
  if (!sprite.empty()) o->AddComponent<engine::Image>()->set_sprite(sprite);
  return o;
}

engine::Text* Label(engine::GameObject* parent, Vector2f at, Vector2f size, int px) {
  auto* text = Rect("Text", parent, at, size)->AddComponent<engine::Text>();
  text->set_fontSize(px);
  text->set_alignment(engine::TextAnchor::MiddleCenter);
  return text;
}

}  // namespace

void Build(engine::GameObject& ui_root) {
  const Vector2f screen = ui_root.GetComponent<engine::RectTransform>()->size();

  engine::GameObject* match_object = Rect("SampleMatchScreens", &ui_root, {0, 0}, screen);
  auto* match = match_object->AddComponent<SampleMatchScreens>();
  match->intro = Rect("Intro", match_object, {0, 0}, screen, "intro_back");
  match->txt_intro = Label(match->intro, {0, 0}, {900, 400}, 64);

  // Below the start-up screens' neighbours, the popups stay on top.
  match_object->SetSiblingIndex(0);
}

}  // namespace SampleLobbySamples
