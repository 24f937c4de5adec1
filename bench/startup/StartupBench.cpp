// Start-up up to the shown main window, offscreen: the application's
// start-up in this process (a new user, then a returning one), and the
// program itself started as a process until its log says the window is up.

#include <QApplication>
#include <QDialog>
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <fstream>
#include <iterator>
#include <thread>

#include "app/tests/ScopedEnv.h"
#include "app/tests/TempFolder.h"
#include "document/TabWndApp.h"
#include "platform/qtwin/Modal.h"
#include "ui/Composition.h"
#include "ui/MainFrame.h"

namespace {

// Every dialog of start-up answered at once (release notice, EFILER question: No).
int AnswerAtOnce(QDialog& d) { return d.inherits("QMessageBox") ? IDNO : QDialog::Accepted; }

void StartOnce(const TempFolder& home) {
    ScopedEnv envHome("HOME", home.path().c_str());
    ScopedEnv envConfig("XDG_CONFIG_HOME", (home.path() / ".config").c_str());
    ScopedEnv envRuntime("XDG_RUNTIME_DIR", nullptr);
    CTabWndApp app;
    ProgramComposition program(app);
    const char* argv[] = {"pennywhistle"};
    if (!app.InitInstance(1, argv)) std::abort();
    benchmark::DoNotOptimize(program.MainWindow()->isVisible());
    app.ExitInstance();
}

void BM_StartUpNewUser(benchmark::State& state) {
    ScopedModalHook hook(AnswerAtOnce);
    for (auto _ : state) {
        state.PauseTiming();
        TempFolder home;
        state.ResumeTiming();
        StartOnce(home);
    }
}
BENCHMARK(BM_StartUpNewUser)->Unit(benchmark::kMillisecond)->Repetitions(9)->ReportAggregatesOnly(true);

void BM_StartUpReturningUser(benchmark::State& state) {
    ScopedModalHook hook(AnswerAtOnce);
    TempFolder home;
    StartOnce(home);
    for (auto _ : state) StartOnce(home);
}
BENCHMARK(BM_StartUpReturningUser)->Unit(benchmark::kMillisecond)->Repetitions(9)->ReportAggregatesOnly(true);

// The program as a process: from fork to the log line written after the window is shown.
void BM_ProgramToShownWindow(benchmark::State& state) {
    for (auto _ : state) {
        TempFolder home;
        const std::string log = (home.path() / "Documents/pennywhistle_vedudod_zedev/2019/run/log2019.txt").string();
        std::string homeVar = "HOME=" + home.path().string();
        std::string platform = "QT_QPA_PLATFORM=offscreen";
        std::string path = "PATH=/usr/bin:/bin";
        const auto start = std::chrono::steady_clock::now();
        const pid_t pid = ::fork();
        if (pid == 0) {
            char* envp[] = {homeVar.data(), platform.data(), path.data(), nullptr};
            char program[] = PW_PROGRAM;
            char* argv[] = {program, nullptr};
            const int devnull = ::open("/dev/null", O_WRONLY);
            ::dup2(devnull, 1);
            ::dup2(devnull, 2);
            ::execve(program, argv, envp);
            ::_exit(127);
        }
        bool shown = false;
        const auto limit = start + std::chrono::seconds(30);
        while (!shown && std::chrono::steady_clock::now() < limit) {
            std::ifstream in(log);
            const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
            shown = text.find("check 125") != std::string::npos;
            if (!shown) std::this_thread::sleep_for(std::chrono::microseconds(500));
        }
        const auto end = std::chrono::steady_clock::now();
        ::kill(pid, SIGKILL);
        ::waitpid(pid, nullptr, 0);
        if (!shown) state.SkipWithError("the window was not shown in time");
        state.SetIterationTime(std::chrono::duration<double>(end - start).count());
    }
}
BENCHMARK(BM_ProgramToShownWindow)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1)
    ->Repetitions(15)
    ->ReportAggregatesOnly(true);

}  // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    return 0;
}
