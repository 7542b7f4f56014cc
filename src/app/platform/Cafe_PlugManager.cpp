/*
 * Connects the game to a community SDK on devices set to Korean, opening its home screen and
 * widget and turning a first post on the reward board into a registration with the game server.
 * The SDK handle is taken in Awake and, if that failed, once more in InitCafe_Plug; without it, or
 * with the component inactive, the calls do nothing beyond logging. SDK events come back through
 * callbacks that reach the component by its static slot.
 */
#include "app/platform/Cafe_PlugManager.h"

#include "app/platform/PlatformSettings.h"
#include "engine/scene/GameObject.h"
#include "engine/log/Log.h"
#include "engine/app/Application.h"
#include "net/client/HttpClient.h"
#include "platform/AndroidBridge.h"
#include "platform/CommunitySdk.h"
#include "userdata/UserDataManager.h"
#include "userdata/account/UserGameData.h"

namespace {

// Checks first that the manager exists, so asking for the data never creates it; callers must
// expect null.
UserGameData* GameData() {
  if (!UserDataManager::is_instance_created()) return nullptr;
  return UserDataManager::instance().game_data().get();
}

}  // namespace

Cafe_PlugManager* Cafe_PlugManager::InitSingleton(engine::GameObject& target) {
  return target.AddComponent<Cafe_PlugManager>();
}

bool Cafe_PlugManager::KoreanDevice() {
  return engine::Application::systemLanguage() == engine::SystemLanguage::Korean;
}

void Cafe_PlugManager::Awake() {
  // Set before the SDK is taken, because the callbacks registered there find the component through
  // this slot.
  _instance = this;
  if (KoreanDevice()) TakeInstance();
}

void Cafe_PlugManager::OnDestroy() {
  if (_instance == this) _instance = nullptr;
}

void Cafe_PlugManager::TakeInstance() {
  const PlatformSettings& settings = PlatformSettings::current();
  _glink = platform::CommunitySdk::SharedInstance(platform::AndroidBridge::currentActivity(),
                                                  settings.community_client_id, settings.community_client_secret,
                                                  settings.community_cafe_id);
  if (_glink == nullptr) return;
  platform::CommunityCallbacks callbacks;
  // The callbacks capture nothing and test the slot, so an event that arrives after the component
  // is destroyed is ignored.
  callbacks.on_sdk_started = [] { if (_instance) _instance->_isShow = true; };
  callbacks.on_sdk_stopped = [] { if (_instance) _instance->_isShow = false; };
  callbacks.on_posted_article = [](int board) { if (_instance) _instance->PostedArticleReward(board); };
  callbacks.on_posted_comment = [](int article) { if (_instance) _instance->PostedComment(article); };
  callbacks.on_joined = [] { if (_instance) _instance->Joined(); };
  _glink->SetCallbacks(std::move(callbacks));
}

void Cafe_PlugManager::InitCafe_Plug() {
  if (!KoreanDevice()) return;
  if (_glink == nullptr) {
    TakeInstance();
    if (_glink == nullptr) {
      engine::Log("glink null");
      // Switching the object off makes the isActiveAndEnabled checks in the other methods fail as
      // well.
      gameObject()->SetActive(false);
      return;
    }
  }
  _glink->SetWidgetStartPosition(true, 50);
}

void Cafe_PlugManager::SyncGameUserId(const std::string& username) {
  if (_glink == nullptr || !isActiveAndEnabled()) {
    engine::Log("glink null");
    return;
  }
  _glink->SyncGameUserId(username);
}

void Cafe_PlugManager::Show() {
  if (_glink != nullptr && isActiveAndEnabled()) _glink->OpenHome();
}

void Cafe_PlugManager::StartWidget() {
  // _isShow follows the SDK's own start and stop events, so the widget is not started over an open
  // SDK screen.
  if (_glink != nullptr && isActiveAndEnabled() && !_isShow) _glink->StartWidget();
}

void Cafe_PlugManager::StopWidget() {
  if (_glink != nullptr && isActiveAndEnabled()) _glink->StopWidget();
}

void Cafe_PlugManager::PostedArticleReward(int boardID) {
  if (!KoreanDevice() || _glink == nullptr || !isActiveAndEnabled()) return;
  if (boardID != kRewardBoard) return;
  UserGameData* data = GameData();
  // The reward is registered once per account: a set flag ends it here. Missing user data does
  // not, and the server is still asked.
  if (data != nullptr && data->naver_plug_registered) {
    engine::Log("Payment completed");
    return;
  }
  HttpClient* client = HttpClient::instance_if_any();
  if (client == nullptr) return;
  client->Register_NaverPLUG([](std::shared_ptr<MsgPackMessage> reply) {
    if (reply && reply->succeeded()) {
      // The data is looked up again because it may be gone when the reply comes. The flag is set
      // on success alone, so after a failure the next post tries again.
      if (UserGameData* data = GameData()) data->naver_plug_registered = true;
      engine::Log("ack.succeeded");
    } else {
      engine::Log("ack.failed");
    }
  });
}

void Cafe_PlugManager::PostedComment(int articleId) { engine::Log("posted comment : {0}", articleId); }

void Cafe_PlugManager::Joined() {
  UserGameData* data = GameData();
  engine::Log("joined player : {0}", data ? data->name : std::string());
}

Cafe_PlugManager::~Cafe_PlugManager() {
  if (_instance == this) _instance = nullptr;
}
