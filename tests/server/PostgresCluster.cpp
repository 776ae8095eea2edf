#include "server/PostgresCluster.h"

#include <fcntl.h>
#include <pwd.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fstream>
#include <random>
#include <sstream>
#include <vector>

#include <gtest/gtest.h>
#include <pqxx/pqxx>

namespace brimvale::server::tests {

namespace {

const std::filesystem::path Bin = "/usr/lib/postgresql/15/bin";

std::unique_ptr<PostgresCluster>& SharedCluster() {
    static std::unique_ptr<PostgresCluster> cluster;
    return cluster;
}

std::string& SharedProblem() {
    static std::string problem;
    return problem;
}

struct User {
    bool Switch = false;
    uid_t Uid = 0;
    gid_t Gid = 0;
};

User Unprivileged() {
    if (geteuid() != 0) {
        return {};
    }
    const passwd* nobody = getpwnam("nobody");
    return nobody == nullptr ? User{} : User{true, nobody->pw_uid, nobody->pw_gid};
}

// Runs a PostgreSQL tool to its end with its output in `log`; true when it exits with 0.
bool Run(const std::vector<std::string>& arguments, const User& user, const std::filesystem::path& log) {
    const pid_t child = fork();
    if (child == 0) {
        const int out = open(log.c_str(), O_WRONLY | O_CREAT | O_APPEND, 0644);
        if (out >= 0) {
            dup2(out, STDOUT_FILENO);
            dup2(out, STDERR_FILENO);
        }
        if (user.Switch && (setgid(user.Gid) != 0 || setuid(user.Uid) != 0)) {
            _exit(126);
        }
        std::vector<char*> argv;
        for (const std::string& argument : arguments) {
            argv.push_back(const_cast<char*>(argument.c_str()));
        }
        argv.push_back(nullptr);
        execv(argv[0], argv.data());
        _exit(127);
    }
    int status = 0;
    return child > 0 && waitpid(child, &status, 0) == child && WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

std::string Tail(const std::filesystem::path& log) {
    std::ifstream in(log);
    std::stringstream text;
    text << in.rdbuf();
    const std::string all = text.str();
    return all.size() > 600 ? all.substr(all.size() - 600) : all;
}

std::string PercentEncoded(const std::string& text) {
    std::string out;
    for (const unsigned char c : text) {
        if (std::isalnum(c) || c == '-' || c == '_' || c == '.') {
            out.push_back(static_cast<char>(c));
        } else {
            static constexpr char Digits[] = "0123456789ABCDEF";
            out += '%';
            out += Digits[c >> 4];
            out += Digits[c & 15];
        }
    }
    return out;
}

} // namespace

PostgresCluster* PostgresCluster::Shared() {
    static bool tried = false;
    if (!tried) {
        tried = true;
        std::unique_ptr<PostgresCluster> cluster(new PostgresCluster());
        if (cluster->Start(SharedProblem())) {
            SharedCluster() = std::move(cluster);
        }
    }
    return SharedCluster().get();
}

const std::string& PostgresCluster::Problem() {
    return SharedProblem();
}

void PostgresCluster::StopShared() {
    SharedCluster().reset();
}

bool PostgresCluster::Start(std::string& problem) {
    if (!std::filesystem::exists(Bin / "initdb") || !std::filesystem::exists(Bin / "pg_ctl")) {
        problem = "PostgreSQL 15 is not installed (" + (Bin / "initdb").string() +
                  " is missing; apt-get install postgresql)";
        return false;
    }
    const User user = Unprivileged();
    if (geteuid() == 0 && !user.Switch) {
        problem = "running as root and there is no user \"nobody\" to run PostgreSQL as";
        return false;
    }
    std::random_device random;
    // Short: the socket's path must fit in 107 bytes.
    folder_ = std::filesystem::path("/tmp") / ("brimvale-pg-" + std::to_string(random() % 1000000000));
    std::filesystem::create_directories(folder_);
    if (user.Switch && chown(folder_.c_str(), user.Uid, user.Gid) != 0) {
        problem = "cannot hand " + folder_.string() + " to the user nobody";
        return false;
    }
    socketFolder_ = folder_.string();
    const std::filesystem::path log = folder_ / "setup.log";
    const std::string data = (folder_ / "data").string();
    if (!Run({(Bin / "initdb").string(), "-D", data, "-U", "brimvale", "--auth=trust", "-E", "UTF8", "--no-sync",
              "--no-instructions"},
             user, log)) {
        problem = "initdb failed: " + Tail(log);
        return false;
    }
    if (!Run({(Bin / "pg_ctl").string(), "-D", data, "-l", (folder_ / "server.log").string(), "-w", "-o",
              "-k " + socketFolder_ + " -c listen_addresses='' -c fsync=off -c max_connections=200", "start"},
             user, log)) {
        problem = "pg_ctl start failed: " + Tail(log) + Tail(folder_ / "server.log");
        return false;
    }
    started_ = true;
    return true;
}

PostgresCluster::~PostgresCluster() {
    if (started_) {
        Run({(Bin / "pg_ctl").string(), "-D", (folder_ / "data").string(), "-w", "-m", "fast", "stop"}, Unprivileged(),
            folder_ / "setup.log");
    }
    std::error_code ignored;
    std::filesystem::remove_all(folder_, ignored);
}

bool PostgresCluster::Restart(const std::string& mode) {
    return Run({(Bin / "pg_ctl").string(), "-D", (folder_ / "data").string(), "-w", "-m", mode, "restart"},
               Unprivileged(), folder_ / "setup.log");
}

std::string PostgresCluster::NewDatabase() {
    const std::string base = "postgresql://brimvale@/";
    const std::string host = "?host=" + PercentEncoded(socketFolder_);
    const std::string name = "test" + std::to_string(++databases_);
    pqxx::connection admin(base + "postgres" + host);
    pqxx::nontransaction work(admin);
    work.exec("CREATE DATABASE " + name);
    return base + name + host;
}

namespace {

// Stops the cluster once, after the last test of the program.
class PostgresEnvironment : public ::testing::Environment {
public:
    void TearDown() override { PostgresCluster::StopShared(); }
};

[[maybe_unused]] auto* const environment = ::testing::AddGlobalTestEnvironment(new PostgresEnvironment);

} // namespace

} // namespace brimvale::server::tests
