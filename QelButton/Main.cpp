// QelButton.exe: the button event tool's program.
#include "Platform/Process/CommandLine.h"
#include "QelButton/QelButton.h"

int main() {
    return lk::qelbutton::QelButtonMain(GetCommandLineW());
}
