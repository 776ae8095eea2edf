/*
 * Registers the rating manager, the given popups and the "social" state. The state function finds
 * the rating controller at each call and reports no review info while there is none.
 */
#include "game/online/SocialSetup.h"

#include "game/online/rating/RatingController.h"
#include "game/shell/data/Data.h"

namespace brimvale::game {

void InstallSocial(SubsystemInstall& install, std::vector<PopupTemplate> popups)
{
    install.AddManager([](engine::Object& managers) { managers.AddComponent<RatingController>(); });
    install.AddPopups(std::move(popups));
    install.AddState("social", [] {
        const RatingController* rating = RatingController::Instance();
        return nlohmann::json{{"joinGroup", Data::JoinFbProgress()},
                              {"reviewInfo", rating != nullptr && rating->HasReviewInfo()}};
    });
}

} // namespace brimvale::game
