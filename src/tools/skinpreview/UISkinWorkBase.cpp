/*
 * Drives a preview screen where three drop-downs choose a hero, one of its skins and the UI
 * context to show it in. Init resets the panels, wires the drop-downs and calls SetupRefData,
 * which fills the lists and picks the first hero and look. A change of skin or context leads to
 * SetupCurrentSkin, where the context's placer returns the pivots that carry the skin. Update
 * moves those pivots when the editable position or scale differs from the applied one, and steps
 * through the contexts on a timer while rotation is on.
 */
#include "tools/skinpreview/UISkinWorkBase.h"

#include <string>

#include "engine/Engine.h"
#include "engine/animation/Animator.h"
#include "engine/log/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/widgets/Dropdown.h"
#include "refdata/RefDataManager.h"
#include "refdata/actors/RefActor.h"
#include "refdata/skins/RefSkin.h"
#include "refdata/strings/StringManager.h"
#include "ui/framework/preview/HeroSkin_Pivot.h"

namespace {

constexpr int32_t kHeroType = 3;

float Now() {
  const engine::Engine* e = engine::Engine::Current();
  return e != nullptr ? e->time().time() : 0.0f;
}

const RefDataManager::Table* TableOf(std::string_view name) {
  auto& tables = RefDataManager::ref_datas();
  auto it = tables.find(name);
  return it != tables.end() ? &it->second : nullptr;
}

}  // namespace

// An entry's position is its context number, which also indexes PanelOf's list and placers: the
// orders must stay the same.
const std::array<const char*, UISkinWorkBase::kContextCount>& UISkinWorkBase::ContextNames() {
  static const std::array<const char*, kContextCount> names = {
      "MainBattle",  "SnapShot(XXXX)", "QuestInfoDetail_2",   "CardInfo",            "StoryPage",
      "Emotion Me",  "Emotion Opponent", "Quest Banner",      "MatchStart Me",       "MatchStart Opponent",
      "Skin Shop",   "BotTrainingMatch", "ChangeHero"};
  return names;
}

// Some contexts share a panel: 5 and 6 (the two Emotion ones) both give 4, and 8 and 9 both give
// 6. Context 1 has none and gives -1, as does a number out of range.
int UISkinWorkBase::PanelOf(int context) {
  static constexpr std::array<int, kContextCount> panel = {0, -1, 1, 2, 3, 4, 4, 5, 6, 6, 7, 8, 9};
  return context >= 0 && context < kContextCount ? panel[static_cast<size_t>(context)] : -1;
}

// The string table's name wins; without one, ids 1000 to 1009 use the built-in list (1003 gives
// the fourth name), and another id is written as digits, 1010 as "1010".
std::string UISkinWorkBase::HeroName(int32_t hero_id) {
  std::string name = StringManager::GetName(hero_id);
  if (!name.empty()) return name;
  static const char* const kBuiltIn[] = {"쟌느", "메르햄", "레온", "에일라", "그루보",
                                         "라나", "나린",   "오스본", "스칼렛", "칼리"};
  if (hero_id >= 1000 && hero_id <= 1009) return kBuiltIn[hero_id - 1000];
  return std::to_string(hero_id);
}

void UISkinWorkBase::Awake() {
  _instance = this;
  gameObject()->SetActive(true);
}

void UISkinWorkBase::OnDestroy() {
  // Another instance may have taken over in its Awake; its registration must stay.
  if (_instance == this) _instance = nullptr;
}

void UISkinWorkBase::Init() {
  // The screens stand still: no animator or timeline moves them.
  for (engine::GameObject* panel : panels) {
    if (panel == nullptr) continue;
    panel->SetActive(false);
    for (engine::Animator* a : panel->GetComponentsInChildren<engine::Animator>(true)) a->set_enabled(false);
  }
  _current_ui_index = 0;
  // Panel 0 is shown here because OnChangeUI returns early for the index that is already current,
  // now 0.
  if (panels[0] != nullptr) panels[0]->SetActive(true);
  if (ui_hero_skin != nullptr) ui_hero_skin->SetActive(true);
  const auto listen = [](engine::Dropdown* dd, std::function<void(int)> handler) {
    if (dd == nullptr) return;
    // Clearing first keeps a second Init from running each handler twice.
    dd->RemoveAllListeners();
    dd->AddListener(std::move(handler));
  };
  listen(dd_hero, [this](int i) { OnChangeHero(i); });
  listen(dd_skin, [this](int i) { OnChangeSkin(i); });
  listen(dd_ui, [this](int i) { OnChangeUI(i); });
  SetupRefData();
}

