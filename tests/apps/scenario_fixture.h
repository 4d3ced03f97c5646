#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "apps/scenario/scenario_extension.h"
#include "apps/scenario/scenario_session.h"

namespace ts {

// A scratch directory with an asset root of its own (scenes written by the test) searched
// before the sample scene's root, and a way to run scenario text in a session the test can
// look into afterwards.
class ScenarioFixture : public ::testing::Test {
  protected:
    void SetUp() override;
    void TearDown() override;

    static std::filesystem::path SampleDir();
    std::filesystem::path WriteFile(const std::filesystem::path& relative, const std::string& text);
    void AddScene(const std::string& name, const std::string& json);

    // Parses and runs `text` as "t.scn" in a new session (kept in `session`); returns the
    // exit status, the messages in `output`.
    int Run(const std::string& text, const std::vector<ScenarioExtension*>& extensions = {});

    std::filesystem::path dir;
    ScenarioOptions options;
    std::unique_ptr<ScenarioSession> session;
    std::string output;
};

}  // namespace ts
