/*
 * Runs the PostgreSQL command-line tools as child processes to set up, restart and stop a private
 * database cluster. The constructor creates a folder, hands it to another user when running as
 * root, then calls initdb and pg_ctl start in that order. The tools go through Run, which appends
 * their output to a log; when one fails during setup, database creation or restart, the end of the
 * logs goes into the error text. The folder also holds the socket, so its path is what connections
 * use as host.
 */
#include "ScratchPostgres.h"

#include <fcntl.h>
#include <pwd.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cctype>
#include <fstream>
#include <random>
#include <sstream>
#include <stdexcept>

namespace brimvale::scratch {

namespace {

const std::filesystem::path Bin = "/usr/lib/postgresql/15/bin";

struct User {
    bool Switch = false;
    uid_t Uid = 0;
    gid_t Gid = 0;
};

// Switch stays false both without root and when "nobody" is missing; Missing tells the two apart
// by checking for root first.
User Unprivileged() {
    if (geteuid() != 0) {
        return {};
    }
    const passwd* nobody = getpwnam("nobody");
    return nobody == nullptr ? User{} : User{true, nobody->pw_uid, nobody->pw_gid};
}

std::string PercentEncoded(const std::string& text) {
    std::string out;
    for (const unsigned char c : text) {
        if (std::isalnum(c) || c == '-' || c == '_' || c == '.') {
            out.push_back(static_cast<char>(c));
        } else {
            static constexpr char Digits[] = "0123456789ABCDEF";
            out += '%';
            // High and low half of the byte: '/' is 0x2F, giving 2 and 15, so "%2F".
            out += Digits[c >> 4];
            out += Digits[c & 15];
        }
    }
    return out;
}

} // namespace

std::string ScratchPostgres::Missing() {
    if (!std::filesystem::exists(Bin / "initdb") || !std::filesystem::exists(Bin / "pg_ctl")) {
        return "PostgreSQL 15 is not installed (" + (Bin / "initdb").string() + " is missing; apt-get install postgresql)";
    }
    if (geteuid() == 0 && !Unprivileged().Switch) {
        return "running as root and there is no user \"nobody\" to run PostgreSQL as";
    }
    return "";
}

// Runs a PostgreSQL tool to its end, its output appended to the folder's log; true on exit 0.
bool ScratchPostgres::Run(const std::vector<std::string>& arguments) {
    const User user = Unprivileged();
    const std::string log = (folder_ / "tools.log").string();
    // execv wants writable strings, and argv points into this copy, so it must not change after
    // the loop.
    std::vector<std::string> all = arguments;
    std::vector<char*> argv;
    for (std::string& argument : all) {
        argv.push_back(argument.data());
    }
    argv.push_back(nullptr);
    const pid_t child = fork();
    if (child == 0) {
        const int out = open(log.c_str(), O_WRONLY | O_CREAT | O_APPEND, 0644);
        if (out >= 0) {
            dup2(out, STDOUT_FILENO);
            dup2(out, STDERR_FILENO);
        }
        // The database outlives this tool and must not keep the caller's sockets open.
        close_range(3, ~0U, 0);
        // The group goes first: after setuid the process no longer has the right to change it.
        if (user.Switch && (setgid(user.Gid) != 0 || setuid(user.Uid) != 0)) {
            _exit(126);
        }
        execv(argv[0], argv.data());
        _exit(127);
    }
    int status = 0;
    // Exit code 126 means the user switch failed and 127 that the program could not be started;
    // both come back as false.
    return child > 0 && waitpid(child, &status, 0) == child && WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

std::string ScratchPostgres::Tail() const {
    std::string all;
    for (const char* name : {"tools.log", "server.log"}) {
        std::ifstream in(folder_ / name);
        std::stringstream text;
        text << in.rdbuf();
        all += text.str();
    }
    // The server log comes last, so it is favoured when only the final 800 bytes are kept.
    return all.size() > 800 ? all.substr(all.size() - 800) : all;
}

ScratchPostgres::ScratchPostgres(const std::string& prefix, Durability durability) {
    if (const std::string missing = Missing(); !missing.empty()) {
        throw std::runtime_error(missing);
    }
    std::random_device random;
    // Short: a socket's path must fit in 107 bytes.
    folder_ = std::filesystem::path("/tmp") / (prefix + "-" + std::to_string(random() % 1000000000));
    std::filesystem::create_directories(folder_);
    const User user = Unprivileged();
    // initdb runs as the other user and has to create the data folder inside this one.
    if (user.Switch && chown(folder_.c_str(), user.Uid, user.Gid) != 0) {
        throw std::runtime_error("cannot hand " + folder_.string() + " to the user nobody");
    }
    const std::string data = (folder_ / "data").string();
    if (!Run({(Bin / "initdb").string(), "-D", data, "-U", "brimvale", "--auth=trust", "-E", "UTF8", "--no-sync",
              "--no-instructions"})) {
        throw std::runtime_error("initdb failed: " + Tail());
    }
    std::string options = "-k " + folder_.string() + " -c listen_addresses='' -c max_connections=200";
    if (durability == Durability::NoFsync) {
        options += " -c fsync=off";
    }
    if (!Run({(Bin / "pg_ctl").string(), "-D", data, "-l", (folder_ / "server.log").string(), "-w", "-o", options,
              "start"})) {
        throw std::runtime_error("pg_ctl start failed: " + Tail());
    }
    started_ = true;
}

ScratchPostgres::~ScratchPostgres() {
    if (started_) {
        // Comes first because a running server still uses the files deleted below.
        Run({(Bin / "pg_ctl").string(), "-D", (folder_ / "data").string(), "-w", "-m", "fast", "stop"});
    }
    std::error_code ignored;
    std::filesystem::remove_all(folder_, ignored);
}

std::string ScratchPostgres::CreateDatabase(const std::string& name) {
    if (!Run({(Bin / "createdb").string(), "-h", folder_.string(), "-U", "brimvale", name})) {
        throw std::runtime_error("createdb " + name + " failed: " + Tail());
    }
    // With no host before the slash, the host parameter names the socket folder; its slashes
    // become %2F.
    return "postgresql://brimvale@/" + name + "?host=" + PercentEncoded(folder_.string());
}

bool ScratchPostgres::Restart(const std::string& mode, std::string& problem) {
    if (Run({(Bin / "pg_ctl").string(), "-D", (folder_ / "data").string(), "-l", (folder_ / "server.log").string(),
             "-w", "-m", mode, "restart"})) {
        return true;
    }
    problem = Tail();
    return false;
}

} // namespace brimvale::scratch
