/*
 * Polls the network in an endless sequence and shows or hides a dialogue to match. CheckConnection
 * and the OK button both end in CloseDialogue, while only the poll opens it.
 * isNoNetwrokDialogueOpen keeps the poll from replaying the pop during one outage. The animations
 * are chained tweens whose callbacks run later, so they hold Refs and test them before use.
 */
#include "game/services/internet_connectivity_check.h"

#include "engine/app/application.h"
#include "engine/core/describe.h"
#include "engine/log/log.h"
#include "engine/tween/tweens.h"

namespace ts {

namespace {

bool InternetReachable() {
    return Application::internetReachability() != NetworkReachability::NotReachable;
}

Vec3 Flat(float scale) {
    return Vec3(scale, scale, 1);
}

// The dialogue's animated card, with whatever it was doing stopped.
Transform* StillCard(const Ref<SceneObject>& dialogue) {
    // Null when there is no dialogue or it has no child; callers then skip the animation.
    if (!dialogue || dialogue->transform().childCount() == 0) return nullptr;
    Transform* card = dialogue->transform().children().front();
    Tweens::Kill(card->object());
    return card;
}

}  // namespace

void InternetConnectivityCheck::OnFirstFrame() {
    StartSequence(CheckConnection());
}

Sequence InternetConnectivityCheck::CheckConnection() {
    for (;;) {
        // The wait comes first, so the first look is 3 s after the sequence starts.
        co_await Wait(kCheckInterval);
        bool reachable = InternetReachable();
        // Already open and still offline: without this the card would pop again every 3 s.
        if (isNoNetwrokDialogueOpen && !reachable) continue;
        if (!reachable)
            OpenDialogue();
        else
            CloseDialogue();
    }
}

void InternetConnectivityCheck::OnClickOKtoCheckConnection() {
    if (InternetReachable()) CloseDialogue();
}

void InternetConnectivityCheck::OpenDialogue() {
    Log::Info("OPEN");
    // Set before the null check, so a missing dialogue still counts as open and "OPEN" is logged
    // once per outage.
    isNoNetwrokDialogueOpen = true;
    if (!NoNetworkDialogue) return;
    NoNetworkDialogue->SetActive(true);
    Transform* card = StillCard(NoNetworkDialogue);
    if (!card) return;
    // The card grows to 1.2 and then settles at 1, 0.25 s each. It may be destroyed in between,
    // hence the Ref.
    Tweens::Scale(*card, Flat(kPopScale), kPopLegSeconds).OnComplete([card = Ref<Transform>(card)] {
        if (card) Tweens::Scale(*card, Flat(1), kPopLegSeconds);
    });
}

// Also runs while the dialogue is hidden: the card then shrinks out of sight.
void InternetConnectivityCheck::CloseDialogue() {
    isNoNetwrokDialogueOpen = false;
    Ref<SceneObject> dialogue = NoNetworkDialogue;
    Transform* card = StillCard(dialogue);
    if (!card) {
        // With no card to animate, the dialogue is hidden at once.
        if (dialogue) dialogue->SetActive(false);
        return;
    }
    // The card swells to 1.2, shrinks to 0.3, and only then is the dialogue deactivated, about 0.5
    // s in all. The card is left at 0.3, so the next pop grows from there.
    Tweens::Scale(*card, Flat(kPopScale), kPopLegSeconds)
        .OnComplete([card = Ref<Transform>(card), dialogue] {
            if (!card) return;
            Tweens::Scale(*card, Flat(kShrunkScale), kPopLegSeconds).OnComplete([dialogue] {
                if (dialogue) dialogue->SetActive(false);
            });
        });
}

void InternetConnectivityCheck::Describe(Describer<InternetConnectivityCheck>& d) {
    d.Field("NoNetworkDialogue", &InternetConnectivityCheck::NoNetworkDialogue)
        .Field("isNoNetwrokDialogueOpen", &InternetConnectivityCheck::isNoNetwrokDialogueOpen)
        .Method("OnClickOKtoCheckConnection",
                &InternetConnectivityCheck::OnClickOKtoCheckConnection);
}

}  // namespace ts