void UISkinWorkBase::SetupRefData() {
  _list_ui_name.assign(ContextNames().begin(), ContextNames().end());
  if (dd_ui != nullptr) dd_ui->AddOptions(_list_ui_name);
  _list_hero.clear();
  _dic_skin.clear();
  if (const RefDataManager::Table* actors = TableOf("RefActor")) {
    for (const auto& [id, row] : *actors) {
      const auto* actor = dynamic_cast<const RefActor*>(row.get());
      if (actor == nullptr || actor->type != kHeroType) continue;
      _list_hero.push_back(actor->id);
      // The hero's basic look comes first.
      auto basic = std::make_shared<RefSkin>();
      // The basic look is a RefSkin built here, with the actor's id as its skin_id. Actors are
      // read before skins, so it takes index 0 in the hero's list.
      basic->skin_id = actor->id;
      basic->target_actor = actor->id;
      basic->param1 = actor->actor_data;
      basic->param2 = actor->portrait_main;
      basic->param3 = actor->icon;
      _dic_skin[actor->id].push_back(std::move(basic));
    }
  }
  if (const RefDataManager::Table* skins = TableOf("RefSkin")) {
    for (const auto& [id, row] : *skins) {
      if (auto skin = std::dynamic_pointer_cast<RefSkin>(row)) _dic_skin[skin->target_actor].push_back(skin);
    }
  }
  if (_current_hero == -1) _current_hero = 1000;
  if (_current_skin_id == -1) _current_skin_id = 0;
  if (dd_hero != nullptr) {
    std::vector<std::string> names;
    for (int32_t hero : _list_hero) names.push_back(HeroName(hero));
    dd_hero->ClearOptions();
    dd_hero->AddOptions(names);
  }
  // The handlers are called directly, hero first: that call sets _current_hero, from whose list
  // OnChangeSkin(0) then takes the basic look. With no heroes loaded the first call logs an error
  // and the hero stays as it was.
  OnChangeHero(0);
  OnChangeSkin(0);
}

const std::vector<std::shared_ptr<RefSkin>>* UISkinWorkBase::skins_of(int hero) const {
  auto it = _dic_skin.find(hero);
  return it != _dic_skin.end() ? &it->second : nullptr;
}

void UISkinWorkBase::OnChangeHero(int index) {
  if (index < 0 || index >= static_cast<int>(_list_hero.size())) {
    engine::LogError("OnChangeHero count : {0}", _list_hero.size());
    return;
  }
  _current_hero = _list_hero[static_cast<size_t>(index)];
  // _current_skin is left alone, so the old look stays in use until a skin is picked.
  _current_skin_id = -1;
  if (dd_skin == nullptr) return;
  dd_skin->ClearOptions();
  std::vector<std::string> names;
  if (const auto* skins = skins_of(_current_hero)) {
    for (const auto& s : *skins) {
      std::string name = StringManager::GetSkinName(s->skin_id);
      names.push_back(name.empty() ? s->skin_name : name);
    }
  }
  dd_skin->AddOptions(names);
  dd_skin->SetValueWithoutNotify(-1);
}

void UISkinWorkBase::OnChangeSkin(int index) {
  const auto* skins = skins_of(_current_hero);
  if (skins == nullptr) return;
  if (index < 0 || index >= static_cast<int>(skins->size())) {
    engine::LogError("OnChangeSkin count : {0}", skins->size());
    return;
  }
  _current_skin = (*skins)[static_cast<size_t>(index)];
  _current_skin_id = _current_skin->skin_id;
  SetupCurrentSkin();
}

