#include "tools/client/SampleLobby.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/RaycastTarget.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/text/Text.h"
#include "engine/ui/widgets/Button.h"

void SampleMatchScreens::InitSingleton() {
  UISingleton<SampleMatchScreens>::InitSingleton();
  if (intro != nullptr) intro->SetActive(false);
  if (result != nullptr) result->SetActive(false);
}

void SampleMatchScreens::ShowIntro(const std::string& player, const std::string& opponent) {
  if (txt_intro != nullptr) txt_intro->set_text(player + "\nvs\n" + opponent);
  if (intro != nullptr) intro->SetActive(true);
}

void SampleMatchScreens::ShowResult(const std::string& text) {
  if (intro != nullptr) intro->SetActive(false);
  if (txt_result != nullptr) txt_result->set_text(text);
  if (result != nullptr) result->SetActive(true);
}

void SampleMatchScreens::OnBtnOk() {
  if (result != nullptr) result->SetActive(false);
  if (on_ok) on_ok();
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

engine::Button* Button(engine::GameObject* parent, Vector2f at, const std::string& label, std::function<void()> tap) {
  engine::GameObject* o = Rect("Button", parent, at, {460, 150}, "button_face_confirm");
  o->AddComponent<engine::RaycastTarget>();
  auto* button = o->AddComponent<engine::Button>();
  button->AddListener(std::move(tap));
  Label(o, {0, 0}, {420, 100}, 48)->set_text(label);
  return button;
}

}  // namespace

void Build(engine::GameObject& ui_root) {
  const Vector2f screen = ui_root.GetComponent<engine::RectTransform>()->size();

  engine::GameObject* match_object = Rect("SampleMatchScreens", &ui_root, {0, 0}, screen);
  auto* match = match_object->AddComponent<SampleMatchScreens>();
  match->intro = Rect("Intro", match_object, {0, 0}, screen, "intro_back");
  match->txt_intro = Label(match->intro, {0, 0}, {900, 400}, 64);
  match->result = Rect("Result", match_object, {0, 0}, screen, "result_back");
  match->result->AddComponent<engine::RaycastTarget>();
  match->txt_result = Label(match->result, {0, 300}, {900, 400}, 64);
  match->btn_ok = Button(match->result, {0, -500}, "OK", [match] { match->OnBtnOk(); });

  // Below the start-up screens' neighbours, the popups stay on top.
  match_object->SetSiblingIndex(0);
}

}  // namespace SampleLobbySamples
