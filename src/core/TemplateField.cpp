#include "TemplateField.h"

#include "TextSearch.h"

namespace kelvane {

TemplateField::TemplateField(QString pristine)
    : m_working(pristine)
    , m_pristine(std::move(pristine))
{
}

TemplateField &TemplateField::substitute(const QString &placeholder, const QString &value)
{
    m_working = ReplaceAll(m_working, placeholder, value);
    return *this;
}

}  // namespace kelvane