void UISkinWorkBase::OnChangeUI(int index) {
  // The snapshot context has no panel, so the choice moves on to the next one: through the
  // drop-down when there is one, so that it shows the real choice, else directly.
  if (index == kSnapShotContext) {
    if (dd_ui != nullptr) dd_ui->set_value(index + 1);
    else OnChangeUI(index + 1);
    return;
  }
  if (index == _current_ui_index) return;
  if (index < 0 || index >= static_cast<int>(_list_ui_name.size())) {
    engine::LogError("OnChangeUI count : {0}", _list_ui_name.size());
    return;
  }
  _current_ui_index = index;
  ActiveCurrentUI();
  SetupCurrentSkin();
}

void UISkinWorkBase::ActiveCurrentUI() {
  if (_current_ui_index == kSkinShopContext && ui_hero_skin != nullptr) ui_hero_skin->SetActive(true);
  const int panel = PanelOf(_current_ui_index);
  if (panel < 0) return;
  engine::GameObject* shown = panels[static_cast<size_t>(panel)];
  // Contexts that share a panel, 5 and 6 for example, leave it as it is.
  if (shown != nullptr && shown->activeSelf()) return;
  for (engine::GameObject* p : panels) {
    if (p != nullptr) p->SetActive(false);
  }
  if (shown != nullptr) shown->SetActive(true);
}

// Any open list of the three drop-downs closes.
void UISkinWorkBase::HideDropDownList() {
  for (engine::Dropdown* dd : {dd_hero, dd_skin, dd_ui}) {
    if (dd != nullptr) dd->Hide();
  }
}

void UISkinWorkBase::SetupCurrentSkin() {
  if (_current_skin == nullptr) return;
  HideDropDownList();
  _list_current_skin_item.clear();
  const Placer& place = placers[static_cast<size_t>(_current_ui_index)];
  if (place) {
    _list_current_skin_item = place(*_current_skin, _current_ui_index);
  } else {
    engine::LogWarning("[skin_preview] no screen for {0} in this build: nothing placed",
                       ContextNames()[static_cast<size_t>(_current_ui_index)]);
  }
  // The first pivot's preset serves for the whole list; without one the pivots go to
  // kNoPresetPosition at scale 1.
  std::optional<RenderTransform> preset;
  if (!_list_current_skin_item.empty() && _list_current_skin_item.front() != nullptr) {
    preset = _list_current_skin_item.front()->GetRenderTransform(_current_ui_index);
  }
  _set_rt.position = preset.has_value() ? preset->position : kNoPresetPosition;
  _set_rt.scale = preset.has_value() ? preset->scale : Vector3f{1, 1, 1};
  // The editable fields take the same values, so the next Update sees no edit to apply and an
  // earlier edit does not carry over to the new skin or context.
  set_position = _set_rt.position;
  set_scale = _set_rt.scale;
  UpdateRT();
}

void UISkinWorkBase::UpdateRT() {
  for (HeroSkin_Pivot* pivot : _list_current_skin_item) {
    if (pivot == nullptr) continue;
    pivot->transform().SetLocalPosition(_set_rt.position);
    pivot->transform().SetLocalScale(_set_rt.scale);
  }
}

void UISkinWorkBase::SaveValue() {
  // Cleared first, so one request runs once and not on each Update.
  save_rt = false;
  if (_current_skin == nullptr) {
    engine::LogError("_current_skin null");
  } else if (_list_current_skin_item.empty()) {
    engine::LogError("_list_current_skin_item count 0");
  }
  // The edited values stay in the editable fields; nothing is stored.
}

void UISkinWorkBase::Update() {
  const float now = Now();
  if (_rotation && now >= _next_rotation_time) {
    _next_rotation_time = now + delay;
    if (dd_ui != nullptr) {
      const int next = dd_ui->value() + 1;
      dd_ui->set_value(next < static_cast<int>(_list_ui_name.size()) ? next : -1);
    }
  }
  // Switching rotation on sets the first step one delay ahead: turned on at time 10 with a delay
  // of 2, it comes at the first Update from 12 on.
  if (rotation != _rotation) {
    _rotation = rotation;
    _next_rotation_time = now + delay;
  }
  if (!(_set_rt.position == set_position) || !(_set_rt.scale == set_scale)) {
    _set_rt.position = set_position;
    _set_rt.scale = set_scale;
    UpdateRT();
  }
  if (save_rt) SaveValue();
}
