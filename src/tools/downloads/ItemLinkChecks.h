#pragma once

class QLineEdit;

namespace kelvane::downloads {

class DownloadFolder;

// The checks before a run on an item link, in their order: an empty link is reported ("请输入宝贝地址") and
// focused; then an empty folder box (DownloadFolder::checkNamed). True when the run may start.
bool CheckLinkAndFolder(QLineEdit *link, DownloadFolder &folder);

// A link of no marketplace the tool knows: "请输入宝贝地址哦！", the link box emptied where the tool wants it
// typed again, and focused.
void RefuseUnknownLink(QLineEdit *link, bool emptyIt);

}  // namespace kelvane::downloads
