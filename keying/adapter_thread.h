#pragma once

#include "keying/key_adapters.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace tonewick::keying {

/// @brief What opening the key adapters found.
struct AdaptersOpened {
    std::vector<KeySource> sources; ///< every MIDI source listed
    std::string jackPort;           ///< "Tonewick:midi_in"'s full name; empty: not open
    std::string error;              ///< the chosen source could not be opened; empty: fine
};

/// @brief The key adapters' inputs, listed, opened and closed on a thread of their own:
/// JACK answers a client's calls only when its server runs, and a server stopped or slow to
/// answer holds up whoever calls. The caller's thread never waits, not even when this goes:
/// a thread still waiting on such a server is left to finish on its own. Key actions go
/// from the inputs' threads straight to the sink, until this goes.
class AdapterThread {
public:
    using Sink = std::function<void(const KeyAction& action, Time time)>;

    explicit AdapterThread(Sink sink);
    ~AdapterThread();
    AdapterThread(const AdapterThread&) = delete;
    AdapterThread& operator=(const AdapterThread&) = delete;

    /// @brief Lists the sources, opens "midi_in" and the chosen source (none: only the
    /// port), closing what was open; @p done gets what it found, on the adapters' thread.
    void open(std::optional<KeySource> chosen, std::function<void(AdaptersOpened)> done);
    /// @brief Closes every input.
    void close();

private:
    struct Shared;
    std::shared_ptr<Shared> shared_;
};

} // namespace tonewick::keying
