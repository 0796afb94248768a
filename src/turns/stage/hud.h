#pragma once

#include "platform/scene/object_ref.h"

// The pieces of the match screen that come and go between the rounds.
namespace pelvaro {

// Switches the object's renderer and its collider.
void setPresent(Object& object, bool present);

// Switches the object's animation on, and plays the clip from its start.
void enableAndPlay(Object& object, const char* clip);

class ContinueButton {
public:
    static constexpr const char* kName = "Dugme veliko play";

    explicit ContinueButton(World& world);

    void comeIn();
    // Does nothing unless the button is in.
    void leave(float rate = 2);
    bool isMoving() const;
    void setPresent(bool present) const;
    void refuseTaps() const;

private:
    ObjectRef button_;
    bool in_ = false;
};

class PauseButton {
public:
    explicit PauseButton(World& world);

    // Each does nothing to a button that is there already.
    void comeIn();
    void leave();
    void refuseTaps() const;

private:
    ObjectRef button_;
    ObjectRef face_;  // what takes the taps
    bool in_ = false;
};

// The column of the players' markers.
class RankingColumn {
public:
    explicit RankingColumn(World& world);

    // Each does nothing to a column that is there already.
    void comeIn();
    void leave();

private:
    ObjectRef column_;
    bool in_ = true;
};

}  // namespace pelvaro
