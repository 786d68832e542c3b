// A process writing its preferences is killed at arbitrary moments; each time
// the file it leaves must load, without falling back, and hold one of the
// states it wrote.

#include <gtest/gtest.h>

#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <random>
#include <string>
#include <thread>

#include "platform/prefs/FilePreferences.h"
#include "support/LogCapture.h"
#include "support/TempDirectory.h"

namespace {

using Platform::FilePreferences;
using Platform::LogLevel;

// A large text that names its state throughout, so a torn or mixed file
// cannot pass for a whole one.
std::string Payload(int state) {
    const std::string unit = std::to_string(state) + ";";
    std::string text;
    while (text.size() < 64 * 1024) {
        text += unit;
    }
    return text;
}

int StateOf(const std::string& payload) {
    return payload.empty() ? 0 : std::stoi(payload);
}

// Every fourth state is left to the background writer; the others are flushed
// and confirmed.
bool IsFlushed(int state) {
    return state % 4 != 0;
}

// The last state the child can have written after confirming state.
int LastPossibleAfter(int confirmed) {
    int state = confirmed + 1;
    while (!IsFlushed(state)) {
        ++state;
    }
    return state;
}

// The child: carries on from the stored state, forever writing the next one,
// both by Flush and by the background writer, and reports each state that a
// Flush confirmed on the pipe.
[[noreturn]] void WriteStatesUntilKilled(const std::filesystem::path& folder, int reportTo) {
    FilePreferences prefs(folder, {.writeDelay = std::chrono::milliseconds(1)});
    int state = StateOf(prefs.GetString("payload"));
    const auto stopAt = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (std::chrono::steady_clock::now() < stopAt) {
        ++state;
        prefs.SetInt("number", state);
        prefs.SetString("payload", Payload(state));
        if (!IsFlushed(state)) {
            std::this_thread::sleep_for(std::chrono::milliseconds(2));  // let the writer thread take it
            continue;
        }
        if (prefs.Flush() && ::write(reportTo, &state, sizeof state) != sizeof state) {
            break;
        }
    }
    ::_exit(0);
}

// Reads one reported state, waiting up to timeout; false at the end of the pipe.
bool ReadReport(int from, int& state, int timeoutMs) {
    pollfd poll{from, POLLIN, 0};
    if (::poll(&poll, 1, timeoutMs) <= 0) {
        return false;
    }
    return ::read(from, &state, sizeof state) == sizeof state;
}

// Kills and reaps the child however the test leaves its scope.
class ChildProcess {
public:
    explicit ChildProcess(pid_t pid) : pid_(pid) {}
    ~ChildProcess() { Kill(); }
    ChildProcess(const ChildProcess&) = delete;
    ChildProcess& operator=(const ChildProcess&) = delete;

    void Kill() {
        if (pid_ > 0) {
            ::kill(pid_, SIGKILL);
            ::waitpid(pid_, nullptr, 0);
            pid_ = -1;
        }
    }

private:
    pid_t pid_;
};

TEST(FilePreferencesKill, AProcessKilledAtAnyMomentLeavesAFileThatLoadsWithAWrittenState) {
    Testing::TempDirectory folder;
    Testing::LogCapture log;
    std::mt19937 random(20240611);
    std::uniform_int_distribution<int> delayMicroseconds(0, 25000);
    constexpr int kills = 20;
    int previous = 0;

    for (int round = 0; round < kills; ++round) {
        int pipe[2];
        ASSERT_EQ(::pipe(pipe), 0);
        const pid_t pid = ::fork();
        ASSERT_GE(pid, 0);
        if (pid == 0) {
            ::close(pipe[0]);
            WriteStatesUntilKilled(folder.Path(), pipe[1]);
        }
        ::close(pipe[1]);
        ChildProcess child(pid);

        int confirmed = 0;
        ASSERT_TRUE(ReadReport(pipe[0], confirmed, 10000)) << "the child confirmed no write";
        std::this_thread::sleep_for(std::chrono::microseconds(delayMicroseconds(random)));
        child.Kill();
        for (int later = 0; ReadReport(pipe[0], later, 0);) {
            confirmed = later;
        }
        ::close(pipe[0]);

        FilePreferences prefs(folder.Path());
        const std::string payload = prefs.GetString("payload");
        const int state = StateOf(payload);
        EXPECT_EQ(payload, Payload(state)) << "round " << round;
        EXPECT_TRUE(state >= confirmed && state <= LastPossibleAfter(confirmed))
            << "round " << round << ": loaded " << state << ", last confirmed " << confirmed;
        const int number = prefs.GetInt("number");
        EXPECT_TRUE(number == state || number == state + 1) << "round " << round;
        EXPECT_GT(state, previous) << "each run carries on from the state it loaded";
        previous = state;
        EXPECT_TRUE(log.AtLeast(LogLevel::Warning).empty())
            << "round " << round << ": " << log.Messages().back().second;
    }
}

}  // namespace
