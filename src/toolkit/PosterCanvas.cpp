#include "PosterCanvas.h"

#include "DraggablePicture.h"

#include <QPainter>
#include <QScrollBar>

namespace kelvane {
namespace {

// What the bars cover of the view: the usable size is the view less this on each side.
constexpr int barRoom = 16;

// The canvas draws its poster; a canvas without one shows a plain grey ground.
class Canvas final : public QWidget {
public:
    explicit Canvas(QWidget *parent)
        : QWidget(parent)
    {
    }
    QImage poster;

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        painter.fillRect(rect(), QColor(0xd8, 0xdc, 0xe2));
        if (!poster.isNull())
            painter.drawImage(QPoint(0, 0), poster);
    }
};

// The red frame of a poster that failed to load, drawn over the canvas and the bars: the view's own frame
// would lie under the canvas that fills it.
class FailureFrame final : public QWidget {
public:
    explicit FailureFrame(QWidget *parent)
        : QWidget(parent)
    {
        setObjectName(QStringLiteral("海报加载失败框"));
        setAttribute(Qt::WA_TransparentForMouseEvents);
        hide();
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        painter.setPen(QPen(QColor(220, 0, 0), 2));
        painter.drawRect(rect().adjusted(1, 1, -1, -1));
    }
};

}  // namespace

PosterCanvas::PosterCanvas(const char *canvasName)
{
    setObjectName(QStringLiteral("海报图片框"));
    setFixedSize(ViewSize);
    setFrameShape(QFrame::NoFrame);

    auto *canvas = new Canvas(this);
    canvas->setObjectName(QString::fromUtf8(canvasName));
    // Until a poster loads, the canvas is what the bars leave of the view: nothing to scroll.
    canvas->setGeometry(QRect(QPoint(0, 0), ViewSize - QSize(barRoom, barRoom)));
    m_canvas = canvas;

    m_horizontal = new QScrollBar(Qt::Horizontal, this);
    m_horizontal->setObjectName(QStringLiteral("横向滚动条1"));
    m_horizontal->setGeometry(0, ViewSize.height() - 20, 976, 20);
    m_horizontal->setToolTip(QStringLiteral("左右拖动滚动条查看图片"));
    m_vertical = new QScrollBar(Qt::Vertical, this);
    m_vertical->setObjectName(QStringLiteral("纵向滚动条2"));
    m_vertical->setGeometry(ViewSize.width() - 20, 0, 20, 480);
    m_vertical->setToolTip(QStringLiteral("上下拖动滚动条查看图片"));
    connect(m_horizontal, &QScrollBar::valueChanged, this,
            [this](int value) { m_canvas->move(-value, m_canvas->y()); });
    connect(m_vertical, &QScrollBar::valueChanged, this, [this](int value) { m_canvas->move(m_canvas->x(), -value); });
    setRanges();
    m_failureFrame = new FailureFrame(this);
    m_failureFrame->setGeometry(QRect(QPoint(0, 0), ViewSize));
}

DraggablePicture *PosterCanvas::addPicture(const char *name, const QString &label, const QRect &place)
{
    auto *picture = new DraggablePicture(name, label, m_canvas);
    picture->setGeometry(place);
    picture->show();
    return picture;
}

void PosterCanvas::showPoster(const QImage &poster)
{
    auto *canvas = static_cast<Canvas *>(m_canvas);
    canvas->poster = poster;
    m_horizontal->setValue(0);
    m_vertical->setValue(0);
    canvas->setGeometry(QRect(QPoint(0, 0), poster.size()));
    canvas->update();
    setRanges();
    setPosterFailed(false);
}

void PosterCanvas::setPosterFailed(bool failed)
{
    setToolTip(failed ? QStringLiteral("图片加载失败，请检查图片地址") : QString());
    m_failureFrame->setVisible(failed);
    if (failed)
        m_failureFrame->raise();
}

int PosterCanvas::ScrollRange(int canvasLength, int viewLength)
{
    const int usable = viewLength - barRoom;
    return canvasLength > usable ? canvasLength - usable : 1;
}

void PosterCanvas::setRanges()
{
    const int across = ScrollRange(m_canvas->width(), ViewSize.width());
    const int down = ScrollRange(m_canvas->height(), ViewSize.height());
    m_horizontal->setRange(0, across);
    m_horizontal->setEnabled(m_canvas->width() > ViewSize.width() - barRoom);
    m_vertical->setRange(0, down);
    m_vertical->setEnabled(m_canvas->height() > ViewSize.height() - barRoom);
}

}  // namespace kelvane
