// The purchase page: a fixed-count pack's contents with its extra-card
// chances, or a lucky pack's ranges with its multi-buy price; the buttons
// greyed when the castle level or the best league falls short.

#include <cmath>

#include <fmt/format.h>

#include "engine/scene/GameObject.h"
#include "engine/scene/GameObjectCache.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/text/Text.h"
#include "engine/ui/widgets/Button.h"
#include "foundation/util/NumberFormat.h"
#include "refdata/RefRows.h"
#include "refdata/constants/GameConstConfig.h"
#include "refdata/constants/GameConstShop.h"
#include "refdata/league/RefLeague.h"
#include "refdata/shop/RefCardPack.h"
#include "refdata/shop/RefCardPackResult.h"
#include "refdata/strings/StringManager.h"
#include "ui/framework/widgets/card/UISaleItem.h"
#include "ui/framework/widgets/icons/Others_IconsData_Manager.h"
#include "ui/screens/cardpacks/CardPackHooks.h"
#include "ui/screens/cardpacks/CardPackTexts.h"
#include "ui/screens/cardpacks/UIOpenCardPack.h"
#include "ui/screens/cardpacks/UIOpenCardPack_Item.h"
#include "userdata/UserDataManager.h"
#include "userdata/account/UserGameData.h"
#include "userdata/league/LeagueData.h"
#include "userdata/managers/skills/SkillManager_Client.h"

namespace {

// Show sends only these two gacha ids to the lucky layout; the rest get the fixed-count one.
constexpr int kLuckySingle = 7;
constexpr int kLuckyMulti = 8;
constexpr int kFreeGacha = 1;
// A pack with this drop_type takes its contents from the league of the best season points, not
// from the current league.
constexpr int32_t kDropByBestPoints = 11;
constexpr const char* kGreyMaterial = "Material_Grayscale_Bright";

// A null sprite becomes an empty name, so the results of icon lookups can be passed straight in.
std::string Name(const Others_IconsData_Manager::Sprite& s) { return s != nullptr ? s->name : std::string(); }
void SetText(engine::Text* t, const std::string& s) {
  if (t != nullptr) t->set_text(s);
}
void SetShown(engine::GameObject* o, bool on) {
  if (o != nullptr) o->SetActive(on);
}
std::string N0(int64_t v) { return NumberFormat::Format(static_cast<double>(v), "N0"); }
// Null while the user data manager does not exist, so callers test the result before reading it.
// The pointer is borrowed and must not be deleted.
const UserLeague* League() {
  return UserDataManager::is_instance_created() ? UserDataManager::instance().league().get() : nullptr;
}

}  // namespace

// Gives 0 without league data. The value is half of the key for both the pack contents and the
// multi-buy payment, so 0 simply looks up a row for league 0.
int32_t UIOpenCardPack::PlayerLeague() const {
  const UserLeague* league = League();
  return league != nullptr ? league->cur_league_ref_id : 0;
}

// Fills the parts both layouts share, then hands over to one of the two setups, which end in the
// Show() without arguments that opens the page. A call while the screen is already shown changes
// nothing, so it has to be hidden before another gacha can be put on it.
void UIOpenCardPack::Show(const RefCardPackGacha& gacha, int price, int32_t payment_type, int32_t payment_ref_id,
                          const std::string& pack_icon) {
  if (shown()) return;
  gacha_id = gacha.id;
  // Only the address is kept and SetDisable_Button reads through it, so the row must outlive its
  // use on this page.
  card_pack_gacha = &gacha;
  SetText(txt_package, StringManager::GetCardGachaName(gacha.id));
  card_pack_price = price;
  SetText(txt_one_buy_price, N0(price));
  if (const Others_IconsData_Manager* icons = Others_IconsData_Manager::instance()) {
    const std::string cost = Name(icons->GetPaymentIcon_RefID(payment_type, payment_ref_id));
    for (engine::Image* icon : {icon_cost, icon_cost2, icon_cost_multi}) {
      if (icon != nullptr) icon->set_sprite(cost);
    }
  }
  if (img_package != nullptr) {
    img_package->set_sprite(pack_icon);
    img_package->gameObject()->SetActive(true);
  }
  if (gacha.id == kLuckySingle || gacha.id == kLuckyMulti) {
    SetupLuckyPack(gacha);
  } else {
    SetupBasicPack(gacha);
  }
  // Needs card_pack_gacha from above. It runs after either setup, even when the contents row was
  // missing, so the button state belongs to the gacha just set.
  SetDisable_Button();
}

