#pragma once

#include <QtGlobal>

namespace kelvane {

// What a fetched body is for; each purpose has its own cap (a setting) below the general one.
enum class BodyPurpose { Template, Page, Picture };

qint64 BodyCap(BodyPurpose purpose);

// While it lives, the fetches this thread makes take the purpose's cap: a body over it fails like any other
// failed fetch, so the tool shows its own failure message.
class PurposeCap {
public:
    explicit PurposeCap(BodyPurpose purpose);
    ~PurposeCap();
    PurposeCap(const PurposeCap &) = delete;
    PurposeCap &operator=(const PurposeCap &) = delete;

    // The cap of the innermost PurposeCap on this thread; 0 when there is none.
    static qint64 current();

private:
    qint64 m_previous;
};

}  // namespace kelvane
