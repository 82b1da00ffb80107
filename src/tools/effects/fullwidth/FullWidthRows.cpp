/*
 * Creates the four size controls and their captions in a two-row grid that a window adds to its
 * own layout, and reads them back as one FullWidthSize. The controls get their parent widget only
 * when that grid is installed.
 */
#include "FullWidthRows.h"

#include "toolkit/Conventions.h"
#include "toolkit/Form.h"

#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>

namespace kelvane::fullwidth {

// The width box opens with the given text, which is empty by default; the edition combo box opens
// on its first entry, 专业版.
FullWidthRows::FullWidthRows(const QString &width)
    : m_edition(form::combo(EditionBox, {QStringLiteral("专业版"), QStringLiteral("天猫版"), QStringLiteral("基础版")}))
    , m_width(form::edit(WidthBox, width))
    , m_height(form::edit(HeightBox))
    , m_spacing(form::combo(SpacingBox, {QStringLiteral("10"), QStringLiteral("20"), QStringLiteral("自定义")}))
    , m_layout(new QGridLayout)
{
    MakeCustomOptionCombo(m_spacing);
    const QString px = QStringLiteral("PX");
    m_layout->addWidget(form::label(QStringLiteral("旺铺版本")), 0, 0);
    m_layout->addWidget(m_edition, 0, 1);
    m_layout->addWidget(form::label(QStringLiteral("宽度")), 0, 2);
    m_layout->addLayout(form::row({m_width, form::label(px)}), 0, 3);
    m_layout->addWidget(form::label(QStringLiteral("高度")), 1, 0);
    m_layout->addLayout(form::row({m_height, form::label(px)}), 1, 1);
    m_layout->addWidget(form::label(QStringLiteral("消除模块上下间距")), 1, 2);
    m_layout->addLayout(form::row({m_spacing, form::label(px)}), 1, 3);
}

FullWidthSize FullWidthRows::size() const
{
    // The spacing is the combo box's current text, so a custom value typed into it is read exactly
    // as typed.
    return {ShopEditionFromText(m_edition->currentText()), m_width->text(), m_height->text(), m_spacing->currentText()};
}

}  // namespace kelvane::fullwidth
