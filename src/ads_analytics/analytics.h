// The game's one way to report an analytics event.
#pragma once

#include <string>

#include "platform/analytics/analytics_service.h"

namespace SDK::Events {

class Analytics {
public:
    /// Reports the event; after "level_start" and "level_finish" the buffered events are sent at once.
    static void ReportEvent(const std::string& eventName, const AnalyticsSdk::Parameters& parameters);
};

} // namespace SDK::Events
