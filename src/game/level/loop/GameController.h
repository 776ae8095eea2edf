#pragma once

#include <cstdint>

#include "engine/core/Object.h"
#include "engine/render/Camera.h"
#include "engine/render/ParticleEmitter.h"
#include "engine/timing/Timers.h"
#include "game/ads/PlayCounters.h"
#include "game/level/loop/LevelResult.h"
#include "game/shell/Singleton.h"

namespace brimvale::game {

// The game screen's controller: loads the current level, counts play time, answers a win or a
// loss, and moves on, replays or skips.
//
// The follow camera is one engine::Camera: its LensSize is the orthographic size, and its
// FollowOffset (a 2D offset; the depth part of a 3D follow offset means nothing to a 2D
// camera) is the offset the zooms change. So Transposer is the camera itself.
class GameController final : public Singleton<GameController> {
public:
    GameController(engine::Handle<engine::Camera> camera, engine::Handle<engine::Object> uiParticle,
                   engine::Handle<engine::ParticleEmitter> firePaper)
        : UIParticle(std::move(uiParticle)), FirePaper(std::move(firePaper)), VirtualCamera(std::move(camera))
    {
    }

    engine::Handle<engine::Object> UIParticle;
    engine::Handle<engine::ParticleEmitter> FirePaper;
    engine::Handle<engine::Camera> VirtualCamera;
    std::int32_t Times = 0;
    std::int32_t TotalTimesPlay = 0;
    std::int32_t TotalLevelWin = 0;
    engine::Handle<engine::Camera> Transposer;
    LevelResult Result = LevelResult::Playing;

    static constexpr float ZoomLensSize = 7.0f;
    static constexpr float ZoomDuration = 0.5f;
    static constexpr double WinPopupDelay = 1.0;
    // Funnel steps are reported for the first thirty levels only.
    static constexpr std::int32_t LastFunnelIndex = 29;

    void LoadLevel(bool isReplay);
    void StartTimer();
    void IncreaseTimes() { Times += 1; }
    void StopTimer();
    void Reset();
    void Replay();
    void NextLevel();
    void SkipLevel();
    void Back();
    void OnWin();
    void OnLose();
    void ZoomIn();
    void ZoomOut();
    void OnClickCastleButton();
    void OnClickShopButton();

    float OrthographicSizeOrigin() const { return orthographicSizeOrigin_; }
    engine::Vec2 FollowOffsetOrigin() const { return followOffsetOrigin_; }

protected:
    void OnSingletonAwake() override;
    void Start() override;
    void OnSingletonDestroy() override;

private:
    // What the interstitial gate reads of this screen's counters. A member of its own because
    // the counters are also plain fields of the controller, named as the gate names them.
    class AdCounters final : public PlayCounters {
    public:
        explicit AdCounters(GameController& owner) : owner_(owner) {}
        std::int32_t TotalTimesPlay() const override { return owner_.TotalTimesPlay; }
        std::int32_t TotalLevelWin() const override { return owner_.TotalLevelWin; }
        void Reset() override { owner_.Reset(); }

    private:
        GameController& owner_;
    };

    void SetParticleScale(float scale);

    AdCounters adCounters_{*this};
    float orthographicSizeOrigin_ = 5.0f;
    engine::Vec2 followOffsetOrigin_{};
    engine::TimerId sequence_;
    engine::TimerId timer_;
};

} // namespace brimvale::game
