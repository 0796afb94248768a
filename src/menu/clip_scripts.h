#pragma once

#include "platform/components/look.h"
#include "platform/scene/script.h"

// Small scripts whose methods are the events of clips, in the menu and in the match. Many of those clips also
// play backwards, to close things, and cross the same events.
namespace pelvaro {

class ScriptSettings;
struct Switches;

// A shop popup idles once it has come in.
class CallAnimation : public Script {
public:
    explicit CallAnimation(Object& object);
};

// The bird goes back to sleep a second after its jump.
class CallAnimationPticica : public Script {
public:
    explicit CallAnimationPticica(Object& object);
};

// The shop and the energy popups wait beside the screen, and are fetched by their own clip.
class IdleCica : public Script {
public:
    explicit IdleCica(Object& object);

private:
    void Otvaranje();   // opening
    void Zatvaranje();  // closing
    void PlayAnim();
    Sequence saloniAnim();
};

// The profile panel does the same.
class ProfilMover : public Script {
public:
    explicit ProfilMover(Object& object);
};

// Leads the mascot from each of its moves into the idle clip that belongs to it.
class KarakterAnimacije : public Script {
public:
    KarakterAnimacije(Object& object, const Switches& switches);

private:
    void play(std::string_view clip);
    Sequence FaceWithDeley();

    const Switches& switches_;
};

// A gift box takes the mesh of an opened one.
class PoklonAnimation : public Script {
public:
    PoklonAnimation(Object& object, const ScriptSettings& settings);
};

// An icon sparkles while it is out.
class PustiSplash : public Script {
public:
    explicit PustiSplash(Object& object);

private:
    void pusti();  // play
};

}  // namespace pelvaro
