#pragma once
// The stand-in of the match's intro until it exists: the two sides' rows
// from the start record, the player's over the opponent's.

#include <functional>
#include <string>

#include "net/tcp/TcpMapPacket.h"
#include "ui/framework/UISingleton.h"

class UIMatchStart_UserItem;

namespace engine {
class GameObject;
class Text;
}  // namespace engine

class SampleMatchScreens : public UISingleton<SampleMatchScreens> {
 public:
  engine::GameObject* intro = nullptr;
  engine::Text* txt_intro = nullptr;
  UIMatchStart_UserItem* player_row = nullptr;
  UIMatchStart_UserItem* opponent_row = nullptr;

  void InitSingleton() override;
  void ShowIntro(const TcpMapPacket& start, int32_t user_id);
};

namespace SampleLobbySamples {
// The intro under `ui_root` below the popups; not yet registered.
void Build(engine::GameObject& ui_root);
}  // namespace SampleLobbySamples
