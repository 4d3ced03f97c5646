// A language table on any bytes, as the game reads one: the JSON reader parses it or throws
// JsonSyntaxError at a line and position inside the text; the validator reads whatever
// parses; the table reader keeps the good entries or throws LoadError.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "engine/core/type_info.h"
#include "game/localization/json_text.h"
#include "game/localization/language_tables.h"
#include "game/localization/localization_data.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string_view text(reinterpret_cast<const char*>(data), size);
    ts::Json table;
    try {
        table = ts::ParseJsonText(text);
    } catch (const ts::JsonSyntaxError& e) {
        if (e.line() < 1 || e.position() < 1 || static_cast<std::size_t>(e.line()) > size + 1)
            std::abort();
        return 0;
    }
    ts::CheckLanguageTable(ts::LanguageTablePath("English"), table);
    try {
        ts::LocalizationData::FromJson(table);
    } catch (const ts::LoadError&) {
    }
    return 0;
}
