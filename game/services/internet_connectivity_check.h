#pragma once

#include "engine/core/ref.h"
#include "engine/core/script.h"
#include "engine/core/sequence.h"

namespace ts {

template <class T>
class Describer;

// Watches the network for the life of its object: every 3 s it looks whether the internet
// is reachable, pops up the no-network dialogue while it is not and shrinks it away once it
// is again. The dialogue covers what its scene data makes it cover; it blocks nothing itself.
class InternetConnectivityCheck : public Script {
  public:
    static constexpr double kCheckInterval = 3;
    // Each leg of the dialogue card's pop and shrink.
    static constexpr float kPopLegSeconds = 0.25f;
    static constexpr float kPopScale = 1.2f;
    static constexpr float kShrunkScale = 0.3f;

    // Scene data: the dialogue; its first child is the card that pops and shrinks.
    Ref<SceneObject> NoNetworkDialogue;
    bool isNoNetwrokDialogueOpen = false;

    // The dialogue's OK button: it closes only once the connection is back.
    void OnClickOKtoCheckConnection();

    void OnFirstFrame() override;

    static void Describe(Describer<InternetConnectivityCheck>& d);

  private:
    Sequence CheckConnection();
    void OpenDialogue();
    void CloseDialogue();
};

}  // namespace ts
