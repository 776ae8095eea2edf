#pragma once

#include <string>
#include <vector>

#include "engine/audio/AudioOutput.h"
#include "game/shell/Singleton.h"
#include "game/shell/config/SoundType.h"

namespace brimvale::game {

// Plays every sound of the game: one looping music track at a time and short effects, each
// named by a SoundType. The stored sound and music switches are read at every request, so a
// change takes effect at the next one. Every request is noted in the activity log, whether or
// not a clip plays.
class SoundController final : public Singleton<SoundController> {
public:
    // `output` may be null: a run without an audio device plays nothing.
    explicit SoundController(engine::AudioOutput* output = nullptr) : output_(output) {}

    void PlayOnce(SoundType soundType);
    void PlayBackground(SoundType soundType);
    void PauseBackground();

    // One clip per SoundType value in value order, filled on the first frame; an empty name
    // is a type without a clip.
    const std::vector<std::string>& AudioClips() const { return audioClips_; }
    bool MusicLoops() const { return musicLoops_; }

protected:
    void Start() override;

private:
    const std::string* ClipOf(SoundType soundType) const;
    void Note(SoundType soundType);

    engine::AudioOutput* output_;
    std::vector<std::string> audioClips_;
    bool musicLoops_ = false;
};

} // namespace brimvale::game
