/*
 * Drives a headless Chromium by sending WebDriver commands as JSON over HTTP to a chromedriver
 * child process. The constructor starts chromedriver, learns its port from its output and opens a
 * session; the page methods then build their paths from session_ and go through Call, which turns
 * each reply into plain JSON. Failures while starting end up in problem_, and later ones are
 * reported as test failures or returned to the caller, so a test should look at Problem() before
 * using the page methods.
 */
#include "server/WebDriver.h"

#include <csignal>
#include <cstdio>
#include <fcntl.h>
#include <fstream>
#include <unistd.h>
#include <sys/wait.h>

#include <gtest/gtest.h>

#include "http/HttpLib.h"

namespace brimvale::server::tests {

namespace {

using nlohmann::json;

constexpr const char* ChromeDriver = "/usr/bin/chromedriver";
constexpr const char* Chromium = "/usr/bin/chromium";
// The key under which chromedriver's JSON holds an element's reference; Find reads it, and the
// other element methods put the reference into their paths.
constexpr const char* ElementKey = "element-6066-11e4-a52e-4f735466cecf";

// Each character adds 6 bits and a byte leaves as soon as 8 are waiting. For "TQ==", T is 19 and Q
// is 16, so value is 19 * 64 + 16 = 1232 with 12 bits; shifted right by 4 that gives 77, the
// letter M. The 4 bits left over are dropped, and the padding is skipped like any other character
// outside the alphabet.
std::string FromBase64(const std::string& text) {
    std::string bytes;
    int bits = 0;
    unsigned value = 0;
    for (const char c : text) {
        int digit = -1;
        if (c >= 'A' && c <= 'Z') {
            digit = c - 'A';
        } else if (c >= 'a' && c <= 'z') {
            digit = c - 'a' + 26;
        } else if (c >= '0' && c <= '9') {
            digit = c - '0' + 52;
        } else if (c == '+') {
            digit = 62;
        } else if (c == '/') {
            digit = 63;
        } else {
            continue;
        }
        // Old bits may run off the top of value, since at most 12 are still unread here.
        value = (value << 6) | static_cast<unsigned>(digit);
        bits += 6;
        if (bits >= 8) {
            bits -= 8;
            bytes.push_back(static_cast<char>((value >> bits) & 0xff));
        }
    }
    return bytes;
}

} // namespace

WebDriver::WebDriver(const std::filesystem::path& profileFolder, int width, int height) {
    // Checked first so that a missing program gives a message on how to install it, not a failed
    // start.
    for (const char* program : {ChromeDriver, Chromium}) {
        if (access(program, X_OK) != 0) {
            problem_ = std::string(program) +
                       " is not installed: the dashboard's browser test needs Debian's chromium and chromium-driver "
                       "(make deps installs them)";
            return;
        }
    }
    // Asked for any free port, chromedriver now and then fails to bind the IPv4 side of the one it
    // picked ("bind() failed: Address already in use", "IPv4 port not available. Exiting...")
    // while a parallel test run opens ports all round it; another start picks another port.
    std::string output;
    for (int attempt = 0; attempt < 5 && port_ == 0; ++attempt) {
        output = StartDriver();
    }
    if (port_ == 0) {
        problem_ = "chromedriver did not start: " + output;
        return;
    }
    // Root needs Chromium's sandbox off; the profile is a folder of the test's own.
    const json args = {"--headless=new", "--no-sandbox", "--disable-gpu", "--disable-dev-shm-usage",
                       "--no-first-run", "--hide-scrollbars",
                       "--window-size=" + std::to_string(width) + "," + std::to_string(height),
                       "--user-data-dir=" + profileFolder.string()};
    const json session = Call("POST", "/session",
                              {{"capabilities",
                                {{"alwaysMatch",
                                  {{"browserName", "chrome"}, {"goog:chromeOptions", {{"binary", Chromium}, {"args", args}}}}}}}});
    // Call hands back the reply to "/session" even when it is a refusal, so its text can go into
    // problem_.
    if (!session.contains("sessionId")) {
        problem_ = "chromium did not start: " + session.dump();
        return;
    }
    session_ = session["sessionId"].get<std::string>();
}

std::string WebDriver::StartDriver() {
    int pipeEnds[2];
    if (pipe2(pipeEnds, O_CLOEXEC) != 0) {
        return "no pipe for chromedriver's output";
    }
    pid_ = fork();
    if (pid_ == 0) {
        dup2(pipeEnds[1], STDOUT_FILENO);
        close(pipeEnds[0]);
        close(pipeEnds[1]);
        execl(ChromeDriver, ChromeDriver, "--port=0", static_cast<char*>(nullptr));
        _exit(127);
    }
    // With the parent's write end closed, read returns 0 once chromedriver is gone, which ends the
    // loop below.
    close(pipeEnds[1]);
    // "ChromeDriver was started successfully on port 37043."
    std::string output;
    char buffer[512];
    constexpr std::string_view Started = "started successfully on port ";
    while (port_ == 0) {
        const ssize_t got = read(pipeEnds[0], buffer, sizeof buffer);
        if (got <= 0) {
            break;
        }
        output.append(buffer, static_cast<std::size_t>(got));
        // The port counts only once the full stop after it has arrived; otherwise a read ending in
        // "port 370" would give 370 instead of 37043. The text is gathered in output, so the
        // sentence may come in pieces.
        if (const auto at = output.find(Started); at != std::string::npos && output.find('.', at + Started.size()) != std::string::npos) {
            port_ = std::atoi(output.c_str() + at + Started.size());
        }
    }
    if (port_ == 0) {
        // It has exited, or closed its output without starting.
        close(pipeEnds[0]);
        kill(pid_, SIGTERM);
        waitpid(pid_, nullptr, 0);
        // The process has been reaped, so the destructor must not signal this id, which may by
        // then belong to another process.
        pid_ = -1;
        return output;
    }
    // Kept open to the end: chromedriver writing to a closed pipe would die of SIGPIPE.
    output_ = pipeEnds[0];
    return output;
}

WebDriver::~WebDriver() {
    // The session is ended while chromedriver still runs to carry it out; only then is the process
    // stopped and reaped.
    if (!session_.empty()) {
        Call("DELETE", "/session/" + session_);
    }
    if (pid_ > 0) {
        kill(pid_, SIGTERM);
        waitpid(pid_, nullptr, 0);
    }
    if (output_ >= 0) {
        close(output_);
    }
}

json WebDriver::Call(const std::string& method, const std::string& path, const json& body) {
    httplib::Client client("127.0.0.1", port_);
    // In seconds, and longer than chromedriver may hold back a reply: Find by default lets it wait
    // 10000 ms for an element.
    client.set_read_timeout(60);
    // The body is used for POST alone, and a null one is sent as an empty object.
    httplib::Result result = method == "GET"      ? client.Get(path.c_str())
                             : method == "DELETE" ? client.Delete(path.c_str())
                                                  : client.Post(path.c_str(), body.is_null() ? "{}" : body.dump(),
                                                                "application/json");
    if (!result) {
        ADD_FAILURE() << "chromedriver did not answer " << method << " " << path;
        return json::object();
    }
    // With exceptions off, text that is not JSON comes back as a discarded value, which the next
    // check turns into a test failure.
    const json answer = json::parse(result->body, nullptr, false);
    if (answer.is_discarded() || !answer.contains("value")) {
        ADD_FAILURE() << "chromedriver answered " << path << " with " << result->body;
        return json::object();
    }
    if (path == "/session") {
        return answer["value"];
    }
    // An error is wrapped under "error", the key that Open, Type, Clear and Click look for.
    // Without the wrapping, callers of Run could take it for a script's result.
    if (result->status != 200) {
        return json{{"error", answer["value"]}};
    }
    return answer["value"];
}

void WebDriver::Open(const std::string& url) {
    const json answer = Call("POST", "/session/" + session_ + "/url", {{"url", url}});
    EXPECT_FALSE(answer.contains("error")) << answer.dump();
}

std::string WebDriver::Find(const std::string& css, int waitMs) {
    // The implicit wait belongs to the session and stays set, so each search sets its own first.
    Call("POST", "/session/" + session_ + "/timeouts", {{"implicit", waitMs}});
    const json found = Call("POST", "/session/" + session_ + "/element", {{"using", "css selector"}, {"value", css}});
    // An element that never appeared comes back as an error object without the key, and so gives
    // an empty string and no test failure.
    return found.is_object() && found.contains(ElementKey) ? found[ElementKey].get<std::string>() : "";
}

void WebDriver::Type(const std::string& element, const std::string& text) {
    const json answer = Call("POST", "/session/" + session_ + "/element/" + element + "/value", {{"text", text}});
    EXPECT_FALSE(answer.is_object() && answer.contains("error")) << answer.dump();
}

void WebDriver::Clear(const std::string& element) {
    const json answer = Call("POST", "/session/" + session_ + "/element/" + element + "/clear", json::object());
    EXPECT_FALSE(answer.is_object() && answer.contains("error")) << answer.dump();
}

void WebDriver::Click(const std::string& element) {
    const json answer = Call("POST", "/session/" + session_ + "/element/" + element + "/click", json::object());
    EXPECT_FALSE(answer.is_object() && answer.contains("error")) << answer.dump();
}

json WebDriver::Run(const std::string& script) {
    return Call("POST", "/session/" + session_ + "/execute/sync", {{"script", script}, {"args", json::array()}});
}

void WebDriver::Resize(int width, int height) {
    Call("POST", "/session/" + session_ + "/window/rect", {{"width", width}, {"height", height}});
}

void WebDriver::Screenshot(const std::filesystem::path& file) {
    const json shot = Call("GET", "/session/" + session_ + "/screenshot");
    // Leaves this method only: the calling test is marked as failed but goes on, without the file.
    ASSERT_TRUE(shot.is_string()) << shot.dump();
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << FromBase64(shot.get<std::string>());
}

} // namespace brimvale::server::tests
