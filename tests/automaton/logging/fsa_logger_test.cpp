// Tests of the automaton logger's lines and its start and stop.
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "../test_states.h"
#include "automaton/fsa.h"
#include "automaton/logging/fsa_logger.h"
#include "automaton/null_state.h"

namespace Corvane::FSA::Logging {
namespace {

using Lines = std::vector<std::string>;
using Testing::NamedState;

// Gives the automaton a readable name for the log lines; the inherited constructors keep it usable
// like a plain Fsa.
class NamedFsa final : public Fsa<char> {
public:
    using Fsa<char>::Fsa;
    std::string ToString() const override { return "Door"; }
};

struct FsaLoggerTest : ::testing::Test {
    FsaLoggerTest() { closed.Add('o', open); }

    NamedState closed{"Closed"};
    NamedState open{"Open"};
    // fsa takes the address of closed, and logger takes fsa and writes into lines, so the members
    // are declared in that order.
    NamedFsa fsa{&closed};
    Lines lines;
    FsaLogger<char> logger{fsa, [this](const std::string& line) { lines.push_back(line); }};
};

// Start is called twice, yet each event gives one line, so the second call must not subscribe
// again. The Run after logger.Stop() adds nothing, which leaves the five lines of the first run.
TEST_F(FsaLoggerTest, WritesOneLinePerEventWhileStarted) {
    logger.Start();
    logger.Start();
    fsa.Run();
    fsa.Trigger('o');
    fsa.Stop();
    logger.Stop();
    fsa.Run();

    // On the first change there is no old state. Its text is empty, which is why two spaces stand
    // between "from" and "to".
    EXPECT_EQ(lines, (Lines{
                         "FSA Door has been ran from state Closed.",
                         "State of the FSA Door has been changed from  to Closed.",
                         "State of the FSA Door has been changed from Closed to Open.",
                         "FSA Door has received trigger o.",
                         "FSA Door has been stopped.",
                     }));
}

// The logger is destroyed while still started, so its destructor has to take its handlers off all
// four events. Otherwise the automaton, which lives on, would call into a dead logger.
TEST_F(FsaLoggerTest, DestroyedLoggerLeavesNoHandlerBehind) {
    auto temporary = std::make_unique<FsaLogger<char>>(fsa, [](const std::string&) {});
    temporary->Start();
    // Counts only the temporary logger; the fixture's own logger has not been started in this
    // test.
    EXPECT_EQ(fsa.Ran().HandlerCount(), 1u);

    temporary.reset();

    EXPECT_EQ(fsa.Ran().HandlerCount(), 0u);
    EXPECT_EQ(fsa.Stopped().HandlerCount(), 0u);
    EXPECT_EQ(fsa.TriggerReceived().HandlerCount(), 0u);
    EXPECT_EQ(fsa.StateChanged().HandlerCount(), 0u);
}

// Uses its own automaton, lines and logger, which hide the fixture's members of the same names,
// because those have names of their own. Without one, the full type name is shown, template
// argument included.
TEST_F(FsaLoggerTest, UnnamedStatesAndAutomataShowTheirTypeNames) {
    NullState<char> state;
    Fsa<char> fsa(&state);
    Lines lines;
    FsaLogger<char> logger(fsa, [&](const std::string& line) { lines.push_back(line); });
    logger.Start();

    fsa.Run();

    EXPECT_EQ(lines.at(0), "FSA Corvane::FSA::Fsa<char> has been ran from state Corvane::FSA::NullState<char>.");
}

// The check is made at construction, before Start, so a logger without an action never exists. If
// nothing is thrown, FAIL ends the test.
TEST_F(FsaLoggerTest, EmptyLogActionIsRejected) {
    Fsa<char> fsa;
    try {
        FsaLogger<char> logger(fsa, nullptr);
        FAIL() << "no error";
    } catch (const ArgumentNullError& error) {
        EXPECT_EQ(error.ParamName(), "logAction");
    }
}

} // namespace
} // namespace Corvane::FSA::Logging
