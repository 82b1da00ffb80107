#pragma once

#include <QString>

namespace kelvane {

// Opens an address or a local file with the user's default handler.
class Browser {
public:
    virtual ~Browser() = default;
    virtual void open(const QString &addressOrFile) = 0;
};

class QtBrowser final : public Browser {
public:
    void open(const QString &addressOrFile) override;
};

}  // namespace kelvane
