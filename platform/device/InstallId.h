#pragma once
// A stable identifier of this installation, for services that ask for a device id where the desktop has
// none: a random UUID made on first use and kept in "install-id" of the data directory, so it survives
// restarts and goes with the data. Main thread only.
#include <string>

namespace platform::Device {

// The 36-character UUID; a fresh one (with a warning) when the stored one cannot be written.
std::string InstallId();

} // namespace platform::Device
