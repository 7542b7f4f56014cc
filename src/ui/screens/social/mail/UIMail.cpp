/*
 * Runs the frame of the mail screen: it opens on a tab, marks that tab and shows the matching page
 * while switching off the other two. The pages are separate singletons reached through instance(),
 * so a page that does not exist is skipped. The tab number (0 box, 1 help, 2 notices) links the
 * tab handlers, SetTab and ShowPages.
 */
#include "ui/screens/social/mail/UIMail.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/text/Text.h"
#include "refdata/constants/AnimationIds.h"
#include "ui/framework/anim/UIBlurredBackground.h"
#include "ui/framework/widgets/icons/Others_IconsData_Manager.h"
#include "ui/screens/social/SocialHooks.h"
#include "ui/screens/social/guild/GuildScreenKit.h"
#include "ui/screens/social/mail/UIMail_Box.h"
#include "ui/screens/social/mail/UIMail_RequestHelp.h"
#include "ui/screens/social/notice/UIMail_Notice.h"

namespace {

void ShowPage(UIBase* page, bool shown) {
  if (page == nullptr) return;
  if (shown) {
    page->Show();
  } else {
    // Hiding just switches the object off and does not go through the page's own Hide, while
    // showing runs its Show, so a page can refresh itself whenever it is chosen.
    page->gameObject()->SetActive(false);
  }
}

}  // namespace

void UIMail::InitSingleton() {
  UISingleton<UIMail>::InitSingleton();
  gameObject()->SetActive(false);
}

void UIMail::Open(int tab) {
  // The backdrop is captured first, before this screen is shown and could appear in its own
  // background.
  if (background != nullptr) background->SnapScreen();
  SetTab(tab);
  GuildScreenKit::Sound(Const::UISound_Deck);
  UISingleton<UIMail>::Show();
  ShowPages(tab);
}

void UIMail::ShowPages(int tab) {
  ShowPage(UIMail_Box::instance(), tab == 0);
  ShowPage(UIMail_RequestHelp::instance(), tab == 1);
  ShowPage(UIMail_Notice::instance(), tab == 2);
}

void UIMail::Show() { Open(0); }
void UIMail::Show_Help() { Open(1); }

void UIMail::SetTab(int index) {
  _cur_tab = index;
  Others_IconsData_Manager* icons = Others_IconsData_Manager::instance();
  for (size_t i = 0; i < tab_images.size(); ++i) {
    const bool selected = static_cast<int>(i) == index;
    // Frame 3 marks the selected tab and 2 the others. Missing icons, images, texts or colours are
    // skipped one by one, so a partly filled screen still works.
    auto frame = icons != nullptr ? icons->GetBtnFrame(selected ? 3 : 2) : nullptr;
    if (tab_images[i] != nullptr && frame != nullptr) tab_images[i]->set_sprite(frame->name);
    if (i < tab_texts.size() && tab_texts[i] != nullptr && tab_colors.size() >= 2) {
      tab_texts[i]->set_color(tab_colors[selected ? 0 : 1]);
    }
  }
}

void UIMail::OnBtnBox() {
  if (_cur_tab == 0) return;
  SetTab(0);
  ShowPages(0);
  GuildScreenKit::Sound(Const::UISound_Default_Touch01);
}

void UIMail::OnBtnRequestHelp() {
  if (_cur_tab == 1) return;
  SetTab(1);
  ShowPages(1);
  GuildScreenKit::Sound(Const::UISound_Default_Touch01);
  if (const auto& untouch = SocialHooks::Get().card_pack_info_untouch) untouch();
}

void UIMail::OnBtnNotice() {
  if (_cur_tab == 2) return;
  SetTab(2);
  ShowPages(2);
  GuildScreenKit::Sound(Const::UISound_Default_Touch01);
}

void UIMail::OnBtnClose() {
  UIMail_Box* box = UIMail_Box::instance();
  if (box != nullptr && box->request_claim()) return;
  if (const auto& update = SocialHooks::Get().mail_button_update) update();
  GuildScreenKit::Sound(Const::UISound_Default_Touch03);
  Hide();
}
