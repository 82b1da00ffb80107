#pragma once

#include "Message.h"
#include "TemplateRequest.h"

#include <QString>
#include <functional>
#include <initializer_list>
#include <optional>
#include <utility>

namespace kelvane {

// A check that stopped a generation: the message to show and the input to put the focus on.
struct FailedCheck {
    Message message;
    QString focus;            // objectName of the input; empty: the focus stays where it is
    bool clearInput = false;  // the input is emptied before it takes the focus
    // The tab page holding the input opens before the message rather than after it, so the user sees the
    // empty box the message speaks of.
    bool revealBeforeMessage = false;
};

// What a tool's code function gives back: the finished code, or the first check that failed.
class Generation {
public:
    Generation(QString code)  // NOLINT(google-explicit-constructor): a code function returns its text
        : m_code(std::move(code))
    {
    }
    Generation(FailedCheck failed)  // NOLINT(google-explicit-constructor)
        : m_failed(std::move(failed))
    {
    }

    bool succeeded() const { return !m_failed.has_value(); }
    const QString &code() const { return m_code; }
    const FailedCheck &failure() const { return *m_failed; }

private:
    QString m_code;
    std::optional<FailedCheck> m_failed;
};

// One required input: its text, the message when it is empty, and the objectName that takes the focus.
struct RequiredInput {
    const QString &text;
    const char *message;
    const char *control;
};

// The first input whose text is exactly empty (a blank or a line break is content), in the given order.
std::optional<FailedCheck> ValidateRequired(std::initializer_list<RequiredInput> inputs);

// One input that code carries as a number (an interval, an offset, a length): its text and its objectName.
struct NumberInput {
    const QString &text;
    QString control;
};

// The first input whose text is no PlainNumber fails with "请输入数字" and takes the focus; checked before
// anything is fetched. What passes goes into code as HalfWidth gives it, so full-width digits become ASCII ones.
std::optional<FailedCheck> RequireNumbers(std::initializer_list<NumberInput> inputs);

// Fetches a page by its address and gives its text; an empty text when it could not be had.
using PageFetcher = std::function<QString(const QString &url)>;

// Shown when a remote template cannot be fetched or what came is not the template: nothing is put on the
// clipboard.
FailedCheck TemplateUnavailable();

}  // namespace kelvane
