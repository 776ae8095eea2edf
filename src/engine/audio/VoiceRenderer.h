#pragma once

#include <optional>
#include <vector>

#include "engine/audio/Recipe.h"

namespace brimvale::engine {

// One sounding of a voice: when it starts, how long it is held before its release, and the
// pitch of the note that plays it (none for an effect or a trigger).
struct VoiceSounding {
    double Start = 0.0;
    double Held = 0.0;
    std::optional<float> NotePitch;
    float Volume = 1.0f;
};

// Seconds from a sounding's start to the end of its release.
double VoiceSeconds(const Voice& voice, double held);

// Adds the voice into `mix`. With `wrap` the buffer is a loop and whatever runs past its end
// is added from its start, so a loop's last notes ring into its first bars; without it
// samples past the end are dropped. A tonal voice needs a pitch of its own or from the note.
void AddVoice(const Voice& voice, const VoiceSounding& sounding, int sampleRate, bool wrap,
              std::vector<float>& mix);

} // namespace brimvale::engine
