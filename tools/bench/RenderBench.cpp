#include <benchmark/benchmark.h>

#include <string>

#include "engine/core/Engine.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScreenRenderer.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiRect.h"

using namespace brimvale;

namespace {

// A busy screen: 40 images (buttons, icons, bars) and 20 texts on one canvas, laid out on a
// grid, drawn offscreen with the software renderer as headless screenshots are.
struct BusyScreen {
    explicit BusyScreen(int width, int height)
    {
        engine::RenderResources resources;
        resources.AssetRoot = std::string(BRIMVALE_ASSET_DIR) + "/art";
        resources.RegularFont = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
        resources.BoldFont = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf";
        renderer = engine::Renderer::Offscreen(width, height, resources);
        screen = std::make_unique<engine::ScreenRenderer>(world, *renderer);
        auto canvas = world.CreateObject("Canvas");
        canvas->AddComponent<engine::Canvas>();
        const char* art[] = {"ui/button_green.svg", "ui/button_blue.svg", "icons/coin.svg", "icons/chest.svg",
                             "ui/popup_panel.svg", "icons/settings.svg", "ui/progress_bar_fill.svg", "icons/star.svg"};
        for (int i = 0; i < 40; ++i) {
            auto item = canvas->CreateChild("Image" + std::to_string(i));
            auto rect = item->AddComponent<engine::UiRect>();
            rect->Anchor({0, 0}, {0, 0}, {200, 160});
            rect->SetAnchoredPosition({static_cast<float>(i % 5) * 210 + 15, static_cast<float>(i / 5) * 230 + 40});
            auto image = item->AddComponent<engine::Image>(art[i % 8]);
            if (i % 10 == 3) {
                image->Fill = engine::FillMethod::Radial;
                image->FillAmount = 0.6f;
            }
        }
        for (int i = 0; i < 20; ++i) {
            auto label = canvas->CreateChild("Text" + std::to_string(i));
            auto rect = label->AddComponent<engine::UiRect>();
            rect->Anchor({0, 0}, {0, 0}, {420, 80});
            rect->SetAnchoredPosition({static_cast<float>(i % 2) * 540 + 60, static_cast<float>(i / 2) * 190 + 20});
            auto text = label->AddComponent<engine::Text>("Level " + std::to_string(i + 1) + ": rescue", 48);
            text->Style.OutlineWidth = i % 4 == 0 ? 4 : 0;
        }
    }

    engine::Engine world;
    std::unique_ptr<engine::Renderer> renderer;
    std::unique_ptr<engine::ScreenRenderer> screen;
};

} // namespace

// One frame once art and texts are cached: layout, sorting and the software blits.
static void BM_RenderBusyCanvasFrame(benchmark::State& state)
{
    const int width = static_cast<int>(state.range(0));
    BusyScreen busy(width, width * 16 / 9);
    busy.screen->DrawFrame();
    for (auto _ : state) {
        busy.screen->DrawFrame();
    }
    state.SetItemsProcessed(state.iterations() * 60);
}
BENCHMARK(BM_RenderBusyCanvasFrame)->Arg(540)->Arg(1080)->Unit(benchmark::kMillisecond);

// The first frame of a screen: every SVG rasterised and every text rendered. The SVGs are
// rasterised on several threads, so the time is the wait and the CPU time is all threads' work.
static void BM_RenderBusyCanvasFirstFrame(benchmark::State& state)
{
    const int width = static_cast<int>(state.range(0));
    for (auto _ : state) {
        state.PauseTiming();
        BusyScreen busy(width, width * 16 / 9);
        state.ResumeTiming();
        busy.screen->DrawFrame();
    }
}
BENCHMARK(BM_RenderBusyCanvasFirstFrame)->Arg(540)->Arg(1080)->MeasureProcessCPUTime()->UseRealTime()->Unit(benchmark::kMillisecond);
