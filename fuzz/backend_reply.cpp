// An HTTP answer of the backend as the client and the game read it: the body under a success and
// under a refusal, then the profile and leaderboard readers on it.
#include "FuzzFile.h"
#include "game/online/playfab/PlayfabAnswers.h"
#include "platform/backend/BackendReply.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string body(brimvale::fuzz::AsText(data, size));
    for (const int status : {200, 401}) {
        const brimvale::platform::BackendAnswer answer = brimvale::platform::ReadReply(status, body);
        (void)brimvale::platform::RefusesTicket(answer);
        (void)brimvale::platform::SessionTicket(answer);
        if (!answer.Ok) {
            continue;
        }
        try {
            (void)brimvale::game::ReadPlayerProfile(answer.Body);
        } catch (const brimvale::game::AnswerError&) {
        }
        try {
            (void)brimvale::game::ReadLeaderboard(answer.Body);
        } catch (const brimvale::game::AnswerError&) {
        }
    }
    return 0;
}
