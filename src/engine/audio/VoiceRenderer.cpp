/*
 * Adds one voice to a mix, sample by sample. AddVoice settles pitch, length and gain, then makes
 * each sample from a phase running from 0 to 1, filters it, shapes it with the envelope and adds
 * it to what the mix already holds. Oscillator, filter and noise state start afresh on every call,
 * so equal arguments add equal sound. VoiceSeconds gives the length a caller needs to size the mix
 * beforehand.
 */
#include "engine/audio/VoiceRenderer.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numbers>
#include <stdexcept>

namespace brimvale::engine {

namespace {

constexpr double kTwoPi = 2.0 * std::numbers::pi;
// Pitch movement is recomputed every few samples: far below what an ear resolves, and it
// keeps exp2 out of the inner loop.
constexpr int kControlInterval = 8;
// Seconds the vibrato takes to reach full depth once its delay is over.
constexpr double kVibratoFadeIn = 0.15;

// Rounds off the corners of a naive saw or square where its phase jumps, which removes most
// of the aliasing that makes bright waves sound harsh at high pitches.
double PolyBlep(double phase, double step)
{
    // Acts within one step of the jump: just after it the value climbs from -1 to 0, just before
    // it from 0 to 1. Subtracted from a saw, it draws both ends of the jump to 0.
    if (phase < step) {
        const double x = phase / step;
        return x + x - x * x - 1.0;
    }
    if (phase > 1.0 - step) {
        const double x = (phase - 1.0) / step;
        return x * x + x + x + 1.0;
    }
    return 0.0;
}

// Small, fast and the same on every machine, which a recipe's noise needs to sound the same
// at every start.
class NoiseSource {
public:
    explicit NoiseSource(std::uint32_t seed) : state_(seed * 0x9E3779B9u + 0x6D2B79F5u) {
        // Shifts and xors would keep a zero state at zero, giving a constant instead of noise.
        if (state_ == 0) {
            state_ = 1;
        }
    }
    double Next() {
        state_ ^= state_ << 13;
        state_ ^= state_ >> 17;
        state_ ^= state_ << 5;
        // The state runs from 1 to 4294967295, which maps to just above -1 up to 1.
        return static_cast<double>(state_) / 2147483647.5 - 1.0;
    }

private:
    std::uint32_t state_;
};

class EnvelopeCurve {
public:
    EnvelopeCurve(const Envelope& envelope, double held) : envelope_(envelope), held_(held) {
        // Release falls from the level actually reached, not from Sustain. With an Attack of 0.1
        // and a note held for 0.05, it starts at 0.5, without a jump.
        releaseFrom_ = HeldLevel(held);
    }

    double At(double t) const {
        if (t < held_) {
            return HeldLevel(t);
        }
        if (envelope_.Release <= 0.0f) {
            return 0.0;
        }
        return std::max(0.0, releaseFrom_ * (1.0 - (t - held_) / envelope_.Release));
    }

private:
    double HeldLevel(double t) const {
        if (t < envelope_.Attack) {
            return t / envelope_.Attack;
        }
        const double sinceAttack = t - envelope_.Attack;
        if (sinceAttack < envelope_.Decay) {
            // Halfway through the decay to a Sustain of 0.5 the level is 0.75.
            return 1.0 - (1.0 - envelope_.Sustain) * sinceAttack / envelope_.Decay;
        }
        return envelope_.Sustain;
    }