// An index outside the fixed rows is dropped silently. An empty rarity hides the rarity label,
// which is how the gold row does without one.
void UIOpenCardPack::ShowFixedRow(int index, const std::string& sprite, const std::string& amount,
                                  const std::string& rarity) {
  if (index < 0 || index >= kFixedRows) return;
  ContentRow& row = content_rows[static_cast<size_t>(index)];
  SetShown(row.row, true);
  if (row.icon_item != nullptr) row.icon_item->set_sprite(sprite);
  SetText(row.txt_amount, amount);
  SetText(row.txt_rarity, rarity);
  SetShown(row.txt_rarity != nullptr ? row.txt_rarity->gameObject() : nullptr, !rarity.empty());
}

// Finds the contents in two steps: first the pack id and the league, then the RefCardPackResult
// row keyed by both. The boards and buttons switched here are the reverse of those in
// SetupLuckyPack; a group added to one has to be handled in the other, or it stays as the previous
// gacha left it.
void UIOpenCardPack::SetupBasicPack(const RefCardPackGacha& g) {
  SetShown(tr_info_board[0], true);
  SetShown(tr_info_board[1], false);
  SetShown(tr_btn1_root[0], false);
  SetShown(tr_btn1_root[1], true);
  SetShown(tr_desc2, false);
  SetShown(btn_buy_multi != nullptr ? btn_buy_multi->gameObject() : nullptr, false);
  // The player's own gacha table names the pack; a gacha it lacks keeps the row's.
  int32_t pack_id = UserDataManager::is_instance_created() ? UserDataManager::instance().GetCardPackRefId(g.id) : 0;
  if (pack_id == 0) pack_id = g.card_pack_ref_id;
  const RefCardPack* pack = RefRows::Probe<RefCardPack>(pack_id);
  int32_t league = PlayerLeague();
  // If no league matches the best points, the current league from the line above stays in use.
  if (pack != nullptr && pack->drop_type == kDropByBestPoints && League() != nullptr) {
    if (const RefLeague* best = RefLeague::GetLeague(League()->total_season_max_point)) league = best->id;
  }
  // The single button's caption group, its lit frame and its glow.
  SetShown(tr_btn_text[0], true);
  SetShown(tr_btn_text[1], false);
  if (const Others_IconsData_Manager* icons = Others_IconsData_Manager::instance(); icons != nullptr && img_btn_frame != nullptr) {
    img_btn_frame->set_sprite(Name(icons->GetBtnFrame(1)));
  }
  SetShown(tr_btn_effect, true);
  // Rows are reused from pack to pack, so they are hidden first; otherwise a pack with two rows
  // would still show the third of the pack before it.
  for (ContentRow& row : content_rows) SetShown(row.row, false);
  for (ChanceRow& row : cardpack_info) SetShown(row.row, false);
  SetShown(txt_league != nullptr ? txt_league->gameObject() : nullptr, false);
  const RefCardPackResult* contents = RefRows::Probe<RefCardPackResult>(RefCardPackResult::MakeKey(pack_id, league));
  // Without a contents row the page still opens, with its description and amount blank and the
  // rows hidden above left hidden.
  if (contents == nullptr) {
    engine::LogWarning("card pack contents missing : {0} {1}", pack_id, league);
    SetText(txt_card_pack_desc, std::string());
    SetText(txt_normalCardAmount, std::string());
    Show();
    return;
  }
  const int total = CardPackTexts::TotalcountCalculation(*contents);
  const int32_t top = CardPackTexts::TopTier(*contents);
  if (g.id == kFreeGacha) {
    const auto* config = RefRows::Probe<RefCardPackGachaConfig>(GameConst::CardPack::Gacha::Config::free_gacha_interval_min);
    // The setting is divided by 60 and cut to whole hours: 240 gives 4, 90 gives 1. A missing row
    // gives 0.
    const int hours = config != nullptr ? static_cast<int>(config->value / 60.0f) : 0;
    SetText(txt_card_pack_desc, StringManager::Format(StringManager::FindUIString("OPEN_CARDPACK_FREE_DESC"), {N0(hours)}));
  } else {
    // These keys and the counts below must keep the same order, because one index picks from both.
    // Tiers count from 1, so top 3 reads entry 2: the unique text with unique_count.
    static constexpr const char* kTierDesc[] = {"OPEN_CARDPACK_NORMAL_DESC", "OPEN_CARDPACK_RARE_DESC",
                                                "OPEN_CARDPACK_UNIQUE_DESC", "OPEN_CARDPACK_LEGEND_DESC",
                                                "OPEN_CARDPACK_HERO_DESC"};
    const float counts[] = {contents->normal_count, contents->rare_count, contents->unique_count,
                            contents->legend_count, contents->hero_count};
    SetText(txt_card_pack_desc, StringManager::Format(StringManager::FindUIString(kTierDesc[top - 1]), {std::to_string(static_cast<int>(counts[top - 1]))}));
  }
  const Others_IconsData_Manager* icons = Others_IconsData_Manager::instance();
  // Advances only when a row is really used, so the visible rows stay packed. A pack with no gold
  // puts its first card tier in row 0.
  int row = 0;
  if (contents->gold_min >= 1 && contents->gold_max >= 1) {
    ShowFixedRow(row++, icons != nullptr ? Name(icons->GetPaymentIcon(10, false)) : "", N0(contents->gold_min), "");
  }
  SetShown(txt_normalCardAmount != nullptr ? txt_normalCardAmount->gameObject() : nullptr,
           static_cast<int>(contents->normal_count) >= 1);
  // The order here is the order on screen, with hero (5) ahead of legend (4). Normal cards are
  // left out because they have a text of their own, switched just above.
  const std::pair<int32_t, float> tiers[] = {{2, contents->rare_count},
                                             {3, contents->unique_count},
                                             {5, contents->hero_count},
                                             {4, contents->legend_count}};
  for (const auto& [rarity, count] : tiers) {
    // The fraction is cut off: 1.5 shows as x1, and 0.3 gets no row here. SetupBonuscard receives
    // the uncut counts and builds the chance texts from them.
    if (static_cast<int>(count) < 1) continue;
    // Rarities start at 1 but the icon index starts at 0, so rarity 3 asks for icon 2.
    ShowFixedRow(row++, icons != nullptr ? Name(icons->GetCardIconRarity(rarity - 1)) : "",
                 "x" + N0(static_cast<int>(count)), StringManager::GetRarity(rarity));
  }
  SetupBonuscard(*contents);
  SetText(txt_normalCardAmount, "x" + N0(total));
  SetupBasicEffects(g.id);
  Show();
}

