#pragma once
// Answering a guild-ship invitation: the host, the host's hero and the map,
// the player's hero to take (the owned heroes, early-access heroes once the
// player reached their league, and the random hero last), and the join,
// which goes through the match starter with the host's id as the match code.
// A join that fails says why and closes; the chat is polled again at once.

#include <cstdint>
#include <memory>
#include <vector>

#include "match/online/MatchStarterListener.h"
#include "ui/framework/UISingleton.h"

namespace engine {
class Button;
class Image;
class Text;
}  // namespace engine

class GuildMessageGuildshipMatch;
class UIBlurredBackground;
struct CardItem;

class UIGuildshipMatch_Confirm : public UISingleton<UIGuildshipMatch_Confirm>, public MatchStarterListener {
 public:
  UIBlurredBackground* background = nullptr;
  engine::Image* icon_opponent_league = nullptr;
  engine::Image* icon_opponent_honor = nullptr;
  engine::Image* icon_map = nullptr;
  engine::Image* icon_info = nullptr;
  engine::Text* txt_title = nullptr;
  engine::Text* txt_message = nullptr;
  engine::Text* txt_map_name = nullptr;
  engine::Text* txt_hero_name = nullptr;
  engine::Button* btn_close = nullptr;
  engine::Button* btn_confirm = nullptr;
  // [0] the player's hero, [1] the host's.
  std::vector<engine::Image*> icon_heros;

  void InitSingleton() override;
  using UISingleton<UIGuildshipMatch_Confirm>::Show;
  void Show(std::shared_ptr<GuildMessageGuildshipMatch> message);
  void Setup();
  void SetupMyHero();
  void UpdateHero();
  void OnBtnStartMatch();
  void OnBtnClose();
  void OnBtnSelectHero(bool left);
  // The map-info button: the map tooltip beside it, or closed when shown.
  void OnBtnActiveMinimap();

  void RequestMatchAck() override {}
  void OnConnectedToBattleServer() override;
  void OnChangeStep(int32_t) override {}
  void MatchCancelable(bool) override {}
  void MatchStarterCallback(int32_t result) override;
  static void PrepareMatchManager(int32_t match_type);

  const std::shared_ptr<GuildMessageGuildshipMatch>& guildship_message() const { return _guildship_message; }
  const std::vector<std::shared_ptr<CardItem>>& list_card_item() const { return _list_card_item; }
  int cur_selected_hero() const { return _cur_selected_hero; }

 private:
  void SetButtons(bool live);

  int _cur_selected_hero = -1;
  std::shared_ptr<GuildMessageGuildshipMatch> _guildship_message;
  std::vector<std::shared_ptr<CardItem>> _list_card_item;
};
