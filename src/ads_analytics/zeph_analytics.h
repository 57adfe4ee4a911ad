// The studio's own reporting hook, kept for the ad manager's calls; it sends nothing anywhere.
#pragma once

#include <string>

#include "platform/analytics/analytics_service.h"

namespace Zeph::Events {

class ZephAnalytics {
public:
    /// Discards the event.
    static void ReportEvent(const std::string& eventName, const AnalyticsSdk::Parameters& parameters);
};

} // namespace Zeph::Events
