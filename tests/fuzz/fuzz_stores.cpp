// The two store readers: anything they make of the input writes back as text that reads cleanly and
// gives the same again.
#include "FuzzSupport.h"
#include "game/persistence/SaveFormat.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text = Text(data, size);
    ReadReport report, again;
    const std::string dolls = WritePlayerData(ReadPlayerData(text, report));
    FUZZ_CHECK(WritePlayerData(ReadPlayerData(dolls, again)) == dolls && again.Clean());
    ReadReport placedReport, placedAgain;
    const std::string placed = WriteItemsCreated(ReadItemsCreated(text, placedReport));
    FUZZ_CHECK(WriteItemsCreated(ReadItemsCreated(placed, placedAgain)) == placed && placedAgain.Clean());
    return 0;
}
