// The top bar's set-up, its redraw from the player data, its state
// switches and its buttons. The reward runs and the experience gauge are in
// UIAccount.Rewards.cpp and UIAccount.Gauge.cpp.
#include "ui/screens/lobby/UIAccount.h"

#include "engine/Engine.h"
#include "engine/rendering/Material.h"
#include "engine/rendering/Screen.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Messages.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RaycastTarget.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/text/Text.h"
#include "engine/ui/widgets/Button.h"
#include "foundation/util/NumberFormat.h"
#include "refdata/constants/Const.h"
#include "ui/framework/anim/AccountLayer.h"
#include "ui/framework/anim/ShowAnimation.h"
#include "refdata/IconData.h"
#include "ui/screens/lobby/LobbyHooks.h"
#include "ui/screens/lobby/UIMenu.h"
#include "ui/screens/lobby/UIMenuPage.h"
#include "ui/screens/lobby/account/AccountHooks.h"
#include "userdata/UserDataManager.h"
#include "userdata/account/UserGameData.h"
#include "userdata/league/LeagueData.h"

namespace {

void SetText(engine::Text* label, const std::string& text) {
  if (label != nullptr) label->set_text(text);
}
std::string N0(int64_t v) { return NumberFormat::Format(static_cast<double>(v), "N0"); }

void RegisterMessages() {
  static const bool registered = [] {
    auto& registry = engine::MessageRegistry::Instance();
    registry.Register<UIAccount>("OnMoveIconCompleteGold", &UIAccount::OnMoveIconCompleteGold);
    registry.Register<UIAccount>("OnMoveIconCompleteRuby", &UIAccount::OnMoveIconCompleteRuby);
    return true;
  }();
  (void)registered;
}

std::string MaterialName(const std::shared_ptr<engine::Material>& material, const char* fallback);

}  // namespace

void UIAccount::InitSingleton() {
  UISingleton<UIAccount>::InitSingleton();
  RegisterMessages();
  gameObject()->SetActive(false);
  if (ps_obtain_exp != nullptr) ps_obtain_exp->SetActive(false);
  if (exp_gauge_eff_bg != nullptr) exp_gauge_eff_bg->gameObject()->SetActive(false);
  if (image_recoding_state != nullptr) image_recoding_state->SetActive(false);
  const engine::Screen& screen = engine().screen();
  if (tr_gold_base != nullptr && screen.height > 0 &&
      static_cast<float>(screen.width) / static_cast<float>(screen.height) < kNarrowScreenRatio) {
    tr_gold_base->SetAnchoredPosition({kNarrowGoldX, tr_gold_base->anchoredPosition().y});
  }
  CollectChildren();
  AccountLayer::Bar& layer = AccountLayer::bar();
  layer.alpha = [] { return instance() != nullptr && instance()->cg_all != nullptr ? instance()->cg_all->alpha() : 1.0f; };
  layer.set_show = [](bool show) {
    if (instance() != nullptr) instance()->SetShow(show);
  };
  layer.set_pick = [](bool pick) {
    if (instance() != nullptr) instance()->RefreshPickState(pick);
  };
}

void UIAccount::CollectChildren() {
  _list_child_img = gameObject()->GetComponentsInChildren<engine::Image>(true);
  _list_child_text = gameObject()->GetComponentsInChildren<engine::Text>(true);
  _list_child_btn = gameObject()->GetComponentsInChildren<engine::Button>(true);
}

void UIAccount::TakeRecords() {
  UserDataManager& data = UserDataManager::instance();
  _game_data = data.game_data();
  _league = data.league();
  _game_data_revision = _game_data != nullptr ? _game_data->revision() : -1;
  _league_revision = _league != nullptr ? _league->revision() : -1;
}

void UIAccount::InitUserData() {
  if (!UserDataManager::is_instance_created()) return;
  TakeRecords();
  _pre_exp = -1;
  _pre_level = -1;
  UpdateGameInfo();
  UpdateLeagueInfo();
  RefreshNewNoti();
  // The developer's ceiling test opens from the gold icon where it exists.
  if (icon_gold != nullptr && LobbyHooks::Has("CeilTest.Show")) {
    if (icon_gold->gameObject()->GetComponent<engine::RaycastTarget>() == nullptr) {
      icon_gold->gameObject()->AddComponent<engine::RaycastTarget>();
    }
  }
}

void UIAccount::Update() {
  if (_lock_update || !UserDataManager::is_instance_created()) return;
  UserDataManager& data = UserDataManager::instance();
  // A new login replaces the records.
  if (data.game_data() != _game_data || data.league() != _league) {
    _game_data = data.game_data();
    _league = data.league();
    _game_data_revision = -1;
    _league_revision = -1;
  }
  if (_game_data != nullptr && _game_data->revision() != _game_data_revision) {
    _game_data_revision = _game_data->revision();
    UpdateGameInfo();
  }
  if (_league != nullptr && _league->revision() != _league_revision) {
    _league_revision = _league->revision();
    UpdateLeagueInfo();
  }
}

void UIAccount::UpdateGameInfo() {
  if (_game_data == nullptr) return;
  const UserGameData& game = *_game_data;
  SetText(level, std::to_string(game.castle_level));
  SetText(gold, N0(game.gold));
  SetText(cash, N0(game.Cash()));
  SetText(crystal, N0(game.unpack_key));
  SetAndCheckUpdateLevelExp();
  SetText(account_name, game.name);
  UpdatePlayerIcon();
}

