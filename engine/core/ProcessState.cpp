#include "engine/core/ProcessState.h"

#include <algorithm>
#include <vector>

namespace engine::ProcessState {

namespace {
struct Entry {
    ResetStage stage;
    ResetFunction reset;
};

// Built on first use: registrations run from other files' static initialisers, in no set order.
std::vector<Entry>& Entries() {
    static std::vector<Entry> entries;
    return entries;
}

void ResetStages(ResetStage first, ResetStage last) {
    // A stable sort keeps the registration order within a stage; copied, since a reset may register.
    std::vector<Entry> entries = Entries();
    std::stable_sort(entries.begin(), entries.end(),
                     [](const Entry& a, const Entry& b) { return a.stage < b.stage; });
    for (const Entry& entry : entries)
        if (entry.stage >= first && entry.stage <= last) entry.reset();
}
} // namespace

bool Register(ResetStage stage, ResetFunction reset) {
    if (reset) Entries().push_back({stage, reset});
    return true;
}

void ResetRun() {
    ResetStages(ResetStage::Input, ResetStage::Singletons);
}

void ResetProcess() {
    ResetStages(ResetStage::Input, ResetStage::DataDirectory);
}

} // namespace engine::ProcessState
