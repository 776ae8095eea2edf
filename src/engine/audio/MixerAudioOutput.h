#pragma once

#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "engine/audio/AudioOutput.h"
#include "engine/audio/Recipe.h"

struct Mix_Chunk;
typedef struct _Mix_Music Mix_Music;

namespace brimvale::engine {

// Sound through SDL_mixer: effects on whichever channel is free, so that they overlap (when
// all are busy the oldest gives way), and one music track through the mixer's music player.
// One instance at a time owns the audio device; calls come from the main thread.
class MixerAudioOutput final : public AudioOutput {
public:
    // Opens the default audio device and synthesises every clip of `book` at once, so that no
    // sound waits for synthesis when it is first asked for. Without a usable device it logs
    // why, synthesises nothing, and every call does nothing: the game runs silently.
    explicit MixerAudioOutput(const RecipeBook& book);
    ~MixerAudioOutput() override;

    MixerAudioOutput(const MixerAudioOutput&) = delete;
    MixerAudioOutput& operator=(const MixerAudioOutput&) = delete;

    bool HasDevice() const { return open_; }

    // A clip the book does not hold logs one warning, the first time it is asked for, and plays
    // nothing; the music goes on as it was.
    void PlayEffect(const std::string& clip) override;
    void PlayMusic(const std::string& clip, bool loop) override;
    void PauseMusic() override;

    // The clip last started as music (empty before any), whether it is sounding (started, not
    // paused, not ended) and how far into it the player is, in seconds.
    const std::string& MusicClip() const { return musicClip_; }
    bool MusicPlaying() const;
    double MusicPosition() const;
    int EffectsPlaying() const;

private:
    // SDL_mixer streams music from memory, so the WAVE bytes live as long as the track.
    struct MusicTrack {
        std::vector<std::uint8_t> Wav;
        Mix_Music* Music = nullptr;
    };

    void Load(const RecipeBook& book);
    void WarnUnknown(const std::string& clip, const char* kind);

    bool open_ = false;
    std::map<std::string, Mix_Chunk*> effects_;
    std::map<std::string, MusicTrack> music_;
    std::set<std::string> warned_;
    std::string musicClip_;
    Mix_Music* currentMusic_ = nullptr;
};

} // namespace brimvale::engine
