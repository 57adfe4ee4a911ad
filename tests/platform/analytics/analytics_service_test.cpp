// Analytics events: kept in memory, buffered, and written as JSON lines on send.
#include <algorithm>
#include <fstream>
#include <sstream>
#include <string>

#include <gtest/gtest.h>

#include "platform/analytics/analytics_service.h"
#include "support/engine_fixture.h"
#include "support/temp_directory.h"

namespace {

using AnalyticsSdk::AnalyticsService;
using AnalyticsSdk::Parameters;

// Reports events to the analytics service and compares its memory, its buffer and the file it
// writes. A reported event goes both into a list that outlasts sending and into a buffer that is
// emptied once written. Writing needs a data directory from Start, and happens on a send or when
// the buffer is full. Events that can't be written stay buffered for a later send.
std::string ReadFile(const std::filesystem::path& path) {
    // Binary mode leaves line ends as written, so the exact comparison and the newline count hold
    // on every platform. A file that can't be opened reads as an empty string.
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

class AnalyticsServiceTest : public TestSupport::EngineTest {
protected:
    EvorunTest::TempDirectory dir;
};

TEST_F(AnalyticsServiceTest, BufferedEventsAreWrittenAsJsonLinesOnSend) {
    AnalyticsService::Start(dir.Path());
    Step(2, 0.25f);
    Parameters level;
    level["level_number"] = 3;
    level["level_loop"] = 0;
    // The double braces make an object with the key "lose"; a single pair would make an array of
    // two strings.
    level["result"] = {{"lose", "boss"}};
    level["connection"] = true;
    level["time"] = 12.5f;
    AnalyticsService::ReportEvent("level_finish", level);
    AnalyticsService::ReportEvent("level_start", nullptr);

    EXPECT_EQ(AnalyticsService::BufferedCount(), 2u);
    // Reporting alone must not touch the disk.
    EXPECT_FALSE(std::filesystem::exists(dir / "analytics.jsonl"));
    AnalyticsService::SendBufferedEvents();
    EXPECT_EQ(AnalyticsService::BufferedCount(), 0u);
    // Sending an empty buffer adds nothing, and the send after the next report appends to the file
    // instead of replacing it.
    AnalyticsService::SendBufferedEvents();
    AnalyticsService::ReportEvent("upgrades", {{"placement", "health"}, {"level", 2}});
    AnalyticsService::SendBufferedEvents();

    // Keys keep the order in which they were set, and null parameters are written as an empty map.
    // Two steps of 0.25 s give frame 2 and time 0.5; the fractions used are exact in binary, so
    // their text is too.
    EXPECT_EQ(
        ReadFile(dir / "analytics.jsonl"),
        "{\"event\":\"level_finish\",\"parameters\":{\"level_number\":3,\"level_loop\":0,\"result\":{\"lose\":"
        "\"boss\"},\"connection\":true,\"time\":12.5},\"frame\":2,\"time\":0.5}\n"
        "{\"event\":\"level_start\",\"parameters\":{},\"frame\":2,\"time\":0.5}\n"
        "{\"event\":\"upgrades\",\"parameters\":{\"placement\":\"health\",\"level\":2},\"frame\":2,\"time\":0.5}\n");
    ASSERT_EQ(AnalyticsService::Events().size(), 3u);
    EXPECT_EQ(AnalyticsService::Events()[0].parameters["result"]["lose"], "boss");
}

TEST_F(AnalyticsServiceTest, AFullBufferIsWrittenWithoutAsking) {
    AnalyticsService::Start(dir.Path());
    for (std::size_t i = 0; i < AnalyticsService::BufferLimit; ++i)
        AnalyticsService::ReportEvent("tick", {{"i", static_cast<int>(i)}});
    // The report that reaches the limit triggers the write, with no send call and no event left
    // behind.
    EXPECT_EQ(AnalyticsService::BufferedCount(), 0u);
    const std::string text = ReadFile(dir / "analytics.jsonl");
    EXPECT_EQ(static_cast<std::size_t>(std::count(text.begin(), text.end(), '\n')), AnalyticsService::BufferLimit);
}

TEST_F(AnalyticsServiceTest, WithoutADataDirectoryOrWithBadParametersNothingIsWritten) {
    AnalyticsService::ReportEvent("level_start", {{"level_number", 1}});
    AnalyticsService::SendBufferedEvents();
    EXPECT_EQ(AnalyticsService::Events().size(), 1u);
    // With no directory set, the send keeps the event in the buffer.
    EXPECT_EQ(AnalyticsService::BufferedCount(), 1u);

    AnalyticsService::ReportEvent("bad", Parameters::array({1, 2}));
    // An array is refused before it reaches the event list, so the count is unchanged.
    EXPECT_EQ(AnalyticsService::Events().size(), 1u);
    EXPECT_TRUE(log.Contains("AnalyticsSdk: parameters of \"bad\" are not a map"));

    // Starting later writes what was kept.
    AnalyticsService::Start(dir.Path());
    AnalyticsService::SendBufferedEvents();
    EXPECT_NE(ReadFile(dir / "analytics.jsonl").find("\"level_start\""), std::string::npos);

    // An unwritable place keeps the events for the next send.
    AnalyticsService::Start(dir / "missing" / "deeper");
    AnalyticsService::ReportEvent("level_finish", {});
    AnalyticsService::SendBufferedEvents();
    // The earlier event was already written, so the one left is the new report whose write failed.
    EXPECT_EQ(AnalyticsService::BufferedCount(), 1u);
}

} // namespace
