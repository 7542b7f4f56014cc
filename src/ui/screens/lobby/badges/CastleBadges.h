#pragma once
// The card and mail news of the lobby: the castle tab (the equipped castle
// skin, the new-cards and upgradable-cards badges, the research marker and
// one extra mark gathering the news of several side buttons), the card
// management button with the same card badges, and the mail button with
// its unread-mail badge that also feeds the castle tab.

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/scene/Routine.h"
#include "ui/framework/UISingleton.h"

namespace engine {
class GameObject;
class Image;
class Text;
}  // namespace engine

struct UserMail;

class UIMenu_Button_CastleBottom : public UISingleton<UIMenu_Button_CastleBottom> {
 public:
  engine::GameObject* tr_ex_mark = nullptr;
  engine::GameObject* tr_noti_root = nullptr;
  engine::Text* noti_count = nullptr;
  engine::Image* tr_noti_icon = nullptr;
  engine::GameObject* tr_new_noti = nullptr;
  engine::Image* icon_castle_skin = nullptr;
  engine::GameObject* tr_research = nullptr;
  int32_t _card_revision = -1;
  int32_t _quest_revision = -1;
  int _achievement_noti_count = 0;
  int _mailbox_noti_count = 0;
  bool _plug_view = false;
  int32_t _castle_skin_id = -1;

  void InitSingleton() override;
  void InitUserData() override;
  void Update() override;
  // Becoming active shows the castle skin the player has on.
  void OnEnable() override { RefreshCurrentSkin(); }
  void UpdateState();
  void RefreshExNotiCount();
  void RefreshAchievementCount(int count);
  void RefreshMailBoxCount(int count);
  void RefreshPlugView(bool view);
  void RefreshResearchNoti(bool active);
  void ResetNotiState();
  void RefreshCurrentSkin();
  void set_castle_skin_id(int32_t id) { _castle_skin_id = id; }
  void RefreshCastleIcon();
};

class UIMenu_Button_CastleLeft : public UISingleton<UIMenu_Button_CastleLeft> {
 public:
  engine::GameObject* tr_new = nullptr;
  engine::GameObject* tr_upgradable = nullptr;
  engine::Text* upgradable_count = nullptr;
  engine::GameObject* btn_pivot = nullptr;
  int32_t _revision = -1;

  void InitUserData() override;
  void Update() override;
  void UpdateState();
};

class UIMenu_Button_Mail : public UISingleton<UIMenu_Button_Mail> {
 public:
  engine::GameObject* noti_root = nullptr;
  // The unpack-key mails the player opened and closed without claiming
  // (the mail screen's); none until it installs this.
  static inline std::function<std::vector<std::shared_ptr<UserMail>>()> viewed_key_mails;

  void InitSingleton() override;
  void InitUserData() override;
  void CheckMail(bool bForce);
  void UpdateState();

 private:
  engine::Routine QueryLater(bool force);
};
