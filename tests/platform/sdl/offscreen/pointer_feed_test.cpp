/*
 * Plays pointer input between frames and checks what the feed shows for each frame. Input that
 * arrives faster than frames has to be spread out: a press and its release in one gap become a
 * down frame and then an up frame. Each round applies the input, looks at the state, and then
 * calls FrameRead, which lets a waiting change come forward.
 */
#include "platform/sdl/pointer_feed.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace ts {
namespace {

struct Input {
    char kind;  // 'p' press, 'r' release, 'm' move
    float x;
};

struct Seen {
    bool down;
    float x;
    bool settledAfter;  // once the engine has read this frame
};

struct Case {
    std::string name;
    // Indexed by the same frame number as frames, so it needs at least as many entries; an empty
    // list is a frame without new input.
    std::vector<std::vector<Input>> inputsBeforeFrame;
    std::vector<Seen> frames;
};

TEST(PointerFeed, ShowsEveryPressAndReleaseForAFrame) {
    const Case cases[] = {
        {"a click between two frames is down for one frame, at the place it went down",
         {{{'p', 10}, {'r', 12}}, {}, {}},
         {{true, 10, false}, {false, 12, true}, {false, 12, true}}},
        {"a held press follows the moves and lets go on release",
         {{{'p', 10}}, {{'m', 20}}, {{'m', 30}, {'r', 35}}, {}},
         {{true, 10, true}, {true, 20, true}, {false, 35, true}, {false, 35, true}}},
        {"moves made while a release waits arrive with it",
         {{{'p', 10}, {'r', 10}, {'m', 50}}, {}},
         {{true, 10, false}, {false, 50, true}}},
        {"letting go and pressing again between frames is an up frame, then down",
         {{{'p', 10}}, {{'r', 10}, {'p', 40}}, {}},
         {{true, 10, true}, {false, 10, false}, {true, 40, true}}},
        {"moves with nothing held are shown at once",
         {{{'m', 5}}, {{'m', 6}}},
         {{false, 5, true}, {false, 6, true}}},
    };
    for (const Case& c : cases) {
        PointerFeed feed;
        for (size_t frame = 0; frame < c.frames.size(); ++frame) {
            for (const Input& in : c.inputsBeforeFrame[frame]) {
                if (in.kind == 'p') feed.Press({in.x, 0});
                if (in.kind == 'r') feed.Release({in.x, 0});
                if (in.kind == 'm') feed.MoveTo({in.x, 0});
            }
            const Seen& want = c.frames[frame];
            EXPECT_EQ(feed.isDown(), want.down) << c.name << ", frame " << frame;
            EXPECT_EQ(feed.position().x, want.x) << c.name << ", frame " << frame;
            // The state is checked before this call and settled after it, because FrameRead is
            // what moves a waiting release on.
            feed.FrameRead();
            EXPECT_EQ(feed.settled(), want.settledAfter) << c.name << ", frame " << frame;
        }
    }
}

// The press was already read, so the release shows at once, yet the feed is unsettled until a
// frame has read the up state.
TEST(PointerFeed, KnowsTheHandFromWhatTheEngineIsShown) {
    PointerFeed feed;
    feed.Press({1, 1});
    feed.FrameRead();
    feed.Release({1, 1});
    EXPECT_FALSE(feed.physicallyDown());
    EXPECT_FALSE(feed.isDown());
    EXPECT_FALSE(feed.settled());
}

}  // namespace
}  // namespace ts
