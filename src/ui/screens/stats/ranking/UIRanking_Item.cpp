/*
 * Draws one player of a ranking into a row whose parts may each be missing. In a recycling list
 * the ScrollCellIndex message goes to the class-wide callback, which gets the row and its index;
 * SetUp then takes the player's record. SetUp stores the record first, because its helpers and the
 * later tap handlers read it from the row, and then fills rank, league, points and flags in that
 * order. Rows are reused, so the helpers hide the layout they do not want as well as show the one
 * they do. The hall of fame rows go through ShortRow instead.
 */
#include "ui/screens/stats/ranking/UIRanking_Item.h"

#include "engine/log/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Messages.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/text/Text.h"
#include "engine/ui/widgets/Button.h"
#include "foundation/util/NumberFormat.h"
#include "refdata/IconData.h"
#include "refdata/RefDataManager.h"
#include "refdata/account/RefGMAccount.h"
#include "refdata/config/RefCommonConfig.h"
#include "refdata/constants/AnimationIds.h"
#include "refdata/constants/Const.h"
#include "refdata/constants/GameConstConfig.h"
#include "refdata/honor/RefHonorPlayerIcon.h"
#include "refdata/league/RefLeague.h"
#include "refdata/strings/RefCountryName.h"
#include "refdata/strings/StringManager.h"
#include "ui/framework/notice/UIInform.h"
#include "ui/framework/popup/PartLink.h"
#include "ui/framework/sound/SoundControl.h"
#include "ui/framework/widgets/QWebImage.h"
#include "ui/framework/widgets/icons/Others_IconsData_Manager.h"
#include "ui/screens/stats/StatsHooks.h"
#include "userdata/UserDataManager.h"
#include "userdata/account/UserGameData.h"

namespace {

void Show(engine::Component* part, bool shown) {
  if (part != nullptr) part->gameObject()->SetActive(shown);
}

// A missing sprite sets an empty name, so the image does not keep the picture of the row's
// previous player.
void SetSprite(engine::Image* image, const std::shared_ptr<const IconSprite>& sprite) {
  if (image != nullptr) image->set_sprite(sprite != nullptr ? sprite->name : std::string());
}

template <typename T>
const T* Row(int32_t key) {
  return RefDataManager::FindRefDataDic<T>() != nullptr ? RefDataManager::GetRefData<T>(key) : nullptr;
}

void TouchSound() {
  if (SoundControl* sound = SoundControl::instance()) sound->PlayUISound(Const::UISound_Default_Touch01, 1);
}

constexpr int kPlayerTab = 1;
constexpr int kMyLeagueTab = 0;

}  // namespace

// One delegate serves the whole class. It is returned by reference, so setting it through SetEvent
// replaces the filler of all rows at once, whichever list they belong to.
UIRanking_Item::SetRankerDelegate& UIRanking_Item::SetRankerEvent() {
  static SetRankerDelegate event;
  return event;
}

void UIRanking_Item::RegisterMessages() {
  // The initializer of a local static runs once, so the message is registered a single time
  // however many rows wake up.
  static const bool registered = [] {
    engine::MessageRegistry::Instance().Register<UIRanking_Item, int>("ScrollCellIndex",
                                                                      &UIRanking_Item::ScrollCellIndex);
    return true;
  }();
  (void)registered;
}

void UIRanking_Item::Awake() {
  RegisterMessages();
  engine::GameObject& self = *gameObject();
  tr_btn_profile = PartLink::OwnObject(tr_btn_profile, self);
  for (engine::Image** i : {&icon_ranker, &icon_league, &icon_league_sub, &icon_star, &point_base, &icon_honor,
                            &icon_base, &icon_user_grade}) {
    *i = PartLink::Own(*i, self);
  }
  image_flag_rank = PartLink::Own(image_flag_rank, self);
  image_flag = PartLink::Own(image_flag, self);
  for (engine::Text** t : {&txt_rank, &txt_level, &txt_name, &txt_point, &txt_locale, &txt_clan, &txt_champions_rank}) {
    *t = PartLink::Own(*t, self);
  }
  btn_profile = PartLink::Own(btn_profile, self);
  if (btn_profile != nullptr) {
    // Clearing the listeners first keeps one tap from opening the menu twice if the button already
    // had some. The new listener holds a bare pointer to this row, so it must not be called after
    // the row is gone.
    btn_profile->RemoveAllListeners();
    btn_profile->AddListener([this] { OnBtnProfile(); });
  }
}

