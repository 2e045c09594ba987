#pragma once

#include <QString>
#include <atomic>

namespace sound {

// Says on standard error, once, why the game plays on in silence; later reasons are kept quiet.
class Complaint {
public:
    void say(const QString& why);
    bool said() const { return said_.load(); }

private:
    std::atomic<bool> said_{false};
};

}  // namespace sound
