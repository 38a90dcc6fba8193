// A program of ours for the icon tests: two icons in its file, never loaded by the tests.
#include "Platform/Base/Icon.h"

namespace {

constexpr std::array<DWORD, 4> kRed{0xFFFF0000, 0xFFFF0000, 0xFFFF0000, 0xFFFF0000};
constexpr std::array<DWORD, 9> kBlue{0xFF0000FF, 0xFF0000FF, 0xFF0000FF, 0xFF0000FF, 0xFF0000FF,
                                     0xFF0000FF, 0xFF0000FF, 0xFF0000FF, 0xFF0000FF};
LK_FILE_ICON(kSecond, 7, 3, 3, kBlue);
LK_FILE_ICON(kFirst, 2, 2, 2, kRed);

}  // namespace

int main() {
    return 0;
}
