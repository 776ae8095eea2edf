#include "game/shell/popups/PopupController.h"

#include <algorithm>
#include <limits>

#include <spdlog/spdlog.h>

#include "engine/core/Engine.h"
#include "game/shell/Services.h"
#include "game/shell/popups/PopupTypes.h"
#include "game/shell/sound/SoundController.h"
#include "platform/ads/AdView.h"

namespace brimvale::game {

void PopupController::OnSingletonAwake()
{
    GetObject().SetSurvivesSceneChange();
    if (canvas_) {
        canvas_->GetObject().SetSurvivesSceneChange();
    }
    Init();
    if (engine::Canvas* canvas = canvas_.Get()) {
        canvas->Match = MatchFor(screenAspect_);
    }
}

void PopupController::Update()
{
    const engine::InputSystem* input = GetEngine().Input();
    if (input != nullptr && input->BackPressed()) {
        Back();
    }
}

bool PopupController::Back()
{
    // A shown ad or a flight of coins is not over until it ends by itself; a popup closed
    // under either would leave it running for nothing or pay into a screen that is gone.
    if (platform::AdView::IsShowing(GetEngine())) {
        return false;
    }
    if (const auto& flying = Services().Hooks.CoinsFlying; flying && flying()) {
        return false;
    }
    for (auto it = dictionary_.rbegin(); it != dictionary_.rend(); ++it) {
        if (Popup* popup = it->popup.Get(); popup != nullptr && popup->IsShown()) {
            // Only the popup on top answers: one without a close control is left by its own
            // buttons, and closing what lies under it would strand it.
            return popup->PressBackControl();
        }
    }
    return false;
}

void PopupController::Init()
{
    engine::Canvas* canvas = canvas_.Get();
    if (canvas == nullptr) {
        spdlog::error("the popup controller has no canvas; no popup can be shown");
        return;
    }
    // The game's popup table decides the drawing order, whichever subsystem installed a
    // template first; a type the table does not list draws above the listed ones.
    for (const PopupTemplate& popupTemplate : templates_) {
        if (DrawingOrderOf(popupTemplate.Key) < 0) {
            spdlog::warn("popup {} is not in the game's popup table; it draws above the others", popupTemplate.Name);
        }
    }
    std::stable_sort(templates_.begin(), templates_.end(), [](const PopupTemplate& a, const PopupTemplate& b) {
        const auto place = [](const PopupTemplate& t) {
            const int order = DrawingOrderOf(t.Key);
            return order < 0 ? std::numeric_limits<int>::max() : order;
        };
        return place(a) < place(b);
    });
    int sortingOrder = 0;
    for (const PopupTemplate& popupTemplate : templates_) {
        if (Find(popupTemplate.Key) != nullptr) {
            spdlog::error("popup {} has a second template; only the first is used", popupTemplate.Name);
            continue;
        }
        engine::Handle<Popup> popup = popupTemplate.Build(canvas->GetObject());
        if (!popup) {
            spdlog::error("popup {} could not be built", popupTemplate.Name);
            continue;
        }
        popup->GetObject().SetName(popupTemplate.Name);
        popup->GetObject().SetActive(false);
        popup->Init();
        if (engine::Canvas* own = popup->Canvas()) {
            own->SortingOrder = sortingOrder;
        }
        ++sortingOrder;
        if (engine::CanvasGroup* group = popup->CanvasGroup()) {
            group->Alpha = 0;
            group->Interactable = false;
        }
        dictionary_.push_back(Registered{popupTemplate.Key, popupTemplate.Name, popup});
    }
}

Popup* PopupController::Find(const void* key) const
{
    for (const Registered& entry : dictionary_) {
        if (entry.key == key) {
            return entry.popup.Get();
        }
    }
    return nullptr;
}

Popup* PopupController::FindByName(const std::string& name) const
{
    for (const Registered& entry : dictionary_) {
        if (entry.name == name) {
            return entry.popup.Get();
        }
    }
    return nullptr;
}

void PopupController::Show(const void* key)
{
    Popup* popup = Find(key);
    if (popup == nullptr) {
        spdlog::warn("popup {} has no template: nothing is shown", PopupTypeName(key));
        return;
    }
    if (auto* sound = SoundController::Instance()) {
        sound->PlayOnce(SoundType::OpenPopup);
    }
    popup->Show();
}

void PopupController::Hide(const void* key)
{
    if (Popup* popup = Find(key)) {
        popup->Hide();
    }
}

void PopupController::HideAll()
{
    for (const Registered& entry : dictionary_) {
        if (Popup* popup = entry.popup.Get()) {
            popup->Hide();
        }
    }
}

std::vector<std::string> PopupController::ShownNames() const
{
    std::vector<std::string> names;
    for (const Registered& entry : dictionary_) {
        if (const Popup* popup = entry.popup.Get(); popup != nullptr && popup->IsShown()) {
            names.push_back(entry.name);
        }
    }
    return names;
}

} // namespace brimvale::game
