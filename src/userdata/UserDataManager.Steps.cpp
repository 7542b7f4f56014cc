// The "/user" keys and the login resets of the managers held here.
#include "userdata/UserDataManager.h"

#include "userdata/sync/SyncData.h"
#include "userdata/sync/SyncHandler.h"

// Fills the manager's callback tables from the constructor, before a reset runs. Every callback
// captures `this` and reads its member only when called, so it sees the current rows and not those
// held at registration. The order of these calls decides nothing: sync steps run in the order of
// the keys in the tree, resets in the order of `ResetPlace`.
void UserDataManager::RegisterOwnSteps() {
  // The path arrives in full, as "/user/flag", because SyncDataUser puts the root key in front; an
  // owner that takes the path has to match that form.
  RegisterUserKey("/flag", [this](const std::string& path, const ::SyncData& node) { flag_manager_.Update(path, node); });
  RegisterUserKey("/agreement", [this](const std::string&, const ::SyncData& node) {
    SyncDataUser_SingleRow(agreement_, node);
  });
  RegisterUserKey("/game", [this](const std::string&, const ::SyncData& node) { SyncDataUser_SingleRow(game_data_, node); });
  RegisterUserKey("/quest", [this](const std::string& path, const ::SyncData& node) { quest_manager_.Update(path, node); });
  RegisterUserKey("/card", [this](const std::string& path, const ::SyncData& node) {
    // Taken before the update, since only the two sizes are compared afterwards. Going from 12
    // cards to 13 raises `new_card_revision_`; a change to one of the 12 raises `revision_` alone.
    size_t held = card_manager_.card_map().size();
    card_manager_.Update(path, node);
    // Has to follow the update, as it counts the cards the manager now holds. If the update
    // throws, neither this nor the revisions are reached, and SyncDataUser logs the failure.
    UpdateCardSummery();
    ++revision_;
    // The lobby castle rebuilds what it shows when a card was added.
    if (card_manager_.card_map().size() != held) ++new_card_revision_;
  });
  RegisterUserKey("/cardpack", [this](const std::string& path, const ::SyncData& node) {
    card_pack_manager_.Update(path, node);
  });
  RegisterUserKey("/league", [this](const std::string& path, const ::SyncData& node) {
    league_data_manager_.Update(path, node);
  });
  RegisterUserKey("/match", [this](const std::string& path, const ::SyncData& node) {
    match_reward_manager_.Update(path, node);
  });
  RegisterUserKey("/milestone", [this](const std::string& path, const ::SyncData& node) {
    milestone_manager_.Update(path, node);
  });
  // One owner serves two keys, so the path is what tells it whether "/user/purchase" or
  // "/user/shop" came in. `RegisterUserKey` takes its own copy of the callback each time.
  auto shop = [this](const std::string& path, const ::SyncData& node) { premidum_shop_manager_.Update(path, node); };
  RegisterUserKey("/purchase", shop);
  RegisterUserKey("/shop", shop);
  RegisterUserKey("/notify", [this](const std::string&, const ::SyncData& node) { ApplyNotify(node); });
  RegisterUserKey("/system", [this](const std::string&, const ::SyncData& node) {
    SyncDataUser_SingleRow(user_system_, node);
  });
  RegisterUserKey("/event", [this](const std::string& path, const ::SyncData& node) { event_manager_.Update(path, node); });
  RegisterUserKey("/coin", [this](const std::string& path, const ::SyncData& node) { coin_manager_.Update(path, node); });
  RegisterUserKey("/trophy", [this](const std::string& path, const ::SyncData& node) {
    trophy_data_manager_.Update(path, node);
  });
  RegisterUserKey("/season", [this](const std::string& path, const ::SyncData& node) {
    season_info_manager_.Update(path, node);
  });
  RegisterUserKey("/roulette", [this](const std::string& path, const ::SyncData& node) {
    roulette_manager_.Update(path, node);
  });
  RegisterUserKey("/attendance", [this](const std::string& path, const ::SyncData& node) {
    attendance_manager_.Update(path, node);
  });
  RegisterUserKey("/buff", [this](const std::string& path, const ::SyncData& node) { buff_manager_.Update(path, node); });
  RegisterUserKey("/skin", [this](const std::string& path, const ::SyncData& node) { skin_manager_.Update(path, node); });
  RegisterUserKey("/skill", [this](const std::string& path, const ::SyncData& node) {
    skill_manager_.Update(path, node);
  });
  RegisterUserKey("/ad", [this](const std::string& path, const ::SyncData& node) { ad_manager_.Update(path, node); });
  RegisterUserKey("/email", [this](const std::string& path, const ::SyncData& node) {
    email_manager_.Update(path, node);
  });
  RegisterUserKey("/singlemode", [this](const std::string& path, const ::SyncData& node) {
    single_mode_data_manager_.Update(path, node);
  });
  RegisterUserKey("/challengemode", [this](const std::string& path, const ::SyncData& node) {
    challenge_mode_data_manager_.Update(path, node);
  });
  RegisterUserKey("/honor", [this](const std::string& path, const ::SyncData& node) {
    honor_system_manager_.Update(path, node);
  });
  RegisterUserKey("/ab", [this](const std::string& path, const ::SyncData& node) { ab_manager_.Update(path, node); });
  RegisterUserKey("/friendshipmatch", [this](const std::string&, const ::SyncData& node) {
    SyncDataUser_SingleRow(friendship_match_, node);
  });
  RegisterUserKey("/tutorial", [this](const std::string&, const ::SyncData& node) {
    SyncDataUser_SingleRow(tutorial_, node);
  });
  // The place picks the slot in `resets_`, and the slots run from first to last. `Ads` is
  // registered far below but is the second place, so it still runs right after `ABTests` and
  // before `Quests`. To move a reset, change the enum and not these lines.
  RegisterReset(ResetPlace::ABTests, [this] { ab_manager_.Reset(); });
  RegisterReset(ResetPlace::Quests, [this] { quest_manager_.Reset(); });
  RegisterReset(ResetPlace::Cards, [this] {
    // The summary is derived from the cards, so both go in one place and no other reset runs
    // between them.
    card_summery_.Reset();
    card_manager_.Reset();
  });
  RegisterReset(ResetPlace::CardPacks, [this] { card_pack_manager_.Reset(); });
  RegisterReset(ResetPlace::League, [this] { league_data_manager_.Reset(); });
  RegisterReset(ResetPlace::Coins, [this] { coin_manager_.Reset(); });
  RegisterReset(ResetPlace::EventCoins, [this] { event_coin_data_manager_.Reset(); });
  RegisterReset(ResetPlace::TreasureEvents, [this] { event_manager_.Reset(); });
  RegisterReset(ResetPlace::Trophies, [this] { trophy_data_manager_.Reset(); });
  RegisterReset(ResetPlace::Roulette, [this] { roulette_manager_.Reset(); });
  RegisterReset(ResetPlace::Attendance, [this] { attendance_manager_.Reset(); });
  RegisterReset(ResetPlace::Buffs, [this] { buff_manager_.Reset(); });
  RegisterReset(ResetPlace::Skins, [this] { skin_manager_.Reset(); });
  RegisterReset(ResetPlace::Skills, [this] { skill_manager_.Reset(); });
  // The return type is written out because the two returns differ, `std::nullopt` and a pair, and
  // the compiler could not deduce one type from them. Without a row the answer is none, which
  // differs from a season numbered 0.
  RegisterSeasonOwner(kSkin, [this]() -> std::optional<std::pair<int32_t, int32_t>> {
    const auto& system = skin_manager_.skin_system();
    if (!system) return std::nullopt;
    // Year first, then number: year 2030 with number 4 gives {2030, 4}. Both are int32_t, so
    // swapping them would still compile.
    return std::pair{system->season_year, system->season_seq};
  });
  RegisterReset(ResetPlace::Ads, [this] { ad_manager_.Reset(); });
  RegisterReset(ResetPlace::Email, [this] { email_manager_.Reset(); });
  RegisterReset(ResetPlace::SingleMode, [this] { single_mode_data_manager_.Reset(); });
  RegisterReset(ResetPlace::ChallengeMode, [this] { challenge_mode_data_manager_.Reset(); });
  RegisterSeasonOwner(kChallenge, [this]() -> std::optional<std::pair<int32_t, int32_t>> {
    const auto& mode = challenge_mode_data_manager_.ChallengeModeData();
    if (!mode) return std::nullopt;
    return std::pair{mode->cur_season_year, mode->cur_season_seq};
  });
  RegisterReset(ResetPlace::Honor, [this] { honor_system_manager_.Reset(); });
  // The league and premium shop managers are both built on this manager. Its place lies between
  // theirs: `League` is reset before it, `PremiumShop` after.
  RegisterReset(ResetPlace::Packages, [this] { package_data_manager_.Reset(); });
  RegisterReset(ResetPlace::MatchReward, [this] { match_reward_manager_.Reset(); });
  RegisterReset(ResetPlace::MatchLogHero, [this] { match_log_manager_.Reset(); });
  RegisterReset(ResetPlace::Milestones, [this] { milestone_manager_.Reset(); });
  RegisterSeasonOwner(kLeague, [this]() -> std::optional<std::pair<int32_t, int32_t>> {
    const auto& league = league_data_manager_.league();
    if (!league) return std::nullopt;
    return std::pair{league->cur_season_year, league->cur_season_seq};
  });
  RegisterReset(ResetPlace::ShopGacha, [this] { shop_gacha_data_manager_.Reset(); });
  RegisterReset(ResetPlace::DailyCardShop, [this] { daily_card_shop_manager_.Reset(); });
  RegisterReset(ResetPlace::PremiumShop, [this] { premidum_shop_manager_.Reset(); });
  RegisterSeasonOwner(kShop, [this]() -> std::optional<std::pair<int32_t, int32_t>> {
    const auto& season = premidum_shop_manager_.ShopSeason();
    if (!season) return std::nullopt;
    return std::pair{season->season_year, season->season_seq};
  });
  RegisterReset(ResetPlace::Flags, [this] { flag_manager_.Reset(); });
  RegisterReset(ResetPlace::SeasonInfo, [this] { season_info_manager_.Reset(); });
  // The last place, so the other registered resets have run by then. The place before it,
  // `GuildData`, gets nothing here; a place left empty is skipped.
  RegisterReset(ResetPlace::SharedCatalogues, [this] { shared_data_manager_.Reset(); });
}
