// The level-up and new-card result popup laid out by code in placeholder
// looks: the card mode (card, level, copies gauge, five rows), the castle
// mode (four rows), the new-card mode, the clips and the OK button.
#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

#include "engine/animation/Animator.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/text/Text.h"
#include "engine/ui/widgets/Button.h"
#include "ui/framework/widgets/count/NumberCount.h"
#include "ui/screens/collection/CollectionSampleParts.h"
#include "ui/screens/collection/CollectionSamples.h"
#include "ui/screens/collection/deck/UIDeck_SlotRow_Item.h"
#include "ui/screens/collection/result/UIResultSlot.h"
#include "ui/screens/collection/result/UIUpgradeComplete.h"

namespace CollectionSamples {
namespace {

using namespace CollectionSampleParts;

// Positions are offsets from the parent's centre with y upward, so the 230 by 300 frame reaches
// 115 sideways and 150 up and down.
UIDeck_SlotRow_Item* Card(engine::GameObject* parent, Vector2f at) {
  engine::GameObject* o = Rect("Card", parent, at, {230, 300});
  auto* card = o->AddComponent<UIDeck_SlotRow_Item>();
  card->rarity_base = Box("Frame", o, {0, 0}, {230, 300}, {0.35f, 0.32f, 0.28f, 1.0f});
  card->icon = Box("Icon", o, {0, 35}, {180, 180}, {0.55f, 0.62f, 0.72f, 1.0f});
  card->unit_type = Box("UnitType", o, {-88, 122}, {44, 44}, {0.85f, 0.8f, 0.6f, 1.0f});
  card->rarity_ribbon = Box("Ribbon", o, {0, -72}, {222, 44}, {0.45f, 0.3f, 0.2f, 1.0f});
  // A child of the ribbon, so it is placed from the ribbon's centre and moves or hides with it.
  card->txt_name = Label("Name", card->rarity_ribbon->gameObject(), {0, 0}, {216, 40}, 22);
  card->level = Label("Level", o, {0, -107}, {220, 30}, 22);
  // Spans -149 to -121, one unit inside the frame's lower edge at -150, so there is no room for
  // another line beneath it.
  card->txt_count = Label("Count", o, {0, -135}, {220, 28}, 20);
  return card;
}

// Builds one result line centred at height y. The level and maximum labels exist only when asked
// for; otherwise those fields are not set here, and code that fills a row has to allow for that.
UIResultSlot* Row(engine::GameObject* parent, float y, bool with_level, bool with_max) {
  engine::GameObject* o = Rect("Row", parent, {0, y}, {760, 80});
  o->AddComponent<engine::Image>()->set_color(kBox);
  auto* row = o->AddComponent<UIResultSlot>();
  row->img_icon = Box("Icon", o, {-330, 0}, {60, 60}, {0.55f, 0.45f, 0.30f, 1.0f});
  row->txt_name = Label("Name", o, {-170, 0}, {240, 60}, 28);
  if (with_level) row->txt_level = Label("Level", o, {-20, 0}, {100, 60}, 26);
  row->txt_value = Label("Value", o, {100, 0}, {200, 60}, 32);
  // The counter sits on the same object as the text it belongs to. Value and maximum both get 0.6
  // seconds, so the two counts last equally long.
  row->txt_value->gameObject()->AddComponent<NumberCount>()->duration = 0.6f;
  row->txt_add_value = Label("Add", o, {290, 0}, {150, 60}, 30);
  row->txt_add_value->set_color({0.33f, 0.91f, 0.35f, 1.0f});
  if (with_max) {
    row->txt_max_value = Label("Max", o, {190, 22}, {120, 34}, 22);
    row->txt_max_value->gameObject()->AddComponent<NumberCount>()->duration = 0.6f;
    row->txt_add_max_value = Label("AddMax", o, {320, 22}, {100, 34}, 22);
  }
  // The flashes as thin glows under the value and the level.
  row->eff_upgrade = Box("Effect", o, {100, -33}, {200, 6}, {1.0f, 0.9f, 0.4f, 0.8f})->gameObject();
  row->eff_upgrade2 = Box("Effect2", o, {-20, -33}, {90, 6}, {1.0f, 0.8f, 0.3f, 0.8f})->gameObject();
  // Rows start hidden one by one, so activating a mode does not yet show its rows.
  o->SetActive(false);
  return row;
}

// The clips time the presentations and call the popup back: the card's
// end, the castle's rows one after another, the new card's entrance.
engine::Animator* Clips(engine::GameObject& popup) {
  auto* animator = popup.AddComponent<engine::Animator>();
  // Turns pairs of time and index into clip events that all call OnAnimationProcess; the index is
  // the only thing that tells them apart.
  const auto Events = [](std::initializer_list<std::pair<float, int>> list) {
    std::vector<engine::AnimationClipEvent> events;
    for (const auto& [time, index] : list) events.push_back({time, "OnAnimationProcess", index});
    return events;
  };
  // Index 13 falls exactly on the end of each clip, at 2.6, 3.0 and 1.5 seconds, so a changed
  // length needs its last event moved too. The castle's indices 1 to 9 come in groups of three
  // that start 0.7 seconds apart, at 0.4, 1.1 and 1.8. In the new-card clip 12 comes before 11, so
  // the order follows the times and not the numbers.
  animator->set_clips({
      {UIUpgradeComplete::kClipCard, 2.6f, Events({{2.6f, 13}}), {}},
      {UIUpgradeComplete::kClipCastle, 3.0f,
       Events({{0.4f, 1}, {0.5f, 2}, {0.6f, 3}, {1.1f, 4}, {1.2f, 5}, {1.3f, 6}, {1.8f, 7}, {1.9f, 8}, {2.0f, 9},
               {3.0f, 13}}),
       {}},
      {UIUpgradeComplete::kClipNewCard, 1.5f, Events({{0.3f, 12}, {0.7f, 11}, {1.5f, 13}}), {}},
  });
  return animator;
}

}  // namespace

// Builds the popup with its three modes stacked in the same panel area and stores it in out. The
// modes are laid out while active and switched off together at the end.
void BuildUpgradeResultScreen(engine::GameObject& ui_root, Screens& out) {
  UIBlurredBackground* background = nullptr;
  const Vector2f panel_size{860, 1200};
  engine::GameObject* panel = Layer("UIUpgradeComplete", ui_root, panel_size, &background);
  // The popup and its animator both go on the panel's parent, so they share one object and the
  // clip events can reach the popup's method.
  auto* popup = panel->parent()->AddComponent<UIUpgradeComplete>();
  popup->background = background;
  popup->animator = Clips(*panel->parent());
  out.upgrade_result = popup;
  // Half the panel height, 600, is the upper edge seen from the centre. The title lands at 540 and
  // the touch hint at -440.
  const float top = panel_size.y / 2;
  popup->txt_title = Label("Title", panel, {0, top - 60}, {700, 70}, 44);
  popup->txt_touch = Label("Touch", panel, {0, -top + 160}, {600, 40}, 24, "Touch to continue");

  // The card level-up: the card, its level, the copies gauge and five rows.
  engine::GameObject* card_mode = Rect("CardMode", panel, {0, 0}, panel_size);
  popup->mode_card = card_mode;
  // Both cards share one place and size, so the effect card covers the shown card exactly. Move
  // them together, along with the flash, which reaches 15 units past them on each side.
  popup->ui_eff_card_source = Card(card_mode, {0, top - 270});
  popup->ui_item_card = Card(card_mode, {0, top - 270});
  popup->eff_card_upgrade = Box("Flash", card_mode, {0, top - 270}, {260, 330}, {1.0f, 0.95f, 0.6f, 0.3f})->gameObject();
  popup->txt_level = Label("Level", card_mode, {0, top - 460}, {400, 56}, 38);
  engine::GameObject* gauge = Rect("Gauge", card_mode, {0, top - 530}, {700, 50});
  Box("Back", gauge, {0, 0}, {700, 50}, {0.1f, 0.1f, 0.12f, 1.0f});
  // Two units smaller than the back on each side, which leaves a thin border around the fill.
  popup->gauge_exp = Box("Fill", gauge, {0, 0}, {696, 46}, {0.3f, 0.75f, 0.35f, 1.0f}, "gauge_fill");
  // The effect rides the fill's end: placed from the gauge's left edge.
  popup->eff_gauge = Box("GaugeEnd", gauge, {0, 0}, {16, 60}, {1.0f, 1.0f, 0.7f, 0.8f})->gameObject();
  if (auto* end = popup->eff_gauge->GetComponent<engine::RectTransform>()) {
    end->SetAnchorMin({0.0f, 0.5f});
    end->SetAnchorMax({0.0f, 0.5f});
    // With the anchor on the left edge, x is the distance along the 700-unit gauge: 700 is the
    // full end and 350 would be the middle.
    end->SetAnchoredPosition({700, 0});
  }
  popup->txt_card_exp = Label("Count", gauge, {0, 0}, {680, 46}, 28);
  for (int i = 0; i < UIUpgradeComplete::kCardRows; ++i) {
    // Rows are 80 high and 88 apart, so their centres run from -20 down to -372. The fifth ends at
    // -412, just above the touch hint, whose top is at -420; a sixth would run into it. Only the
    // fifth row gets the maximum labels.
    popup->slot_card_up[static_cast<size_t>(i)] = Row(card_mode, top - 620 - 88.0f * static_cast<float>(i), false, i == 4);
  }

  // The castle level-up: four rows, three of them with the level.
  engine::GameObject* castle_mode = Rect("CastleMode", panel, {0, 0}, panel_size);
  popup->mode_castle = castle_mode;
  Box("Castle", castle_mode, {0, top - 280}, {300, 300}, {0.45f, 0.42f, 0.5f, 1.0f}, "townhall_02");
  for (int i = 0; i < UIUpgradeComplete::kCastleRows; ++i) {
    // The 100-unit step puts the four rows at 80, -20, -120 and -220. The second is the one
    // without a level label.
    popup->slot_castle_up[static_cast<size_t>(i)] = Row(castle_mode, top - 520 - 100.0f * static_cast<float>(i), i != 1, false);
  }

  // The new card: the card, its tier and rarity, its description and one
  // glow per rarity.
  engine::GameObject* new_mode = Rect("NewCardMode", panel, {0, 0}, panel_size);
  popup->mode_new_card = new_mode;
  for (int i = 0; i < UIUpgradeComplete::kRarities; ++i) {
    // Each step moves the tint from blue towards red: index 0 has red 0.3 and blue 0.7, index 2
    // has 0.6 and 0.4. Object names count from 1, so index 0 is "Rarity1".
    const float shade = 0.3f + 0.15f * static_cast<float>(i);
    popup->eff_new_card[static_cast<size_t>(i)] =
        Box("Rarity" + std::to_string(i + 1), new_mode, {0, top - 300}, {300, 370}, {shade, 0.6f, 1.0f - shade, 0.35f})
            ->gameObject();
  }
  popup->ui_item_new_card = Card(new_mode, {0, top - 300});
  popup->txt_newcard_desc = Label("Rarity", new_mode, {0, top - 520}, {700, 50}, 32);
  popup->txt_newcard_desc_card = Label("Desc", new_mode, {0, top - 640}, {740, 160}, 26);
  for (engine::GameObject* mode : {card_mode, castle_mode, new_mode}) mode->SetActive(false);

  // The button keeps a plain pointer to the popup, so the popup must live as long as the button
  // can be pressed. It spans -570 to -470, 10 units below the touch hint.
  popup->btn_ok = Tap("Ok", panel, {0, -top + 80}, {300, 100}, [popup] { popup->OnBtnOk(); }, "OK");
}

}  // namespace CollectionSamples
