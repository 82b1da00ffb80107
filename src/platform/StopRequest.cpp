/*
 * Keeps a stop token for each thread; StopTokenScope swaps one in and restores the previous one
 * when it ends, so scopes can nest.
 */
#include "StopRequest.h"

#include <utility>

namespace kelvane {
namespace {

thread_local std::stop_token currentToken;

}  // namespace

std::stop_token CurrentStopToken() { return currentToken; }

StopTokenScope::StopTokenScope(std::stop_token token)
    : m_previous(std::exchange(currentToken, std::move(token)))
{
}

StopTokenScope::~StopTokenScope() { currentToken = std::move(m_previous); }

}  // namespace kelvane
