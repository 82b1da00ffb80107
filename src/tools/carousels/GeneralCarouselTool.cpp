/*
 * Builds the general picture carousel on the shared carousel form. The constructor adds the five
 * picture rows and lists the boxes the settings file keeps. Generation copies options, fixed layer
 * and picture slides into the general generator, and clearing empties the size, colour and picture
 * boxes.
 */
#include "GeneralCarouselTool.h"

#include "toolkit/Inputs.h"

#include <QLineEdit>

namespace kelvane {

GeneralCarouselTool::GeneralCarouselTool()
    : CarouselWindow({.caption = QStringLiteral("天猫淘宝通用轮播代码"),
                      .size = {754, 462},
                      .notes = {QStringLiteral("轮播适用天猫淘宝首页、二级页面、详情页！")}},
                     carousel::GeneralCarouselFile())
{
    addPictureRows();
    setSavedBoxes(savedSettings() + savedPictureRows() + savedFixedLayer());
    setFirstFocus(m_width);
}

TemplateRun::Work GeneralCarouselTool::generation() const
{
    return work([options = options(), layer = fixedLayer(), slides = pictureSlides()](carousel::Workspace workspace) {
        return carousel::GenerateGeneral(options, layer, slides, workspace);
    });
}

void GeneralCarouselTool::clearCode()
{
    ClearInputs(QList<QWidget *>{m_width, m_height, m_normalColour, m_activeColour} + pictureRowBoxes());
}

}  // namespace kelvane
