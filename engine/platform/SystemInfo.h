#pragma once
// What the game may ask about the machine it runs on: which platform, how many processors and how
// fast they are. Read once per process; tests may pretend to be another machine.
#include <cstdint>
#include <string_view>

namespace engine {

// The platforms a build of the game can run on. This build always reports LinuxPlayer.
enum class RuntimePlatform { LinuxPlayer, WindowsPlayer, OSXPlayer, Android, IPhonePlayer };

class SystemInfo {
public:
    static RuntimePlatform platform();
    // A short readable name of the platform ("Linux desktop").
    static std::string_view platformName();
    static bool isMobilePlatform();

    // Logical processors, at least 1.
    static int32_t processorCount();
    // Rated processor frequency in MHz; 0 when it cannot be read.
    static int32_t processorFrequency();

    // Tests: report this processor count and frequency until the next clearSimulation or shutdown.
    static void simulateProcessor(int32_t count, int32_t mhz);
    static void clearSimulation();

    // The highest "cpu MHz" value of a /proc/cpuinfo text, rounded to whole MHz; 0 when none reads.
    static int32_t parseCpuInfoMhz(std::string_view text);
    // A cpufreq "cpuinfo_max_freq" text (kHz) in MHz; 0 when it does not read.
    static int32_t parseCpuFreqKhz(std::string_view text);
};

}  // namespace engine
