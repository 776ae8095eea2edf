#pragma once

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <random>
#include <string>
#include <system_error>

#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/ScreenRenderer.h"
#include "engine/ui/UiRect.h"

namespace brimvale::engine::tests {

// A folder of art for one test, removed afterwards.
class ArtFolder {
public:
    ArtFolder()
    {
        std::random_device random;
        path_ = std::filesystem::temp_directory_path() /
                ("brimvale-render-" + std::to_string(random()) + "-" + std::to_string(random()));
        std::filesystem::create_directories(path_);
    }
    ~ArtFolder()
    {
        std::error_code ignored;
        std::filesystem::remove_all(path_, ignored);
    }
    ArtFolder(const ArtFolder&) = delete;
    ArtFolder& operator=(const ArtFolder&) = delete;

    const std::filesystem::path& Path() const { return path_; }
    void Write(const std::string& name, const std::string& text) const { std::ofstream(path_ / name) << text; }

private:
    std::filesystem::path path_;
};

// 200 x 100: the left half red, the right half green. Colours on known sides show orientation.
inline const char* const TwoTonesSvg = R"(<svg xmlns="http://www.w3.org/2000/svg" width="200" height="100">
<rect x="0" y="0" width="100" height="100" fill="#FF0000"/><rect x="100" y="0" width="100" height="100" fill="#00FF00"/>
</svg>)";

// The real software renderer on an offscreen image, no display needed, with an engine and the
// screen renderer over it.
class RenderFixture : public ::testing::Test {
protected:
    explicit RenderFixture(int width = 540, int height = 960)
    {
        // Nothing here opens a window; this only keeps SDL from looking for a display if asked.
        setenv("SDL_VIDEODRIVER", "dummy", 0);
        art.Write("two_tones.svg", TwoTonesSvg);
        RenderResources resources;
        resources.AssetRoot = art.Path();
        resources.RegularFont = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
        resources.BoldFont = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf";
        renderer = Renderer::Offscreen(width, height, resources);
        screen = std::make_unique<ScreenRenderer>(engine, *renderer);
        engine.SetRenderer(screen.get());
    }

    Vec2 Screen() const { return renderer->OutputSize(); }

    // A root canvas at the 1080 x 1920 reference, fitting the width.
    Object& MakeCanvas(float match = 0, int sortingOrder = 0)
    {
        auto canvas = engine.CreateObject("Canvas");
        auto c = canvas->AddComponent<Canvas>();
        c->Match = match;
        c->SortingOrder = sortingOrder;
        return *canvas;
    }

    // A child with a UiRect pinned at a point of its parent.
    Object& MakeUi(Object& parent, const std::string& name, Vec2 anchor, Vec2 size, Vec2 position = {})
    {
        auto object = parent.CreateChild(name);
        auto rect = object->AddComponent<UiRect>();
        rect->Anchor(anchor, {0.5f, 0.5f}, size);
        rect->SetAnchoredPosition(position);
        return *object;
    }

    static bool IsNear(Color a, Color b, float tolerance = 0.02f)
    {
        return std::abs(a.R - b.R) <= tolerance && std::abs(a.G - b.G) <= tolerance &&
               std::abs(a.B - b.B) <= tolerance && std::abs(a.A - b.A) <= tolerance;
    }

    ArtFolder art;
    Engine engine;
    std::unique_ptr<Renderer> renderer;
    std::unique_ptr<ScreenRenderer> screen;
};

} // namespace brimvale::engine::tests
