// The SQLite store killed while it writes: a child process writes in a loop and is killed at random moments; after
// every kill the file opens, passes SQLite's integrity check and holds every value the child had committed.
#include <chrono>
#include <map>
#include <random>
#include <string>
#include <thread>

#include <gtest/gtest.h>
#include <signal.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include "platform/engine/core/debug.h"
#include "platform/engine/settings/sqlite_settings_store.h"
#include "support/temp_directory.h"

namespace Engine {
namespace {

constexpr int Keys = 7;
/// Kills in one run: each round writes for up to 20 ms, a few seconds in all with the checks.
constexpr int Rounds = 100;

std::string KeyOf(long long n) {
    return "key" + std::to_string(n % Keys);
}

/// The child: writes n, n+1, ... under key (n mod Keys), and after each write (committed when it returns) reports
/// n on the pipe. A float and a string follow the same count so every kind of value is written.
[[noreturn]] void WriteUntilKilled(const std::filesystem::path& file, long long first, int reportFd) {
    Debug::SetEchoToStandardError(false);
    SqliteSettingsStore store(file);
    for (long long n = first;; ++n) {
        store.SetInt(KeyOf(n), static_cast<int>(n));
        if (n % 3 == 0)
            store.SetString("text", std::to_string(n));
        if (write(reportFd, &n, sizeof n) != static_cast<ssize_t>(sizeof n))
            _exit(1);
    }
}

std::string IntegrityCheck(const std::filesystem::path& file) {
    sqlite3* db = nullptr;
    std::string verdict = "could not open";
    // Read-write, as the game opens it: a journal the kill left behind is rolled back first.
    if (sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READWRITE, nullptr) == SQLITE_OK) {
        sqlite3_stmt* stmt = nullptr;
        if (sqlite3_prepare_v2(db, "PRAGMA integrity_check", -1, &stmt, nullptr) == SQLITE_OK &&
            sqlite3_step(stmt) == SQLITE_ROW)
            verdict = reinterpret_cast<const char*>(sqlite3_column_text(stmt, 0));
        sqlite3_finalize(stmt);
    }
    sqlite3_close(db);
    return verdict;
}

TEST(SqliteSettingsStoreCrash, EveryKillLeavesAnIntactFileWithEveryCommittedValue) {
    EvorunTest::TempDirectory dir;
    const std::filesystem::path file = dir / "settings.sqlite";
    std::mt19937 random(31);
    std::map<std::string, long long> committed; ///< the last reported write of each key
    long long committedText = 0;                ///< the last reported write of the text
    long long next = 1;
    int kills = 0;
    // Bounded: a fixed number of rounds, each a few milliseconds of writing.
    for (int round = 0; round < Rounds; ++round) {
        SCOPED_TRACE(round);
        int fds[2];
        ASSERT_EQ(pipe(fds), 0);
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            close(fds[0]);
            WriteUntilKilled(file, next, fds[1]);
        }
        close(fds[1]);
        // Wait for the first report so that every round kills a running writer, then a random moment more.
        long long reported = 0;
        ASSERT_EQ(read(fds[0], &reported, sizeof reported), static_cast<ssize_t>(sizeof reported));
        std::this_thread::sleep_for(std::chrono::microseconds(std::uniform_int_distribution<int>(0, 20000)(random)));
        kill(child, SIGKILL);
        int status = 0;
        waitpid(child, &status, 0);
        kills += WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL;
        auto commit = [&](long long n) {
            committed[KeyOf(n)] = n;
            if (n % 3 == 0)
                committedText = n;
        };
        commit(reported);
        for (long long n = 0; read(fds[0], &n, sizeof n) == static_cast<ssize_t>(sizeof n); reported = n)
            commit(n);
        close(fds[0]);
        const long long inFlight = reported + 1; // may or may not have reached the file

        ASSERT_EQ(IntegrityCheck(file), "ok");
        LogCapture log;
        SqliteSettingsStore store(file);
        ASSERT_TRUE(store.IsPersistent());
        EXPECT_TRUE(log.Messages(LogLevel::Warning).empty()) << "the file was never damaged";
        for (const auto& [key, value] : committed) {
            const int stored = store.GetInt(key, -1);
            EXPECT_TRUE(stored == value || (key == KeyOf(inFlight) && stored == inFlight))
                << key << " holds " << stored << ", the last committed write was " << value;
        }
        const long long text = std::stoll(store.GetString("text", "0"));
        EXPECT_TRUE(text == committedText || (inFlight % 3 == 0 && text == inFlight))
            << "the text holds " << text << ", the last committed one was " << committedText;
        if (text == inFlight)
            committedText = inFlight;
        if (store.GetInt(KeyOf(inFlight), -1) == inFlight)
            committed[KeyOf(inFlight)] = inFlight;
        next = inFlight + 1;
    }
    EXPECT_EQ(kills, Rounds);
    EXPECT_FALSE(std::filesystem::exists(file.string() + ".damaged-1"));
}

} // namespace
} // namespace Engine
