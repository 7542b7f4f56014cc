#include "ui/screens/stats/ranking/RankingSamples.h"

#include <string>

#include "engine/scene/GameObject.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/RaycastTarget.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/text/Text.h"
#include "engine/ui/widgets/Button.h"
#include "engine/ui/widgets/LoopScrollRect.h"
#include "ui/framework/popup/PopupSamples.h"
#include "ui/framework/widgets/QWebImage.h"
#include "ui/framework/widgets/WidgetSamples.h"
#include "ui/framework/widgets/input/DragEventHandler.h"
#include "ui/screens/stats/ranking/UIRanking.h"
#include "ui/screens/stats/ranking/UIRankingPage_RankUser.h"
#include "ui/screens/stats/ranking/UIRanking_Item.h"

namespace RankingSamples {
namespace {

using WidgetSamples::Label;
using WidgetSamples::Panel;
using WidgetSamples::Rect;

constexpr engine::Color kPanel{0.16f, 0.18f, 0.24f, 1.0f};
constexpr engine::Color kRow{0.24f, 0.27f, 0.35f, 1.0f};
constexpr engine::Color kOwnRow{0.22f, 0.38f, 0.30f, 1.0f};
constexpr engine::Color kButton{0.30f, 0.45f, 0.75f, 1.0f};
constexpr float kRowHeight = 96.0f;

engine::Text* Left(engine::Text* text) {
  text->set_alignment(engine::TextAnchor::MiddleLeft);
  return text;
}

// One ranking row: rank or crown, league, player icon, name and guild,
// points or champion rank, country and flag, grade badge and profile
// button.
UIRanking_Item* RankRow(const std::string& name, engine::GameObject* parent, Vector2f at, float width,
                        engine::Color color) {
  engine::GameObject* o = Rect(name, parent, at, {width, kRowHeight - 6});
  o->AddComponent<engine::Image>()->set_color(color);
  o->AddComponent<engine::LayoutElement>()->set_preferredHeight(kRowHeight);
  auto* row = o->AddComponent<UIRanking_Item>();
  const float left = -width / 2;
  row->txt_rank = Label("Rank", o, {left + 50, 0}, {90, 50}, 30, "");
  row->icon_ranker = Panel("Crown", o, {left + 50, 0}, {60, 60}, {0.95f, 0.78f, 0.2f, 1});
  row->icon_league = Panel("League", o, {left + 125, 0}, {50, 50}, {0.8f, 0.7f, 0.3f, 1});
  row->icon_league_sub = Panel("Division", o, {left + 145, -18}, {22, 22}, {0.9f, 0.9f, 0.9f, 1});
  row->icon_base = Panel("IconBase", o, {left + 200, 0}, {74, 74}, {0.4f, 0.4f, 0.5f, 1});
  row->icon_honor = Panel("Honor", o, {left + 200, 0}, {64, 64}, {0.5f, 0.5f, 0.6f, 1});
  row->icon_user_grade = Panel("Grade", o, {left + 230, 28}, {26, 26}, {0.9f, 0.3f, 0.3f, 1});
  row->txt_name = Left(Label("Name", o, {left + 430, 16}, {360, 36}, 26, ""));
  row->txt_clan = Left(Label("Guild", o, {left + 430, -22}, {360, 30}, 20, ""));
  row->point_base = Panel("PointBase", o, {-left - 300, 0}, {200, 50}, {0.18f, 0.2f, 0.26f, 1});
  row->icon_star = Panel("Star", o, {-left - 380, 0}, {36, 36}, {0.5f, 0.75f, 1.0f, 1});
  row->txt_point = Label("Points", o, {-left - 290, 0}, {160, 40}, 26, "");
  row->txt_champions_rank = Label("ChampionRank", o, {-left - 300, 0}, {200, 40}, 26, "");
  row->txt_locale = Label("Country", o, {-left - 120, -24}, {200, 26}, 18, "");
  row->txt_local_position = {{-left - 120, -24, 0}};
  engine::GameObject* flag = Rect("Flag", o, {-left - 120, 14}, {54, 36});
  row->image_flag = flag->AddComponent<QWebImage>();
  // In a ranked league the flag sits where the star would.
  engine::GameObject* flag_rank = Rect("FlagRank", o, {-left - 400, 0}, {54, 36});
  row->image_flag_rank = flag_rank->AddComponent<QWebImage>();
  row->btn_profile = PopupSamples::BuildTapButton("Profile", o, {-left - 120, 14}, {150, 44}, [] {}, "Profile", kButton);
  row->tr_btn_profile = row->btn_profile->gameObject();
  row->champions_font_size = 16;
  return row;
}

UIRankingPage_RankUser* BuildPlayerRanking(engine::GameObject* pages, Vector2f size) {
  engine::GameObject* o = Rect("Players", pages, {0, 0}, size);
  auto* page = o->AddComponent<UIRankingPage_RankUser>();
  const float top = size.y / 2;
  const float width = size.x - 40;
  page->my_rank = RankRow("Mine", o, {0, top - 60}, width, kOwnRow);
  page->my_rank_local = RankRow("MineLocal", o, {0, top - 60}, width, kOwnRow);
  const Vector2f list_size{width, size.y - 140};
  engine::GameObject* list_object = Rect("List", o, {0, -60}, list_size);
  list_object->AddComponent<engine::RaycastTarget>();
  list_object->AddComponent<engine::RectMask2D>();
  list_object->AddComponent<DragEventHandler>();
  auto* list = list_object->AddComponent<engine::LoopScrollRect>();
  list->content = Rect("Content", list_object, {0, 0}, list_size)->GetComponent<engine::RectTransform>();
  page->rank_slot_source = RankRow("Row", list_object, {0, 0}, width - 10, kRow);
  page->rank_slot_source_local = RankRow("RowLocal", list_object, {0, 0}, width - 10, kRow);
  page->rank_slot_source_local->txt_locale = nullptr;
  list->cell_template = page->rank_slot_source->gameObject();
  list->cell_spacing = kRowHeight;
  list->visibleCells = static_cast<int>(list_size.y / kRowHeight) + 2;
  page->loop_scroll_rect = list;
  page->rank_slot_source->gameObject()->SetActive(false);
  page->rank_slot_source_local->gameObject()->SetActive(false);
  o->SetActive(false);
  return page;
}

}  // namespace

Screens BuildRankingScreens(engine::GameObject& ui_root) {
  const int first_new = ui_root.childCount();
  const int place = PopupSamples::FirstOverlayIndex(ui_root);
  Screens out;
  UIBlurredBackground* background = nullptr;
  const Vector2f size{1000, 1700};
  engine::GameObject* panel = PopupSamples::BuildBlurredLayer("Ranking", ui_root, size, kPanel, &background);
  auto* screen = panel->parent()->AddComponent<UIRanking>();
  screen->background = background;
  out.ranking = screen;
  const char* names[] = {"League", "Ranks", "Hall of fame"};
  const int pages[] = {UIRanking::page_index_league_info, UIRanking::page_index_rank, UIRanking::page_index_user_hof};
  for (int i = 0; i < 3; ++i) {
    const int page = pages[i];
    screen->btn_tabs.push_back(PopupSamples::BuildTapButton(std::string("Tab") + std::to_string(i), panel,
                                                            {-330.0f + 300.0f * i, size.y / 2 - 60}, {280, 80},
                                                            [screen, page] { screen->OnTab(page); }, names[i], kButton));
  }
  screen->color_tab = {{0.75f, 0.75f, 0.8f, 1}, {1.0f, 0.9f, 0.4f, 1}};
  PopupSamples::BuildTapButton("Close", panel, {size.x / 2 - 50, size.y / 2 + 40}, {80, 70},
                               [screen] { screen->OnBtnClose(); }, "X", kButton);
  engine::GameObject* page_root = Rect("Pages", panel, {0, -60}, {size.x, size.y - 140});
  out.rank_user = BuildPlayerRanking(page_root, {size.x, size.y - 140});
  screen->page_tab = {nullptr, out.rank_user, nullptr, nullptr, nullptr};
  const int built = ui_root.childCount() - first_new;
  for (int i = 0; i < built; ++i) ui_root.GetChild(first_new + i)->SetSiblingIndex(place + i);
  return out;
}

}  // namespace RankingSamples
