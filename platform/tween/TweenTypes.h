#pragma once

namespace Platform::Tweening {

// One axis of a local position.
enum class Axis { X, Y, Z };

// How a rotation tween turns towards its end angle.
enum class RotateMode {
    // The short way round: never more than half a turn.
    Shortest,
    // Through the whole difference of the angles, whole turns included. The
    // start angle is first brought into [0, 360), so a turn to -3600 degrees
    // makes at least ten full turns whatever turns the object made before.
    Beyond360,
};

}  // namespace Platform::Tweening
