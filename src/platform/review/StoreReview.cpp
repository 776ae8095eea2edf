/*
 * Answers both review steps immediately, inside the call itself, and tolerates an empty callback
 * in either one.
 */
#include "platform/review/StoreReview.h"

namespace brimvale::platform {

void DesktopStoreReview::RequestReviewInfo(InfoAnswer answer)
{
    if (answer) {
        answer("the desktop has no in-app review");
    }
}

void DesktopStoreReview::LaunchReviewFlow(FlowEnded ended)
{
    if (ended) {
        ended();
    }
}

} // namespace brimvale::platform
