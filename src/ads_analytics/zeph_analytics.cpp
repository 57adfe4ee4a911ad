// The studio reporting hook.
#include "ads_analytics/zeph_analytics.h"

namespace Zeph::Events {

void ZephAnalytics::ReportEvent(const std::string&, const AnalyticsSdk::Parameters&) {}

} // namespace Zeph::Events
