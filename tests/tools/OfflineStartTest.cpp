// The client's offline start takes the computer's country from the match
// reply: two capital letters become the start record's code; a missing,
// mistyped or malformed one is no country, so the intro fetches no flag.

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "net/http/MsgPackMessage.h"
#include "tools/client/OfflineStart.h"
#include "tools/sample_server/net/ReplyJson.h"
#include "userdata/match/BattleUserData.h"

namespace {

TEST(OfflineStartTest, TheOpponentsCountryIsTwoCapitalLettersOrNone) {
  struct Case {
    nlohmann::ordered_json reply;
    std::optional<std::string> cc;
  };
  const Case cases[] = {
      {{{"opponent_cc", "DE"}}, "DE"},
      {{{"opponent_name", "Computer"}}, std::nullopt},
      {{{"opponent_cc", 49}}, std::nullopt},
      {{{"opponent_cc", true}}, std::nullopt},
      {{{"opponent_cc", "de"}}, std::nullopt},
      {{{"opponent_cc", "DEU"}}, std::nullopt},
      {{{"opponent_cc", ""}}, std::nullopt},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.reply.dump());
    BattleUserData user;
    user.cc_long_data = OfflineStart::OpponentCountry(*ReplyJson::Pack(c.reply));
    EXPECT_EQ(user.cc(), c.cc);
  }
}

}  // namespace
