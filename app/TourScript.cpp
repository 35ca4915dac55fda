/*
 * Turns a fixed script template into a runnable one by copying it line by line and giving each
 * picture line a full path in the caller's folder. Nothing is run or written to disk here.
 */
#include "app/TourScript.h"

#include <string_view>

namespace {

// "@" marks where a step's shot goes: the rest of the line names the picture within the folder.
constexpr std::string_view TOUR = R"(sim language English
sim clock 2026-12-24T10:00:05
wait 10.5
@01-tap-to-play.png
tap-name OnClickTapToPlay
wait 2.3
expect-visible _canvasInHome
expect-visible Tus1/_partical
@02-first-doll.png
tap-name DollTile0
wait 2
expect-visible _tutorial/OnClickTutorial2
@03-dress-up.png
tap-name Tab6
wait 0.5
tap-name Tab13
wait 0.5
tap-name Tab1
wait 0.5
tap-name Tab6
wait 0.7
@04-save-button.png
tap-name _tutorial/OnClickTutorial2
wait 4
expect-file CaptureImage/CameraScreenShot0.png
expect-visible DollTile1/_hand
@05-place-doll.png
tap-name DollTile1
wait 2
expect-visible Placed0
@06-photo-button.png
tap-name _btnCapture
wait 2
expect-event Pic_take_0
@07-photo.png
)";

} // namespace

std::string TourScript(const std::filesystem::path& shotsDir) {
    std::string script;
    std::string_view rest = TOUR;
    while (!rest.empty()) {
        std::size_t end = rest.find('\n');
        // Without a newline ahead, end is npos and substr takes all that is left, so a last line
        // lacking one is still copied.
        std::string_view line = rest.substr(0, end);
        rest = end == std::string_view::npos ? std::string_view{} : rest.substr(end + 1);
        // "@02-first-doll.png" with the folder "out" becomes "shot", a space and the joined path.
        if (line.starts_with('@'))
            script.append("shot ").append((shotsDir / line.substr(1)).string());
        else
            script.append(line);
        // One output line per template line keeps the line numbers in a failure matching those of
        // TOUR.
        script.push_back('\n');
    }
    return script;
}
