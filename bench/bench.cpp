// Measures Tolvane and Pexaro beside the floor, and prints a line for each figure.
#include <windows.h>

#include <commctrl.h>
#include <shlobj.h>

#include <algorithm>
#include <cstdio>
#include <stdexcept>
#include <thread>

#include "bench/host_process.h"
#include "platform/application.h"
#include "platform/shell_lookup.h"
#include "platform/text.h"
#include "tests/support/desktop.h"
#include "tests/support/files.h"
#include "tests/support/input_spy.h"
#include "tests/support/process.h"
#include "tests/support/stand_in_pad.h"

namespace {

using namespace support;
using namespace std::chrono_literals;
using bench::HostProcess;
using Clock = std::chrono::steady_clock;

double Milliseconds(Clock::duration duration) {
    return std::chrono::duration<double, std::milli>(duration).count();
}

// The copy is sorted, so the caller's order stays as it was. An odd count gives the true middle,
// index 10 of 21; an even one gives the upper of the two middle values, index 150 of 300. There
// must be at least one value.
double Median(std::vector<double> values) {
    std::ranges::sort(values);
    return values[values.size() / 2];
}

// Polls with a pause of about a millisecond. The condition is tried before the deadline, so one
// that already holds costs no sleep. After five minutes the exception ends the whole run through
// the handler of main.
void Await(const std::function<bool()>& condition) {
    const auto end = Clock::now() + 5min;
    while (!condition()) {
        if (Clock::now() > end) {
            throw std::runtime_error("a program did not do what was waited for");
        }
        Sleep(1);
    }
}

void Report(const std::string& figure, double measured, double floor, const char* unit, double target) {
    std::printf("%-40s %9.2f %9.2f %-5s %6.2f %7.2f  %s\n", figure.c_str(), measured, floor, unit,
                measured / floor, target, measured <= floor * target ? "met" : "MISSED");
    // Output to a pipe or a file is buffered, so without this a figure could stay unseen while the
    // next measurement runs.
    std::fflush(stdout);
}

// A Programs folder with that many shortcuts, each to a file of its own.
struct Shortcuts {
    explicit Shortcuts(int count) {
        const std::string first = targets.StandIn("program.exe");
        for (int number = 0; number < count; ++number) {
            const std::string name = "program " + std::to_string(number);
            // Hard links give each shortcut a target path of its own while all of them share the
            // content of one file.
            CreateHardLinkW(platform::Widen(targets / (name + ".exe")).c_str(), platform::Widen(first).c_str(),
                            nullptr);
            links.Shortcut(name + ".lnk", targets / (name + ".exe"));
        }
    }

