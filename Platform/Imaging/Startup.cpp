#include "Platform/Imaging/Startup.h"

#include <mutex>
#include <set>

#include "Platform/Imaging/Gdiplus.h"

namespace lk::imaging {

namespace {

std::mutex g_lock;
std::set<ULONG_PTR> g_tokens;
ULONG_PTR g_nextToken = 1;

Gdiplus::Status Hook(ULONG_PTR* token) {
    if (token)
        *token = 0;
    return Gdiplus::Ok;
}
void Unhook(ULONG_PTR) {}

}  // namespace

bool Started() {
    std::lock_guard guard(g_lock);
    return !g_tokens.empty();
}

}  // namespace lk::imaging

namespace Gdiplus {

// There is no background thread: the notification hooks are there for callers that ask for
// them, and do nothing.
Status GdiplusStartup(ULONG_PTR* token, const GdiplusStartupInput* input, GdiplusStartupOutput* output) {
    using namespace lk::imaging;
    if (!token || !input || (input->SuppressBackgroundThread && !output))
        return InvalidParameter;
    if (input->GdiplusVersion != 1 && input->GdiplusVersion != 2)
        return UnsupportedGdiplusVersion;
    if (output)
        *output = {Hook, Unhook};
    std::lock_guard guard(g_lock);
    *token = g_nextToken++;
    g_tokens.insert(*token);
    return Ok;
}

void GdiplusShutdown(ULONG_PTR token) {
    std::lock_guard guard(lk::imaging::g_lock);
    lk::imaging::g_tokens.erase(token);
}

}  // namespace Gdiplus
