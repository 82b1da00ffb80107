#pragma once

#include <QString>
#include <QStringList>

// The steps that fill every template of the pack through its tool window (kelvane-cli steps), at the options
// the pack tests and render tests go through.
namespace kelvane::testing {

QStringList settle();

// The effect pictures of the pendant poster, one radio button each.
extern const char *const pendantEffects[10];

QStringList fullScreen(const QString &edition, bool footer);
QStringList transparentScroll(const QString &edition, bool newWindow);
QStringList pendantPoster(const char *effect, const QString &edition, bool carouselSlide);
QStringList floating(const QString &width, bool autoFloat);
QStringList hoverView(const QString &width);

// The items' pages must be answered by the test's proxy (HttpProxy setting) at these addresses.
QString itemAddress(int n);
QStringList qrModule();

enum class CarouselKind { General, Custom, Sidebar };

struct CarouselOptions {
    int count = 3;
    QString indicator;  // a radio button, or empty for the window's own choice
    QString transition;
    bool arrowsShown = true;
    QString edition;
    QString width = QStringLiteral("950");
    bool layer = true;
    bool layerRight = false;
};
QStringList carousel(CarouselKind kind, const CarouselOptions &o);

QStringList dropdownNav(const QString &edition, bool signAndColours);
QStringList systemNavCss(bool optionsOn, bool someColours);

struct LayerOptions {
    QString effect = QStringLiteral("单选框_无效果");
    bool ownCode = false;
    bool expandShown = true;
    QString edition;
    bool fragment = false;
};
// The close button straddles the layer's top edge near its right end, as sellers place it.
QStringList closableLayer(const LayerOptions &o);

QStringList videoPoster(bool autoplay);
QStringList groupBuy(const QString &width, bool realCountdown);
QStringList lightSwitch(const QString &type, bool sameWindow);
QStringList gapRemover();

}  // namespace kelvane::testing
