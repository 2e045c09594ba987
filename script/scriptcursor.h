#pragma once

#include <cstddef>
#include <cstdint>
#include <utility>
#include <vector>

#include "script/script.h"

namespace replay {

// Follows a script while a flight goes on at its own pace: hands out the actions that are
// due, and counts each `run` down as its rounds pass. `print` has no place in a window and is
// passed over.
class ScriptCursor {
public:
    explicit ScriptCursor(std::vector<Command> script) : script_(std::move(script)) {}

    // The next action that is due now; false while a run has rounds left, and at the end.
    bool nextAction(Command& action);
    // One round has passed.
    void round() {
        if (left_ > 0) {
            --left_;
        }
    }
    // True while a run has rounds left.
    bool waiting() const { return left_ > 0; }
    // True once every command was handed out and every round has passed.
    bool finished() const { return left_ == 0 && next_ == script_.size(); }

private:
    std::vector<Command> script_;
    std::size_t next_ = 0;
    std::int64_t left_ = 0;
};

}  // namespace replay
