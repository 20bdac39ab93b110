#pragma once

#include "game/common/Service.h"

namespace flushpoint {

class CanvasGroup;

/// Hides scene changes. Await one of its overlays, then load: the overlay outlives the load and removes itself.
class TransitionHandler : public Service<TransitionHandler> {
public:
    static void Describe(Type<TransitionHandler>& type);

    Routine ShowTransition() { return Show(_transitionPrefab, _transitionDelay); }
    /// For the garage, the open world and the robot mode.
    Routine ShowOpenWorldTransition() { return Show(_carOpenWorldTransition, _openWorldTransitionDelay); }

private:
    Routine Show(Prefab<CanvasGroup> overlay, float delay);

    Prefab<CanvasGroup> _transitionPrefab;
    float _transitionDelay = 0;
    Prefab<CanvasGroup> _carOpenWorldTransition;
    float _openWorldTransitionDelay = 0;
};

}  // namespace flushpoint
