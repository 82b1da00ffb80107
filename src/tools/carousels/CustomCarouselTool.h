#pragma once

#include "CarouselWindow.h"

#include <array>

class QLabel;
class QListWidget;

namespace kelvane {

// A carousel whose two to five slides are the user's own HTML (slices, hotspots, nested code), with dots,
// squares or thumbnail pictures as its indicators.
class CustomCarouselTool final : public CarouselWindow {
    Q_OBJECT

public:
    CustomCarouselTool();

private:
    QWidget *buildSlideEditor();
    QWidget *buildSlidePage(int slide);
    // The slide's page, its thumbnail controls shown with the thumbnail style.
    void openSlide(int slide);
    void showThumbnailControls(int slide, bool shown);
    void guardContent(QPlainTextEdit *box);

    TemplateRun::Work generation() const override;
    void clearCode() override;

    QListWidget *m_slideList;
    QTabWidget *m_slidePages;
    std::array<QPlainTextEdit *, carousel::MaxSlides> m_contents{};
    std::array<QLineEdit *, carousel::MaxSlides> m_thumbnailBoxes{};
    std::array<std::array<QWidget *, 3>, carousel::MaxSlides> m_thumbnailControls{};
};

}  // namespace kelvane
