/*
 * Passes the game's backend calls to the BackendClient and turns its single answer callback into
 * separate ones for success and failure. Every call looks for a backend first and reports through
 * NoBackend when there is none. Otherwise it wraps its callbacks in Answer, using Ignoring where
 * the body does not matter and a reader from PlayfabAnswers where it does. IsTop100 is a chain of
 * three of these calls.
 */
#include "game/online/playfab/Playfab.h"

#include <spdlog/spdlog.h>

#include "game/online/playfab/PlayfabAnswers.h"
#include "game/shell/Services.h"
#include "game/shell/data/Data.h"
#include "platform/backend/BackendClient.h"

namespace brimvale::game {

namespace {

using platform::BackendAnswer;

// The answer of a call when the run has no backend: a failure, still on a later frame, as
// every answer comes.
void NoBackend(const Playfab::Failed& error)
{
    if (error) {
        // Posted rather than called, so the caller's own statements finish before the error
        // arrives. The lambda copies the callback, because the reference may no longer be valid by
        // then.
        Services().Engine().MainThread().Post([error] { error("the game has no backend in this run"); });
    }
}

// Success runs `use` on the body; a failure, or a body `use` cannot read, runs `error`.
platform::BackendClient::Callback Answer(std::function<void(const nlohmann::json&)> use, Playfab::Failed error)
{
    return [use = std::move(use), error = std::move(error)](const BackendAnswer& answer) {
        if (answer.Ok) {
            // Reading the body and running the caller's result share this try, so an exception
            // from either ends in the error callback instead of leaving through the client.
            try {
                use(answer.Body);
                return;
            } catch (const std::exception& e) { // AnswerError, or the JSON library's own
                spdlog::warn("the backend's answer does not read: {}", e.what());
                if (error) {
                    error(std::string("the backend's answer does not read: ") + e.what());
                }
                return;
            }
        }
        if (error) {
            error(answer.Error);
        }
    };
}

// Fits a callback without arguments to the shape Answer expects. An empty one is accepted, as the
// login's country score passes.
std::function<void(const nlohmann::json&)> Ignoring(Playfab::Done result)
{
    return [result = std::move(result)](const nlohmann::json&) {
        if (result) {
            result();
        }
    };
}

} // namespace

std::string Playfab::TitleId()
{
    return Services().Settings.GetOr("backend.titleId", "");
}

void Playfab::Login(Done result, Failed error)
{
    platform::BackendClient* backend = Services().Backend;
    if (backend == nullptr) {
        return NoBackend(error);
    }
    // A title already set on the client is kept; the setting is consulted only while the client
    // has none.
    if (backend->TitleId.empty()) {
        backend->TitleId = TitleId();
    }
    backend->Login(Data::CustomId(), true, Answer(Ignoring(std::move(result)), std::move(error)));
}

void Playfab::UpdateDisplayName(const std::string& displayName, Done result, Failed error)
{
    platform::BackendClient* backend = Services().Backend;
    if (backend == nullptr) {
        return NoBackend(error);
    }
    backend->UpdateDisplayName(displayName, Answer(Ignoring(std::move(result)), std::move(error)));
}

void Playfab::UpdateScore(const std::string& nameTable, std::int32_t score, Done result, Failed error)
{
    platform::BackendClient* backend = Services().Backend;
    if (backend == nullptr) {
        return NoBackend(error);
    }
    backend->UpdateStatistic(nameTable, score, Answer(Ignoring(std::move(result)), std::move(error)));
}

void Playfab::GetPlayerProfile(std::function<void(const PlayerProfile&)> result, Failed error)
{
    platform::BackendClient* backend = Services().Backend;
    if (backend == nullptr) {
        return NoBackend(error);
    }
    backend->GetProfile(Answer(
        [result = std::move(result)](const nlohmann::json& body) {
            // Read before the callback is tested, so a malformed body counts as a failure even if
            // nobody wants the profile.
            const PlayerProfile profile = ReadPlayerProfile(body);
            if (result) {
                result(profile);
            }
        },
        std::move(error)));
}

void Playfab::GetLeaderboard(const std::string& nameTable, int startPosition,
                             std::function<void(const std::vector<LeaderboardEntry>&)> result, Failed error)
{
    platform::BackendClient* backend = Services().Backend;
    if (backend == nullptr) {
        return NoBackend(error);
    }
    backend->GetLeaderboard(
        nameTable, startPosition, MaxResultsCount,
        Answer(
            [result = std::move(result)](const nlohmann::json& body) {
                const std::vector<LeaderboardEntry> entries = ReadLeaderboard(body);
                if (result) {
                    result(entries);
                }
            },
            std::move(error)));
}

void Playfab::IsTop100(const std::string& tableName, std::function<void(bool)> action)
{
    // The player's id has to be known before the table can be searched, which fixes the order of
    // the steps.
    Login([tableName, action = std::move(action)] {
        GetPlayerProfile([tableName, action](const PlayerProfile& profile) {
            // Only the id is carried on, as a copy: the profile is a local of the answer's
            // callback and is gone when the entries come. Asking from position 0 returns at most
            // MaxResultsCount entries, so being among them is the whole test and no rank is
            // compared.
            GetLeaderboard(tableName, 0, [id = profile.PlayerId, action](const std::vector<LeaderboardEntry>& entries) {
                bool found = false;
                for (const LeaderboardEntry& entry : entries) {
                    found = found || entry.PlayerId == id;
                }
                if (action) {
                    action(found);
                }
            });
        });
    });
}

} // namespace brimvale::game
