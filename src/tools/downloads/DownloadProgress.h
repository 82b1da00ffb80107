#pragma once

class QBoxLayout;
class QProgressBar;

// The progress bar under a download tool's status display, readable at a glance: pictures handled of the
// pictures found ("3/6"), a moving bar while a page is fetched, nothing before the first run.
namespace kelvane::downloads {

QProgressBar *MakeProgressBar();
// The small download windows hold five rows in their given height: rows closer together than the style's.
void CompactRows(QBoxLayout *layout);
void ShowIdle(QProgressBar *bar);
void ShowFetching(QProgressBar *bar);
void ShowProgress(QProgressBar *bar, int done, int total);

}  // namespace kelvane::downloads