void UIRanking_Item::ScrollCellIndex(int idx) {
  // An empty std::function tests false; calling it would throw, so the message is ignored until a
  // list has set its filler.
  if (const SetRankerDelegate& fill = SetRankerEvent()) fill(this, idx);
}

std::string UIRanking_Item::RankText(int32_t rank) {
  // Only 0 becomes a dash; other values, negative ones included, are formatted as numbers.
  return rank == 0 ? std::string("-") : NumberFormat::Format(static_cast<double>(rank), "N0");
}

int32_t UIRanking_Item::ChampionLeagueId() {
  return static_cast<int32_t>(RefCommonConfig::GetValue(GameConst::ConfigKey::id_champion_league));
}

void UIRanking_Item::SetUp(const std::shared_ptr<Ranker>& ranker) {
  if (ranker == nullptr) return;
  _ranker = ranker;
  const RefLeague* league = RefLeague::GetLeagueID(ranker->league_id);
  // A league with no row hides the whole row, although the new record is already stored.
  // SetActive(true) below brings a reused row back for the next valid player.
  if (league == nullptr) {
    gameObject()->SetActive(false);
    return;
  }
  gameObject()->SetActive(true);
  SetRank(*league);
  SetLeagueIcon(*league);
  Show(icon_base, true);
  if (txt_name != nullptr) txt_name->set_text(ranker->name);
  SetPoints(*league);
  if (txt_locale != nullptr) txt_locale->set_text(RefCountryName::GetName(ranker->cc));
  SetFlags(*league);
  if (const auto* icon = Row<RefHonorPlayerIcon>(ranker->player_icon); icon != nullptr && icon_honor != nullptr) {
    SetSprite(icon_honor, const_cast<RefHonorPlayerIcon*>(icon)->icon_sprite());
  }
  if (txt_clan != nullptr) {
    txt_clan->gameObject()->SetActive(!ranker->guild_name.empty());
    txt_clan->set_text(ranker->guild_name);
  }
  // Has to follow SetFlags, whose result it reads: the profile object shows only when image_flag
  // is absent or hidden. On the player tab with country scope, for example, an ordinary league's
  // flag is hidden and the object appears.
  if (tr_btn_profile != nullptr) {
    tr_btn_profile->SetActive(image_flag == nullptr || !image_flag->gameObject()->activeSelf());
  }
  SetGrade();
}

// The first match wins: a crown, then the league's picture if the league is viewed as a rank, then
// the number. A row without icon_ranker can show only the number.
void UIRanking_Item::SetRank(const RefLeague& league) {
  const int32_t rank = _ranker->rank;
  if (icon_ranker == nullptr) {
    if (txt_rank != nullptr) txt_rank->set_text(RankText(rank));
    return;
  }
  const Others_IconsData_Manager* icons = Others_IconsData_Manager::instance();
  // Crowns are indexed from 0 and ranks from 1, so rank 1 asks for crown 0. Rank 0, no rank, must
  // not reach the lookup as -1.
  const auto crown = use_crown_ranker_icon && icons != nullptr && rank > 0 ? icons->GetRankerCrown(rank - 1) : nullptr;
  // Both are hidden first, so whichever case applies below turns on just its own part.
  Show(icon_ranker, false);
  Show(txt_rank, false);
  if (crown != nullptr) {
    Show(icon_ranker, true);
    SetSprite(icon_ranker, crown);
  } else if (league.view_as_rank) {
    Show(icon_ranker, true);
    SetSprite(icon_ranker, league.icon_sprite());
  } else if (txt_rank != nullptr) {
    Show(txt_rank, true);
    txt_rank->set_text(RankText(rank));
  }
}

