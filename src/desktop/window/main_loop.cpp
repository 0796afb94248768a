/*
 * Builds the parts of the desktop game and runs them until a quit is requested. Each round of the
 * loop sleeps until a frame is due, empties SDL's event queue, and then either idles in the
 * background or runs the frames that are due. In the foreground the mixer and the text input state
 * follow the frames, so they see what those frames changed.
 */
#include "desktop/window/main_loop.h"

#include <iostream>
#include <random>
#include <thread>

#include "desktop/audio/mixer.h"
#include "desktop/built_settings.h"
#include "desktop/files/places.h"
#include "desktop/fonts/font_faces.h"
#include "desktop/render/scene_renderer.h"
#include "desktop/window/events.h"
#include "desktop/window/frame_pacer.h"
#include "desktop/window/real_surroundings.h"
#include "desktop/window/window.h"

namespace pelvaro {
namespace {

using Clock = FramePacer::Clock;

constexpr std::chrono::milliseconds kBackgroundNap{100};

// Input methods show their own windows while SDL takes text, so it does so only when text is wanted.
void followKeyboard(bool isTyping) {
    // This runs every round, so SDL is called only when the wanted state differs from the present
    // one.
    if (isTyping == (SDL_IsTextInputActive() == SDL_TRUE)) return;
    if (isTyping) {
        SDL_StartTextInput();
    } else {
        SDL_StopTextInput();
    }
}

// Only the last of the frames is drawn.
void runFrames(int count, Application& application, Window& window, SceneRenderer& renderer) {
    if (count == 0) return;
    // With a count of 3, two frames run undrawn and the third draws through the callback below.
    // With 0 nothing is presented and the last picture stays.
    for (int frame = 1; frame < count; ++frame) application.runFrame();
    application.runFrame([&] {
        const glm::ivec2 size = window.sizeInPixels();
        renderer.draw(application.game().world(), size.x, size.y);
    });
    window.present();
}

void loop(Application& application, Window& window, SceneRenderer& renderer, Mixer& mixer) {
    // Whatever time this call takes passes before the pacer starts, so it is not counted as frames
    // owed.
    application.game();
    FramePacer pacer(Clock::now());
    while (!application.host().device.quitRequested) {
        std::this_thread::sleep_until(pacer.nextFrame());
        // Events come before the background test, so minimising or restoring the window takes
        // effect in the same round.
        for (SDL_Event event; SDL_PollEvent(&event) != 0;) handleEvent(event, window.size(), application);

        mixer.setPaused(application.isInBackground());
        if (application.isInBackground()) {
            application.idle();
            // A new pacer forgets the time spent in the background; the old one would race through
            // missed frames on return. Its first frame is due after the nap, which makes the sleep
            // above last 100 ms.
            pacer = FramePacer(Clock::now() + kBackgroundNap);
            continue;
        }
        runFrames(pacer.takeDueFrames(Clock::now()), application, window, renderer);
        mixer.update();
        followKeyboard(application.controls().isTyping());
    }
}

}  // namespace

void playInWindow() {
    // Locals are destroyed in reverse order: the application goes before the parts it was given,
    // and the renderer before the window that owns the OpenGL context.
    Log log([](std::string_view line) { std::cerr << line << '\n'; });
    const std::filesystem::path assetPath = findAssets();
    AssetFolder assets(assetPath);
    Window window(assets);
    FontFaces faces(assetPath);
    SceneRenderer renderer(assets, faces);
    Mixer mixer(assets, log);
    RealSurroundings surroundings(log);
    Application application({.log = log,
                             .resources = assets,
                             .typeface = faces,
                             .audio = mixer,
                             .surroundings = surroundings,
                             .clock = [] { return std::time(nullptr); },
                             .saveFolder = userDataFolder(),
                             .settings = builtSettings(),
                             .seed = std::random_device()(),
                             .device = {.memoryMegabytes = SDL_GetSystemRAM()}});
    loop(application, window, renderer, mixer);
}

}  // namespace pelvaro
