// The unlock record reader: whatever it reads writes back as a record that reads the same.
#include "FuzzSupport.h"
#include "game/persistence/UnlockData.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const Vestiary::UnlockData record = Vestiary::ReadUnlockData(Text(data, size));
    FUZZ_CHECK(Vestiary::ReadUnlockData(Vestiary::WriteUnlockData(record)).Data == record.Data);
    return 0;
}
