#pragma once

#include <map>
#include <vector>

#include "engine/ui/Canvas.h"
#include "game/shell/Singleton.h"
#include "game/shell/popups/Popup.h"
#include "game/shell/popups/PopupTemplate.h"

namespace brimvale::game {

// Makes one instance of every popup at start-up, keeps them hidden, and shows one by its type.
// The templates' order is the drawing order: a later popup draws above an earlier one.
class PopupController final : public Singleton<PopupController> {
public:
    // `canvas` is the surviving canvas all popups live under; `screenAspect` is the main
    // camera's width / height, which picks the canvas's fit.
    PopupController(std::vector<PopupTemplate> templates, engine::Handle<engine::Canvas> canvas, float screenAspect)
        : templates_(std::move(templates)), canvas_(std::move(canvas)), screenAspect_(screenAspect)
    {
    }

    template <class T>
    void Show()
    {
        Show(PopupKey<T>());
    }
    template <class T>
    void Hide()
    {
        Hide(PopupKey<T>());
    }
    // The one instance of T, or null when T has no template.
    template <class T>
    T* Get() const
    {
        return dynamic_cast<T*>(Find(PopupKey<T>()));
    }

    void Show(const void* key);
    void Hide(const void* key);
    void HideAll();

    // The names of the popups now shown, in drawing order.
    std::vector<std::string> ShownNames() const;
    Popup* FindByName(const std::string& name) const;

    engine::Canvas* CanvasScaler() const { return canvas_.Get(); }

    // Fit the reference height on screens wider than 0.7 of their height, else the width.
    static float MatchFor(float aspect) { return aspect > 0.7f ? 1.0f : 0.0f; }

    // The back key: presses the close control of the popup drawn on top, if it has one, and
    // nothing while an ad covers the game or coins are flying. Returns whether it did.
    bool Back();

protected:
    void OnSingletonAwake() override;
    void Update() override;

private:
    struct Registered {
        const void* key;
        std::string name;
        engine::Handle<Popup> popup;
    };

    void Init();
    Popup* Find(const void* key) const;

    std::vector<PopupTemplate> templates_;
    engine::Handle<engine::Canvas> canvas_;
    float screenAspect_;
    std::vector<Registered> dictionary_; // in registration (= drawing) order
};

} // namespace brimvale::game
