/*
 * Chooses between the in-app review flow and the store page. Start asks for review information,
 * the answer sets hasReviewInfo_, and LaunchReview reads that flag when called, so a launch before
 * the answer goes to the store page.
 */
#include "game/online/rating/RatingController.h"

#include <spdlog/spdlog.h>

#include "game/shell/Services.h"

namespace brimvale::game {

void RatingController::Start()
{
    RequestReview();
}

void RatingController::RequestReview()
{
    platform::StoreReview* review = Services().Review;
    if (review == nullptr) {
        return;
    }
    // The answer may come after this controller is gone, so the callback holds a handle.
    engine::Handle<RatingController> self = engine::HandleTo(this);
    review->RequestReviewInfo([self](const std::string& error) {
        if (RatingController* rating = self.Get()) {
            rating->hasReviewInfo_ = error.empty();
            if (!error.empty()) {
                spdlog::info("no in-app review ({}): the rating prompt opens the store page", error);
            }
        }
    });
}

void RatingController::LaunchReview()
{
    platform::StoreReview* review = Services().Review;
    if (hasReviewInfo_ && review != nullptr) {
        // The flow's outcome is the store's business; the information stays held.
        review->LaunchReviewFlow({});
        // Once the flow is launched, the store page is not tried.
        return;
    }
    const std::string page = Services().Settings.GetOr("store.page", "");
    if (page.empty()) {
        spdlog::warn("no store page is set (setting \"store.page\")");
        return;
    }
    Services().Device().OpenAddress(page);
}

} // namespace brimvale::game
