#pragma once

#include <stop_token>

namespace kelvane {

// The stop request that governs the work of the calling thread. A background run installs its own for the
// thread it runs on, so that what the run calls (an HTTP transfer above all) ends early once the window that
// started the run has gone. Threads without one get a token that never stops.
std::stop_token CurrentStopToken();

// Installs a stop token for the calling thread for as long as it lives.
class StopTokenScope {
public:
    explicit StopTokenScope(std::stop_token token);
    ~StopTokenScope();
    StopTokenScope(const StopTokenScope &) = delete;
    StopTokenScope &operator=(const StopTokenScope &) = delete;

private:
    std::stop_token m_previous;
};

}  // namespace kelvane
