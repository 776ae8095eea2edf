/*
 * Turns a SoundType into a clip name and hands it to the audio output. Start builds the table and
 * ClipOf looks clips up in it. PlayOnce and PlayBackground note the request first, then play only
 * if there is a clip, their switch is on and an output exists. Until Start has run the table is
 * empty, so requests are noted but silent.
 */
#include "game/shell/sound/SoundController.h"

#include "engine/core/Object.h"
#include "game/shell/ConfigController.h"
#include "game/shell/data/Data.h"

namespace brimvale::game {

void SoundController::Start()
{
    GetObject().SetSurvivesSceneChange();
    musicLoops_ = true;
    audioClips_.clear();
    const auto& datas = ConfigController::Sound().SoundDatas;
    // One entry is pushed for every value, found or not, so that the index stays equal to the enum
    // value. If the config lists a type twice, the first entry wins.
    for (std::size_t value = 0; value < EnumCount<SoundType>; ++value) {
        const auto type = static_cast<SoundType>(value);
        std::string clip;
        for (const SoundData& data : datas) {
            if (data.SoundType == type) {
                clip = data.Clip;
                break;
            }
        }
        audioClips_.push_back(std::move(clip));
    }
}

const std::string* SoundController::ClipOf(SoundType soundType) const
{
    const auto index = static_cast<std::size_t>(soundType);
    if (index >= audioClips_.size() || audioClips_[index].empty()) {
        return nullptr;
    }
    return &audioClips_[index];
}

void SoundController::Note(SoundType soundType)
{
    GameServices& services = Services();
    services.Log.Note(services.Log.Sounds, std::string(EnumToString(soundType)));
}

void SoundController::PlayOnce(SoundType soundType)
{
    Note(soundType);
    const std::string* clip = ClipOf(soundType);
    if (clip != nullptr && Data::SoundState() && output_ != nullptr) {
        output_->PlayEffect(*clip);
    }
}

void SoundController::PlayBackground(SoundType soundType)
{
    Note(soundType);
    const std::string* clip = ClipOf(soundType);
    if (clip != nullptr && Data::MusicState() && output_ != nullptr) {
        output_->PlayMusic(*clip, musicLoops_);
    }
}

void SoundController::PauseBackground()
{
    if (output_ != nullptr) {
        output_->PauseMusic();
    }
}

} // namespace brimvale::game
