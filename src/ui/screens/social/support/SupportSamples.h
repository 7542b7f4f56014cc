#pragma once
// The card-support screens built by code: the support answers with their
// donation cells, and the request screen with its rarity tabs and card rows.

namespace engine {
class GameObject;
}

class UIGuild_Support;
class UIGuild_SupportResponse;

namespace SocialSamples {

struct SupportScreens {
  UIGuild_SupportResponse* response = nullptr;
  UIGuild_Support* request = nullptr;
};

SupportScreens BuildSupportScreens(engine::GameObject& ui_root);

}  // namespace SocialSamples
