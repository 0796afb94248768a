#pragma once

#include <vector>

#include "platform/base/maths.h"
#include "platform/base/random.h"
#include "platform/scene/object.h"

namespace pelvaro {

// Each particle draws its own value between the two.
struct Spread {
    float low = 0;
    float high = 0;
};

struct Emitter {
    float rate = 0;      // particles a second while it plays
    int burst = 0;       // particles at once when it starts to play
    float duration = 0;  // seconds that it plays; 0 is until it is stopped
    int limit = 200;
    Spread life{1, 1};
    Spread speed;
    Spread size{0.3F, 0.3F};
    Spread angle;
    Spread spin;  // degrees a second
    Vec3 direction{0, 1, 0};
    float cone = 180;  // the most by which a particle's way differs from `direction`
    bool flat = true;  // it differs within the xy plane only
    Vec3 area{0};      // the box in which particles begin
    Vec3 gravity{0};
    float drag = 0;
    float endSize = 1;  // as a multiple of the first
    float fadeIn = 0;   // fractions of a life
    float fadeOut = 0.3F;
    std::vector<Color> colors{kWhite};
    ObjectRef target;  // if set, each particle curves toward it and arrives as its life ends
};

// A square that faces the camera, in the world's space.
struct Billboard {
    Vec3 centre;
    float size;
    float angle;
    Color color;
};

// Particles move in their object's space, and are drawn with its renderer's material.
class ParticleSystem : public Component {
public:
    explicit ParticleSystem(Object& object);

    Emitter emitter;

    // Does nothing while it plays.
    void play();
    // Particles that are under way live out their lives.
    void stop() { playing_ = false; }
    bool isPlaying() const { return playing_; }
    void emit(int count);
    void simulate(float seconds);

    int count() const { return static_cast<int>(particles_.size()); }
    std::vector<Billboard> billboards() const;

private:
    struct Particle {
        Vec3 start;
        Vec3 velocity;
        float born;
        float life;
        float size;
        float angle;
        float spin;
        Color color;
    };

    float draw(Spread spread) { return random_.range(spread.low, spread.high); }
    Vec3 drawDirection();
    Billboard show(const Particle& particle) const;

    Random random_;  // its own, so that effects never change the course of a game
    std::vector<Particle> particles_;
    bool playing_ = false;
    float now_ = 0;
    float playedFor_ = 0;
    float owed_ = 0;
};

}  // namespace pelvaro
