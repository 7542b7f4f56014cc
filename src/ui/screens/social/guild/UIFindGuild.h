#pragma once
// The guild search page (page 3 of the social page): the name field, the
// filter popup's button, and the result rows. A player without a guild
// searches at once when the page first turns active; each search greys both
// buttons until a cool-down after its reply has passed.

#include <memory>
#include <vector>

#include "social/guild/GuildRanker.h"
#include "ui/framework/UISingleton.h"
#include "ui/screens/social/guild/GuildFindOption.h"

namespace engine {
class Button;
class GameObject;
class InputField;
class LoopScrollRect;
}  // namespace engine

class MsgPackMessage;
class UISocial_Guild_Item;

class UIFindGuild : public UISingleton<UIFindGuild> {
 public:
  engine::InputField* if_guild_name = nullptr;
  engine::GameObject* tr_loading = nullptr;
  engine::GameObject* tr_not_date_desc = nullptr;
  engine::Button* btn_find = nullptr;
  engine::Button* btn_find_option = nullptr;
  engine::LoopScrollRect* loop_scroll_rect = nullptr;

  void InitSingleton() override;
  void InitUserData() override;
  void Show() override;
  void OnEnable() override;

  void Setup();
  void OnBtnFind();
  void OnBtnOption();
  void CheckOption(GuildFindOption& change_option);
  void Call_GuildFind();
  void RefreshGuildItem();
  void RemoveGuildRanker(int32_t guild_id);
  void SetupGuildInfo(UISocial_Guild_Item& guild_item, int index);

  const std::vector<std::shared_ptr<GuildRanker>>& list_guild_ranker() const { return _list_guild_ranker; }
  GuildFindOption& find_option() { return _find_option; }
  float find_interval() const { return _find_interval; }

 private:
  void OnFindReply(const std::shared_ptr<MsgPackMessage>& reply);
  void SetButtons(bool usable);

  GuildFindOption _find_option;
  std::vector<std::shared_ptr<GuildRanker>> _list_guild_ranker;
  float _find_interval = 5.0f;
  bool user_ready_ = false;
};
