#pragma once

#include "platform/scene/script.h"

// The small scripts of the match scene. Clip events call them.
namespace pelvaro {

// On the end card: halfway through its turn, the winner gives way to the prompts.
class flipkartica : public Script {
public:
    explicit flipkartica(Object& object);
};

// On the level-up popup: starts its particles.
class skriptaPartikli : public Script {
public:
    explicit skriptaPartikli(Object& object);
};

// On the tutorial hint: once it has come in, it keeps moving.
class tutorialanim : public Script {
public:
    explicit tutorialanim(Object& object);
};

// On the flag: once it is up, it waves.
class zastavaIdle : public Script {
public:
    explicit zastavaIdle(Object& object);
};

// Keeps its particles moving while the time scale is 0.
class ParticleSystemTimeScaleZero : public Script {
public:
    using Script::Script;

    void onCreate() override;
    void onFrame() override;

private:
    float lastInterval = 0;  // the real time at the last frame
};

class CameraJava : public Script {
public:
    using Script::Script;
};

}  // namespace pelvaro
