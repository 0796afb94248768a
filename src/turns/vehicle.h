#pragma once

#include <array>
#include <map>
#include <string>

#include "platform/components/look.h"
#include "platform/scene/script_registry.h"

namespace pelvaro {

struct RaceState;
struct Switches;

// The triggers by which the route says which vehicle drives on. The baker writes them into the route.
inline constexpr const char* kCar = "Kola";
inline constexpr const char* kTrain = "Voz";
inline constexpr const char* kBoat = "Brodic";
inline constexpr const char* kPlane = "Avionce";
inline constexpr std::array kVehicleTypes{kCar, kPlane, kTrain, kBoat};

inline constexpr const char* kFinishClip = "Kraj Animacija";

// The controller, as a vehicle at a junction sees it.
class JunctionKeeper {
public:
    virtual ~JunctionKeeper() = default;

    // `kojaPrecic` names the trigger; `playernum` counts from 1, the human.
    virtual void Precica(const std::string& kojaPrecic, int playernum) = 0;
};

// A vehicle: turns the triggers along the route into events of the race.
class AuticScript : public Script {
public:
    AuticScript(Object& object, const ScriptSettings& settings, RaceState& race, const Switches& switches);

    void onTriggerContact(Object& trigger) override;

    const std::string& GetCurrentState() const { return what; }
    const MeshPtr& body(const std::string& type) const { return bodies_.at(type); }
    void setWhat() { what = kCar; }
    // Fades from the last region's theme back to the menu's.
    void whatSet();

private:
    int player() const;
    ObjectRef model() const;
    void tellController(const char* method, const MessageArgument& argument = {}) const;

    void enterRegion(const std::string& region);
    void finish();
    void passCasino() const;
    void passJunction(const std::string& trigger) const;
    void changeInto(const std::string& type);

    RaceState& race_;
    const Switches& switches_;
    std::map<std::string, MeshPtr> bodies_;
    std::string what = kCar;  // the type of vehicle that it is now
};

// A vehicle's model: swaps its body in the middle of the changing clip.
class KolcaScript : public Script {
public:
    explicit KolcaScript(Object& object);

    void onStart() override;

    void setCar() const;

private:
    void ChangeMesh() const;

    const AuticScript* autoParent = nullptr;  // the vehicle, two levels up
};

}  // namespace pelvaro
