#pragma once
// One guild on one line: emblem, name, slogan, members, points, and for
// ranking rows the rank and country. It shows either the full store of a
// guild (the own guild, a guild in a mail) or a search or ranking row; all
// rows of a list are filled through one class-wide callback that the list
// shown last owns. Pressing the row opens the guild's info screen.

#include <functional>
#include <memory>

#include "engine/scene/Component.h"
#include "social/guild/GuildRanker.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

class GuildDataManager;
class QWebImage;

class UISocial_Guild_Item : public engine::Component {
 public:
  using SetGuildRankerDelegate = std::function<void(UISocial_Guild_Item& item, int index)>;

  engine::Text* txt_name = nullptr;
  engine::Text* txt_promotion = nullptr;
  engine::Text* txt_user_count = nullptr;
  engine::Text* txt_point = nullptr;
  engine::Text* txt_ranking = nullptr;
  engine::Text* txt_cc = nullptr;
  engine::Image* icon_flag_back = nullptr;
  engine::Image* icon_flag_symbol = nullptr;
  engine::Image* icon_ranking = nullptr;
  QWebImage* icon_cc = nullptr;

  static inline SetGuildRankerDelegate SetGuildRankerEvent;

  static void RegisterMessages();
  void Awake() override;

  void Setup(const std::shared_ptr<GuildDataManager>& guild);
  void Setup(const std::shared_ptr<GuildRanker>& guild_ranker);
  static void SetupEvnet(SetGuildRankerDelegate event_func) { SetGuildRankerEvent = std::move(event_func); }
  void ScrollCellIndex(int idx);
  void OnBtnGuildInfo();
  static void GuildInfo_Show_Complete();

  const std::shared_ptr<GuildRanker>& guild_ranker() const { return _guild_ranker; }

 private:
  void SetupRanking(int32_t rank);
  void SetupCountry(const std::string& cc);

  std::shared_ptr<GuildDataManager> _guild_data;
  std::shared_ptr<GuildRanker> _guild_ranker;
};
