// The headless run.
//
// Where an option belongs: set-up and per-frame drivers (scripted input, the autoplay bot) in `HeadlessSession`;
// what the report says in `RunReport`; a file written when the run ends in `WriteOutputs` below; several runs
// in one process (balancing) loop over sessions in `HeadlessRunner::Run`, each torn down before the next.
#include "app/headless_runner.h"

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <string>

#include <nlohmann/json.hpp>

#include "app/balance_report.h"
#include "app/headless_session.h"
#include "app/input_script_file.h"
#include "app/run_report.h"
#include "app/scene_dump.h"
#include "platform/engine/core/debug.h"
#include "platform/engine/screen/screen.h"

namespace App {
namespace {

bool WriteJson(const std::string& path, const nlohmann::json& value) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << value.dump(2) << "\n";
    if (!out) {
        Engine::Debug::LogError("Could not write " + path);
        return false;
    }
    return true;
}

// The files the run writes at its end, while the session still holds the scene; each failure makes the status 1.
int WriteOutputs(const RunOptions& options, const HeadlessSession& session, const RunReport& report) {
    int status = 0;
    if (!options.dumpSceneFile.empty() && !WriteJson(options.dumpSceneFile, SceneDump::Capture()))
        status = 1;
    if (!options.reportFile.empty() &&
        !WriteJson(options.reportFile, report.Build(session.Frames(), session.Seconds())))
        status = 1;
    if (const InputRecorder* recorder = session.Recorder()) {
        std::string header =
            "Pointer steps recorded by evorun, frame by frame. The same run again:\n  evorun --headless "
            "--input " +
            std::filesystem::path(options.recordFile).filename().string();
        if (options.seed)
            header += " --seed " + std::to_string(*options.seed);
        header += " --screen " + std::to_string(Engine::Screen::Width()) + "x" +
                  std::to_string(Engine::Screen::Height()) + " --frames " + std::to_string(session.Frames()) +
                  "\nwith the same content, the same data folder to start from and the run's other options.";
        if (!recorder->Write(options.recordFile, header)) {
            Engine::Debug::LogError("Could not write " + options.recordFile);
            status = 1;
        }
    }
    return status;
}

} // namespace

int HeadlessRunner::Run(const RunOptions& options, FrameDriver* driver) {
    if (options.balance)
        return BalanceReport::Run(options, std::cout);
    // Listens before the bootstrap scene loads, so the first launched state is in it.
    RunReport report;
    if (options.tracePlayer)
        report.TracePlayer(*options.tracePlayer);
    std::unique_ptr<HeadlessSession> session;
    try {
        session = HeadlessSession::Open(options, driver);
    } catch (const InputScriptError& e) {
        std::fprintf(stderr, "evorun: %s: %s\n", options.inputFile.c_str(), e.what());
        return 2;
    }
    if (!session)
        return 1;
    session->Run();
    const int status = driver && !driver->Finish() ? 1 : 0;
    return WriteOutputs(options, *session, report) | status;
}

} // namespace App
