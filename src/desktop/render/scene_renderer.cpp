#include "desktop/render/scene_renderer.h"

#include <algorithm>
#include <cstdlib>

#include "desktop/render/letterbox.h"
#include "desktop/render/painter.h"
#include "desktop/render/surface.h"
#include "desktop/render/tessellator.h"
#include "platform/components/camera.h"
#include "platform/components/renderer.h"
#include "platform/scene/world.h"

namespace pelvaro {
namespace {

std::vector<const Camera*> camerasInOrder(World& world) {
    std::vector<const Camera*> cameras;
    for (const Camera* camera : world.all<Camera>()) {
        if (camera->isOn()) cameras.push_back(camera);
    }
    std::ranges::stable_sort(cameras, {}, &Camera::order);
    return cameras;
}

void clear(Color color) {
    glClearColor(color.r, color.g, color.b, 1);
    glClear(GL_COLOR_BUFFER_BIT);
}

void copy(const Surface& from, GLuint to, const Viewport& place) {
    glBindFramebuffer(GL_READ_FRAMEBUFFER, from.framebuffer());
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, to);
    glBlitFramebuffer(0, 0, from.width(), from.height(), place.x, place.y, place.x + place.width,
                      place.y + place.height, GL_COLOR_BUFFER_BIT, GL_NEAREST);
}

}  // namespace

struct SceneRenderer::Parts {
    PictureTextures pictures;
    GlyphAtlas glyphs;
    Painter painter;
    Batches batches;
    std::optional<Surface> scene;
    std::optional<Surface> resolved;

    void tessellate(const std::vector<Sight>& sights, const View& view, Log& log) {
        batches.clear();
        Tessellator tessellator(view, pictures, glyphs, log, batches);
        for (const Sight& sight : sights) tessellator.add(sight);
    }

    void draw(World& world, const Camera& camera, DrawStats& stats) {
        View view(camera);
        const std::vector<Sight> sights = findSights(world, view);
        for (const Sight& sight : sights) {
            if (sight.renderer == nullptr) continue;
            pictures.request(sight.renderer->picture());
            pictures.request(sight.renderer->material.detail);
        }
        tessellate(sights, view, world.log());
        if (glyphs.restartIfFull()) tessellate(sights, view, world.log());
        if (camera.clear == Camera::Clear::Color) clear(camera.background);
        painter.paint(batches, view, Vec2(scene->width(), scene->height()), stats);
    }
};

SceneRenderer::SceneRenderer(Resources& resources, FontFaces& faces, PictureLoading loading)
    : parts_(new Parts{{resources, loading}, GlyphAtlas(faces)}) {}

SceneRenderer::~SceneRenderer() = default;

DrawStats SceneRenderer::draw(World& world, int windowWidth, int windowHeight) {
    GLint window = 0;
    glGetIntegerv(GL_DRAW_FRAMEBUFFER_BINDING, &window);
    const Viewport box = letterbox(windowWidth, windowHeight);
    std::optional<Surface>& scene = parts_->scene;
    if (!scene || scene->width() != box.width || scene->height() != box.height) {
        scene.emplace(box.width, box.height, Surface::Depth::With, 4);
        parts_->resolved.emplace(box.width, box.height, Surface::Depth::Without);
    }
    glBindFramebuffer(GL_FRAMEBUFFER, scene->framebuffer());
    glViewport(0, 0, box.width, box.height);
    clear(kBlack);

    DrawStats stats;
    parts_->pictures.beginFrame(world);
    for (const Camera* camera : camerasInOrder(world)) parts_->draw(world, *camera, stats);

    copy(*scene, parts_->resolved->framebuffer(), {0, 0, box.width, box.height});
    glBindFramebuffer(GL_FRAMEBUFFER, window);
    clear(kBlack);
    copy(*parts_->resolved, window, box);
    glBindFramebuffer(GL_FRAMEBUFFER, window);
    return stats;
}

}  // namespace pelvaro
