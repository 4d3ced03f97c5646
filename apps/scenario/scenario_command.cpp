/*
 * Keeps the scenario commands by full name, looks them up for the parser and the runner, and
 * builds the usage text that parse errors quote.
 */
#include "apps/scenario/scenario_command.h"

namespace ts {

std::string ScenarioCommand::Usage() const {
    std::string usage;
    bool targets = false;
    for (const auto& form : forms) {
        if (!usage.empty()) usage += " | ";
        usage += name;
        for (const auto& param : form) {
            usage += ' ';
            if (param.kind == ScenarioParamKind::Target) targets = true;
            // Choices are spelled out and joined by a bare "|", unlike the spaced " | " between
            // forms.
            if (param.kind == ScenarioParamKind::Choice) {
                for (size_t i = 0; i < param.choices.size(); ++i)
                    usage += (i ? "|" : "") + param.choices[i];
            } else {
                usage += param.label;
            }
        }
    }
    if (targets) usage += ", where a target is an object PATH or X Y in reference pixels";
    return usage;
}

void ScenarioCommandTable::Add(ScenarioCommand command) {
    // The key needs its own copy, since the command holding the name is moved in the same call.
    std::string name = command.name;
    commands_.insert_or_assign(std::move(name), std::move(command));
}

const ScenarioCommand* ScenarioCommandTable::Find(std::string_view name) const {
    auto it = commands_.find(name);
    return it == commands_.end() ? nullptr : &it->second;
}

std::vector<std::string> ScenarioCommandTable::Continuations(std::string_view first) const {
    std::vector<std::string> words;
    for (const auto& [name, command] : commands_) {
        // For "expect", "expect text" yields "text", while a longer first word fails the space
        // test. The size test keeps the index in range.
        if (name.size() > first.size() && name.compare(0, first.size(), first) == 0 &&
            name[first.size()] == ' ')
            words.push_back(name.substr(first.size() + 1));
    }
    return words;
}

}  // namespace ts
