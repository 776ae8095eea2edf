#include "engine/audio/MixerAudioOutput.h"

#include <SDL.h>
#include <SDL_mixer.h>
#include <spdlog/spdlog.h>

#include <utility>

#include "engine/audio/Synth.h"
#include "engine/audio/WavFile.h"

namespace brimvale::engine {

namespace {

constexpr int kEffectChannels = 16;
// Small enough that a tap is heard at once, large enough that slow phones do not crackle.
constexpr int kDeviceBufferSamples = 1024;

} // namespace

MixerAudioOutput::MixerAudioOutput(const RecipeBook& book)
{
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        spdlog::warn("No audio: {}; the game runs silently", SDL_GetError());
        return;
    }
    // Opening where the system has no device makes ALSA print its own errors on standard error
    // before failing, so ask first. A driver the player chose (SDL_AUDIODRIVER) is always tried,
    // and so is one that cannot count its devices (-1).
    if (SDL_GetNumAudioDevices(0) == 0 && SDL_getenv("SDL_AUDIODRIVER") == nullptr) {
        spdlog::warn("No audio device ({} finds none); the game runs silently", SDL_GetCurrentAudioDriver());
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return;
    }
    if (Mix_OpenAudio(Synth::DefaultSampleRate, MIX_DEFAULT_FORMAT, 2, kDeviceBufferSamples) != 0) {
        spdlog::warn("No audio device: {}; the game runs silently", Mix_GetError());
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return;
    }
    open_ = true;
    Mix_AllocateChannels(kEffectChannels);
    Load(book);
}

MixerAudioOutput::~MixerAudioOutput()
{
    if (!open_) {
        return;
    }
    Mix_HaltMusic();
    Mix_HaltChannel(-1);
    for (auto& [name, track] : music_) {
        Mix_FreeMusic(track.Music);
    }
    for (auto& [name, chunk] : effects_) {
        Mix_FreeChunk(chunk);
    }
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void MixerAudioOutput::Load(const RecipeBook& book)
{
    const Synth synth;
    auto clips = synth.RenderAll(book);
    for (const EffectRecipe& effect : book.Effects) {
        const auto wav = EncodeWav(clips.at(effect.Name));
        // Chunks are decoded and converted to the device's format here, so the bytes can go.
        Mix_Chunk* chunk = Mix_LoadWAV_RW(SDL_RWFromConstMem(wav.data(), static_cast<int>(wav.size())), 1);
        if (chunk == nullptr) {
            spdlog::error("Effect {} did not load into the mixer: {}", effect.Name, Mix_GetError());
            continue;
        }
        effects_.emplace(effect.Name, chunk);
    }
    for (const MusicRecipe& piece : book.Music) {
        MusicTrack track;
        track.Wav = EncodeWav(clips.at(piece.Name));
        track.Music = Mix_LoadMUS_RW(SDL_RWFromConstMem(track.Wav.data(), static_cast<int>(track.Wav.size())), 1);
        if (track.Music == nullptr) {
            spdlog::error("Music {} did not load into the mixer: {}", piece.Name, Mix_GetError());
            continue;
        }
        // The bytes move with the vector's buffer, which the music object keeps pointing at.
        music_.emplace(piece.Name, std::move(track));
    }
    spdlog::info("Audio ready: {} effects and {} music tracks", effects_.size(), music_.size());
}

void MixerAudioOutput::WarnUnknown(const std::string& clip, const char* kind)
{
    if (warned_.insert(clip).second) {
        spdlog::warn("No {} clip named \"{}\"; it plays nothing", kind, clip);
    }
}

void MixerAudioOutput::PlayEffect(const std::string& clip)
{
    if (!open_) {
        return;
    }
    const auto it = effects_.find(clip);
    if (it == effects_.end()) {
        WarnUnknown(clip, "effect");
        return;
    }
    if (Mix_PlayChannel(-1, it->second, 0) < 0) {
        // Every channel is busy (a shower of coins): the sound that started longest ago is the
        // one least missed.
        const int oldest = Mix_GroupOldest(-1);
        if (oldest >= 0) {
            Mix_PlayChannel(oldest, it->second, 0);
        }
    }
}

void MixerAudioOutput::PlayMusic(const std::string& clip, bool loop)
{
    if (!open_) {
        return;
    }
    const auto it = music_.find(clip);
    if (it == music_.end()) {
        WarnUnknown(clip, "music");
        return;
    }
    // Halting first makes the same track start again from its beginning, and a paused player
    // play again.
    Mix_HaltMusic();
    if (Mix_PlayMusic(it->second.Music, loop ? -1 : 0) != 0) {
        spdlog::error("Music {} did not start: {}", clip, Mix_GetError());
        return;
    }
    Mix_ResumeMusic();
    musicClip_ = clip;
    currentMusic_ = it->second.Music;
}

void MixerAudioOutput::PauseMusic()
{
    if (open_) {
        Mix_PauseMusic();
    }
}

bool MixerAudioOutput::MusicPlaying() const
{
    return open_ && Mix_PlayingMusic() != 0 && Mix_PausedMusic() == 0;
}

double MixerAudioOutput::MusicPosition() const
{
    if (!open_ || currentMusic_ == nullptr) {
        return 0.0;
    }
    return Mix_GetMusicPosition(currentMusic_);
}

int MixerAudioOutput::EffectsPlaying() const
{
    return open_ ? Mix_Playing(-1) : 0;
}

} // namespace brimvale::engine
