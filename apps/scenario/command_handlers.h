/*
 * Declares the handlers behind the scenario commands, all with one signature so that a table can
 * hold them and run them alike. Each gets the session it works on and the parsed step with its
 * arguments. They return nothing, so a result shows only in the session or as an exception.
 */
#pragma once

#include "apps/scenario/scenario_command.h"

// What each built-in command does; StandardScenarioCommands binds them to their names.
namespace ts::commands {

void PrefSet(ScenarioSession& session, const ScenarioStep& step);
void Scene(ScenarioSession& session, const ScenarioStep& step);
void Wait(ScenarioSession& session, const ScenarioStep& step);
void Frames(ScenarioSession& session, const ScenarioStep& step);
void AdsNext(ScenarioSession& session, const ScenarioStep& step);
void Net(ScenarioSession& session, const ScenarioStep& step);
void Clock(ScenarioSession& session, const ScenarioStep& step);

void Tap(ScenarioSession& session, const ScenarioStep& step);
void Drag(ScenarioSession& session, const ScenarioStep& step);
// The random player writes its gestures as separate press, move and release lines, so the pointer
// stays held from one step to the next.
void Press(ScenarioSession& session, const ScenarioStep& step);
void Move(ScenarioSession& session, const ScenarioStep& step);
void Release(ScenarioSession& session, const ScenarioStep& step);
void Click(ScenarioSession& session, const ScenarioStep& step);

// These hand their verdict to session.Expect; ExpectText and ExpectEvent throw when there is no
// text or no event list to compare.
void ExpectActive(ScenarioSession& session, const ScenarioStep& step);
void ExpectInactive(ScenarioSession& session, const ScenarioStep& step);
void ExpectText(ScenarioSession& session, const ScenarioStep& step);
void ExpectPref(ScenarioSession& session, const ScenarioStep& step);
void ExpectEvent(ScenarioSession& session, const ScenarioStep& step);
void ExpectLog(ScenarioSession& session, const ScenarioStep& step);
void ExpectScene(ScenarioSession& session, const ScenarioStep& step);

void Snapshot(ScenarioSession& session, const ScenarioStep& step);
void Dump(ScenarioSession& session, const ScenarioStep& step);

}  // namespace ts::commands
