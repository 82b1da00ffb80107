#include "DownloadProgress.h"

#include <QProgressBar>

namespace kelvane::downloads {

QProgressBar *MakeProgressBar()
{
    auto *bar = new QProgressBar;
    bar->setObjectName(QStringLiteral("下载进度条"));
    bar->setTextVisible(true);
    ShowIdle(bar);
    return bar;
}

void ShowIdle(QProgressBar *bar)
{
    bar->setRange(0, 1);
    bar->setValue(0);
    bar->setFormat(QString());
}

void ShowFetching(QProgressBar *bar)
{
    bar->setRange(0, 0);
    bar->setFormat(QString());
}

void ShowProgress(QProgressBar *bar, int done, int total)
{
    // A run that found nothing stands still at "0/0"; an empty range would keep the bar moving as for a fetch.
    bar->setRange(0, qMax(total, 1));
    bar->setValue(total > 0 ? done : 0);
    bar->setFormat(QStringLiteral("%1/%2").arg(done).arg(total));
}

}  // namespace kelvane::downloads
