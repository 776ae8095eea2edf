#pragma once

#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Object.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace brimvale::game {

// Tells the player, in a banner over every screen, when their progress stops reaching the
// device, and again when it does. Each change is shown once, for a few seconds: the game plays
// on either way (the store keeps everything in memory and keeps trying), and a banner that
// stayed would cover the top of the tower. It hears the store's saving listener, and looks at
// the store once when created, for a store that could not be written from the start.
class SaveNotice final : public engine::Component {
public:
    static constexpr std::string_view CannotSaveText = "Your progress cannot be saved right now.";
    static constexpr std::string_view SavingAgainText = "Your progress is being saved again.";
    static constexpr float ShownSeconds = 5;
    static constexpr float FadeSeconds = 0.3f;

    static constexpr std::string_view CannotSaveIcon = "icons/warning.svg";
    static constexpr std::string_view SavingAgainIcon = "icons/tick.svg";

    // `banner` is shown and hidden, `fade` fades it in and out, `message` says the words and
    // `icon` shows which of the two news it is.
    SaveNotice(engine::Handle<engine::Object> banner, engine::Handle<engine::CanvasGroup> fade,
               engine::Handle<engine::Text> message, engine::Handle<engine::Image> icon);

    bool Showing() const { return shownFor_ >= 0; }

protected:
    void Awake() override;
    void Update() override;
    void OnDestroy() override;

private:
    void Show(bool savingWorks);
    void Hide();

    engine::Handle<engine::Object> banner_;
    engine::Handle<engine::CanvasGroup> fade_;
    engine::Handle<engine::Text> message_;
    engine::Handle<engine::Image> icon_;
    float shownFor_ = -1; // seconds the banner has been up; below 0 while hidden
};

} // namespace brimvale::game