    Envelope envelope_;
    double held_;
    double releaseFrom_;
};

double HeldSeconds(const Voice& voice, double held)
{
    // The voice's own length wins, so a drum hit can last equally long on short and long notes.
    return voice.Length ? *voice.Length : held;
}

// One-pole coefficient for a cutoff: how far the filter moves towards its input per sample.
double OnePole(float cutoff, int sampleRate)
{
    // 1000 Hz at a sample rate of 44100 gives about 0.133.
    return 1.0 - std::exp(-kTwoPi * cutoff / sampleRate);
}

} // namespace

double VoiceSeconds(const Voice& voice, double held)
{
    return voice.Start + HeldSeconds(voice, held) + voice.Envelope.Release;
}

void AddVoice(const Voice& voice, const VoiceSounding& sounding, int sampleRate, bool wrap,
              std::vector<float>& mix)
{
    // Wrapping takes the index modulo the size, which must not be zero.
    if (mix.empty()) {
        return;
    }
    // The voice's own pitch takes precedence over the played note.
    const std::optional<float> basePitch = voice.Pitch ? voice.Pitch : sounding.NotePitch;
    if (!basePitch && voice.Wave != Wave::Noise) {
        throw std::invalid_argument("a tonal voice was played without a pitch");
    }
    const double held = HeldSeconds(voice, sounding.Held);
    // The minimum avoids dividing by zero when the voice is held for no time.
    const double sweepTime = voice.SweepTime ? *voice.SweepTime : std::max(held, 1e-3);
    const double base = basePitch ? *basePitch * std::exp2(voice.Transpose / 12.0) : 0.0;
    const bool modulated = voice.Sweep != 0.0f || (voice.Vibrato.Depth > 0.0f && voice.Vibrato.Rate > 0.0f);
    const EnvelopeCurve envelope(voice.Envelope, held);
    const double lowPass = voice.LowPass > 0.0f ? OnePole(voice.LowPass, sampleRate) : 0.0;
    const double highPass = voice.HighPass > 0.0f ? OnePole(voice.HighPass, sampleRate) : 0.0;
    const double gain = static_cast<double>(voice.Volume) * sounding.Volume;

    const auto size = static_cast<std::int64_t>(mix.size());
    const auto first = static_cast<std::int64_t>(std::llround((sounding.Start + voice.Start) * sampleRate));
    const auto count = static_cast<std::int64_t>(std::ceil((held + voice.Envelope.Release) * sampleRate));
    const double dt = 1.0 / sampleRate;

    NoiseSource noise(voice.Seed);
    double noiseValue = noise.Next();
    double phase = 0.0;
    double step = base * dt;
    double lowState = 0.0;
    double highState = 0.0;

    for (std::int64_t i = 0; i < count; ++i) {
        std::int64_t index = first + i;
        if (index >= size) {
            if (!wrap) {
                break;
            }
            // In a loop of 1000 samples, a voice of 300 starting at 900 fills 900 to 999 and then
            // 0 to 199. Modulo also copes with a tail longer than the loop.
            index %= size;
        }
        const double t = static_cast<double>(i) * dt;
        if (modulated && i % kControlInterval == 0) {
            // The glide is linear in semitones and then stays: a Sweep of 12 over 0.5 seconds
            // stands at 6 after 0.25.
            double semitones = voice.Sweep * std::min(t / sweepTime, 1.0);
            const double vibratoTime = t - voice.Vibrato.Delay;
            if (vibratoTime > 0.0 && voice.Vibrato.Rate > 0.0f) {
                const double fade = std::min(vibratoTime / kVibratoFadeIn, 1.0);
                semitones += voice.Vibrato.Depth * fade * std::sin(kTwoPi * voice.Vibrato.Rate * vibratoTime);
            }
            // Worked out from the base pitch each time, so that rounding errors do not pile up.
            step = base * std::exp2(semitones / 12.0) * dt;
        }

        double sample = 0.0;
        switch (voice.Wave) {
        case Wave::Sine:
            sample = std::sin(kTwoPi * phase);
            break;
        case Wave::Triangle: {
            // Offset by a quarter period so that it starts from zero like the sine, not with a click.
            double shifted = phase + 0.25;
            shifted -= std::floor(shifted);
            sample = 1.0 - 4.0 * std::abs(shifted - 0.5);
            break;
        }
        case Wave::Saw:
            sample = 2.0 * phase - 1.0 - PolyBlep(phase, step);
            break;
        case Wave::Square: {
            // Shifts the phase so that the fall at Duty lands on 0, where PolyBlep expects a jump.
            // The correction is added at the rise and subtracted at the fall.
            double falling = phase + 1.0 - voice.Duty;
            falling -= std::floor(falling);
            sample = (phase < voice.Duty ? 1.0 : -1.0) + PolyBlep(phase, step) - PolyBlep(falling, step);
            break;
        }
        case Wave::Noise:
            sample = noiseValue;
            break;
        }

        if (lowPass > 0.0) {
            lowState += lowPass * (sample - lowState);
            sample = lowState;
        }
        if (highPass > 0.0) {
            // The high-pass is its input less a low-passed copy of it.
            highState += highPass * (sample - highState);
            sample -= highState;
        }
        mix[static_cast<std::size_t>(index)] += static_cast<float>(sample * envelope.At(t) * gain);

        // Without a pitch the phase stands still, so the noise is renewed here on every sample. At
        // 441 Hz and a rate of 44100 it is renewed below instead, about every 100 samples.
        if (voice.Wave == Wave::Noise && !basePitch) {
            noiseValue = noise.Next();
        }
        phase += step;
        if (phase >= 1.0) {
            // One step can span several periods: 20000 Hz transposed up 48 semitones advances
            // about 7.26 per sample at 44100, so subtracting 1 would not be enough.
            phase -= std::floor(phase);
            if (voice.Wave == Wave::Noise) {
                noiseValue = noise.Next();
            }
        }
    }
}

} // namespace brimvale::engine
