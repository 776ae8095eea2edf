#pragma once

#include <cstdint>
#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/skeleton/SkeletonDataCache.h"

namespace brimvale::game {

// A pointing hand over something the player should tap, shown at one rest of the hero: when he
// comes to rest and the level's tutorial step is Index. The next release of the pointer,
// wherever it lands, takes the hand away.
class HandTutorial final : public engine::Component {
public:
    // The hand's skeleton plays this animation, looping.
    static constexpr const char* HandAnimation = "Tap";
    static constexpr float HandHeight = 0.5f; // above this object

    HandTutorial(std::int32_t index, std::shared_ptr<engine::SkeletonDataCache> skeletons)
        : Index(index), skeletons_(std::move(skeletons))
    {
    }

    std::int32_t Index;

    void Init();
    engine::Object* Hand() const { return hand_.Get(); }

protected:
    void Awake() override;
    void Update() override;

private:
    std::shared_ptr<engine::SkeletonDataCache> skeletons_;
    engine::Handle<engine::Object> hand_;
};

} // namespace brimvale::game
