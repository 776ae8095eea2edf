/*
 * Passes the OK tap to the rating controller, if there is one, then closes.
 */
#include "game/online/rating/RatingPopup.h"

#include "game/online/rating/RatingController.h"

namespace brimvale::game {

void RatingPopup::OnClickOKButton()
{
    if (RatingController* rating = RatingController::Instance()) {
        rating->LaunchReview();
    }
    Hide();
}

} // namespace brimvale::game
