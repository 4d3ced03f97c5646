// The prefs reader on any bytes: it reads them or throws PrefsFormatError, and what it reads
// writes out to a file that reads back the same, with nothing dropped.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "engine/prefs/prefs_file.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string_view text(reinterpret_cast<const char*>(data), size);
    ts::DecodedPrefs decoded;
    try {
        decoded = ts::DecodePrefs(text);
    } catch (const ts::PrefsFormatError&) {
        return 0;
    }
    ts::DecodedPrefs again = ts::DecodePrefs(ts::EncodePrefs(decoded.values));
    if (!again.dropped.empty() || again.values != decoded.values) std::abort();
    return 0;
}
