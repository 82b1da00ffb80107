/*
 * Builds the 190-wide sidebar carousel on the shared form, with no edition or thumbnail choice,
 * dots as its indicator and darker default colours. The constructor adds the picture rows and
 * moves the note into one line with a preview link. Its saved settings leave out the fixed layer,
 * and the width is never loaded back. Generation and clearing work as in the general carousel but
 * leave the fixed width alone.
 */
#include "SidebarCarouselTool.h"

#include "core/Settings.h"
#include "toolkit/ClickableLabel.h"
#include "toolkit/Conventions.h"
#include "toolkit/Inputs.h"

#include <QLineEdit>
#include <QVBoxLayout>

namespace kelvane {

SidebarCarouselTool::SidebarCarouselTool()
    : CarouselWindow({.caption = QStringLiteral("天猫淘宝侧边栏190轮播"),
                      .size = {734, 413},
                      .notes = {QStringLiteral("用于天猫淘宝首页、二级页面、分类页、详情页侧边栏模块！")},
                      .hasEdition = false,
                      .hasThumbnails = false,
                      .indicator = carousel::Indicator::Dots,
                      .normalColour = QStringLiteral("#484848"),
                      .activeColour = QStringLiteral("#686868"),
                      .leftArrow = &setting::SidebarLeftArrowUrl,
                      .rightArrow = &setting::SidebarRightArrowUrl,
                      .leftArrowPicture = QStringLiteral("arrow-left-small.png"),
                      .rightArrowPicture = QStringLiteral("arrow-right-small.png"),
                      .fixedWidth = QStringLiteral("190")},
                     carousel::SidebarCarouselFile())
{
    addPictureRows();
    auto *preview = new ClickableLabel(QStringLiteral("查看预览效果"));
    preview->setObjectName(QStringLiteral("查看预览效果标签"));
    preview->setCursor(Qt::PointingHandCursor);
    QFont linkFont = preview->font();
    linkFont.setUnderline(true);
    preview->setFont(linkFont);
    // The link follows the note on its line, so that the window keeps its given height.
    QHBoxLayout *line = new QHBoxLayout;
    // takeAt removes the note area's first item without deleting its widget. The widget moves into
    // the new line, so deleting the item frees only the layout wrapper.
    QLayoutItem *noteItem = noteArea()->takeAt(0);
    line->addWidget(noteItem->widget());
    delete noteItem;
    line->addWidget(preview);
    line->addStretch();
    noteArea()->addLayout(line);
    // The address is read from the program settings on each click, not once when the window opens.
    connect(preview, &ClickableLabel::clicked, this,
            [] { OpenAddress(ProgramSettings().text(setting::SidebarPreviewUrl)); });
    // The width is fixed, so a saved width is never loaded back.
    setSavedBoxes(savedSettings(false) + savedPictureRows());
}

TemplateRun::Work SidebarCarouselTool::generation() const
{
    return work([options = options(), layer = fixedLayer(), slides = pictureSlides()](carousel::Workspace workspace) {
        return carousel::GenerateSidebar(options, layer, slides, workspace);
    });
}

void SidebarCarouselTool::clearCode()
{
    // m_width is left out because it holds the fixed 190 and cannot be changed.
    ClearInputs(QList<QWidget *>{m_height, m_normalColour, m_activeColour} + pictureRowBoxes());
}

}  // namespace kelvane