void UIAccount::UpdateLeagueInfo() {
  if (_league != nullptr) SetText(point, N0(_league->cur_point));
}

void UIAccount::UpdatePlayerIcon() {
  if (icon_honor == nullptr || _game_data == nullptr) return;
  const auto sprite = _game_data->player_icon_sprite();
  icon_honor->set_sprite(sprite != nullptr ? sprite->name : std::string("icon_profile_01"));
}

void UIAccount::RefreshNewNoti() {
  if (tr_skill_new_noti != nullptr) tr_skill_new_noti->SetActive(LobbyHooks::Ask("UICastleInfo.CheckSkillNewNoti") != 0);
}

void UIAccount::OnEnable() {
  if (!UISingletonBase::singletons_initialized) return;
  StartCoroutine(LockAppearAtFrameEnd(engine::Ref<engine::Component>(this)));
  if (!_castle_level_max && txt_exp != nullptr) {
    engine::Color c = txt_exp->color();
    c.a = 0;
    txt_exp->set_color(c);
  }
}

engine::Routine UIAccount::LockAppearAtFrameEnd(engine::Ref<engine::Component> self) {
  co_await engine::EndOfFrame();
  if (auto* bar = dynamic_cast<UIAccount*>(self.get())) bar->LockAppearUI(true);
}

void UIAccount::SetShow(bool show) {
  if (cg_all == nullptr) return;
  cg_all->set_alpha(show ? 1.0f : 0.0f);
  cg_all->set_blocksRaycasts(show);
}

void UIAccount::RefreshPickState(bool pick) {
  if (cg_all != nullptr) cg_all->set_blocksRaycasts(pick);
}

void UIAccount::LockAppearUI(bool b) {
  for (ShowAnimation* show : gameObject()->GetComponentsInChildren<ShowAnimation>(true)) show->lock_appear = b;
}

void UIAccount::SetGrayScale(bool grayscale) {
  const std::string grey = grayscale ? MaterialName(Const::Material_Grayscale, "RTS/Grayscale") : std::string();
  for (engine::Button* button : _list_child_btn) button->set_interactable(!grayscale);
  for (engine::Image* image : _list_child_img) image->set_materialName(grey);
  // Texts carry no material here: they take their grey as a colour, and
  // their own colours back.
  if (grayscale == _grey_text_colors.has_value()) return;
  if (grayscale) {
    std::vector<engine::Color> colors;
    colors.reserve(_list_child_text.size());
    for (engine::Text* text : _list_child_text) {
      const engine::Color c = text->color();
      colors.push_back(c);
      const float y = 0.299f * c.r + 0.587f * c.g + 0.114f * c.b;
      text->set_color({y, y, y, c.a});
    }
    _grey_text_colors = std::move(colors);
  } else {
    for (size_t i = 0; i < _list_child_text.size() && i < _grey_text_colors->size(); ++i) {
      _list_child_text[i]->set_color((*_grey_text_colors)[i]);
    }
    _grey_text_colors.reset();
  }
}

void UIAccount::SetSortingOrder(bool sorting, int32_t sorting_layer_id, const std::string& sorting_layer_name,
                                int32_t sorting_order) {
  if (canvas_my == nullptr) return;
  (void)sorting_layer_id;  // the layer is known by its name here
  canvas_my->set_overrideSorting(sorting);
  canvas_my->set_sortingLayerName(sorting_layer_name);
  canvas_my->set_sortingOrder(sorting_order);
}

void UIAccount::OnBtnProfile() {
  if (_tutorial_lock || LobbyHooks::Ask("UILuckySpin.view_product") != 0) return;
  if (LobbyHooks::Shown("UIProfile")) {
    LobbyHooks::Close("UIProfile");
    return;
  }
  if (LobbyHooks::Shown("UIBattleLog")) LobbyHooks::Close("UIBattleLog");
  LobbyHooks::Run("UIProfile.SetMyInfo");
  LobbyHooks::Show("UIProfile");
  // The page under the profile comes back when it closes.
  const int page = UIMenuPage::instance() != nullptr ? UIMenuPage::instance()->GetCurPage() : -1;
  switch (page) {
    case UIMenuPage::kShop:
      LobbyHooks::Run("UICashShop.LockShowAni");
      LobbyHooks::Run("UICashShop.PushTurnOn");
      break;
    case UIMenuPage::kSocial: LobbyHooks::Run("UISocial.PushTurnOn"); break;
    case UIMenuPage::kBattle: LobbyHooks::Run("UIMainBattle.PushTurnOn"); break;
    case UIMenuPage::kGameModes:
      LobbyHooks::Run("UIGameMode.LockShowAnimation");
      LobbyHooks::Run("UIGameMode.PushTurnOn");
      break;
    default: break;
  }
}

void UIAccount::OnBtnPlus(int index) {
  if (LobbyHooks::Ask("UILuckySpin.view_product") != 0) return;
  if (UIMenu* menu = UIMenu::instance()) menu->OnBtnMenu(UIMenuPage::kShop);
  const float scroll = index == 0 ? AccountHooks::kGoldRowsScroll : 0.0f;
  if (AccountHooks::Get().shop_set_scroll) AccountHooks::Get().shop_set_scroll(scroll);
}

void UIAccount::ShowCeilTest() { LobbyHooks::Run("CeilTest.Show"); }

namespace {

std::string MaterialName(const std::shared_ptr<engine::Material>& material, const char* fallback) {
  return material != nullptr ? material->shader_name() : fallback;
}

}  // namespace
