#pragma once

#include <functional>
#include <string>

namespace brimvale::platform {

// The store's in-app review manager: first asked for review information, which the store may
// refuse, then asked to launch the review flow with it. Answers come on the main thread.
class StoreReview {
public:
    // Empty `error` when the information was given.
    using InfoAnswer = std::function<void(const std::string& error)>;
    using FlowEnded = std::function<void()>;

    virtual ~StoreReview() = default;
    virtual void RequestReviewInfo(InfoAnswer answer) = 0;
    // Only after information was given; the flow's outcome is not told.
    virtual void LaunchReviewFlow(FlowEnded ended) = 0;
};

// The desktop has no store app that could rate the game in place: every request is refused, so
// the game falls back to the store page.
class DesktopStoreReview final : public StoreReview {
public:
    void RequestReviewInfo(InfoAnswer answer) override;
    void LaunchReviewFlow(FlowEnded ended) override;
};

} // namespace brimvale::platform
