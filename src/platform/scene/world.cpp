/*
 * Drives a game frame by frame and swaps its scenes. runFrame() moves the clock, hands over posted
 * messages, starts scripts, runs their hooks and the effects, draws, and leaves destruction and
 * scene changes to finishFrame(). busy_ is set while scripts run, and loadScene() then only leaves
 * a pending scene for the end of the frame. A scene's definition comes through a future, read on
 * demand or on another thread; changeScene() builds its objects first and then calls onCreate on
 * their scripts.
 */
#include "platform/scene/world.h"

#include <future>

#include "platform/base/guarded.h"
#include "platform/data/scene_builder.h"
#include "platform/runtime.h"

namespace pelvaro {
namespace {

// Counted in frames rather than by how long the reading takes, so that a game can be replayed.
constexpr int kBackgroundLoadFrames = 3;

// Reads the scene's definition when called, on whatever thread.
auto readScene(const Library& library, std::string name) {
    // The name is moved into the lambda because the read can run after the caller has returned.
    // The library is held by reference and has to outlive the read.
    return [&library, name = std::move(name)] { return library.definitions().expanded("scene", name); };
}

}  // namespace

struct World::PendingScene {
    std::string name;
    // Zero from loadScene(), so that the first finishFrame() to see it finds it due.
    std::int64_t dueFrame;
    std::future<std::optional<Node>> definition;
};

World::World(Host& host, const ScriptRegistry& scripts, std::uint64_t seed)
    : host_(host),
      scripts_(scripts),
      library_(std::make_unique<Library>(host.resources, host.log)),
      random_(seed),
      scheduler_(clock_, host.log),
      standIn_(std::make_unique<Object>(*this, "")) {
    standIn_->add<Animation>();
    standIn_->add<Animator>();
    standIn_->add<AudioSource>();
    standIn_->add<Camera>();
    standIn_->add<Collider>();
    standIn_->add<ParticleSystem>();
    standIn_->add<Renderer>();
    standIn_->add<TextMesh>();
    standIn_->add<Trail>();
}

// Defined here because Library and PendingScene are incomplete types in the header. pendingScene_
// is destroyed before library_, and the future of an async read blocks until the read is done, so
// the reading thread does not lose its library.
World::~World() = default;

void World::runFrame(const std::function<void()>& draw) {
    busy_ = true;
    ++clock_.frame;
    // At a timeScale of 0.5 a frame adds 1/120 second here, while the frame count still goes up by
    // one.
    clock_.time += static_cast<double>(timeScale) / kFramesPerSecond;

    for (const Inbox::Delivery& delivery : host_.inbox.take()) guarded(log(), [&] { delivery(*this); });
    input_.beginFrame();
    // Scripts created by the hooks below get their onStart in the next frame; runHook() passes
    // over them until then.
    startNewScripts();
    for (Body* body : all<Body>()) body->reportContacts();
    runHook(&Script::onFrame);
    scheduler_.runDue();
    for (Animation* animation : all<Animation>()) animation->advance(deltaTime());
    runHook(&Script::onLateFrame);
    advanceEffects();
    if (draw) draw();
    scheduler_.runEndOfFrame();

    finishFrame();
    busy_ = false;
}

void World::setPaused(bool paused) {
    const bool wasBusy = std::exchange(busy_, true);
    for (Script* script : all<Script>()) {
        // Unlike the frame hooks, this also reaches scripts that have not had their onStart yet.
        if (script->object().isActive()) guarded(log(), [&] { script->onPauseChanged(paused); });
    }
    busy_ = wasBusy;
}

void World::startNewScripts() {
    for (Script* script : all<Script>()) {
        if (script->started_ || !script->object().isActive()) continue;
        // Set before the call, so that onStart is not tried again if it fails.
        script->started_ = true;
        guarded(log(), [&] { script->onStart(); });
    }
}

void World::runHook(void (Script::*hook)()) {
    for (Script* script : all<Script>()) {
        if (script->started_ && script->object().isActive()) guarded(log(), [&] { (script->*hook)(); });
    }
}

void World::advanceEffects() {
    for (ParticleSystem* particles : all<ParticleSystem>()) particles->simulate(deltaTime());
    for (Trail* trail : all<Trail>()) trail->advance();
}

void World::finishFrame() {
    // The list is emptied first, so an object doomed during these destructions waits for the end
    // of the next frame. The test skips handles that no longer reach an object.
    for (const ObjectRef& object : std::exchange(doomed_, {})) {
        if (object) tree_.destroy(*object);
    }
    if (pendingScene_ && pendingScene_->dueFrame <= clock_.frame) changeScene();
}

ObjectRef World::find(std::string_view path) {
    ObjectRef found = tryFind(path);
    if (!found) log().fault("no object " + inQuotes(path) + " in " + sceneName_);
    return found;
}

ObjectRef World::tryFind(std::string_view path) {
    // For "a/b/c" the first active "a" is looked up and "b/c" is left to its tryChild(). If that
    // fails, no other object named "a" is tried.
    const std::size_t slash = path.find('/');
    Object* first = tree_.firstActive(path.substr(0, slash));
    if (first == nullptr) return ObjectRef(*this);
    return slash == std::string_view::npos ? ObjectRef(*first) : first->tryChild(path.substr(slash + 1));
}

ObjectRef World::mainCamera() {
    for (Camera* camera : all<Camera>()) {
        if (camera->isMain && camera->isOn()) return camera->object();
    }
    log().fault("no main camera in " + sceneName_);
    return ObjectRef(*this);
}

Object& World::create(std::string name, Object* parent) {
    return tree_.create(*this, std::move(name), parent);
}

ObjectRef World::instantiate(std::string_view prefab) {
    const std::optional<Node> definition = library_->definitions().expanded("prefab", std::string(prefab));
    if (!definition) {
        log().fault("no prefab " + inQuotes(prefab));
        return ObjectRef(*this);
    }
    const BuiltObjects built = buildObjects(*this, scripts_, *definition);
    createScripts(built.scripts);
    return built.roots.empty() ? ObjectRef(*this) : ObjectRef(*built.roots.front());
}

void World::loadScene(std::string name) {
    // The deferred read runs inside get(), on the thread that changes the scene.
    pendingScene_.reset(
        new PendingScene{name, 0, std::async(std::launch::deferred, readScene(*library_, name))});
    if (!busy_) changeScene();
}

void World::loadSceneInBackground(std::string name) {
    // Called in frame 10, this makes the scene due at the end of frame 13. An earlier background
    // load that it replaces is waited for, since the destructor of an async future blocks.
    pendingScene_.reset(new PendingScene{name, clock_.frame + kBackgroundLoadFrames,
                                         std::async(std::launch::async, readScene(*library_, name))});
}

void World::changeScene() {
    // Taken out of the member first, so that an onCreate below can ask for yet another scene
    // without it being lost.
    const std::unique_ptr<PendingScene> pending = std::move(pendingScene_);
    // Waits if the background read is not finished, which keeps the change in its fixed frame.
    const std::optional<Node> definition = pending->definition.get();
    // Checked before anything is destroyed: with an unknown name the current scene stays.
    if (!definition) return log().fault("no scene " + inQuotes(pending->name));
    tree_.destroyScene();
    sceneName_ = pending->name;
    createScripts(buildObjects(*this, scripts_, *definition).scripts);
}

void World::createScripts(const std::vector<Script*>& scripts) {
    // Keeps a loadScene() in an onCreate from destroying the objects that are just being set up.
    // The old value is put back, not false, because instantiate() may be called in the middle of a
    // frame.
    const bool wasBusy = std::exchange(busy_, true);
    for (Script* script : scripts) guarded(log(), [&] { script->onCreate(); });
    busy_ = wasBusy;
}

void World::releaseUnusedAssets() {
    library_->releaseUnused();
    host_.device.releaseUnusedAssets = true;
}

void postMessage(Inbox& inbox, std::string object, std::string method, std::string text) {
    inbox.post(
        [object = std::move(object), method = std::move(method), text = std::move(text)](World& world) {
            // The name is looked up on delivery, so the object may have been created after the
            // message was posted.
            if (const ObjectRef target = world.tryFind(object)) target->sendMessage(method, text);
        });
}

}  // namespace pelvaro