// Unlike the content rows, these are not packed: position i belongs to rows[i], and a tier without
// a chance text leaves its place hidden. The loop runs over cardpack_info, so that array may not
// hold more than the four entries listed here.
void UIOpenCardPack::SetupBonuscard(const RefCardPackResult& r) {
  // Fixed rows: legend, hero, unique, rare.
  const std::pair<int32_t, float> rows[] = {{4, r.legend_count}, {5, r.hero_count}, {3, r.unique_count}, {2, r.rare_count}};
  const Others_IconsData_Manager* icons = Others_IconsData_Manager::instance();
  for (size_t i = 0; i < cardpack_info.size(); ++i) {
    ChanceRow& row = cardpack_info[i];
    SetShown(row.row, false);
    const std::string chance = CardPackTexts::ChanceText(rows[i].second);
    if (chance.empty()) continue;
    SetShown(row.row, true);
    SetText(row.txt_chance, chance);
    SetText(row.txt_name, StringManager::GetRarity(rows[i].first));
    if (row.icon != nullptr && icons != nullptr) row.icon->set_sprite(Name(icons->GetCardIconRarity(rows[i].first - 1)));
  }
}

// The contents are keyed by the pack id alone, with no league. The league only enters through the
// payment row for the multi-buy price.
void UIOpenCardPack::SetupLuckyPack(const RefCardPackGacha& g) {
  SetShown(tr_info_board[1], true);
  SetShown(tr_info_board[0], false);
  SetShown(tr_btn1_root[0], true);
  SetShown(tr_btn1_root[1], false);
  SetShown(tr_desc2, true);
  SetShown(btn_buy_multi != nullptr ? btn_buy_multi->gameObject() : nullptr, true);
  SetShown(txt_league != nullptr ? txt_league->gameObject() : nullptr, false);
  // Rows made for an earlier pack are hidden and kept in lucky_rows_, so the loop below reuses
  // them before it asks for new ones.
  for (UIOpenCardPack_Item* row : lucky_rows_) SetShown(row->gameObject(), false);
  const RefCardPackResult2* contents = RefRows::Probe<RefCardPackResult2>(g.card_pack_ref_id);
  if (contents != nullptr) {
    // The order matters, because the index is passed to Setup. Entry 0 is gold, and 1 to 5 match
    // the rarity numbers of the basic page, so i = 4 stands for legend.
    const std::array<std::pair<float, float>, 6> ranges = {
        std::pair{contents->gold_min, contents->gold_max},
        std::pair{contents->normal_count_min, contents->normal_count_max},
        std::pair{contents->rare_count_min, contents->rare_count_max},
        std::pair{contents->unique_count_min, contents->unique_count_max},
        std::pair{contents->legend_count_min, contents->legend_count_max},
        std::pair{contents->hero_count_min, contents->hero_count_max}};
    size_t row = 0;
    for (size_t i = 0; i < ranges.size(); ++i) {
      // Both ends must be above zero; a range of 0 to 2 gets no row.
      if (!(ranges[i].first > 0.0f && ranges[i].second > 0.0f)) continue;
      // Grows the list by one row only when the existing ones are used up. With two rows kept and
      // three ranges to show, one is made.
      if (row >= lucky_rows_.size() && package_item_source != nullptr && tr_item_content_root != nullptr) {
        lucky_rows_.push_back(GameObjectCache::Make(*package_item_source, tr_item_content_root, 0));
      }
      // With no row template or no parent the list cannot grow, and the remaining ranges are left
      // out.
      if (row >= lucky_rows_.size()) break;
      // Rows read top-down in their order.
      lucky_rows_[row]->transform().SetLocalPosition({0, lucky_row_top - lucky_row_step * static_cast<float>(row), 0});
      // Row 0 was placed at lucky_row_top and row 2 two steps below it. The row number advances
      // only in the Setup call, so skipped ranges leave no gap.
      const int32_t type = i == 0 ? GameConst::RewardType::gold : GameConst::RewardType::card;
      lucky_rows_[row++]->Setup(type, static_cast<int32_t>(i), static_cast<int>(ranges[i].first),
                                static_cast<int>(ranges[i].second));
    }
  }
  SetupLuckyEffects(g.id);
  SetText(txt_cardpack_desc, StringManager::GetCardPackDesc2(g.id));
  SetText(txt_one_pack_buy, StringManager::FindUIString("SHOP_CARDPACK_BUY_SINGLE"));
  SetText(txt_multi_pack_buy, StringManager::Format(StringManager::FindUIString("SHOP_CARDPACK_BUY_MULTI"), {std::to_string(g.bundle_size), std::to_string(g.bundle_bonus)}));
  const auto* payment = RefRows::Probe<RefCardPackGachaPaymentLeague>(
      RefCardPackGachaPaymentLeague::MakeKey(g.id, PlayerLeague()));
  const auto& discount = CardPackHooks::Get().shop_discount_rate;
  // Without the hook the rate is 1, which is passed on to MultiPrice.
  const float rate = discount ? discount(1, 30) : 1.0f;
  const float research = SkillManager_Client::instance().getCurrentSkillLevel_ValueRate(11, true);
  // Either row missing makes the price 0, which is then also what the button shows.
  multi_pack_price = contents != nullptr && payment != nullptr
                         ? CardPackTexts::MultiPrice(contents->param1, payment->payment_value, rate, research)
                         : 0;
  SetText(txt_multi_pack_price, std::to_string(multi_pack_price));
  Show();
}

