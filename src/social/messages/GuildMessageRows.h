#pragma once
// What the chat and the banner rows' parsers share
// (GuildMessageManager_Client.Parse.cpp and .Banners.cpp).

#include <cstdint>
#include <memory>

#include <nlohmann/json.hpp>

#include "social/messages/GuildMessage.h"

namespace guild_rows {

// The error message that stands for a row that cannot be read, with the
// row's protocol date.
std::shared_ptr<GuildMessage> ErrorMessage(int32_t protocol_date);

// A "common_user_info" object.
GuildMessageUserInfo ReadUser(const nlohmann::json& node);

}  // namespace guild_rows
