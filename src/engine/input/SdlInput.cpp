/*
 * Collects pointer, text, key and back events in one queue and plays them in order once per Poll.
 * SDL events are translated into the same queued values that the Inject methods append, so Process
 * cannot tell the two apart. Process updates the polled pointer state and passes samples, text and
 * keys to the router, which calls the controls and the world hooks. Quit and window events skip
 * the queue and take effect while SDL is being read.
 */
#include "engine/input/SdlInput.h"

#include <SDL2/SDL.h>

#include "engine/core/Engine.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/render/Window.h"

namespace brimvale::engine {

SdlInput::SdlInput(Engine& engine, Renderer& renderer, Window* window)
    : engine_(engine), renderer_(renderer), window_(window), router_(engine)
{
    if (window_ != nullptr) {
        // SDL starts with text input on; a phone would show its keyboard until a field asks.
        SDL_StopTextInput();
        // Set only with a window, so a focus change in a headless run does not touch SDL's text
        // input.
        router_.FocusChanged = [](bool focused) {
            if (focused) {
                SDL_StartTextInput();
            } else {
                SDL_StopTextInput();
            }
        };
    }
}

Vec2 SdlInput::ScreenSize() const
{
    return renderer_.OutputSize();
}

void SdlInput::InjectPointerDown(Vec2 screen)
{
    // The false marks a mouse, so an injected pointer goes on hovering after its release.
    queue_.emplace_back(PointerSample{PointerPhase::Down, screen, false});
}

void SdlInput::InjectPointerUp(Vec2 screen)
{
    queue_.emplace_back(PointerSample{PointerPhase::Up, screen, false});
}

void SdlInput::InjectMove(Vec2 screen)
{
    queue_.emplace_back(PointerSample{PointerPhase::Move, screen, false});
}

void SdlInput::InjectText(std::string utf8)
{
    queue_.emplace_back(std::move(utf8));
}

void SdlInput::InjectKey(EditKey key)
{
    queue_.emplace_back(key);
}

void SdlInput::InjectBack()
{
    queue_.emplace_back(Back{});
}

void SdlInput::SetWorldHooks(WorldPointerHooks hooks, std::shared_ptr<const LifeToken> owner)
{
    router_.SetWorldHooks(std::move(hooks), std::move(owner));
}

ClickCheck SdlInput::CheckClickable(const Object& object) const
{
    return engine::CheckClickable(engine_, object, ScreenSize());
}

std::optional<Vec2> SdlInput::PointerWorldPosition() const
{
    const Handle<Camera> camera = Camera::Main(engine_);
    if (!camera) {
        return std::nullopt;
    }
    // Worked out on each call, so a camera that moved since the poll gives a new world point for
    // the same pixel.
    return camera->ScreenToWorld(pointer_.Position, ScreenSize());
}

void SdlInput::Poll()
{
    // These three last for one poll; Held, Position, PressOnUi and quit_ carry over.
    pointer_.Pressed = false;
    pointer_.Released = false;
    back_ = false;
    // Done even in a frame without events, so a field destroyed since the last poll still ends
    // text input.
    router_.CheckFocus();
    if (window_ != nullptr) {
        // Events injected since the last poll are queued already, so they play before the ones SDL
        // delivers now.
        ReadSdlEvents();
    }
    // Handlers may inject more (a scripted tap); those wait for the next poll.
    const std::vector<Queued> events = std::move(queue_);
    // The loop below runs over the local vector, so a handler that injects can grow queue_ without
    // moving the events being read.
    queue_.clear();
    for (const Queued& event : events) {
        Process(event);
    }
}

void SdlInput::Process(const Queued& event)
{
    if (const auto* sample = std::get_if<PointerSample>(&event)) {
        // The state is written before Route, so handlers that read Pointer() see this sample and
        // not the one before.
        pointer_.Position = sample->Position;
        if (sample->Phase == PointerPhase::Down) {
            pointer_.Held = true;
            pointer_.Pressed = true;
        } else if (sample->Phase == PointerPhase::Up && pointer_.Held) {
            // A release with nothing held leaves Released unset, just as the router ignores it.
            pointer_.Held = false;
            pointer_.Released = true;
        }
        router_.Route(*sample, ScreenSize());
        if (sample->Phase == PointerPhase::Down) {
            // Known only once Route has done its hit test; moves and the release keep the value of
            // their press.
            pointer_.PressOnUi = router_.PressOnUi();
        }
    } else if (const auto* text = std::get_if<std::string>(&event)) {
        router_.Text(*text);
    } else if (const auto* key = std::get_if<EditKey>(&event)) {
        router_.Key(*key);
    } else {
        // Only Back is left in the variant here.
        back_ = true;
    }
}

void SdlInput::ReadSdlEvents()
{
    SDL_Event event;
    while (SDL_PollEvent(&event) != 0) {
        Translate(event);
    }
}

// Needs window_, which holds because Poll reads SDL's events only when there is one.
void SdlInput::Translate(const SDL_Event& event)
{
    const Vec2 screen = ScreenSize();
    const Vec2 perPoint = window_->PixelsPerPoint();
    auto mouseAt = [&](int x, int y) {
        // SDL reports the mouse in window points: at 2 pixels per point, (100, 50) becomes (200,
        // 100).
        return Vec2{static_cast<float>(x) * perPoint.x, static_cast<float>(y) * perPoint.y};
    };
    switch (event.type) {
    case SDL_QUIT:
        quit_ = true;
        if (OnQuit) {
            OnQuit();
        }
        break;
    case SDL_WINDOWEVENT:
        if (event.window.event == SDL_WINDOWEVENT_CLOSE) {
            // By default SDL also sends SDL_QUIT once the last window closes, so OnQuit has to
            // bear a second call.
            quit_ = true;
            if (OnQuit) {
                OnQuit();
            }
        }
        window_->HandleEvent(event);
        break;
    case SDL_APP_WILLENTERBACKGROUND:
    case SDL_APP_DIDENTERBACKGROUND:
    case SDL_APP_WILLENTERFOREGROUND:
    case SDL_APP_DIDENTERFOREGROUND:
        window_->HandleEvent(event);
        break;
    // Touches also arrive as synthesised mouse events (and the reverse); each is taken once,
    // from its own kind.
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
        if (event.button.which != SDL_TOUCH_MOUSEID && event.button.button == SDL_BUTTON_LEFT) {
            const PointerPhase phase = event.type == SDL_MOUSEBUTTONDOWN ? PointerPhase::Down : PointerPhase::Up;
            queue_.emplace_back(PointerSample{phase, mouseAt(event.button.x, event.button.y), false});
        }
        break;
    case SDL_MOUSEMOTION:
        if (event.motion.which != SDL_TOUCH_MOUSEID) {
            queue_.emplace_back(PointerSample{PointerPhase::Move, mouseAt(event.motion.x, event.motion.y), false});
        }
        break;
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP: {
        if (event.tfinger.touchId == SDL_MOUSE_TOUCHID) {
            break;
        }
        // Only the first finger down is the pointer, until it lifts.
        const std::int64_t finger = event.tfinger.fingerId;
        // A finger that landed while another was the pointer is not taken over when that one
        // lifts; the next finger to go down is.
        if (event.type == SDL_FINGERDOWN && !finger_) {
            finger_ = finger;
        }
        if (!finger_ || *finger_ != finger) {
            break;
        }
        // SDL gives touches as fractions of the window, so 0.5 on a screen 1080 wide is pixel 540.
        const Vec2 at{event.tfinger.x * screen.x, event.tfinger.y * screen.y};
        PointerPhase phase = PointerPhase::Move;
        if (event.type == SDL_FINGERDOWN) {
            phase = PointerPhase::Down;
        } else if (event.type == SDL_FINGERUP) {
            phase = PointerPhase::Up;
            finger_.reset();
        }
        queue_.emplace_back(PointerSample{phase, at, true});
        break;
    }
    case SDL_TEXTINPUT:
        // Copied, since the event's own buffer is overwritten by the next SDL_PollEvent.
        queue_.emplace_back(std::string(event.text.text));
        break;
    case SDL_KEYDOWN:
        // SDL repeats this event while a key is held, so holding Backspace queues one after
        // another.
        switch (event.key.keysym.sym) {
        case SDLK_ESCAPE:
        case SDLK_AC_BACK:
            queue_.emplace_back(Back{});
            break;
        case SDLK_BACKSPACE:
            queue_.emplace_back(EditKey::Backspace);
            break;
        case SDLK_RETURN:
        case SDLK_KP_ENTER:
            queue_.emplace_back(EditKey::Enter);
            break;
        default:
            break;
        }
        break;
    default:
        break;
    }
}

} // namespace brimvale::engine
