#include "engine/ui/ScreenRenderer.h"

#include "engine/core/Engine.h"
#include "engine/render/Camera.h"
#include "engine/render/ObjectMatrix.h"
#include "engine/render/RenderContext.h"
#include "engine/render/Renderer.h"
#include "engine/render/Window.h"
#include "engine/render/WorldDrawable.h"
#include "engine/ui/ScreenScene.h"
#include "engine/ui/UiElement.h"

namespace brimvale::engine {

ScreenRenderer::ScreenRenderer(Engine& engine, Renderer& renderer, const Window* window)
    : engine_(engine), renderer_(renderer), window_(window)
{
}

Vec2 ScreenRenderer::ScreenSize() const
{
    return renderer_.OutputSize();
}

void ScreenRenderer::Render()
{
    if (window_ != nullptr && window_->IsVisible()) {
        DrawFrame();
    }
}

void ScreenRenderer::Compose()
{
    const ScreenScene scene = ScreenScene::Build(engine_, ScreenSize());
    // A frame unlike the last (the first, a new screen, a popup opening) may need much new
    // art: a look ahead at it gathers that art, rasterised side by side, before it is drawn.
    std::size_t shape = scene.World.size() * 1000003 + scene.Canvases.size();
    for (const CanvasLayer& layer : scene.Canvases) {
        shape = shape * 31 + layer.Nodes.size();
    }
    if (shape != lastShape_ || framesDrawn_ == 0) {
        lastShape_ = shape;
        renderer_.BeginGathering();
        DrawWorld(scene);
        DrawCanvases(scene);
        renderer_.EndGathering();
    }
    const Handle<Camera> camera = Camera::Main(engine_);
    renderer_.Clear(camera ? camera->Background : Color::Black());
    DrawWorld(scene);
    DrawCanvases(scene);
}

void ScreenRenderer::Finish()
{
    renderer_.Present();
    renderer_.EndFrame();
    ++framesDrawn_;
}

void ScreenRenderer::DrawFrame()
{
    Compose();
    Finish();
}

bool ScreenRenderer::SaveScreenshot(const std::filesystem::path& path, std::string* error)
{
    // Read back before presenting: after a present the window's back buffer is undefined.
    Compose();
    const bool saved = renderer_.SavePng(path, error);
    Finish();
    return saved;
}

void ScreenRenderer::DrawWorld(const ScreenScene& scene)
{
    const Handle<Camera> camera = Camera::Main(engine_);
    if (!camera) {
        return;
    }
    const Affine worldToScreen = camera->WorldToScreen(scene.Screen);
    for (const WorldItem& item : scene.World) {
        item.Drawable->Draw(RenderContext(renderer_, worldToScreen * ObjectToWorld(*item.Owner), 1, true));
    }
}

void ScreenRenderer::DrawCanvases(const ScreenScene& scene)
{
    // World drawables on a canvas keep their y-up local space: flip it into the UI's y-down one.
    const Affine yUp = Affine::Scale(Vec2{1, -1});
    for (const CanvasLayer& layer : scene.Canvases) {
        for (const UiNode& node : layer.Nodes) {
            if (node.Alpha <= 0 || node.Parts.empty()) {
                continue;
            }
            if (node.Clipped) {
                renderer_.PushClip(node.Clip);
            }
            const RenderContext ui(renderer_, node.ToScreen, node.Alpha, false);
            for (const UiPart& part : node.Parts) {
                if (part.Element != nullptr) {
                    part.Element->DrawUi(ui, node.Local);
                } else {
                    part.Drawable->Draw(RenderContext(renderer_, node.ToScreen * yUp, node.Alpha, true));
                }
            }
            if (node.Clipped) {
                renderer_.PopClip();
            }
        }
    }
}

} // namespace brimvale::engine
