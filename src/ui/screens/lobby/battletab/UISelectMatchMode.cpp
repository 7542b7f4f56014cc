/*
 * Runs the popup around one flag, _open_teamMatch. RefreshTeamMatchStatus sets it, restyles the
 * graphics, switches the team button and shows or hides the time text; Update writes that text
 * only while the flag is false. The tooltip works apart from this: a button index places and fills
 * it, and the next Show switches it off again.
 */
#include "ui/screens/lobby/battletab/UISelectMatchMode.h"

#include <algorithm>
#include <chrono>

#include "engine/Engine.h"
#include "engine/NameHash.h"
#include "engine/rendering/Material.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/text/Text.h"
#include "engine/ui/widgets/Button.h"
#include "refdata/constants/AnimationIds.h"
#include "refdata/constants/Const.h"
#include "refdata/strings/StringManager.h"
#include "ui/framework/anim/UIBlurredBackground.h"
#include "ui/framework/sound/SoundControl.h"
#include "userdata/UserDataManager.h"

namespace {

constexpr engine::Color kGrey{0.5f, 0.5f, 0.5f, 1.0f};
constexpr engine::Color kWhite{1.0f, 1.0f, 1.0f, 1.0f};

// Without an engine the time reads 0. _next_update_time also starts at 0, so the very first Update
// is never held back.
float Now() {
  engine::Engine* engine = engine::Engine::Current();
  return engine != nullptr ? engine->time().time() : 0.0f;
}

void PlayUISound(int32_t id) {
  if (SoundControl* sound = SoundControl::instance()) sound->PlayUISound(id, 1);
}

void SetActive(engine::GameObject* o, bool active) {
  if (o != nullptr) o->SetActive(active);
}

// Falls back to the shader's fixed name while the shared material is null, so a grey look can be
// asked for at any time.
std::string GreyBright() {
  const auto& material = Const::Material_Grayscale_Bright;
  return material != nullptr ? material->shader_name() : std::string("RTS/Grayscale_Bright");
}

// The schedule's remaining-time text: "TIME_STRING_REMAIN" with the time
// until the schedule changes.
std::string RemainingTime() {
  // The duration cast drops the fraction, and the clamp below turns a schedule time already past,
  // say -3 s, into 0 instead of a negative text.
  if (!UserDataManager::is_instance_created()) return {};
  const auto remain = UserDataManager::instance().RemainMatchSchedule();
  const auto seconds = std::chrono::duration_cast<std::chrono::seconds>(remain).count();
  return StringManager::FormatUIString(
      "TIME_STRING_REMAIN",
      {StringManager::MakeTimeSpanString(StringManager::Duration::FromSeconds(std::max<int64_t>(0, seconds)))});
}

}  // namespace

void UISelectMatchMode::InitSingleton() {
  UISingleton<UISelectMatchMode>::InitSingleton();
  gameObject()->SetActive(false);
}

void UISelectMatchMode::Show() {
  PlayUISound(Const::UISound_CardOpen);
  // An earlier opening may have left the tooltip and its base on, so both are reset before the
  // popup comes up again.
  SetActive(tr_base, false);
  SetActive(tr_tooltip, false);
  if (blurred_background != nullptr) {
    blurred_background->gameObject()->SetActive(true);
    blurred_background->SnapScreen();
  }
  UISingleton<UISelectMatchMode>::Show();
}

void UISelectMatchMode::Update() {
  // An open mode returns without moving the deadline, so once the mode has been open for over a
  // second, closing it writes the text on the next Update. While closed, a write at 12.3 s sets
  // the next for 13.3 s.
  if (_open_teamMatch || Now() < _next_update_time) return;
  _next_update_time = Now() + 1.0f;
  if (txt_open_time != nullptr) {
    txt_open_time->set_text(StringManager::Format(StringManager::FindUIString(string_tag) + " {0}", {RemainingTime()}));
  }
}

void UISelectMatchMode::OnBtnClose() {
  PlayUISound(Const::UISound_Default_AddSlot);
  Hide();
}

void UISelectMatchMode::OnBtnSelectMatch(int) { Hide(); }

void UISelectMatchMode::OnBtnShowTooltip(int index) {
  static constexpr std::array<const char*, 3> kTexts = {"BATTLE_TEXT_RANKED_DESC", "BATTLE_TEXT_TEAM_DESC",
                                                        "BATTLE_TEXT_CASUAL_DESC"};
  // One check guards both arrays, since kTexts and tr_buttons have three entries each; a mode
  // added to one needs the other to grow too.
  if (index < 0 || index >= static_cast<int>(kTexts.size())) return;
  engine::GameObject* button = tr_buttons[static_cast<size_t>(index)];
  if (tr_tooltip != nullptr && button != nullptr) {
    const Vector3f at = button->transform().localPosition();
    // Local positions are copied, so the tooltip lands 50 units above the button only if both are
    // placed in the same parent space. A button at y -40 puts it at y 10.
    tr_tooltip->transform().SetLocalPosition({at.x, at.y + 50.0f, at.z});
  }
  if (txt_tooltip != nullptr) txt_tooltip->set_text(StringManager::FindUIString(kTexts[static_cast<size_t>(index)]));
  SetActive(tr_tooltip, true);
  SetActive(tr_base, true);
}

void UISelectMatchMode::RefreshTeamMatchStatus(bool open) {
  for (engine::Graphic* graphic : target_graphics) {
    if (graphic == nullptr) continue;
    // Images are greyed by material, and an empty material name takes that off again. Everything
    // else is recoloured outright, so a graphic with its own tint or alpha comes back plain white.
    if (auto* image = dynamic_cast<engine::Image*>(graphic)) {
      image->set_materialName(open ? std::string() : GreyBright());
    } else {
      // Texts carry no material here: their grey is their colour.
      graphic->set_color(open ? kWhite : kGrey);
    }
  }
  _open_teamMatch = open;
  if (btn_team_match != nullptr) btn_team_match->set_interactable(open);
  if (txt_open_time != nullptr) txt_open_time->gameObject()->SetActive(!open);
}
