#include "DownloadProgress.h"

#include <QBoxLayout>
#include <QProgressBar>

namespace kelvane::downloads {

QProgressBar *MakeProgressBar()
{
    auto *bar = new QProgressBar;
    bar->setObjectName(QStringLiteral("下载进度条"));
    bar->setTextVisible(true);
    bar->setFixedHeight(bar->fontMetrics().height() + 2);
    // Idle, an empty bar looks like a text box waiting for input: it shows only while a run is under way, and
    // keeps its room meanwhile so that the window does not jump.
    QSizePolicy policy = bar->sizePolicy();
    policy.setRetainSizeWhenHidden(true);
    bar->setSizePolicy(policy);
    ShowIdle(bar);
    return bar;
}

void CompactRows(QBoxLayout *layout)
{
    layout->setSpacing(3);
    layout->setContentsMargins(9, 4, 9, 4);
}

void ShowIdle(QProgressBar *bar)
{
    bar->setRange(0, 1);
    bar->setValue(0);
    bar->setFormat(QString());
    bar->hide();
}

void ShowFetching(QProgressBar *bar)
{
    bar->setRange(0, 0);
    bar->setFormat(QString());
    bar->show();
}

void ShowProgress(QProgressBar *bar, int done, int total)
{
    // A run that found nothing stands still at "0/0"; an empty range would keep the bar moving as for a fetch.
    bar->setRange(0, qMax(total, 1));
    bar->setValue(total > 0 ? done : 0);
    bar->setFormat(QStringLiteral("%1/%2").arg(done).arg(total));
    bar->show();
}

}  // namespace kelvane::downloads
