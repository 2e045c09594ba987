#pragma once

#include <deque>
#include <string>

namespace play {

// The last steps of a game and its first failure, which is what a report needs to replay it.
class Journal {
public:
    void note(std::string step) {
        recent_.push_back(std::move(step));
        if (recent_.size() > 30) {
            recent_.pop_front();
        }
    }

    // Only the first failure counts: what follows it is its consequence.
    void fail(const std::string& why) {
        if (failure_.empty()) {
            failure_ =
                "after " + (recent_.empty() ? std::string("nothing") : recent_.back()) + ": " + why;
        }
    }
    void expect(bool ok, const std::string& why) {
        if (!ok) {
            fail(why);
        }
    }
    bool failed() const { return !failure_.empty(); }

    std::string report() const {
        std::string out = failure_ + "\n  the last steps, oldest first:\n";
        for (const std::string& step : recent_) {
            out += "    " + step + "\n";
        }
        return out;
    }

private:
    std::deque<std::string> recent_;
    std::string failure_;
};

}  // namespace play
