/*
 * Checks the game's files on both sides of a restart. Begin judges what the quit left and hands
 * out script lines; the caller has to run them before End, which reads the preference dump they
 * write. The photo state is carried from one Begin to the next.
 */
#include "tools/monkey/RestartCheck.h"

#include <sstream>

#include "tools/crash_harness/Checks.h"
#include "tools/crash_harness/Phases.h"

namespace fs = std::filesystem;

namespace monkey {
namespace {

void Append(std::vector<std::string>& to, const std::vector<std::string>& more) {
    to.insert(to.end(), more.begin(), more.end());
}

} // namespace

RestartCheck::RestartCheck(fs::path dataDir, fs::path album, fs::path work)
    : _dataDir(std::move(dataDir)), _album(std::move(album)), _work(std::move(work)) {}

crash::DataState RestartCheck::Read() const {
    return crash::ReadDataState(_dataDir, _work / "scratch", _album);
}

std::vector<std::string> RestartCheck::Begin(std::vector<std::string>& lines) {
    _files = Read();
    std::vector<std::string> problems = crash::CheckWhole(_files, _dataDir);
    // _photos still holds the state from the Begin before (empty at the first), so it may be
    // replaced only after this comparison.
    Append(problems, crash::CheckAlbum(_photos, _files));
    for (const fs::path& left : _files.temporaries)
        problems.push_back("a temporary is left after the game quit: " + left.string());
    for (const fs::path& left : _files.albumTemporaries)
        problems.push_back("a photo's temporary is left after the game quit: " + left.string());
    _photos = _files;

    // Old dumps go first, or End could take an earlier restart's dump for this one's when the
    // lines wrote none.
    std::error_code error;
    fs::remove(_work / PREFS_DUMP, error);
    fs::remove(_work / TREE_DUMP, error);
    std::istringstream script(
        crash::CheckScript(_files, (_work / PREFS_DUMP).string(), (_work / TREE_DUMP).string()));
    for (std::string line; std::getline(script, line);)
        lines.push_back(line);
    return problems;
}

std::vector<std::string> RestartCheck::End() {
    const std::optional<std::map<std::string, long long>> prefs = crash::ReadPrefsDump(_work / PREFS_DUMP);
    if (!prefs) return {"the check after the restart wrote no preferences"};
    // The files are read afresh, since the game has started on them since Begin.
    return crash::CheckAfterRestart(Read(), *prefs, crash::FindTemporaries(_dataDir));
}

} // namespace monkey
