#pragma once

#include <QSize>
#include <QString>

class QLabel;

namespace kelvane {

// A picture of the program's own (a sample button, a finished module) drawn from an SVG resource at the given
// size, or at the SVG's own size when none is given, so it stays crisp on high-density screens.
QLabel *SamplePicture(const QString &resource, const char *name = nullptr, QSize size = {});

}  // namespace kelvane
