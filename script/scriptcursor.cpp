/*
 * Steps through the script until it finds an action to hand out or a run whose rounds must pass
 * first.
 */
#include "script/scriptcursor.h"

namespace replay {

bool ScriptCursor::nextAction(Command& action) {
    while (left_ == 0 && next_ < script_.size()) {
        const Command& command = script_[next_++];
        if (command.verb == Verb::Run) {
            left_ = command.argument;
        } else if (command.verb != Verb::Print) {
            action = command;
            return true;
        }
    }
    return false;
}

}  // namespace replay
