/*
 * Finds a JSON file, reads it and tries to parse it, then logs how that went. ValidateJsonFile
 * stops at the first step that fails, while ValidateJson turns the parser's exceptions into a
 * message, with an empty one meaning valid.
 */
#include "game/localization/json_file_validator.h"

#include <exception>
#include <filesystem>
#include <optional>

#include "engine/core/describe.h"
#include "engine/log/log.h"
#include "engine/resources/json_file.h"
#include "engine/resources/resources.h"
#include "game/localization/json_text.h"

namespace ts {

namespace {

std::optional<std::filesystem::path> FindFile(const std::string& path) {
    std::filesystem::path given(path);
    // The path is first tried as given, so a relative one that matches in the working directory
    // wins over the asset roots. A directory does not count as a file.
    if (std::filesystem::is_regular_file(given)) return given;
    if (given.is_relative()) return Resources::Locate(given);
    return std::nullopt;
}

}  // namespace

void JsonFileValidator::OnFirstFrame() {
    if (filePath.empty()) {
        Log::Error("File path is empty! Please provide a valid JSON file path.");
        return;
    }
    ValidateJsonFile(filePath);
}

void JsonFileValidator::ValidateJsonFile(std::string path) {
    // The file system checks can throw as well, for instance when a folder may not be entered; the
    // handler below turns that into a log line.
    try {
        std::optional<std::filesystem::path> file = FindFile(path);
        if (!file) {
            Log::Error("❌ File not found: " + path);
            return;
        }
        std::optional<std::string> text = ReadFileText(*file);
        if (!text) {
            Log::Error("❌ Failed to read file: " + file->string() + " cannot be read");
            return;
        }
        std::string fileName = file->filename().string();
        std::string error = ValidateJson(*text);
        if (error.empty())
            Log::Info("✅ JSON is Valid! File: " + fileName);
        else
            Log::Error("❌ JSON is Not Valid! File: " + fileName + "\nError: " + error);
    } catch (const std::exception& e) {
        Log::Error(std::string("❌ Failed to read file: ") + e.what());
    }
}

std::string JsonFileValidator::ValidateJson(const std::string& json) const {
    try {
        ParseJsonText(json);
        return {};
    } catch (const JsonSyntaxError& e) {
        // JsonSyntaxError is itself a std::exception, so it must be caught first, or its message
        // would get the "Unexpected error" prefix.
        return e.what();
    } catch (const std::exception& e) {
        return std::string("Unexpected error: ") + e.what();
    }
}

void JsonFileValidator::Describe(Describer<JsonFileValidator>& d) {
    d.Field("filePath", &JsonFileValidator::filePath)
        .Method("ValidateJsonFile", &JsonFileValidator::ValidateJsonFile);
}

}  // namespace ts
