/*
 * Builds three guild popups in code: the info page with its member list, the settings form and the
 * emblem chooser. Each builder makes a popup layer, puts the screen component on that layer,
 * stores it in the Screens struct and then fills the component's fields with the parts it creates.
 * Taps run back into the component through captured pointers or references, so the component has
 * to live as long as its buttons. Rows and choices that serve as templates wait under an inactive
 * holder.
 */
#include <string>

#include "engine/animation/Animator.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/RaycastTarget.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/text/Text.h"
#include "engine/ui/widgets/Button.h"
#include "engine/ui/widgets/InputField.h"
#include "engine/ui/widgets/LoopScrollRect.h"
#include "ui/framework/back/BackButtonHandler.h"
#include "ui/framework/widgets/QWebImage.h"
#include "ui/screens/social/SocialSamples.h"
#include "ui/screens/social/guild/GuildSampleParts.h"
#include "ui/screens/social/guild/UIGuild_FlagChange.h"
#include "ui/screens/social/guild/UIGuild_Info.h"
#include "ui/screens/social/guild/UIGuild_Info_UserItem.h"
#include "ui/screens/social/guild/UIGuild_Setting.h"

namespace SocialSamples {
namespace {

using namespace GuildSampleParts;

constexpr engine::Color kBackColour{0.55f, 0.35f, 0.2f, 1.0f};
constexpr engine::Color kSymbolColour{0.95f, 0.85f, 0.4f, 1.0f};

// Hands the label back, so it can wrap a Label call inside an assignment.
engine::Text* Left(engine::Text* text) {
  text->set_alignment(engine::TextAnchor::MiddleLeft);
  return text;
}

// The header section: emblem, name, tag, points, country, slogan.
engine::GameObject* InfoHeader(UIGuild_Info& info, engine::GameObject* parent, float width) {
  // The section is 10 shorter than the height the info screen declares for it, which leaves a gap
  // between neighbouring sections.
  engine::GameObject* o = Rect("Header", parent, {0, 0}, {width, info.item_height[0] - 10});
  // Offsets count from the left edge. With width 900, left is -450: the emblem spans -430 to -250,
  // and the texts, centred at 20 and 500 wide, start at -230.
  const float left = -width / 2;
  info.icon_flag_back = Box("Back", o, {left + 110, 60}, {180, 180}, kBackColour);
  info.icon_flag_front = Box("Symbol", o, {left + 110, 60}, {110, 110}, kSymbolColour);
  info.txt_guild_name = Left(Label("Name", o, {left + 470, 110}, {500, 60}, 40));
  info.txt_guild_tag = Left(Label("Tag", o, {left + 470, 50}, {500, 44}, 28));
  info.txt_guild_point = Left(Label("Points", o, {left + 470, -5}, {500, 44}, 30));
  info.txt_cc = Left(Label("Country", o, {left + 470, -60}, {360, 44}, 28));
  info.icon_cc = Rect("Flag", o, {width / 2 - 80, -60}, {70, 46})->AddComponent<QWebImage>();
  info.txt_promotion = Left(Label("Slogan", o, {0, -150}, {width - 40, 50}, 28));
  return o;
}

// The details section: introduction, recruitment, least points, country,
// card support, members, and the main button.
engine::GameObject* InfoDetails(UIGuild_Info& info, engine::GameObject* parent, float width) {
  engine::GameObject* o = Rect("Details", parent, {0, 0}, {width, info.item_height[1] - 10});
  Box("Frame", o, {0, 0}, {width, info.item_height[1] - 10}, kBox);
  info.txt_guild_introduce = Left(Label("Introduction", o, {0, 150}, {width - 40, 80}, 26));
  // The fields form two columns of width / 2 - 20. At width 900 they are centred at -225 and 225
  // and 430 wide, so they span -440 to -10 and 10 to 440.
  info.txt_guild_type = Field("Recruitment", o, {-width / 4, 70}, width / 2 - 20, "Recruitment");
  info.txt_crown_condition = Field("LeastPoints", o, {width / 4, 70}, width / 2 - 20, "Least points");
  info.txt_info_cc = Field("InfoCountry", o, {-width / 4, 10}, width / 2 - 20, "Country");
  info.txt_support_count = Field("Support", o, {width / 4, 10}, width / 2 - 20, "Card support");
  info.txt_user_count = Field("Members", o, {-width / 4, -50}, width / 2 - 20, "Members");
  // No text is passed, so Tap makes no label; the one added below is kept in txt_btn_title, where
  // the screen can rewrite it. The image Tap put on the button is kept too, as the base.
  engine::Button* main = Tap("Main", o, {0, -140}, {420, 100}, [&info] { info.OnBtnJoined(); });
  info.btn_joined = main;
  info.icon_btn_base = main->gameObject()->GetComponent<engine::Image>();
  info.txt_btn_title = Label("Label", main->gameObject(), {0, 0}, {400, 90}, 32);
  return o;
}

UIGuild_Info_UserItem* MemberRow(engine::GameObject* parent, float width) {
  // Six less than the row height that BuildInfo uses as cell spacing, so stacked rows show a thin
  // gap.
  engine::GameObject* o = Rect("Member", parent, {0, 0}, {width, UIGuild_Info_UserItem::kRowHeight - 6});
  // Switched off before the row component is added, so the template does not wake while its fields
  // are still unset.
  o->SetActive(false);
  o->AddComponent<engine::RaycastTarget>();
  // The button first: the row takes it over when it wakes.
  o->AddComponent<engine::Button>();
  auto* row = o->AddComponent<UIGuild_Info_UserItem>();
  row->rt_out_base = Box("Base", o, {0, 0}, {width, UIGuild_Info_UserItem::kRowHeight - 6}, kBox)
                         ->gameObject()->GetComponent<engine::RectTransform>();
  // The name side is measured from the left edge and the points side from the right edge. A wider
  // row therefore opens up in the middle and keeps both ends in place: at width 900 the rank sits
  // at -410 and the support count at 380.
  const float left = -width / 2;
  row->txt_rank = Label("Rank", o, {left + 40, 0}, {60, 50}, 30);
  row->icon_honor = Box("Icon", o, {left + 110, 0}, {56, 56}, {0.5f, 0.6f, 0.8f, 1.0f});
  row->txt_player_name = Left(Label("Name", o, {left + 260, 0}, {220, 50}, 30));
  row->txt_authority = Label("Role", o, {left + 470, 0}, {170, 50}, 22);
  row->arr_league_icon[0] = Box("League", o, {width / 2 - 330, 0}, {50, 50}, {0.7f, 0.5f, 0.9f, 1.0f});
  row->icon_winpoint = Box("PointIcon", o, {width / 2 - 270, 0}, {36, 36}, {0.9f, 0.8f, 0.3f, 1.0f});
  row->txt_league_point = Label("LeaguePoints", o, {width / 2 - 190, 0}, {120, 50}, 28);
  row->txt_support_count = Label("Support", o, {width / 2 - 70, 0}, {130, 50}, 22);
  return row;
}

void BuildInfo(engine::GameObject& ui_root, Screens& out) {
  UIBlurredBackground* background = nullptr;
  engine::GameObject* panel = PopupLayer("GuildInfo", ui_root, {960, 1600}, &background);
  // The component goes on the whole layer, not on the panel, so the layer's backdrop belongs to
  // the same object tree as the screen.
  auto* info = panel->parent()->AddComponent<UIGuild_Info>();
  info->background = background;
  out.info = info;
  const float width = 900;
  // The pointer is captured by value because info is a local variable here; a reference to it
  // would dangle once this function returns.
  Tap("Close", panel, {420, 750}, {90, 80}, [info] { info->OnBtnClose(); }, "X");
  info->tr_btn_option = Tap("Settings", panel, {-360, 750}, {200, 80}, [info] { info->OnBtnOption(); }, "Settings")
                            ->gameObject();
  engine::GameObject* list_object = Rect("List", panel, {0, -40}, {width, 1480});
  // The list needs a hit target of its own to receive drags, and the mask cuts off rows that
  // scroll past its rectangle.
  list_object->AddComponent<engine::RaycastTarget>();
  list_object->AddComponent<engine::RectMask2D>();
  auto* list = list_object->AddComponent<engine::LoopScrollRect>();
  list->content = Rect("Content", list_object, {0, 0}, {width, 1480})->GetComponent<engine::RectTransform>();
  // The cell is only an empty slot of full row height with an owner component and a layout
  // element; the visible content comes from the sections and the member row below.
  engine::GameObject* cell = Rect("Cell", list_object, {0, 0}, {width, UIGuild_Info_UserItem::kRowHeight});
  cell->SetActive(false);
  auto* owner = cell->AddComponent<UIGuild_Info_Item_Owner>();
  owner->layout_element = cell->AddComponent<engine::LayoutElement>();
  list->cell_template = cell;
  // Spacing equals the cell height, so cells follow each other without overlap. Change both
  // together.
  list->cell_spacing = UIGuild_Info_UserItem::kRowHeight;
  list->visibleCells = 16;
  info->loop_scroll_rect = list;
  // The sections and the row template wait, hidden, beside the list.
  engine::GameObject* holder = Rect("Templates", panel, {0, 0}, {width, 10});
  // The order matters: slot 0 is the header and slot 1 the details, matching item_height[0] and
  // item_height[1], from which the two builders take their heights.
  info->tr_root = {InfoHeader(*info, holder, width), InfoDetails(*info, holder, width)};
  info->item_source = MemberRow(holder, width);
  // The two sections are active themselves and hidden only by this holder, while the member row is
  // also switched off on its own. Moving a section to an active parent shows it at once; the row
  // must be activated as well.
  holder->SetActive(false);
}

// An arrow pair around a value: [0] left, [1] right.
engine::Text* Stepper(const std::string& name, engine::GameObject* parent, float y, const std::string& caption,
                      std::function<void(bool)> step, std::array<engine::Image*, 2>* arrows,
                      std::array<engine::Image*, 2>* bases) {
  // Within the row the arrows sit at 60 and 360 and the value midway at 210. The value spans 110
  // to 310 between buttons ending at 100 and starting at 320, which leaves 10 on each side.
  engine::GameObject* row = Rect(name, parent, {0, y}, {820, 90});
  Left(Label("Caption", row, {-250, 0}, {300, 60}, 28, caption));
  for (int i = 0; i < 2; ++i) {
    const bool left = i == 0;
    // Both captures are copies: step is a parameter and left a loop variable, and the tap comes
    // long after both are gone. Each button thus holds its own copy of the step function.
    engine::Button* b = Tap(left ? "Left" : "Right", row, {left ? 60.0f : 360.0f, 0}, {80, 80}, [step, left] { step(left); });
    engine::Image* arrow = Box("Arrow", b->gameObject(), {0, 0}, {50, 50}, {0.95f, 0.95f, 0.95f, 1.0f},
                               left ? "arrow_left" : "arrow_right");
    // The arrays are optional. The recruitment stepper passes null for both, while the points
    // stepper keeps its arrow pictures and button bases so that the screen can restyle them.
    if (arrows != nullptr) (*arrows)[static_cast<size_t>(i)] = arrow;
    if (bases != nullptr) (*bases)[static_cast<size_t>(i)] = b->gameObject()->GetComponent<engine::Image>();
  }
  return Label("Value", row, {210, 0}, {200, 60}, 30);
}

void SettingInputs(UIGuild_Setting& s, engine::GameObject* form) {
  // Caption, input and check button hang under one object, so the screen can treat the name row as
  // a unit.
  s.tr_name_root = Rect("NameRow", form, {0, 560}, {820, 100});
  // Caption and input share an index: 0 is the name, 1 the slogan, 2 the description. Keep the two
  // arrays in step when adding a row.
  s.arr_input_field_desc[0] = Left(Label("Caption", s.tr_name_root, {-330, 0}, {150, 60}, 28, "Name"));
  s.arr_input_field[0] = Input("Name", s.tr_name_root, {20, 0}, {500, 90});
  // s refers to the component, not to a local, so capturing it by reference stays valid after this
  // function returns.
  s.btn_double_check = Tap("Check", s.tr_name_root, {350, 0}, {140, 90}, [&s] { s.OnBtnDoubleCheck(); }, "Check");
  engine::GameObject* slogan = Rect("SloganRow", form, {0, 440}, {820, 100});
  s.arr_input_field_desc[1] = Left(Label("Caption", slogan, {-330, 0}, {150, 60}, 28, "Slogan"));
  s.arr_input_field[1] = Input("Slogan", slogan, {90, 0}, {640, 90});
  engine::GameObject* desc = Rect("DescriptionRow", form, {0, 290}, {820, 180});
  s.arr_input_field_desc[2] = Left(Label("Caption", desc, {-330, 0}, {150, 60}, 28, "About"));
  s.arr_input_field[2] = Input("Description", desc, {90, 0}, {640, 170});
}

void SettingChoices(UIGuild_Setting& s, engine::GameObject* form) {
  engine::GameObject* emblem = Rect("Emblem", form, {0, 110}, {820, 160});
  Left(Label("Caption", emblem, {-330, 0}, {150, 60}, 28, "Emblem"));
  // Back and symbol share a centre; the smaller symbol is created second, as the upper layer of
  // the emblem.
  s.icon_flag_back = Box("Back", emblem, {-100, 0}, {150, 150}, kBackColour);
  s.icon_flag_symbol = Box("Symbol", emblem, {-100, 0}, {90, 90}, kSymbolColour);
  Tap("Change", emblem, {200, 0}, {220, 90}, [&s] { s.OnBtnFlagSetting(); }, "Change");
  s.txt_type = Stepper("Type", form, -30, "Recruitment", [&s](bool left) { s.OnBtnTypeArrow(left); }, nullptr, nullptr);
  s.txt_condition_point = Stepper("Points", form, -140, "Least points", [&s](bool left) { s.OnBtnPointArrow(left); },
                                  &s.icon_btn_arrow, &s.icon_btn_arrow_base);
  engine::GameObject* country = Rect("Country", form, {0, -250}, {820, 90});
  s.rt_cc_base = country->GetComponent<engine::RectTransform>();
  Left(Label("Caption", country, {-250, 0}, {300, 60}, 28, "Country"));
  s.txt_set_cc = Label("Name", country, {60, 0}, {260, 60}, 30);
  // Made without text so that the label below can be kept and rewritten by the screen.
  s.btn_select_cc = Tap("Change", country, {320, 0}, {200, 80}, [&s] { s.OnBtnSelectCC(); });
  s.txt_select_cc_btn_title = Label("Label", s.btn_select_cc->gameObject(), {0, 0}, {190, 70}, 24);
}

void BuildSetting(engine::GameObject& ui_root, Screens& out) {
  UIBlurredBackground* background = nullptr;
  engine::GameObject* panel = PopupLayer("GuildSetting", ui_root, {900, 1500}, &background);
  engine::GameObject* o = panel->parent();
  auto* s = o->AddComponent<UIGuild_Setting>();
  s->background = background;
  out.setting = s;
  s->btn_back = o->AddComponent<BackButtonHandler>();
  // The back button and the X run the same close path, so closing logic belongs in OnBtnClose.
  s->btn_back->backbutton_callback.AddListener([s] { s->OnBtnClose(); });
  s->txt_title = Label("Title", panel, {0, 690}, {700, 70}, 42);
  s->tr_btn_close = Tap("Close", panel, {400, 690}, {90, 80}, [s] { s->OnBtnClose(); }, "X")->gameObject();
  engine::GameObject* form = Rect("Form", panel, {0, 0}, {860, 1300});
  // The group arranges the form's direct children. They are created from top to bottom, so child
  // order agrees with the y offsets, from 560 for the name down to -250 for the country; insert a
  // new row at its place in that order.
  s->vlg_root = form->AddComponent<engine::VerticalLayoutGroup>();
  // Without forced expansion, spare room in the form is not shared out among the rows.
  s->vlg_root->childForceExpandHeight = false;
  s->vlg_root->childForceExpandWidth = false;
  s->vlg_root->childAlignment = engine::TextAnchor::UpperCenter;
  SettingInputs(*s, form);
  SettingChoices(*s, form);
  // The note and the price row occupy the same spot above the confirm button, so they are
  // alternatives: shown together, their texts would overprint. Both are left active here.
  s->arr_btn_root[0] = Label("SaveNote", panel, {0, -520}, {700, 60}, 26, "Members see the new settings at once")
                           ->gameObject();
  s->arr_btn_root[1] = Rect("Price", panel, {0, -520}, {700, 60});
  s->icon_payment_type = Box("Currency", s->arr_btn_root[1], {-80, 0}, {50, 50}, {0.95f, 0.8f, 0.2f, 1.0f});
  s->txt_make_amount = Label("Amount", s->arr_btn_root[1], {60, 0}, {200, 60}, 30);
  // The action given here does nothing; the real one has to be attached through btn_confirm.
  s->btn_confirm = Tap("Confirm", panel, {0, -640}, {420, 110}, [] {}, "Confirm");
}

UIGuild_FlageItem* Choice(const std::string& name, engine::GameObject* parent, float size) {
  engine::GameObject* o = Rect(name, parent, {0, 0}, {size, size});
  o->AddComponent<engine::RaycastTarget>();
  o->AddComponent<engine::Image>()->set_color(kBox);
  o->AddComponent<engine::Button>();
  auto* item = o->AddComponent<UIGuild_FlageItem>();
  item->icon_item = Box("Icon", o, {0, 0}, {size - 30, size - 30}, {0.85f, 0.85f, 0.9f, 1.0f});
  // The selection bar lies just under the icon. At size 150 it is centred at -67 and spans -73 to
  // -61, while the icon ends at -60 and the tile at -75.
  item->tr_select = Box("Selected", o, {0, -size / 2 + 8}, {size - 10, 12}, {1.0f, 0.85f, 0.3f, 1.0f})->gameObject();
  return item;
}

engine::GameObject* ChoiceRow(const std::string& name, engine::GameObject* panel, float y) {
  engine::GameObject* row = Rect(name, panel, {0, y}, {820, 170});
  // Choices keep their own size and are packed around the middle, 14 apart. Five backs of 150 take
  // 5 * 150 + 4 * 14 = 806 of the 820 available; a sixth would run over the row.
  auto* layout = row->AddComponent<engine::HorizontalLayoutGroup>();
  layout->spacing = 14;
  layout->childForceExpandWidth = false;
  layout->childForceExpandHeight = false;
  layout->childAlignment = engine::TextAnchor::MiddleCenter;
  return row;
}

void BuildFlagChange(engine::GameObject& ui_root, Screens& out) {
  UIBlurredBackground* background = nullptr;
  engine::GameObject* panel = PopupLayer("GuildFlagChange", ui_root, {880, 1000}, &background);
  auto* chooser = panel->parent()->AddComponent<UIGuild_FlagChange>();
  chooser->background = background;
  out.flag_change = chooser;
  Label("Title", panel, {0, 440}, {700, 70}, 40, "Guild emblem");
  engine::GameObject* preview = Rect("Preview", panel, {0, 270}, {220, 220});
  chooser->icon_flag_back = Box("Back", preview, {0, 0}, {200, 200}, kBackColour);
  chooser->icon_flag_symbol = Box("Symbol", preview, {0, 0}, {120, 120}, kSymbolColour);
  // The animator sits on the parent of both emblem images, so one animation can move back and
  // symbol together.
  chooser->animator_change = preview->AddComponent<engine::Animator>();
  chooser->tr_back_content_root = ChoiceRow("Backs", panel, 40);
  chooser->tr_symbol_content_root = ChoiceRow("Symbols", panel, -170);
  engine::GameObject* holder = Rect("Templates", panel, {0, 0}, {10, 10});
  chooser->item_source_back = Choice("BackChoice", holder, 150);
  chooser->item_source_symbol = Choice("SymbolChoice", holder, 130);
  // Hides both templates through their parent; the choices themselves stay active.
  holder->SetActive(false);
  // The check marks are children of the panel, not of the choice rows, because a layout group
  // would place them as if they were further choices. They start at the panel's centre.
  chooser->tr_check_back = Box("CheckBack", panel, {0, 0}, {40, 40}, {0.3f, 0.9f, 0.4f, 1.0f}, "icon_check")->gameObject();
  chooser->tr_check_symbol =
      Box("CheckSymbol", panel, {0, 0}, {40, 40}, {0.3f, 0.9f, 0.4f, 1.0f}, "icon_check")->gameObject();
  Tap("Confirm", panel, {-170, -400}, {300, 100}, [chooser] { chooser->OnBtnConfirm(); }, "Confirm");
  Tap("Close", panel, {170, -400}, {300, 100}, [chooser] { chooser->OnBtnClose(); }, "Close");
}

}  // namespace

// The root must carry a RectTransform, since each popup takes its size from it. Every builder
// fills one field of screens (info, setting, flag_change), and none of them hides the layer it
// made.
void BuildGuildScreens(engine::GameObject& ui_root, Screens& screens) {
  BuildInfo(ui_root, screens);
  BuildSetting(ui_root, screens);
  BuildFlagChange(ui_root, screens);
}

}  // namespace SocialSamples
