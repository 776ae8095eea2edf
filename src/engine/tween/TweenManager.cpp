/*
 * Plays tweens and sequences on game time, holding each in an Entry with its own running total of
 * seconds. Play hands ownership to a list and returns a weak handle; Advance adds the step to each
 * total and passes that total to the playable. Code that may run callbacks holds a Walk, during
 * which new entries gather in started_ and stopped ones stay in place. The outermost Walk then
 * merges and prunes the lists, so queries check the playing state as well as presence.
 */
#include "engine/tween/TweenManager.h"

#include <algorithm>
#include <cmath>
#include <sstream>
#include <stdexcept>
#include <string>

namespace brimvale::engine {

TweenManager::Walk::~Walk() {
    // A nested walk, such as a Kill from a callback during Advance, stops here because the outer
    // loop still indexes entries_.
    if (--manager_.walkDepth_ > 0) return;
    auto finished = [](const Entry& entry) { return entry.playable->state_ != Playable::State::Playing; };
    std::erase_if(manager_.entries_, finished);
    for (Entry& entry : manager_.started_) {
        // One started and killed within the same walk is dropped here without ever entering
        // entries_.
        if (!finished(entry)) manager_.entries_.push_back(std::move(entry));
    }
    manager_.started_.clear();
}

TweenHandle TweenManager::Play(Tween tween) {
    return Start(std::make_shared<Tween>(std::move(tween)));
}

TweenHandle TweenManager::Play(Sequence sequence) {
    // Each loop would take no time, so no elapsed time could ever get past them; a finite count of
    // zero-length loops is accepted.
    if (sequence.Loops() < 0 && sequence.Duration() <= 0.0f) {
        throw std::invalid_argument("TweenManager::Play: a sequence that loops for ever must last longer than 0 "
                                    "seconds");
    }
    return Start(std::make_shared<Sequence>(std::move(sequence)));
}

TweenHandle TweenManager::Start(std::shared_ptr<Playable> playable) {
    playable->Attach(nullptr);
    // Taken before the move below empties playable.
    TweenHandle handle(playable);
    (walkDepth_ > 0 ? started_ : entries_).push_back(Entry{std::move(playable)});
    return handle;
}

void TweenManager::Advance(float dt) {
    if (advancing_) throw std::logic_error("TweenManager::Advance: called from inside a tween callback");
    // The isfinite test is what catches NaN, since NaN < 0 is false. Zero passes.
    if (!std::isfinite(dt) || dt < 0.0f) {
        std::ostringstream message;
        message << "TweenManager::Advance: dt must be a finite number of seconds >= 0, got " << dt;
        throw std::invalid_argument(message.str());
    }
    class Advancing {
    public:
        explicit Advancing(bool& flag) : flag_(flag) { flag_ = true; }
        ~Advancing() { flag_ = false; }
        Advancing(const Advancing&) = delete;
        Advancing& operator=(const Advancing&) = delete;

    private:
        bool& flag_;
    } advancing(advancing_);
    Walk walk(*this);
    // entries_ does not change during the walk (new tweens go to started_), so indices stay valid.
    for (std::size_t i = 0; i < entries_.size(); ++i) {
        Entry& entry = entries_[i];
        if (entry.playable->state_ != Playable::State::Playing) continue;
        // The playable gets total time, not the step: two steps of 0.25 call AdvanceTo(0.25), then
        // AdvanceTo(0.5).
        entry.elapsed += dt;
        const std::shared_ptr<Playable> keep = entry.playable;
        if (faults_ == nullptr) {
            keep->AdvanceTo(entry.elapsed);
            continue;
        }
        try {
            keep->AdvanceTo(entry.elapsed);
        } catch (...) {
            const std::string name = faults_->NameOf(keep->Target(), nullptr);
            faults_->Report("a tween of " + (name.empty() ? std::string("no known target") : name));
            // Stopped without completing, and the loop goes on to the remaining entries.
            keep->Kill(false);
        }
    }
}

template <typename F>
void TweenManager::ForEachPlaying(F&& visit) {
    Walk walk(*this);
    for (std::size_t i = 0; i < entries_.size(); ++i) {
        const std::shared_ptr<Playable> keep = entries_[i].playable;
        if (keep->state_ == Playable::State::Playing) visit(*keep);
    }
    // started_ may grow while we visit it (a completion callback can start tweens), so no iterators.
    for (std::size_t i = 0; i < started_.size(); ++i) {
        const std::shared_ptr<Playable> keep = started_[i].playable;
        if (keep->state_ == Playable::State::Playing) visit(*keep);
    }
}

int TweenManager::Kill(const void* target, bool complete) {
    if (target == nullptr) return 0;
    int killed = 0;
    ForEachPlaying([&](Playable& playable) { killed += playable.KillTarget(target, complete); });
    return killed;
}

void TweenManager::Kill(const TweenHandle& handle, bool complete) {
    const auto playable = handle.playable_.lock();
    if (!playable) return;
    // Completing may run callbacks that call Play, so the lists are held still here too; if this
    // walk is outermost, the killed entry is removed on return.
    Walk walk(*this);
    playable->Kill(complete);
}

void TweenManager::KillAll(bool complete) {
    ForEachPlaying([&](Playable& playable) { playable.Kill(complete); });
}

bool TweenManager::IsTweening(const void* target) const {
    auto animates = [target](const Entry& entry) {
        return entry.playable->state_ == Playable::State::Playing && entry.playable->Animates(target);
    };
    return std::any_of(entries_.begin(), entries_.end(), animates) ||
           std::any_of(started_.begin(), started_.end(), animates);
}

int TweenManager::PlayingCount() const {
    auto playing = [](const Entry& entry) { return entry.playable->state_ == Playable::State::Playing; };
    return static_cast<int>(std::count_if(entries_.begin(), entries_.end(), playing) +
                            std::count_if(started_.begin(), started_.end(), playing));
}

} // namespace brimvale::engine
