// Reporting analytics events.
#include "ads_analytics/analytics.h"

namespace SDK::Events {

// Hands the event to the service before any flush, so a level event is already reported when the
// buffer is sent.
void Analytics::ReportEvent(const std::string& eventName, const AnalyticsSdk::Parameters& parameters) {
    AnalyticsSdk::AnalyticsService::ReportEvent(eventName, parameters);
    if (eventName == "level_start" || eventName == "level_finish")
        AnalyticsSdk::AnalyticsService::SendBufferedEvents();
}

} // namespace SDK::Events
