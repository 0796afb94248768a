/*
 * Emits particles and works out how each looks at the present moment. A particle is stored as its
 * starting values and its time of birth; simulate moves the clock, drops the dead and emits what
 * is owed, and show derives place, size and colour from the age.
 */
#include "platform/components/particle_system.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace pelvaro {

ParticleSystem::ParticleSystem(Object& object) : Component(object), random_(stableHash(object.name())) {}

void ParticleSystem::play() {
    if (std::exchange(playing_, true)) return;
    playedFor_ = 0;
    owed_ = emitter.rate > 0 ? 1 : 0;  // so that a slow emitter shows at once
    emit(emitter.burst);
}

void ParticleSystem::emit(int count) {
    for (; count > 0 && this->count() < emitter.limit; --count) {
        // Braces evaluate their draws from left to right, so a draw added or moved here changes
        // the random values of the particles that follow.
        const Vec3 within{draw({-0.5F, 0.5F}), draw({-0.5F, 0.5F}), draw({-0.5F, 0.5F})};
        const Color color = emitter.colors[random_.range(0, static_cast<int>(emitter.colors.size()))];
        const Vec3 direction = drawDirection();
        particles_.push_back({within * emitter.area, direction * draw(emitter.speed), now_,
                              draw(emitter.life), draw(emitter.size), draw(emitter.angle), draw(emitter.spin),
                              color});
    }
}

Vec3 ParticleSystem::drawDirection() {
    const float aside = draw({-emitter.cone, emitter.cone});
    if (emitter.flat) return fromEuler({0, 0, aside}) * emitter.direction;
    const Quat around = fromEuler({0, 0, draw({0, 360})});
    // Read from the right: the z axis is tilted aside, spun by a random angle, then turned to the
    // emitter's direction.
    return lookRotation(emitter.direction) * around * fromEuler({aside, 0, 0}) * Vec3(0, 0, 1);
}

void ParticleSystem::simulate(float seconds) {
    if (!playing_ && particles_.empty()) {
        // No particle is left whose age is measured against the clock, so it can restart, which
        // keeps it small and precise.
        now_ = 0;
        return;
    }
    now_ += seconds;
    std::erase_if(particles_, [this](const Particle& each) { return now_ - each.born >= each.life; });
    if (!playing_) return;

    owed_ += emitter.rate * seconds;
    // The fraction is carried over: rate 5 and steps of 0.1 seconds add 0.5 each time, so every
    // second step emits one. What the limit refuses is not made up later.
    emit(static_cast<int>(owed_));
    owed_ = glm::fract(owed_);
    playedFor_ += seconds;
    // A mere burst is over at once, and can be played again.
    if (emitter.duration > 0 ? playedFor_ >= emitter.duration : emitter.rate == 0) playing_ = false;
}

// A particle's place follows from its age, so one that nobody draws costs nothing.
Billboard ParticleSystem::show(const Particle& particle) const {
    const float age = now_ - particle.born;
    const float lived = age / particle.life;
    // The speed decays exponentially, so at drag 2 a particle never travels further than half a
    // second at its first speed would take it.
    const float travelled = emitter.drag > 0 ? (1 - std::exp(-emitter.drag * age)) / emitter.drag : age;
    const Mat4& matrix = object().matrix();
    Vec3 centre = transformPoint(
        matrix, particle.start + particle.velocity * travelled + emitter.gravity * (age * age / 2));
    if (emitter.target) centre = glm::mix(centre, emitter.target->position(), lived * lived * lived);

    Color color = particle.color;
    // A fade of 0 fails this test, so nothing is divided by it.
    if (lived < emitter.fadeIn) color.a *= lived / emitter.fadeIn;
    if (1 - lived < emitter.fadeOut) color.a *= (1 - lived) / emitter.fadeOut;
    const float size = particle.size * glm::mix(1.0F, emitter.endSize, lived) * glm::length(Vec3(matrix[0]));
    return {centre, size, particle.angle + particle.spin * age, color};
}

std::vector<Billboard> ParticleSystem::billboards() const {
    std::vector<Billboard> shown(particles_.size());
    std::ranges::transform(particles_, shown.begin(), [this](const Particle& each) { return show(each); });
    return shown;
}

}  // namespace pelvaro
