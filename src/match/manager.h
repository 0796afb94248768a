#pragma once

#include "match/labels.h"
#include "match/taps.h"
#include "platform/scene/script_registry.h"
#include "turns/match.h"
#include "turns/vehicle.h"

namespace pelvaro {

// The controller of the scene "Play". It owns the match, and passes on the engine's hooks and the named
// messages to the rules that they concern.
class Manager : public Script, public JunctionKeeper {
public:
    Manager(Object& object, const ScriptSettings& settings, Progress& progress, RaceState& race,
            const InputShim& input);

    void onCreate() override;
    void onStart() override;
    void onFrame() override;
    void onPauseChanged(bool pauseStatus) override;

    void Precica(const std::string& kojaPrecic, int playernum) override;

    Match& match() { return match_; }

private:
    void exposeBoardEvents();
    void exposeClipEvents();
    void exposeServices();

    Match match_;
    Taps taps_;
    OtherFonts fonts_;
};

}  // namespace pelvaro
