/*
 * Runs the game binary through a shell with the given arguments and checks its standard output and
 * exit code, with no driver process involved.
 */
#include <cstdio>
#include <string>

#include <sys/wait.h>

#include <gtest/gtest.h>

namespace brimvale::testing::command_line_test {

namespace {

struct Output {
    std::string text;
    int status = -1;
};

Output RunGame(const std::string& arguments)
{
    Output output;
    FILE* pipe = popen((std::string(BRIMVALE_BINARY) + " " + arguments + " 2>/dev/null").c_str(), "r");
    if (pipe == nullptr) {
        return output;
    }
    char buffer[256];
    while (fgets(buffer, sizeof buffer, pipe) != nullptr) {
        output.text += buffer;
    }
    const int status = pclose(pipe);
    // A process that did not exit normally gives -1, the value a failed popen leaves too, so
    // neither can pass for an expected 0 or 2.
    output.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return output;
}

} // namespace

TEST(CommandLine, VersionIsPrintedOnStandardOutput)
{
    const Output version = RunGame("--version");
    EXPECT_EQ(version.status, 0);
    EXPECT_EQ(version.text, "brimvale " BRIMVALE_VERSION "\n");
}

TEST(CommandLine, WatchingNeedsALevelFile)
{
    const Output watch = RunGame("--headless --watch");
    EXPECT_EQ(watch.status, 2);
}

} // namespace brimvale::testing::command_line_test
