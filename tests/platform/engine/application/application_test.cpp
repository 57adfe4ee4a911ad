// Application services: web pages open only for http and https, through a fixed program and argument vector.
#include <gtest/gtest.h>

#include "platform/engine/application/application.h"
#include "support/engine_fixture.h"

namespace {

// Opens addresses through a recording opener, so that no browser starts: an accepted address is
// captured as the argument vector that would be launched, and a refused one must leave only a
// warning. A second test checks that play mode and reachability return what was set.
class ApplicationTest : public TestSupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        Engine::Application::SetUrlOpener([this](const std::vector<std::string>& argv) {
            launched.push_back(argv);
            return true;
        });
    }
    void TearDown() override {
        // The opener is static state and its lambda captures this fixture, so it must be removed
        // before the fixture is destroyed.
        Engine::Application::SetUrlOpener(nullptr);
        EngineTest::TearDown();
    }
    std::vector<std::vector<std::string>> launched;
};

TEST_F(ApplicationTest, OnlyHttpAndHttpsAddressesAreOpened) {
    struct Case {
        const char* url;
        bool opened;
    };
    // The scheme is matched in either case, a scheme without a host is not enough, and spaces or
    // line breaks are refused. "--help" has no scheme, so it cannot reach the launched program as
    // an option.
    const Case cases[] = {
        {"https://example.com/privacy", true},
        {"HTTP://example.com", true},
        {"https://example.com/a b", false},
        {"https://example.com/$(reboot)", true}, // no shell ever sees it: one argument
        {"file:///etc/passwd", false},
        {"javascript:alert(1)", false},
        {"https://", false},
        {"--help", false},
        {"https://ex\nample.com", false},
        {"", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.url);
        // Both records start empty for each address, so the counts below belong to this case
        // alone.
        launched.clear();
        log.Clear();
        EXPECT_EQ(Engine::Application::OpenURL(c.url), c.opened);
        if (c.opened) {
            ASSERT_EQ(launched.size(), 1u);
            EXPECT_EQ(launched[0], (std::vector<std::string>{"xdg-open", c.url}));
        } else {
            EXPECT_TRUE(launched.empty());
            EXPECT_EQ(log.Messages(Engine::LogLevel::Warning).size(), 1u);
        }
    }
}

TEST_F(ApplicationTest, PlayModeAndReachabilityAreSettable) {
    Engine::Application::SetPlaying(true);
    EXPECT_TRUE(Engine::Application::IsPlaying());
    Engine::Application::SetPlaying(false);
    EXPECT_FALSE(Engine::Application::IsPlaying());
    Engine::Application::SetPlaying(true);
    Engine::Application::SetInternetReachability(Engine::NetworkReachability::NotReachable);
    EXPECT_EQ(Engine::Application::InternetReachability(), Engine::NetworkReachability::NotReachable);
    Engine::Application::SetInternetReachability(Engine::NetworkReachability::ReachableViaLocalAreaNetwork);
}

} // namespace
