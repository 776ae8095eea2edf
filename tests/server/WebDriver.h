#pragma once

#include <filesystem>
#include <string>
#include <sys/types.h>

#include <nlohmann/json.hpp>

namespace brimvale::server::tests {

// Debian's headless Chromium, driven through chromedriver's WebDriver protocol on a loopback
// port. Constructing it starts chromedriver and opens a browser session; Problem() says why
// that failed (chromedriver or chromium missing, the browser refusing to start).
class WebDriver {
public:
    WebDriver(const std::filesystem::path& profileFolder, int width, int height);
    ~WebDriver();
    WebDriver(const WebDriver&) = delete;
    WebDriver& operator=(const WebDriver&) = delete;

    const std::string& Problem() const { return problem_; }

    void Open(const std::string& url);
    // The WebDriver element reference of the first element matching `css`; chromedriver waits
    // up to `waitMs` for one to appear. Empty when none did.
    std::string Find(const std::string& css, int waitMs = 10000);
    void Type(const std::string& element, const std::string& text);
    void Clear(const std::string& element);
    void Click(const std::string& element);
    // Runs `script` (a function body) in the page and answers its return value.
    nlohmann::json Run(const std::string& script);
    void Resize(int width, int height);
    // The viewport as a PNG file.
    void Screenshot(const std::filesystem::path& file);

private:
    // One start of chromedriver; sets port_ when it has started, and returns what it wrote.
    std::string StartDriver();
    nlohmann::json Call(const std::string& method, const std::string& path, const nlohmann::json& body = nullptr);

    pid_t pid_ = -1;
    int output_ = -1;
    int port_ = 0;
    std::string session_;
    std::string problem_;
};

} // namespace brimvale::server::tests
