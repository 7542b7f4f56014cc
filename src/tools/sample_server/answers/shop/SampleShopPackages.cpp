// The shop's packages: league packages offered again, free season packages.
#include <fmt/format.h>

#include "net/constants/NetConst.h"
#include "net/http/MsgPackMessage.h"
#include "tools/sample_server/answers/shop/SampleShop.h"
#include "tools/sample_server/net/ReplyJson.h"
#include "tools/sample_server/store/SampleTables.h"

namespace {

using json = nlohmann::ordered_json;
using SampleTables::Col;
using SampleTables::FindRow;
using SampleTables::Whole;
using Error = NetConst::ErrorCode;

}  // namespace

// Subtracts `now_ms` from the stored absolute times, so a moment already past comes out negative:
// a window that began 2 seconds ago and ends in 5 gives -2000 and 5000. The values in each row are
// matched to the column names by position, so the two lists must change together.
json SampleShop::LeaguePackageTable(int64_t now_ms) const {
  const json& held = league_packages_;
  json table = {{"c", {"league_ref_id", "purchase_count", "remain_first_begin_tick", "remain_begin_tick", "remain_end_tick",
                       "remain_cool_tick"}},
                {"r", json::array()}};
  for (const json& row : held.at("r")) {
    const auto at = [&](const char* name) { return Whole(row.at(Col(held, name))); };
    table["r"].push_back({at("league_ref_id"), at("purchase_count"), at("first_begin_ms") - now_ms, at("begin_ms") - now_ms,
                          at("end_ms") - now_ms, at("cool_ms") - now_ms});
  }
  return table;
}

// A league package whose sale window and the cool-down after it are over
// is on sale again for its period, while its purchases stay below the limit.
std::shared_ptr<MsgPackMessage> SampleShop::OfferLeaguePackageAgain(const MsgPackMessage& request) {
  const int64_t league = request.getLong("ref_id");
  auto rule = league_rules_.find(static_cast<int32_t>(league));
  if (rule == league_rules_.end()) return ReplyJson::Refusal(Error::INVALID_REFERENCES, fmt::format("league {} has no package", league));
  json* row = FindRow(league_packages_, {{"league_ref_id", league}});
  if (row == nullptr) return ReplyJson::Refusal(Error::INVALID_CONDITION, fmt::format("league {}'s package was never offered", league));
  // Gives references into the stored row, so the assignments below change league_packages_
  // directly.
  const auto cell = [&](const char* name) -> json& { return row->at(Col(league_packages_, name)); };
  const int64_t now = SampleTables::NowMs();
  // The limit is tested before the times, so a package bought out is refused as such even while
  // its window runs. A time equal to `now` counts as over.
  if (Whole(cell("purchase_count")) >= rule->second.purchase_limit) return ReplyJson::Refusal(Error::REACH_TO_LIMIT, "bought to its limit");
  if (Whole(cell("end_ms")) > now) return ReplyJson::Refusal(Error::INVALID_CONDITION, "the package is on sale");
  if (Whole(cell("cool_ms")) > now) return ReplyJson::Refusal(Error::NOT_YET, "the package cools down");
  // The first window's begin and the purchase count are left as they are, so the limit spans all
  // windows. With a period of 1 hour and a cool-down of 2, the window ends at now + 1 hour and the
  // cool-down at now + 3 hours.
  cell("begin_ms") = now;
  cell("end_ms") = now + rule->second.period_ms;
  cell("cool_ms") = now + rule->second.period_ms + rule->second.cool_ms;
  json table = LeaguePackageTable(now);
  json& rows = table.at("r");
  // Walks backwards because erasing shifts the later rows down. Cell 0 is league_ref_id in the
  // table built above.
  for (size_t i = rows.size(); i-- > 0;) {
    if (Whole(rows[i].at(0)) != league) rows.erase(i);
  }
  json reply;
  reply["sync_data"]["/user"]["/league"]["/package"][""] = table;
  return ReplyJson::Pack(reply);
}

// The sample's shop sells no season package: every product a claim names
// is none on sale.
std::shared_ptr<MsgPackMessage> SampleShop::ClaimFreeSeasonPackage(const MsgPackMessage& request) {
  return ReplyJson::Refusal(kRefused, fmt::format("product {} is no season package on sale", request.getLong("product_id")));
}
