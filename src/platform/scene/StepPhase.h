// The order in which one frame of a phone runs. This list is the frame order: the scene runs the
// steps registered for each phase in this order, and within a phase in registration order.
// Drawing is not a phase: it is a separate read-only pass after the step.
#pragma once

namespace felt {

enum class StepPhase : int {
    NetworkReceive,  // received spawns, state, broadcasts and (on the host) commands; reactions run
    InputCollect,    // touches and mouse of this frame
    InterfaceInput,  // the interface takes its pointers and keys; its controls react
    SceneManager,
    TouchInput,      // finger tracking, then the action rules
    TableObjects,    // cards, deck, board and hands
    Blur,
    PlayerBoard,
    Menus,
    Messages,
    Audio,
    Keeping,      // the host's table goes to disk, while this frame's changes are still marked
    NetworkSend,  // the host sends this frame's state changes; clients send queued commands
};

}  // namespace felt
