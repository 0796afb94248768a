#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "platform/base/random.h"
#include "platform/host/host.h"
#include "platform/scene/object_tree.h"
#include "platform/scene/raw_input.h"
#include "platform/scene/scheduler.h"

namespace pelvaro {

class Library;
class ScriptRegistry;

// One running game's scene: its objects, its time and its frame loop.
class World {
public:
    World(Host& host, const ScriptRegistry& scripts, std::uint64_t seed);
    ~World();
    World(const World&) = delete;
    World& operator=(const World&) = delete;

    Host& host() const { return host_; }
    Log& log() const { return host_.log; }
    Preferences& preferences() const { return host_.preferences; }
    Library& library() const { return *library_; }
    Random& random() { return random_; }
    RawInput& input() { return input_; }
    Keyboard& keyboard() { return keyboard_; }

    // --- Frames and time.

    // Runs one sixtieth of a second. `draw` is called at the point where the frame is ready to be shown.
    void runFrame(const std::function<void()>& draw = {});
    // The application goes to the background, or returns from it.
    void setPaused(bool paused);

    std::int64_t frame() const { return clock_.frame; }
    float time() const { return static_cast<float>(clock_.time); }
    float deltaTime() const { return timeScale / kFramesPerSecond; }
    // Not scaled, but like all time it is counted in frames, so that a game can be replayed.
    float realTime() const { return static_cast<float>(clock_.frame) / kFramesPerSecond; }
    float timeScale = 1;

    // --- Objects.

    // The first active object of that name; "a/b" goes on through children. That there is none is a fault,
    // unless it is only tried for.
    ObjectRef find(std::string_view path);
    ObjectRef tryFind(std::string_view path);
    // Those of inactive objects too, in the order of the tree.
    template <class T>
    Snapshot<T> all() {
        return tree_.all<T>();
    }
    // The first enabled camera that is marked as the main one.
    ObjectRef mainCamera();

    Object& create(std::string name, Object* parent = nullptr);
    // Builds a <prefab>, runs its scripts' onCreate, and returns its root.
    ObjectRef instantiate(std::string_view prefab);
    // Takes effect when the frame ends.
    void destroy(Object& object) { doomed_.emplace_back(object); }
    void keepAcrossScenes(Object& object) { tree_.keep(object); }

    // --- Scenes.

    // The scene that was loaded last.
    const std::string& sceneName() const { return sceneName_; }
    // From inside a frame it takes effect when the frame ends, from outside at once.
    void loadScene(std::string name);
    // The scene is read while the game runs on, and takes over a fixed number of frames later.
    void loadSceneInBackground(std::string name);
    void releaseUnusedAssets();

    // --- For the runtime's own use.

    ObjectTree& tree() { return tree_; }
    Scheduler& scheduler() { return scheduler_; }
    // What a handle to nothing reaches. It has a blank component of every kind.
    Object& standIn() const { return *standIn_; }
    // What the stand-in lacks follows from an earlier fault, which a report of its own would only bury.
    bool isStandIn(const Object& object) const { return &object == standIn_.get(); }
    int newVoice() { return ++voices_; }

private:
    struct PendingScene;

    void startNewScripts();
    void runHook(void (Script::*hook)());
    void advanceEffects();
    void finishFrame();
    void changeScene();
    void createScripts(const std::vector<Script*>& scripts);

    Host& host_;
    const ScriptRegistry& scripts_;
    std::unique_ptr<Library> library_;
    Random random_;
    RawInput input_;
    Keyboard keyboard_;
    FrameClock clock_;
    Scheduler scheduler_;
    std::string sceneName_;
    std::unique_ptr<PendingScene> pendingScene_;
    std::vector<ObjectRef> doomed_;
    bool busy_ = false;  // scripts are running, so objects must stay
    int voices_ = 0;
    std::unique_ptr<Object> standIn_;
    ObjectTree tree_;
};

// Posts a named message from outside to an object of the world. It is dropped if there is no such object or
// receiver by then.
void postMessage(Inbox& inbox, std::string object, std::string method, std::string text = {});

}  // namespace pelvaro