    // Declared first, so that it exists before the folder of shortcuts and is removed after it.
    TempFolder targets{"C:\\programs"};
    TempFolder links{platform::GetSpecialFolderPath(CSIDL_PROGRAMS) + "\\Bench"};
};

// Both in milliseconds.
struct ListBuild {
    double total = 0;
    double longestSilence = 0;
};

// From the foreground event that loads the start menu to its last item.
ListBuild BuildList(int count) {
    Await([] { return FormShown("Tolvane"); });
    // A message to another process returns only when the window's thread has handled it, so
    // start-up work still under way there is not counted in the build.
    SendMessageW(FindForm("Tolvane"), WM_NULL, 0, 0);
    const auto start = Clock::now();
    RaiseWinEvent(EVENT_SYSTEM_FOREGROUND, GetDesktopWindow());
    std::vector<HWND> lists;
    Await([&] {
        // The handles are kept by the condition itself, so once the wait ends `lists` holds
        // exactly the two list views that it saw.
        return FindForm("Start Menu") &&
               (lists = Descendants(FindForm("Start Menu"), "SysListView32")).size() == 2;
    });
    ListBuild build;
    Await([&] {
        const auto asked = Clock::now();
        // The question doubles as a probe: it is answered only when Tolvane's thread gets round to
        // messages, so the longest call shows how long the program was unresponsive while it
        // filled the list.
        const bool done = SendMessageW(lists[1], LVM_GETITEMCOUNT, 0, 0) == count;
        build.longestSilence = std::max(build.longestSilence, Milliseconds(Clock::now() - asked));
        return done;
    });
    build.total = Milliseconds(Clock::now() - start);
    return build;
}

void MeasureIdle() {
    const Shortcuts shortcuts(500);
    const Process tolvane(BuiltProgram("Tolvane.exe"));
    // The result is dropped; the call is here to have the start menu loaded with all 500 programs
    // before memory and idle time are read.
    BuildList(500);

    // One movement of a stick loads the dead-zone screen.
    const Process pexaro(BuiltProgram("Pexaro.exe"), "runas");
    StandInPad::Shared().Write({ERROR_SUCCESS, {0, 0, 0, 9000, 0, 0, 0}});
    Await([] { return FindForm("Thumb stick calibration") != nullptr; });
    // Puts the pad back at rest, so that the idle figures do not include a stick that is held
    // over.
    StandInPad::Shared().Write({ERROR_SUCCESS, {}});
    const Process floor(BuiltHelper("floor.exe"));
    // Lets the work of starting die down before the first reading.
    std::this_thread::sleep_for(3s);

    // The order matters: index 0 is the floor, 1 is Pexaro and 2 is Tolvane in `used` and in the
    // reports below.
    const std::array hosts{HostProcess("floor.exe"), HostProcess("Pexaro.exe"), HostProcess("Tolvane.exe")};
    constexpr auto kPeriod = 30s;
    std::array<double, hosts.size()> used{};
    std::ranges::transform(hosts, used.begin(), &HostProcess::ProcessorMilliseconds);
    std::this_thread::sleep_for(kPeriod);
    // Replaces each first reading with a rate. The period counts 30 seconds, so 60 ms used in
    // between becomes 2 ms per second.
    std::ranges::transform(hosts, used, used.begin(), [&](const HostProcess& host, double before) {
        return (host.ProcessorMilliseconds() - before) / static_cast<double>(kPeriod.count());
    });
    Report("Pexaro idle, processor time", used[1], used[0], "ms/s", 1.25);
    Report("Tolvane idle, processor time", used[2], used[0], "ms/s", 0.5);
    Report("Pexaro, private memory", hosts[1].PrivateMegabytes(), hosts[0].PrivateMegabytes(), "MiB", 2);
    Report("Tolvane, private memory, 500 programs", hosts[2].PrivateMegabytes(), hosts[0].PrivateMegabytes(),
           "MiB", 4);
}

// Both windows have white at the middle of the start button, and the desktop has not.
double TimeToPaint(const std::string& program) {
    const auto painted = [] { return ScreenPixel({16, GetSystemMetrics(SM_CYSCREEN) - 15}) == 0xFFFFFF; };
    // A bar still on the screen from the round before would satisfy the second wait at once and
    // give a time near zero.
    Await([&] { return !painted(); });
    const auto start = Clock::now();
    const Process process(program);
    Await(painted);
    return Milliseconds(Clock::now() - start);
}

void MeasureStart() {
    std::vector<double> tolvane;
    std::vector<double> floor;
    // The two programs take turns, so a slow spell of the machine falls on both medians alike.
    for (int round = 0; round < 21; ++round) {
        tolvane.push_back(TimeToPaint(BuiltProgram("Tolvane.exe")));
        floor.push_back(TimeToPaint(BuiltHelper("floor.exe")));
    }
    Report("Tolvane, start to the bar painted", Median(tolvane), Median(floor), "ms", 1.5);
}

void MeasureLatency() {
    StandInPad& pad = StandInPad::Shared();
    InputSpy spy;
    const Process pexaro(BuiltProgram("Pexaro.exe"), "runas");
    // The settings form must exist but be hidden, which shows that Pexaro has loaded and is not
    // waiting in its window.
    Await([] { return FindForm("Gamepad settings") && !FormShown("Gamepad settings"); });
    std::this_thread::sleep_for(1s);

    const auto start = Clock::now();
    const unsigned firstPoll = pad.polls;
    std::vector<double> latencies;
    for (DWORD press = 0; press < 300; ++press) {
        // The pauses differ, so that the presses fall on every phase of the timer.
        Sleep(20 + press % 17);
        const auto pressed = Clock::now();
        // Even rounds press A and odd rounds release it, so each write changes the state and has
        // an event to wait for.
        pad.Write({ERROR_SUCCESS, {press % 2 ? WORD{0} : WORD{XINPUT_GAMEPAD_A}, 0, 0, 0, 0, 0, 0}});
        std::vector<InputEvent> events;
        Await([&] { return !(events = spy.Take()).empty(); });
        // Uses the time that the spy noted for the event, so the pause between polls in Await does
        // not add to the latency.
        latencies.push_back(Milliseconds(events.front().time - pressed));
    }
    // The mean time between two reads of the pad over the whole run: 9000 ms with 600 polls would
    // make a tick of 15 ms. It serves as the floor, so the median latency may be one tick at most.
    const double tick = Milliseconds(Clock::now() - start) / (pad.polls - firstPoll);
    Report("Button to injected event, to one tick", Median(latencies), tick, "ms", 1);
}

// The helper times itself and returns the milliseconds as its exit code, so starting its process
// is not part of the figure.
double TimeOfFloor(const std::string& command) {
    const Process floor(BuiltHelper("floor.exe"), command);
    Await([&] { return !floor.Running(); });
    return floor.WaitForExit().value();
}

void MeasureList(int count) {
    const Shortcuts shortcuts(count);
    std::vector<double> tolvane;
    std::vector<double> reading;
    std::vector<double> listing;
    double longestSilence = 0;
    for (int round = 0; round < 5; ++round) {
        reading.push_back(TimeOfFloor("read " + shortcuts.links.Path()));
        listing.push_back(TimeOfFloor("list " + shortcuts.links.Path()));
        // Lives for one round only, so each build starts in a new process.
        const Process process(BuiltProgram("Tolvane.exe"));
        const ListBuild build = BuildList(count);
        tolvane.push_back(build.total);
        // The worst of all rounds rather than a median, so that a single stall is not hidden.
        longestSilence = std::max(longestSilence, build.longestSilence);
    }
    Report("List build, " + std::to_string(count) + " shortcuts", Median(tolvane), Median(reading), "ms", 1.25);
    // Splits the ratio in two steps. With medians of 200 ms reading, 300 ms listing and 360 ms for
    // Tolvane it prints 1.50 and 1.20.
    std::printf(
        "    a loop that also fills a bare list view takes %.0f ms: %.2f of the floor, and Tolvane %.2f of "
        "that\n",
        Median(listing), Median(listing) / Median(reading), Median(tolvane) / Median(listing));
    std::printf("    the longest wait for an answer was %.0f ms\n", longestSilence);
}

}  // namespace

// With the try around the whole body, the locals are already destroyed when the handler runs, so
// the folders and processes declared here are released after a failure too.
int main() try {
    const platform::ShellThread shellThread;
    GetDesktopWindow();
    // Keeps Tolvane's watchdog as quiet as it is in real use.
    const TempFolder siblings;
    const Process sarnique(siblings.StandIn("Sarnique.exe"));

    std::printf("%-40s %9s %9s %-5s %6s %7s\n", "", "measured", "floor", "", "ratio", "target");
    MeasureIdle();
    MeasureStart();
    MeasureLatency();
    MeasureList(500);
    MeasureList(2000);
    for (const std::string name : {"Tolvane.exe", "Pexaro.exe"}) {
        // Bytes become KiB and the floor is 1024 KiB, so a file of 921,600 bytes shows as 900.00
        // with the ratio 0.88.
        Report(name + ", to 1 MiB", static_cast<double>(ReadAll(BuiltProgram(name)).size()) / 1024, 1024, "KiB",
               1);
    }
    return 0;
} catch (const std::exception& error) {
    std::printf("%s\n", error.what());
    return 1;
}