void UIRanking_Item::SetLeagueIcon(const RefLeague& league) {
  if (icon_league == nullptr) return;
  // SetRank uses the picture of such a league in the rank slot, so both league icons are hidden
  // here.
  if (league.view_as_rank) {
    Show(icon_league_sub, false);
    Show(icon_league, false);
    return;
  }
  Show(icon_league, true);
  SetSprite(icon_league, IconData::GetSprite(league.icon));
  const auto sub = league.icon_sprite_sub_id();
  Show(icon_league_sub, sub != nullptr);
  if (sub != nullptr) SetSprite(icon_league_sub, sub);
}

// Picks one of three layouts: a champion in a row with its own champion text, a champion on the
// my-league tab in a row without that text, and plain points. The champion test compares league
// ids and does not look at view_as_rank.
void UIRanking_Item::SetPoints(const RefLeague& league) {
  const bool champion = _ranker->league_id == ChampionLeagueId();
  // Moves the country text to the first configured position; without a configured position it
  // stays where it is.
  auto place_locale = [this] {
    if (txt_locale == nullptr || txt_local_position.empty()) return;
    const Vector3f at = txt_local_position[0];
    txt_locale->gameObject()->GetComponent<engine::RectTransform>()->SetAnchoredPosition({at.x, at.y});
  };
  if (txt_champions_rank != nullptr && champion) {
    // The champion rank shows only in global scope (0). In country scope it is hidden too, along
    // with star and points, though its text is still written.
    Show(txt_champions_rank, selected_scope == 0);
    Show(icon_star, false);
    Show(txt_point, false);
    Show(point_base, false);
    place_locale();
    if (txt_locale != nullptr) {
      txt_locale->set_fontSize(champions_font_size);
      txt_locale->set_resizeTextMaxSize(champions_font_size);
    }
    txt_champions_rank->set_text(RefLeague::GetChampionsLeaguePointString(champions_font_size, _ranker->rank));
    return;
  }
  // Turns the parts that the champion layout hides back on, since the same row may have shown a
  // champion before.
  Show(icon_star, true);
  Show(txt_champions_rank, false);
  Show(point_base, true);
  Show(txt_point, true);
  if (selected_rank_tab == kMyLeagueTab && champion) {
    // SetRank may have just hidden this text, so SetPoints has to run after it; the other way
    // round the rank would stay hidden.
    Show(txt_rank, true);
    SetSprite(icon_star, league.icon_sprite_small());
    if (txt_point != nullptr) {
      txt_point->set_text(RefLeague::GetChampionsLeaguePointString(champions_font_size, _ranker->rank));
      txt_point->set_color(Const::LeaugePointFontColors[1]);
    }
  } else {
    const Others_IconsData_Manager* icons = Others_IconsData_Manager::instance();
    if (icons != nullptr) SetSprite(icon_star, icons->GetPointIcon());
    if (txt_point != nullptr) {
      txt_point->set_text(std::to_string(_ranker->point));
      // The colour is set in both branches, otherwise a reused row would keep the champion colour
      // under ordinary points.
      txt_point->set_color(Const::LeaugePointFontColors[0]);
    }
  }
  place_locale();
}

void UIRanking_Item::SetFlags(const RefLeague& league) {
  const std::optional<std::string> flag = RefCountryName::makeFlagUrl(_ranker->cc);
  if (league.view_as_rank) {
    Show(image_flag, false);
    // Without image_flag_rank the flag goes to image_flag, which was hidden one step earlier and
    // is now shown again. SetUp then hides the profile object, because that flag is active.
    QWebImage* target = image_flag_rank != nullptr ? image_flag_rank : image_flag;
    if (target != nullptr) {
      target->gameObject()->SetActive(true);
      target->Setup(flag);
    }
    return;
  }
  Show(image_flag_rank, false);
  if (image_flag == nullptr) return;
  // Every row of a country's player ranking is of that country.
  const bool same_country = selected_rank_tab == kPlayerTab && selected_scope == 1;
  image_flag->gameObject()->SetActive(!same_country);
  if (!same_country) image_flag->Setup(flag);
}