// Missing user data counts as level 0 and league 0, so a positive requirement then greys the
// buttons. Without a gacha neither check can fail and they stay enabled.
void UIOpenCardPack::SetDisable_Button() {
  const RefCardPackGacha* g = card_pack_gacha;
  const UserGameData* game = UserDataManager::is_instance_created() ? UserDataManager::instance().game_data().get() : nullptr;
  const UserLeague* league = League();
  const int32_t castle = game != nullptr ? game->castle_level : 0;
  // This is the best league reached, not the one PlayerLeague returns, so a player who has since
  // dropped to a lower league still qualifies.
  const int32_t best = league != nullptr ? league->total_season_max_league_ref_id : 0;
  const bool castle_short = g != nullptr && castle < g->need_castle_level;
  const bool league_short = g != nullptr && best < g->need_league_ref_id;
  is_button_disable = castle_short || league_short;
  const std::string image_material = is_button_disable ? kGreyMaterial : "";
  for (engine::Image* image : {iamge_buttons[0], iamge_buttons[1], icon_cost, icon_cost2, icon_cost_multi}) {
    if (image != nullptr) image->set_materialName(image_material);
  }
  // Texts carry no material here: the grey text look is their tint.
  const engine::Color tint = is_button_disable ? engine::Color{0.55f, 0.55f, 0.55f, 1} : engine::Color{1, 1, 1, 1};
  // The tint is written in both states, so texts greyed for one gacha turn white again for the
  // next.
  for (engine::Text* text : {txt_price, txt_one_buy_price, txt_multi_pack_price, txt_one_pack_buy, txt_multi_pack_buy}) {
    if (text != nullptr) text->set_color(tint);
  }
  if (!is_button_disable) {
    // When both requirements fall short, the castle level is the one named. With level 3 against a
    // need of 5, the message carries the 5.
    button_disable_cause.clear();
  } else if (castle_short) {
    button_disable_cause = StringManager::Format(StringManager::FindUIString("MAKING_ALARM_LEVEL"), {std::to_string(g->need_castle_level)});
  } else {
    button_disable_cause = StringManager::Format(StringManager::FindUIString("GOBLINSHOP_SPEEACH_LEAGUE_LIMIT_ERROR"), {StringManager::GetLeagueName(g->need_league_ref_id)});
  }
}

void UIOpenCardPack::SetupEventBadge(bool active) {
  if (event_badge == nullptr) return;
  if (active) {
    event_badge->Setup_ActiveIndex(UISaleItem::sale_index_event, "SHOP_CARDPACK_DETAIL_BADGE_BOGO");
  } else {
    event_badge->gameObject()->SetActive(false);
  }
}
