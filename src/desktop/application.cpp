/*
 * Ties the desktop's services to the game and drives both frame by frame. The services are
 * members, and host_ passes references to them on to the game, which is created at the first call
 * that needs it. Input goes through the controls, which are made just as late.
 */
#include "desktop/application.h"

#include "game/game_state.h"

namespace pelvaro {

// Members are built in the order of the header, not of this list: setup_ must come first and host_
// after the services it refers to. The parameter is moved from at once, so the rest reads setup_.
Application::Application(Setup setup)
    : setup_(std::move(setup)),
      saveFile_(setup_.saveFolder, setup_.log),
      preferences_(&saveFile_, &setup_.log),
      web_(setup_.clock, setup_.downloadLimits),
      reminders_(setup_.surroundings, setup_.clock),
      browser_(overlay_, setup_.surroundings),
      plugin_(inbox_, setup_.device, Slideshow(setup_.resources, overlay_, setup_.seed), setup_.clock),
      social_(inbox_, preferences_, overlay_, setup_.surroundings),
      offerWall_(inbox_, overlay_),
      activity_({setup_.log, inbox_, setup_.settings, overlay_, reminders_, plugin_, social_}),
      host_{.log = setup_.log,
            .device = setup_.device,
            .inbox = inbox_,
            .preferences = preferences_,
            .resources = setup_.resources,
            .typeface = setup_.typeface,
            .audio = setup_.audio,
            .http = web_,
            .browser = browser_,
            .activity = activity_,
            .social = setup_.social != nullptr ? *setup_.social : social_,
            .offerWall = setup_.offerWall != nullptr ? *setup_.offerWall : offerWall_,
            .videos = setup_.videos != nullptr ? *setup_.videos : videos_,
            .settings = setup_.settings} {}

Application::~Application() {
    // Without the test, setInBackground would launch a game only to close it.
    if (game_) setInBackground(true);
    preferences_.save();
}

Game& Application::game() {
    if (!game_) game_ = std::make_unique<Game>(host_, setup_.seed);
    return *game_;
}

Controls& Application::controls() {
    if (!controls_) controls_ = std::make_unique<Controls>(game().world());
    return *controls_;
}

void Application::runFrame(const std::function<void()>& draw) {
    World& world = game().world();
    // The services run before the world, so what they deliver can be seen in the same frame. The
    // controls come last, as they end text entry only after the game has had its frame.
    idle();
    web_.poll();
    plugin_.update(world);
    overlay_.update(world, game().state().progress.language);
    world.runFrame(draw);
    controls().afterFrame();
}

void Application::idle() {
    saveFile_.report();
    reminders_.raiseDue();
}

void Application::setInBackground(bool inBackground) {
    // Fetched before the comparison, so even a call that changes nothing launches the game.
    World& world = game().world();
    if (inBackground == inBackground_) return;
    inBackground_ = inBackground;
    world.setPaused(inBackground);
    // Saved after the pause, since the game stores its state on going to the background.
    if (inBackground) preferences_.save();
}

}  // namespace pelvaro
