// The card detail screen laid out by code in placeholder looks: the picture
// and the names at the top, the stats page (the common panel or the
// level-up panel) and the counter page below, the skill block and its
// tooltip.
#include <string>

#include "engine/animation/Animator.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/text/Text.h"
#include "engine/ui/widgets/Button.h"
#include "ui/framework/preview/HeroSkin_Pivot.h"
#include "ui/framework/preview/PreviewSamples.h"
#include "ui/screens/collection/CollectionSampleParts.h"
#include "ui/screens/collection/CollectionSamples.h"
#include "ui/screens/collection/detail/UICardInfo.h"
#include "ui/screens/collection/stats/StatSamples.h"

namespace CollectionSamples {
namespace {

using namespace CollectionSampleParts;

// Width of the content; the panel itself is 60 wider, which leaves a margin of 30 on each side.
constexpr float kWidth = 1000;

// Hands the object back so that hiding it can be wrapped around the call that builds it.
engine::GameObject* Hidden(engine::GameObject* o) {
  o->SetActive(false);
  return o;
}

engine::Text* LeftLabel(const std::string& name, engine::GameObject* parent, Vector2f at, Vector2f size, int px) {
  engine::Text* t = Label(name, parent, at, size, px);
  t->set_alignment(engine::TextAnchor::UpperLeft);
  return t;
}

// Positions are offsets from the parent's centre with y going up, so `top` is half the panel's
// height. The picture's x is -500 + 210 = -290. The unit icon and the hero picture share that same
// spot.
void Picture(UICardInfo& info, engine::GameObject* panel, float top) {
  const Vector2f at{-kWidth / 2 + 210, top - 260};
  info.unit_img = Box("CardIcon", panel, at, {300, 300}, {0.55f, 0.62f, 0.72f, 1.0f});
  info.tr_hero_parent = Rect("Picture", panel, at, {360, 360});
  Box("Back", info.tr_hero_parent, {0, 0}, {360, 360}, {0.1f, 0.1f, 0.14f, 1.0f});
  info.unit_portrait = Box("Portrait", info.tr_hero_parent, {0, 0}, {340, 340}, {0.7f, 0.65f, 0.55f, 1.0f});
  info.hero_default = Box("HeroDefault", info.tr_hero_parent, {0, 0}, {340, 340}, {0.45f, 0.45f, 0.5f, 1.0f}, "hero_default");
  info.tr_skin_parent = Rect("Skin", info.tr_hero_parent, {0, 0}, {340, 340});
  PreviewSamples::InstallSampleSkinModels();
  info.hero_protrait = Rect("HeroSkin", info.tr_skin_parent, {0, 0}, {340, 340})->AddComponent<HeroSkin_Pivot>();
  // The skin box: the hero's model is cut to it.
  info.hero_protrait->rt_mask = info.tr_skin_parent->GetComponent<engine::RectTransform>();
  info.unit_type = Box("UnitType", panel, {at.x - 150, at.y + 150}, {50, 50}, {0.85f, 0.8f, 0.6f, 1.0f});
  info.unit_bookmark = Box("BookmarkMark", panel, {at.x + 150, at.y + 150}, {44, 44}, {1.0f, 0.8f, 0.2f, 1.0f}, "icon_bookmark");
  // RefreshBookmarkState fires "check" and "uncheck" on an Animator it looks up on this very
  // object; without the component those triggers are silently dropped.
  info.unit_bookmark->gameObject()->AddComponent<engine::Animator>();
  info.unit_bookmark->gameObject()->SetActive(false);
}

// The button handlers keep a reference to the screen component, not a copy, so the component has
// to live as long as the buttons placed under it.
void Names(UICardInfo& info, engine::GameObject* panel, float top) {
  info.unit_name = Label("Name", panel, {100, top - 60}, {700, 70}, 44);
  info.text_tier_n_rarity = Label("TierRarity", panel, {180, top - 130}, {500, 44}, 30);
  info.desc = LeftLabel("Desc", panel, {180, top - 260}, {560, 160}, 26);
  info.btn_bookmark = Tap("Bookmark", panel, {60, top - 400}, {220, 70}, [&info] { info.OnBtnBookMark(); });
  // The frame is the button's own image; RefreshBookmarkState swaps its sprite and writes the
  // label, which therefore gets no text here.
  info.frame_bookmark = info.btn_bookmark->gameObject()->GetComponent<engine::Image>();
  info.txt_btn_bookmark = Label("Label", info.btn_bookmark->gameObject(), {0, 0}, {210, 60}, 24);
  info.btn_affnity = Tap("Counters", panel, {320, top - 400}, {240, 70}, [&info] { info.OnBtnAffinity(); }, "Counters");
}

void SkillBlock(UICardInfo& info, engine::GameObject* panel, float y) {
  info.tr_hero_skill = Rect("Skill", panel, {0, y}, {kWidth - 40, 130});
  Box("Back", info.tr_hero_skill, {0, 0}, {kWidth - 40, 130}, kBox);
  info.img_skill_icon = Box("Icon", info.tr_hero_skill, {-kWidth / 2 + 90, 0}, {100, 100}, {0.5f, 0.75f, 0.9f, 1.0f});
  // The texts between the icon and the "?" button, clear of both.
  info.txt_skill_name = LeftLabel("Name", info.tr_hero_skill, {5, 30}, {690, 44}, 30);
  // Both texts are 690 wide around x = 5, so they run from -340 to 350. The icon ends at -410 + 50
  // = -360 and the button starts at 420 - 40 = 380; widening the texts by more than 40 would make
  // them touch the icon.
  info.txt_skill_desc = LeftLabel("Desc", info.tr_hero_skill, {5, -25}, {690, 70}, 22);
  info.btn_showSkilltooltip = Tap("SkillInfo", info.tr_hero_skill, {kWidth / 2 - 80, 0}, {80, 80},
                                  [&info] { info.OnBtnShowActorToolTip(); }, "?");
  // Hangs from the panel rather than the skill block. It is 260 high around y - 200, so its upper
  // edge is at y - 70, just 5 below the block's lower edge at y - 65. It starts hidden.
  info.tr_actor_skill_tooltip = Hidden(Rect("SkillTooltip", panel, {0, y - 200}, {kWidth - 120, 260}));
  Box("Back", info.tr_actor_skill_tooltip, {0, 0}, {kWidth - 120, 260}, {0.05f, 0.05f, 0.08f, 0.95f});
  info.actor_skill_tooltip_stat = StatSamples::BuildStatList(info.tr_actor_skill_tooltip, {0, 0}, {kWidth - 160, 220}, 44);
  Tap("Hide", info.tr_actor_skill_tooltip, {(kWidth - 120) / 2 - 40, 100}, {60, 60},
      [&info] { info.OnBtnHideActorToolTip(); }, "X");
}

// Fills the stats page completely, the same area as the common panel in sub_ui[0]. `height` is the
// page's height, and half of it is the distance from the centre to either edge.
void UpgradePanel(UICardInfo& info, engine::GameObject* page, float height) {
  engine::GameObject* o = Rect("LevelUp", page, {0, 0}, {kWidth, height});
  info.sub_ui[1] = o;
  const float top = height / 2;
  info.unit_level = Label("Level", o, {-kWidth / 2 + 120, top - 40}, {200, 56}, 36);
  // The gauge spans -260 to 440, which leaves 20 between it and the level label ending at -280.
  engine::GameObject* gauge = Rect("Gauge", o, {90, top - 40}, {700, 50});
  Box("Back", gauge, {0, 0}, {700, 50}, {0.1f, 0.1f, 0.12f, 1.0f});
  // Smaller than its back by 4 each way, so a dark rim of 2 stays visible around the fill.
  info.exp_gauge = Box("Fill", gauge, {0, 0}, {696, 46}, {0.3f, 0.75f, 0.35f, 1.0f}, "gauge_fill");
  info.unit_card_count = Label("Count", gauge, {0, 0}, {680, 46}, 28);
  info.stat_upgrade = StatSamples::BuildStatList(o, {0, -30}, {kWidth - 40, height - 260}, 46);
  info.btn_upgrade = Tap("Upgrade", o, {0, -top + 70}, {420, 110}, [&info] { info.OnBtnUpgrade(); });
  // 20 larger than the button each way, so 10 of the glow shows on every side once it is switched
  // on.
  info.effect_upgradable = Hidden(Box("Glow", info.btn_upgrade->gameObject(), {0, 0}, {440, 130}, {0.5f, 1.0f, 0.5f, 0.35f})->gameObject());
  info.text_sta_upgrade = Label("Label", info.btn_upgrade->gameObject(), {0, 22}, {400, 44}, 32, "Level up");
  info.icon_gold = Box("Gold", info.btn_upgrade->gameObject(), {-90, -24}, {40, 40}, {1.0f, 0.8f, 0.2f, 1.0f}, "icon_gold");
  info.upgrade_cost = Label("Cost", info.btn_upgrade->gameObject(), {30, -24}, {220, 40}, 30);
  // A child of the panel, not of the button: it sits at x = 228 to 272, outside the button's right
  // edge at 210.
  info.effect_upgradable_noti = Hidden(Box("Mark", o, {250, -top + 110}, {44, 44}, {0.3f, 0.85f, 0.35f, 1.0f}, "badge_upgrade")->gameObject());
}

// Takes the same place and size as the stats page. The slots get only a button and an icon here;
// their cards and sprites come later through FillCounters.
void CounterPage(UICardInfo& info, engine::GameObject* panel, float y, float height) {
  engine::GameObject* page = Rect("CounterPage", panel, {0, y}, {kWidth, height});
  Box("Back", page, {0, 0}, {kWidth, height}, kBox);
  info.layoutGroupPage[1] = page;
  Label("Strong", page, {0, height / 2 - 50}, {600, 50}, 30, "Strong against");
  Label("Weak", page, {0, -20}, {600, 50}, 30, "Weak against");
  for (int i = 0; i < UICardInfo::kCounterSlots; ++i) {
    // Slots are 180 apart with 150 wide buttons, so gaps of 30 remain. Slot 0 is at -360, slot 2
    // at 0 and slot 4 at 360; the row is centred only with five slots.
    const float x = -360.0f + 180.0f * static_cast<float>(i);
    for (int weak = 0; weak < 2; ++weak) {
      auto& slot = weak == 0 ? info.effectiveactors_info[static_cast<size_t>(i)] : info.uneffectiveactors_info[static_cast<size_t>(i)];
      // The handler is left empty because AffinitiesActor_info::Setup removes the listeners and
      // adds its own when the slot gets a card.
      engine::Button* button = Tap("Counter" + std::to_string(weak) + std::to_string(i), page,
                                   {x, weak == 0 ? height / 2 - 160 : -130}, {150, 150}, {});
      slot.btn_info = button;
      slot.icon_affinities_actor = Box("Icon", button->gameObject(), {0, 0}, {140, 140}, {0.55f, 0.62f, 0.72f, 1.0f});
    }
  }
  Tap("Back", page, {kWidth / 2 - 70, height / 2 - 50}, {100, 70}, [&info] { info.OnBtnStatInfo(); }, "Stats");
}

}  // namespace

// Builds the whole screen from top to bottom and publishes it in `out`. The root must carry a
// RectTransform, as its size is read without a check.
void BuildCardInfoScreen(engine::GameObject& ui_root, Screens& out) {
  const Vector2f screen = ui_root.GetComponent<engine::RectTransform>()->size();
  UIBlurredBackground* background = nullptr;
  // The height leaves 240 of the screen free but stops at 1640: a screen 1600 high gives 1360, one
  // 1920 high gives 1640 instead of 1680.
  const Vector2f panel_size{kWidth + 60, std::min(screen.y - 240, 1640.0f)};
  engine::GameObject* panel = Layer("UICardInfo", ui_root, panel_size, &background);
  // The component goes on the panel's parent, the layer object, so the panel is a child of the
  // screen and not the screen itself.
  auto* info = panel->parent()->AddComponent<UICardInfo>();
  info->background = background;
  out.card_info = info;
  const float top = panel_size.y / 2;
  Tap("Close", panel, {panel_size.x / 2 - 60, top - 55}, {90, 80}, [info] { info->OnClose(); }, "X");
  Picture(*info, panel, top);
  Names(*info, panel, top);
  SkillBlock(*info, panel, top - 530);
  // The 640 covers the header and skill block plus the margins. With a panel 1640 high the page is
  // 1000 high and centred at -820 + 500 + 20 = -300, so it runs from 200 down to -800: 25 below
  // the skill block, which ends at 225, and 20 above the panel's edge. Moving the skill block
  // means changing this number too.
  const float page_height = panel_size.y - 640;
  const float page_y = -top + page_height / 2 + 20;
  engine::GameObject* stats = Rect("StatsPage", panel, {0, page_y}, {kWidth, page_height});
  info->layoutGroupPage[0] = stats;
  info->sub_ui[0] = Rect("Common", stats, {0, 0}, {kWidth, page_height});
  info->stat = StatSamples::BuildStatList(info->sub_ui[0], {0, 0}, {kWidth - 40, page_height - 40}, 52);
  UpgradePanel(*info, stats, page_height);
  CounterPage(*info, panel, page_y, page_height);
}

}  // namespace CollectionSamples
