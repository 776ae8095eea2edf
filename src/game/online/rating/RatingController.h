#pragma once

#include "game/shell/Singleton.h"

namespace brimvale::game {

// The store rating: the in-app review flow when the store has given review information, else the
// app's store page (the setting "store.page"). It asks for the information on its first frame,
// so that the prompt can use the in-app flow when the store allows it.
class RatingController final : public Singleton<RatingController> {
public:
    void RequestReview();
    void LaunchReview();
    void LinkToStore() { LaunchReview(); }

    bool HasReviewInfo() const { return hasReviewInfo_; }

protected:
    void Start() override;

private:
    bool hasReviewInfo_ = false;
};

} // namespace brimvale::game
