/*
 * Builds the notice layer in code: a full-screen node with the layer component and seven
 * switched-off templates as its children. Small helpers make a rectangle, a label and an icon; the
 * template builder combines them with a counting clip and an item component, and hands the item
 * back with its part pointers filled in. The layer later copies these templates, and a copy finds
 * its own parts again by node name, so names inside one template must stay distinct. Sprite lists
 * are filled in the order of the layer's type and inform constants.
 */
#include "ui/framework/notice/NoticeSamples.h"

#include <string>

#include "engine/scene/GameObject.h"
#include "engine/animation/Animator.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/text/Text.h"
#include "ui/framework/notice/UIInform.h"
#include "ui/framework/notice/UIInform_Item.h"
#include "ui/framework/widgets/layout/QContentSizeFitter.h"

namespace NoticeSamples {

namespace {

// Puts the RectTransform on first, so code that gets a node from here can fetch it with
// GetComponent, as the inform template does for its text size.
engine::GameObject* Rect(const std::string& name, engine::GameObject* parent, Vector2f at, Vector2f size) {
  engine::GameObject* o = engine::GameObject::Create(name, parent);
  auto* rect = o->AddComponent<engine::RectTransform>();
  rect->SetSize(size);
  rect->SetAnchoredPosition(at);
  return o;
}

engine::Text* Label(const std::string& name, engine::GameObject* parent, Vector2f at, Vector2f size, int px) {
  auto* text = Rect(name, parent, at, size)->AddComponent<engine::Text>();
  text->set_fontSize(px);
  text->set_alignment(engine::TextAnchor::MiddleCenter);
  return text;
}

engine::Image* Icon(const std::string& name, engine::GameObject* parent, Vector2f at) {
  return Rect(name, parent, at, {48, 48})->AddComponent<engine::Image>();
}

// A line of a several-line notice: its node, icon and text.
void Line(UIInform_Item& item, engine::GameObject* box, int n, float y) {
  // The number goes into each node name, so a copied item looking for "DescText2" cannot land on
  // the first line's text.
  engine::GameObject* node = Rect("Desc" + std::to_string(n), box, {0, y}, {560, 50});
  engine::Image* icon = Icon("DescIcon" + std::to_string(n), node, {-250, 0});
  engine::Text* text = Label("DescText" + std::to_string(n), node, {30, 0}, {480, 50}, 26);
  if (n == 1) {
    item.tr_desc1 = &node->transform();
    item.tr_type_icon2 = &icon->transform();
    item.type_icon2 = icon;
    item.text2 = text;
  } else {
    item.tr_desc2 = &node->transform();
    item.tr_type_icon3 = &icon->transform();
    item.type_icon3 = icon;
    item.text3 = text;
  }
}

UIInform_Item* Template(const std::string& name, engine::GameObject* layer, float y, int lines, bool inform_noti) {
  // The box is 90 high for the title plus 50 for each line. With two lines it is 190: the title
  // sits at 190 / 2 - 45 = 50, and the lines at 0 and -50.
  const float height = 90.0f + 50.0f * static_cast<float>(lines);
  engine::GameObject* o = Rect(name, layer, {0, y}, {640, height});
  // Switched off before the animator and the item go on, so the template itself stays off screen;
  // only its copies are meant to play.
  o->SetActive(false);
  // Appear (scaling up with an overshoot as it fades in), hold, fade out.
  o->AddComponent<engine::CanvasGroup>();
  auto* animator = o->AddComponent<engine::Animator>();
  // The event at the clip's last moment must carry the name that UIInform_Item registers for its
  // end handler; otherwise a finished notice would never leave the screen.
  engine::AnimationClip clip{UIInform_Item::kCountingState, kCountingLength, {{kCountingLength, "OnEnd", 0}}, {}};
  clip.curves.push_back({"", engine::ClipProperty::Scale, {{{0.0f, 0.5f}, {kAppearLength, 1.0f}}},
                         engine::EaseType::easeOutBack});
  // With a length of 2.5 and an appear time of 0.3, alpha climbs from 0 to 1 by 0.3, holds until
  // 2.2 and is back at 0 at 2.5.
  clip.curves.push_back({"", engine::ClipProperty::Alpha,
                         {{{0.0f, 0.0f}, {kAppearLength, 1.0f}, {kCountingLength - kAppearLength, 1.0f},
                           {kCountingLength, 0.0f}}},
                         engine::EaseType::linear});
  animator->set_clips({std::move(clip)});
  animator->set_default_state(UIInform_Item::kCountingState);
  auto* item = o->AddComponent<UIInform_Item>();
  engine::GameObject* box = Rect("Box", o, {0, 0}, {640, height});
  box->AddComponent<engine::Image>()->set_sprite("notice_box");
  item->type_icon = Icon("TypeIcon", box, {-280, height / 2 - 45});
  item->tr_type_icon = &item->type_icon->transform();
  item->text = Label("Text", box, {20, height / 2 - 45}, {540, 60}, 30);
  // The inner text, its size rectangle and its fitter share one node, so the item can switch
  // between a box that follows the text and a fixed width. It covers the same place as the plain
  // text, so only one of the two may carry words.
  if (inform_noti) {
    item->is_inform_noti = true;
    engine::GameObject* fit = Rect("TextSize", box, {20, height / 2 - 45}, {540, 60});
    item->text_size = fit->GetComponent<engine::RectTransform>();
    item->internal_text = fit->AddComponent<engine::Text>();
    item->internal_text->set_alignment(engine::TextAnchor::MiddleCenter);
    item->size_fitter = fit->AddComponent<RTS::UI::QContentSizeFitter>();
    item->size_fitter->m_HorizontalFit = RTS::UI::QContentSizeFitter::FitMode::PreferredSize;
  }
  // Lines count from 1, which puts the first one 50 below the title; with zero lines the
  // description pointers stay null and the item skips them.
  for (int n = 1; n <= lines; ++n) Line(*item, box, n, height / 2 - 45 - 50.0f * static_cast<float>(n));
  return item;
}

}  // namespace

UIInform* BuildNoticeLayer(engine::GameObject& ui_root) {
  // The root must have a RectTransform, as its size is read without a check.
  const Vector2f screen = ui_root.GetComponent<engine::RectTransform>()->size();
  engine::GameObject* o = Rect("Inform", &ui_root, {0, 0}, screen);
  // Notices show over every screen and take no touch from what lies under.
  o->AddComponent<engine::CanvasGroup>()->set_blocksRaycasts(false);
  auto* layer = o->AddComponent<UIInform>();
  layer->source_single = Template("Single", o, 500, 0, false);
  layer->source_single2 = Template("Single2", o, 380, 0, false);
  layer->source_multi = Template("Multi", o, 200, 2, false);
  layer->source_noti = Template("Noti", o, 620, 1, true);
  // Its line shows only when a notice fills it: a one-line notice leaves
  // no empty row under its title.
  layer->source_noti->tr_desc1->gameObject()->SetActive(false);
  layer->source_count = Template("Count", o, 0, 0, false);
  layer->source_sudden_death = Template("SuddenDeath", o, 0, 0, false);
  layer->source_sudden_death->internal_text = Label("Inner", layer->source_sudden_death->gameObject(), {0, -60}, {600, 40}, 24);
  layer->source_realtime_notice = Template("RealtimeNotice", o, 760, 0, false);
  // The order matters: position 0 is the info type and 1 the warning, and the inform icons
  // likewise follow the Inform_ constants.
  layer->type_sprites = {"icon_inform_info", "icon_inform_warn"};
  layer->inform_sprites = {"icon_inform_townhall2", "icon_inform_townhall3", "icon_inform_clock"};
  layer->warn_color_title = engine::Color::FromBytes(255, 90, 70);
  layer->warn_color_desc = engine::Color::FromBytes(255, 150, 120);
  layer->info_color_title = engine::Color::FromBytes(255, 255, 255);
  layer->info_color_desc = engine::Color::FromBytes(220, 230, 255);
  layer->info_color_title_2 = engine::Color::FromBytes(140, 220, 255);
  return layer;
}

}  // namespace NoticeSamples