void UIRanking_Item::SetGrade() {
  if (icon_user_grade == nullptr) return;
  // Grade 0 means no badge and skips the lookup. A missing grade row, icon manager or sprite hides
  // the badge as well.
  const RefGMAccount* grade = _ranker->user_grade != 0 ? Row<RefGMAccount>(_ranker->user_grade) : nullptr;
  const Others_IconsData_Manager* icons = Others_IconsData_Manager::instance();
  const auto sprite = grade != nullptr && icons != nullptr ? icons->GetSNSIcon(grade->grade_icon) : nullptr;
  Show(icon_user_grade, sprite != nullptr);
  if (sprite != nullptr) SetSprite(icon_user_grade, sprite);
}

void UIRanking_Item::Setup_HallofFrame(const std::shared_ptr<Ranker>& ranker) { ShortRow(ranker, false); }

void UIRanking_Item::Setup_HallofFrame_Detail(const std::shared_ptr<Ranker>& ranker) { ShortRow(ranker, true); }

void UIRanking_Item::ShortRow(const std::shared_ptr<Ranker>& ranker, bool detail) {
  if (ranker == nullptr) return;
  _ranker = ranker;
  const Others_IconsData_Manager* icons = Others_IconsData_Manager::instance();
  const auto crown = icons != nullptr && ranker->rank > 0 ? icons->GetRankerCrown(ranker->rank - 1) : nullptr;
  if (icon_ranker != nullptr) {
    // The league is looked up only when it will be drawn: not in the detail row, and not when a
    // crown was found.
    const RefLeague* league = detail || crown != nullptr ? nullptr : RefLeague::GetLeagueID(ranker->league_id);
    if (crown != nullptr) {
      SetSprite(icon_ranker, crown);
    } else if (league != nullptr) {
      SetSprite(icon_ranker, league->icon_sprite());
    }
  }
  if (txt_name != nullptr) txt_name->set_text(ranker->name);
  if (txt_locale != nullptr) txt_locale->set_text(RefCountryName::GetName(ranker->cc));
  if (image_flag_rank != nullptr) image_flag_rank->Setup(RefCountryName::makeFlagUrl(ranker->cc));
  if (!detail && txt_rank != nullptr) txt_rank->set_text(RefLeague::GetChampionsLeaguePointString(18, ranker->rank));
  if (txt_clan != nullptr) {
    txt_clan->gameObject()->SetActive(true);
    // Unlike SetUp, which hides the text of a player without a guild, the short row stays visible
    // and says so in words.
    txt_clan->set_text(ranker->guild_name.empty() ? StringManager::FindUIString("CLAN_NOT_IN_A_CLAN") : ranker->guild_name);
  }
}

void UIRanking_Item::OnBtnProfile() {
  TouchSound();
  if (_ranker == nullptr) return;
  // A user id of 0 has no profile to open, so the tap ends in a warning.
  if (_ranker->user_id == 0) {
    if (UIInform* inform = UIInform::instance()) {
      inform->Single(UIInform::Type_Warn, StringManager::FindUIString("PROFILE_BLOCKED_INFO"));
    }
    return;
  }
  if (const auto& open = StatsHooks::Get().open_profile_menu) {
    // The menu gets the button's rectangle as its target, or null when the row has no button.
    engine::RectTransform* target = btn_profile != nullptr ? btn_profile->gameObject()->GetComponent<engine::RectTransform>() : nullptr;
    open(target, _ranker->user_id, _ranker->castle_level, _ranker->name, _ranker->point);
  }
}

void UIRanking_Item::OnBtnDirectProfile() {
  if (_ranker == nullptr) return;
  TouchSound();
  const auto& game = UserDataManager::instance().game_data();
  const StatsHooks& hooks = StatsHooks::Get();
  // Without game data the player cannot be recognised as oneself, so the row opens as another
  // player's. If it is one's own row and the own-profile hook is empty, nothing opens.
  if (game != nullptr && _ranker->user_id == game->user_id) {
    if (hooks.open_my_profile) hooks.open_my_profile();
  } else if (hooks.open_other_profile) {
    hooks.open_other_profile(_ranker->name, _ranker->point, _ranker->user_id);
  }
}
