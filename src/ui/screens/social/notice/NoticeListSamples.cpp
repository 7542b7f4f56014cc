/*
 * Builds the notice list as a tree of objects, puts the UINotice on the popup layer above the
 * panel, and hands it the background, the row root and one template each for text and picture
 * rows.
 */
#include "ui/screens/social/notice/NoticeListSamples.h"

#include "engine/scene/GameObject.h"
#include "ui/framework/popup/PopupSamples.h"
#include "ui/screens/social/guild/GuildSampleParts.h"
#include "ui/screens/social/mail/MailSamples.h"
#include "ui/screens/social/notice/UIMail_Notice.h"
#include "ui/screens/social/notice/UINotice.h"

namespace SocialSamples {

UINotice* BuildNoticeList(engine::GameObject& ui_root) {
  const int first_new = ui_root.childCount();
  const int place = PopupSamples::FirstOverlayIndex(ui_root);
  UIBlurredBackground* background = nullptr;
  engine::GameObject* panel = GuildSampleParts::PopupLayer("UINotice", ui_root, {900, 1300}, &background);
  auto* notice = panel->parent()->AddComponent<UINotice>();
  notice->background = background;
  GuildSampleParts::Label("Title", panel, {0, 590}, {600, 70}, 40, "Notices");
  GuildSampleParts::Tap("Close", panel, {390, 590}, {90, 80}, [notice] { notice->OnBtnClose(); }, "X");
  notice->item_root = GuildSampleParts::Rect("Rows", panel, {0, -40}, {860, 1100});
  notice->item_source = BuildNoticeRow("TextNotice", panel, false);
  notice->item_source_image = BuildNoticeRow("PictureNotice", panel, true);
  const int built = ui_root.childCount() - first_new;
  // Moving a child forward leaves the later ones at their index, so the new objects keep their
  // order: with 5 old children, `place` 3 and two new ones, 5 goes to 3, then 6 to 4.
  for (int i = 0; i < built; ++i) ui_root.GetChild(first_new + i)->SetSiblingIndex(place + i);
  return notice;
}

}  // namespace SocialSamples
