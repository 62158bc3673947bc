#pragma once

#include <string>

namespace engine {

// The analytics service as the game sees it: one initialisation and design events, each a name with an
// optional value. Implementations decide where the events go; the game never waits on them.
class AnalyticsClient {
public:
    virtual ~AnalyticsClient() = default;

    virtual void Initialize() = 0;
    virtual void DesignEvent(const std::string& name) = 0;
    virtual void DesignEvent(const std::string& name, float value) = 0;
};

} // namespace engine
