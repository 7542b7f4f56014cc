// The review request and the update prompts of the popup factory: both
// lead the player out of the game to a store page.

#include <string>
#include <utility>

#include "app/config/AppConfig.h"
#include "engine/log/Log.h"
#include "engine/app/Application.h"
#include "refdata/constants/AnimationIds.h"
#include "refdata/config/RefClientConfig.h"
#include "refdata/strings/StringManager.h"
#include "ui/framework/popup/UIPopup.h"
#include "ui/framework/popup/UIPopupRoot.h"
#include "ui/framework/sound/SoundControl.h"
#include "userdata/UserDataManager.h"

namespace {

constexpr int32_t kExceptedHeroCode = 4;

void PlayTouch() {
  if (SoundControl* sound = SoundControl::instance()) sound->PlayUISound(Const::UISound_Default_Touch01, 1);
}

bool StartsWith(const std::string& s, std::string_view prefix) {
  return s.size() >= prefix.size() && std::string_view(s).substr(0, prefix.size()) == prefix;
}

}  // namespace

// Returns whether the address was passed on to the system. A refused one is logged and leaves the
// player in the game.
bool UIPopupRoot::OpenOutsideURL(const std::string& url) {
  // Addresses come from the remote configuration: only the web over TLS and
  // the store app may be opened, never a script or a local file.
  if (StartsWith(url, "https://") || StartsWith(url, "market://")) {
    engine::Application::OpenURL(url);
    return true;
  }
  engine::LogError("refused to open address : {0}", url);
  return false;
}

void UIPopupRoot::ShowReviewPopup() { StartCoroutine(ReviewRoutine()); }

// Runs as a coroutine, so the two-second wait does not hold up the caller of ShowReviewPopup. Step
// 0 opens after it.
engine::Routine UIPopupRoot::ReviewRoutine() {
  co_await engine::WaitForSeconds(2.0f);
  SpawnReviewPopup(0);
}

// A small chain of popups driven by step. Step 0 asks the question; its first choice calls this
// method again with 1, its second with 2. Step 1 leads to the store page and step 2 to the
// feedback hook. Any other step opens nothing and returns null.
UIPopup* UIPopupRoot::SpawnReviewPopup(uint8_t step) {
  const std::string title = StringManager::FindUIString("POPUP_COMMON_TITLE");
  switch (step) {
    case 0:
      return SpawnPopup(
          BuiltInType::Review_1, title, StringManager::FindUIString("REQUEST_REVIEW_STEP1"),
          [this](UIPopup&) { SpawnReviewPopup(1); }, [this](UIPopup&) { SpawnReviewPopup(2); }, 0, 1);
    case 1:
      return SpawnPopup(
          BuiltInType::Review_2, title, StringManager::FindUIString("REQUEST_REVIEW_STEP2_AOS"),
          [](UIPopup&) {
            // Read at the press, so the newest configuration counts; store_page_url fills in when
            // the entry is empty. Either address still has to pass the prefix test in
            // OpenOutsideURL.
            const std::string configured = RefClientConfig::GetString("request_review_url_aos");
            OpenOutsideURL(configured.empty() ? store_page_url : configured);
          },
          nullptr, 0, 1);
    case 2:
      return SpawnPopup(
          BuiltInType::Review_2, title, StringManager::FindUIString("REQUEST_REVIEW_STEP3"),
          [](UIPopup&) {
            if (const auto& feedback = hooks().options_feedback) feedback();
          },
          nullptr, 0, 1);
    default: return nullptr;
  }
}

// Returns the popup, or null when the prompt is held back: during the tutorial, after an earlier
// client prompt, or for a server code out of range. Callers use the null to tell that nothing was
// shown.
UIPopup* UIPopupRoot::SpanwPopupInduceUpdates(int32_t code, InduceUpdatesType type) {
  const Hooks& h = hooks();
  if (h.tutorial_running && h.tutorial_running()) return nullptr;
  std::string prefix;
  if (type == InduceUpdatesType::ClientCall) {
    for (int32_t shown : _list_view_popup_id) {
      if (shown == code) return nullptr;
    }
    // One client-side prompt per run; the excepted-hero prompt any time.
    if (code != kExceptedHeroCode) {
      // With an empty list, code 7 is stored and shown; a later code 9 then finds the list filled
      // and returns null. Code 4 is not stored here, so it neither uses up the single prompt nor
      // is stopped by one.
      if (!_list_view_popup_id.empty()) return nullptr;
      _list_view_popup_id.push_back(code);
    }
    prefix = "REQUEST_UPDATE_CLIENT_";
  } else {
    // Server codes run from 1000 to 1099, both included; 999 and 1100 open nothing.
    if (code < 1000 || code > 1099) return nullptr;
    prefix = "REQUEST_UPDATE_SERVER_";
  }
  const std::string number = std::to_string(code);
  // Each of the three texts falls back by itself. Client code 4 looks for
  // REQUEST_UPDATE_CLIENT_TITLE_4 and, when that is empty, takes REQUEST_UPDATE_SERVER_TITLE_1000,
  // so the client prompts share the server default.
  auto text_or_default = [](const std::string& key, const char* fallback) {
    std::string found = StringManager::FindUIString(key);
    return found.empty() ? StringManager::FindUIString(fallback) : found;
  };
  const std::string title = text_or_default(prefix + "TITLE_" + number, "REQUEST_UPDATE_SERVER_TITLE_1000");
  const std::string text = text_or_default(prefix + "DESC_" + number, "REQUEST_UPDATE_SERVER_DESC_1000");
  const std::string label = text_or_default(prefix + "BUTTON_" + number, "REQUEST_UPDATE_SERVER_BUTTON_1000");
  UIPopup* popup = MakePopupCopy(0);
  if (popup == nullptr) return nullptr;
  popup->ShowCloseButton(true);
  popup->AddButton(label, 0, [popup] {
    PlayTouch();
    popup->Hide();
    // An unset market_url becomes an empty address, which has neither accepted prefix: the popup
    // closes, the refusal is logged and no page opens.
    OpenOutsideURL(AppConfig::market_url.value_or(std::string()));
  });
  popup->SetBackButtonHandler([popup] {
    PlayTouch();
    popup->Hide();
  });
  popup->Show(title, text);
  return popup;
}

// isUpdated is asked first, so a feature that fails it does not use up the single client prompt.
// False also comes back when the prompt was due but held back.
bool UIPopupRoot::CheckInduceUpdates_Client(const std::string& feature_key, int32_t code) {
  if (!AppConfig::isUpdated(feature_key)) return false;
  return SpanwPopupInduceUpdates(code, InduceUpdatesType::ClientCall) != nullptr;
}

// The result tells whether the hero is excepted, not whether a popup opened: during the tutorial
// the prompt is held back and true is still returned. An installed hook replaces the check on the
// player data, and with neither source no hero is excepted.
bool UIPopupRoot::ExptionActorsPopup(int32_t hero_ref_id) {
  const auto& excepted = hooks().is_excepted_actor;
  bool is_excepted = false;
  if (excepted) {
    is_excepted = excepted(hero_ref_id);
  } else if (UserDataManager::is_instance_created()) {
    is_excepted = UserDataManager::instance().CheckExceptionActors(hero_ref_id);
  }
  if (!is_excepted) return false;
  SpanwPopupInduceUpdates(kExceptedHeroCode, InduceUpdatesType::ClientCall);
  return true;
}
