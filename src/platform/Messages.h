#pragma once

#include "core/Message.h"

namespace kelvane {

// Message boxes: the answer the user gave.
class Messages {
public:
    virtual ~Messages() = default;
    virtual MessageAnswer show(const Message &message) = 0;
};

// A task-modal QMessageBox.
class QtMessages final : public Messages {
public:
    MessageAnswer show(const Message &message) override;
};

}  // namespace kelvane
