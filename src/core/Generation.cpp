/*
 * Builds the FailedCheck values that stop a generation: the first empty required input, the first
 * input that is no plain number, or a template that could not be had. Each check returns at its
 * first failure, in the order the caller lists the inputs.
 */
#include "Generation.h"

#include "Numbers.h"

namespace kelvane {

std::optional<FailedCheck> ValidateRequired(std::initializer_list<RequiredInput> inputs)
{
    for (const RequiredInput &input : inputs) {
        if (input.text.isEmpty())
            return FailedCheck{{QString::fromUtf8(input.message)}, QString::fromUtf8(input.control)};
    }
    return std::nullopt;
}

std::optional<FailedCheck> RequireNumbers(std::initializer_list<NumberInput> inputs)
{
    for (const NumberInput &input : inputs) {
        if (!PlainNumber(input.text))
            return FailedCheck{{QStringLiteral("请输入数字"), QStringLiteral("提示！"), MessageIcon::Exclamation},
                               input.control};
    }
    return std::nullopt;
}

FailedCheck TemplateUnavailable()
{
    return {{QStringLiteral("模板获取失败，请检查网络后重试！"), QStringLiteral("提示！"), MessageIcon::Exclamation},
            {}};
}

}  // namespace kelvane
