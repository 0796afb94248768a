/*
 * Draws a world one camera at a time, in the cameras' order. What all the cameras see is found
 * first, so that the pictures can be decoded side by side before a pass waits for one. Each pass
 * is then turned into batches and painted into the backbuffer, which is shown at the end. The
 * passes share the textures, the glyph atlas and one set of batches.
 */
#include "desktop/render/scene_renderer.h"

#include <algorithm>

#include "desktop/render/backbuffer.h"
#include "desktop/render/painter.h"
#include "desktop/render/paints.h"
#include "desktop/render/tessellator.h"
#include "platform/components/camera.h"
#include "platform/components/renderer.h"
#include "platform/scene/world.h"

namespace pelvaro {
namespace {

// One camera's share of a frame.
struct Pass {
    const Camera* camera;
    View view;
    std::vector<Sight> sights;
};

std::vector<Pass> passesOf(World& world) {
    std::vector<Pass> passes;
    for (const Camera* camera : world.all<Camera>()) {
        if (!camera->isOn()) continue;
        Pass& pass = passes.emplace_back(Pass{camera, View(*camera)});
        pass.sights = findSights(world, pass.view);
    }
    // Stable, so that cameras of equal order stay as the world lists them.
    std::ranges::stable_sort(passes, {}, [](const Pass& pass) { return pass.camera->order; });
    return passes;
}

}  // namespace

struct SceneRenderer::Parts {
    Parts(Resources& resources, FontFaces& faces, Purpose purpose)
        : pictures(resources, purpose), glyphs(faces), backbuffer(purpose) {}

    void requestPictures(const Pass& pass) {
        for (const Sight& sight : pass.sights) {
            if (sight.renderer == nullptr) continue;
            const bool fullSizeOnly = readsFullSizeOnly(*sight.renderer);
            pictures.request(sight.renderer->picture(), fullSizeOnly);
            pictures.request(sight.renderer->material.detail, fullSizeOnly);
        }
    }

    void tessellate(const Pass& pass, Log& log) {
        batches.clear();
        Tessellator tessellator(pass.view, pictures, glyphs, log, batches);
        for (const Sight& sight : pass.sights) tessellator.add(sight);
    }

    // With `last`, nothing that needs samples follows this pass.
    void draw(const Pass& pass, bool last, Log& log, DrawStats& stats) {
        tessellate(pass, log);
        // A restart voids the cells already in the batches, so the pass is built again on an
        // emptied atlas. Earlier passes keep their glyphs, because OpenGL was given their draws
        // before the new uploads.
        if (glyphs.restartIfFull()) tessellate(pass, log);
        if (pass.camera->clear == Camera::Clear::Color) fill(pass.camera->background);
        painter.paint(batches, pass.view, backbuffer.size(), stats,
                      last ? [this] { backbuffer.mergeSamples(); } : std::function<void()>());
        // A software renderer fills only what it has been handed: this way it fills one camera's share while
        // the next one's is being prepared.
        glFlush();
    }

    PictureTextures pictures;
    GlyphAtlas glyphs;
    Backbuffer backbuffer;
    Painter painter;
    Batches batches;
};

SceneRenderer::SceneRenderer(Resources& resources, FontFaces& faces, Purpose purpose)
    : parts_(std::make_unique<Parts>(resources, faces, purpose)) {}

// Defined here because unique_ptr needs the complete Parts to delete it.
SceneRenderer::~SceneRenderer() = default;

DrawStats SceneRenderer::draw(World& world, int windowWidth, int windowHeight) {
    const Viewport box = letterbox(windowWidth, windowHeight);
    const std::vector<Pass> passes = passesOf(world);
    // Has to come before the requests: it advances the frame number they stamp on their entries,
    // which keepWithinBudget goes by.
    parts_->pictures.beginFrame(world, box.height);
    for (const Pass& pass : passes) parts_->requestPictures(pass);

    const auto needsSamples = [](const Pass& pass) {
        return std::ranges::any_of(pass.sights, &Tessellator::needsSamples);
    };
    // The base of a reverse iterator is one past what it found: the pass after the last that needs
    // samples, or the first pass if none does.
    const auto lastSampled = std::find_if(passes.rbegin(), passes.rend(), needsSamples).base();

    DrawStats stats;
    parts_->backbuffer.begin(box);
    for (auto pass = passes.begin(); pass != passes.end(); ++pass) {
        // If only the second of three passes needs samples, the second and the third both count as
        // last. The painter returns without merging when a pass has no batches, and a later pass
        // can then still do it.
        parts_->draw(*pass, pass + 1 >= lastSampled, world.log(), stats);
    }
    parts_->backbuffer.show();
    return stats;
}

}  // namespace pelvaro
