/*
 * Carries out text commands on the running game. Run reads a line and hands it to HandleLine,
 * which parses it, finds the handler registered under its "cmd" and lets it fill the answer; an
 * exception on the way becomes an answer with "ok" false. The quit flag, set through RequestQuit,
 * is read after the handler has run, so the quitting command is still answered. The object lookup
 * further down serves commands that name a scene object.
 */
#include "driver/Driver.h"

#include <iostream>

#include <spdlog/spdlog.h>

#include "GameApp.h"

namespace brimvale::app {

using nlohmann::json;

Driver::Driver(GameApp& app) : app_(&app)
{
    RegisterCoreCommands(*this);
    RegisterScreenCommands(*this);
    RegisterAdsCommands(*this);
    RegisterServiceCommands(*this);
    RegisterFaultCommands(*this);
    RegisterAppCommands(*this);
}

bool Driver::HandleLine(const std::string& line, std::string& answerText)
{
    json answer = json::object();
    try {
        const json command = ReadCommand(line);
        const auto cmd = command.find("cmd");
        // ReadCommand has made sure that "cmd" is there and is a string, so the iterator is used
        // unchecked.
        const auto handler = handlers_.find(cmd->get<std::string>());
        if (handler == handlers_.end()) {
            throw DriverError("unknown command \"" + cmd->get<std::string>() + "\"");
        }
        answer["ok"] = true;
        handler->second(command, answer);
    } catch (const DriverError& e) {
        // The whole object is replaced, so the early "ok" true and fields the handler wrote before
        // it threw are gone.
        answer = {{"ok", false}, {"error", e.what()}};
    } catch (const std::exception& e) {
        // A handler that hit an unexpected failure still answers; the game goes on.
        spdlog::error("driver command failed: {}", e.what());
        answer = {{"ok", false}, {"error", e.what()}};
    }
    // This runs outside the try, so invalid UTF-8 must not throw: such bytes are replaced. Indent
    // -1 keeps the answer on one line.
    answerText = answer.dump(-1, ' ', false, json::error_handler_t::replace);
    return !quit_;
}

void Driver::Run(std::istream& in, std::ostream& out)
{
    std::string line;
    // The flag is tested first, so that after a quit no further line is waited for.
    while (!quit_ && std::getline(in, line)) {
        if (line.find_first_not_of(" \t\r") == std::string::npos) {
            continue;
        }
        std::string answer;
        HandleLine(line, answer);
        out << answer << '\n';
        out.flush();
    }
}

namespace {

const engine::Object* FirstActiveNamed(const engine::Object& under, const std::string& name)
{
    for (std::size_t i = 0; i < under.ChildCount(); ++i) {
        const engine::Object& child = under.Child(i);
        if (!child.IsAlive() || !child.ActiveInHierarchy()) {
            continue;
        }
        // A child is tested before its subtree, and its subtree before the next sibling: if the
        // root holds B, with an X inside, and then its own X, the one in B wins.
        if (child.Name() == name) {
            return &child;
        }
        if (const engine::Object* found = FirstActiveNamed(child, name)) {
            return found;
        }
    }
    return nullptr;
}

} // namespace

std::string PathOf(const engine::Object& object)
{
    std::string path = object.Name();
    for (const engine::Object* parent = object.Parent(); parent != nullptr; parent = parent->Parent()) {
        path = parent->Name() + "/" + path;
    }
    return path;
}

const engine::Object* FindNamedObject(Driver& driver, const json& command, std::string& path)
{
    engine::Engine& engine = driver.App().Engine();
    if (command.contains("path")) {
        path = RequireString(command, "path");
        return engine.FindByPath(path);
    }
    // With just one of the two given, RequireString below names the one that is missing.
    if (!command.contains("under") && !command.contains("name")) {
        throw DriverError("give \"path\", or \"under\" and \"name\"");
    }
    const std::string under = RequireString(command, "under");
    const std::string name = RequireString(command, "name");
    const engine::Object* root = engine.FindByPath(under);
    if (root == nullptr) {
        throw DriverError("no object at \"" + under + "\"");
    }
    const engine::Object* found = FirstActiveNamed(*root, name);
    path = found != nullptr ? PathOf(*found) : "no active \"" + name + "\" under \"" + under + "\"";
    return found;
}

} // namespace brimvale::app
