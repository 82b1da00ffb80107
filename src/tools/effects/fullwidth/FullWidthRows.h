#pragma once

#include "FullWidthCode.h"

class QComboBox;
class QGridLayout;
class QLineEdit;

namespace kelvane::fullwidth {

// The size rows of the full-width windows, alike in each: the edition, width and height boxes and the
// module-spacing combo box ("10", "20", "自定义"), with their captions.
class FullWidthRows {
public:
    explicit FullWidthRows(const QString &width = {});

    QComboBox *edition() const { return m_edition; }
    QLineEdit *width() const { return m_width; }
    QLineEdit *height() const { return m_height; }
    QComboBox *spacing() const { return m_spacing; }

    // Edition and width on the first row, height and spacing on the second; the caller places it once.
    QGridLayout *layout() const { return m_layout; }

    FullWidthSize size() const;

private:
    QComboBox *m_edition;
    QLineEdit *m_width;
    QLineEdit *m_height;
    QComboBox *m_spacing;
    QGridLayout *m_layout;
};

}  // namespace kelvane::fullwidth
