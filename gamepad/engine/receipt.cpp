#include "gamepad/engine/receipt.h"

#include <chrono>
#include <optional>

namespace pexaro {
namespace {

using Clock = std::chrono::steady_clock;

// A sent message overtakes posted requests, so the answer only tells that their turn is next.
constexpr std::chrono::milliseconds kTimeToAct{30};

struct {
    HWND window = nullptr;
    ULONG_PTR number = 0;
    std::optional<Clock::time_point> answered;
} latest;

void CALLBACK OnAnswer(HWND /*window*/, UINT /*message*/, ULONG_PTR number, LRESULT /*result*/) {
    if (number == latest.number) {
        latest.answered = Clock::now();
    }
}

}  // namespace

void AskForReceipt(HWND window) {
    latest = {window, latest.number + 1, std::nullopt};
    if (!SendMessageCallbackW(window, WM_NULL, 0, 0, OnAnswer, latest.number)) {
        latest.answered = Clock::now();
    }
}

bool AwaitsReceipt(HWND window) {
    return window == latest.window && IsWindow(window) &&
           (!latest.answered || Clock::now() - *latest.answered < kTimeToAct);
}

}  // namespace pexaro
