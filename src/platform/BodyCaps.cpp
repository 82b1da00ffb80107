/*
 * Reads each body purpose's cap from the program settings and keeps it in force on the current
 * thread. Each PurposeCap puts back the cap it found, so nested caps unwind in order.
 */
#include "BodyCaps.h"

#include "core/BodyCapSettings.h"
#include "core/Settings.h"

namespace kelvane {
namespace {

thread_local qint64 currentCap = 0;

}  // namespace

qint64 BodyCap(BodyPurpose purpose)
{
    switch (purpose) {
    case BodyPurpose::Template:
        return ProgramSettings().number(setting::TemplateMaxBodyBytes);
    case BodyPurpose::Page:
        return ProgramSettings().number(setting::PageMaxBodyBytes);
    case BodyPurpose::Picture:
        // Picture, and any value outside the enum, takes the picture cap.
        break;
    }
    return ProgramSettings().number(setting::PictureMaxBodyBytes);
}

PurposeCap::PurposeCap(BodyPurpose purpose)
    : m_previous(currentCap)
{
    currentCap = BodyCap(purpose);
}

PurposeCap::~PurposeCap() { currentCap = m_previous; }

qint64 PurposeCap::current() { return currentCap; }

}  // namespace kelvane
