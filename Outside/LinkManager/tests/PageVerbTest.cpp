/*
 * Runs one list of property page actions twice, first in this process through the UI driver and
 * then through the lkhost page command, and requires the same result from both. Each run is boiled
 * down to an Outcome: the stored values, the questions asked and whether OK closed the frame. Both
 * runs store under one registry key, so each ends by reading that key and deleting it before the
 * other starts. The other tests run lkhost alone and pin its printed listing, the object it hands
 * the page, and its messages and exit codes when it refuses.
 */
#include <gtest/gtest.h>

#include "Outside/LinkManager/tests/TestPage/TestPage.h"
#include "Platform/Base/Text.h"
#include "Platform/Com/Activation.h"
#include "Platform/Registry/Registry.h"
#include "Platform/Testing/FreshRoot.h"
#include "Platform/Ui/Dialog.h"
#include "Platform/Ui/Driver.h"
#include "Platform/Ui/MessageBox.h"
#include "Platform/Ui/PropertyFrame.h"
#include "Platform/Ui/Responder.h"

namespace {

namespace drive = lk::ui::driver;

// One of lkhost page's actions: the option, the control and the text.
struct Step {
    // The defaults let {"--ok"} stand for a whole step. An id of 0 means the option takes no
    // control, and ThroughLkhost then passes the option alone.
    Step(std::string o, int i = 0, std::string t = {}) : option(std::move(o)), id(i), text(std::move(t)) {}
    std::string option;
    int id;
    std::string text;
};

// Both runners fill this in the same form, so a field added here must be set by InProcess and by
// ThroughLkhost or the two stop comparing equal.
struct Outcome {
    std::string text, checked, choice;   // what Apply stored ("-": nothing)
    std::vector<std::string> questions;  // the message boxes, as caption: text
    bool closedWithOk = false;
    bool operator==(const Outcome&) const = default;
};

// GoogleTest prints a failed comparison through this operator; without it the values would show up
// as raw bytes.
std::ostream& operator<<(std::ostream& out, const Outcome& o) {
    out << "{" << o.text << ", " << o.checked << ", " << o.choice << ", ok " << o.closedWithOk << ",";
    for (const std::string& q : o.questions)
        out << " [" << q << "]";
    return out << "}";
}

class LkhostPage : public lk::testing::FreshRoot {
  protected:
    void SetUp() override {
        FreshRoot::SetUp();
        // Registers the page's library in the fresh root, so that both this process and the lkhost
        // it starts can create the page by its class.
        Run reg = RunProgram("lkhost", {"register", (BinFolder() / "libLkTestPage.so").string()});
        ASSERT_EQ(reg.exitCode, 0) << reg.err;
        // InProcess creates the page in the test process itself, so COM has to be running here as
        // well as in lkhost.
        CoInitialize(nullptr);
    }
    void TearDown() override {
        // COM is shut down while the root still exists, the reverse of the order in SetUp.
        CoUninitialize();
        FreshRoot::TearDown();
    }

    // What Apply stored, and clears it for the next run.
    void TakeStored(Outcome& outcome) {
        // Tries the value as a string, then as a number. The type filter makes the first call fail
        // on a REG_DWORD, so Checked = 1 falls through to the second and comes back as "1", while
        // a missing value fails both and gives "-".
        auto value = [](const char16_t* name) -> std::string {
            WCHAR text[256];
            DWORD size = sizeof(text), number = 0, numberSize = sizeof(number);
            if (RegGetValueW(HKEY_CURRENT_USER, kTestPageKey, name, RRF_RT_REG_SZ, nullptr, text, &size) ==
                ERROR_SUCCESS)
                return WideToUtf8(text);
            if (RegGetValueW(HKEY_CURRENT_USER, kTestPageKey, name, RRF_RT_REG_DWORD, nullptr, &number,
                             &numberSize) == ERROR_SUCCESS)
                return std::to_string(number);
            return "-";
        };
        outcome.text = value(u"Text");
        outcome.checked = value(u"Checked");
        outcome.choice = value(u"Choice");
        // Without this a run that stores nothing would read the values of the run before it
        // instead of "-". When there is no key the call merely fails, and its result is ignored.
        RegDeleteKeyW(HKEY_CURRENT_USER, kTestPageKey);
    }

    // The steps done in this process through the frame and the driver, the message boxes answered
    // from `answers`.
    Outcome InProcess(const std::vector<Step>& steps, const std::vector<int>& answers) {
        Outcome outcome;
        lk::ui::ScriptedResponder responder;
        for (int answer : answers)
            responder.AnswerNextMessageBox(answer);
        // The steps are handed over before the frame is opened, because OleCreatePropertyFrame is
        // modal and returns only once the frame has closed.
        responder.OnNextDialog([&](HWND frame) {
            HWND page = lk::ui::PropertyFramePage(frame);
            for (const Step& s : steps) {
                // Leaving the edit after the replacement acts out the user moving on to another
                // control.
                if (s.option == "--set")
                    drive::Replace(page, s.id, s.text), drive::Leave(page, s.id);
                else if (s.option == "--check" && !drive::IsChecked(page, s.id))
                    drive::Click(page, s.id);
                else if (s.option == "--click")
                    drive::Click(page, s.id);
                else if (s.option == "--pick")
                    drive::Pick(page, s.id, s.text);
                else if (s.option == "--apply")
                    drive::Click(frame, kPropertyFrameApply);
                else if (s.option == "--ok" || s.option == "--cancel")
                    drive::Click(frame, s.option == "--ok" ? IDOK : IDCANCEL);
                // Looked at after each step, since OK closes the frame only if the page accepts
                // Apply. With an empty text the frame stays, closedWithOk remains false and the
                // next step goes on in the same frame.
                if (lk::ui::DialogEnded(frame)) {
                    outcome.closedWithOk = s.option == "--ok";
                    return;
                }
            }
            // The steps ran out with the frame still open; cancelling it lets the modal call
            // return.
            drive::Click(frame, IDCANCEL);
        });
        CLSID page = CLSID_LkTestPage;
        // One page and no objects, so the page counts 0 objects here.
        EXPECT_EQ(OleCreatePropertyFrame(nullptr, 0, 0, u"Test", 0, nullptr, 1, &page, 0, 0, nullptr), S_OK);
        // Builds "caption": "text" with both parts quoted, the very form ThroughLkhost cuts out of
        // the printed output.
        for (const lk::ui::MessageBoxRequest& box : responder.messageBoxes())
            outcome.questions.push_back("\"" + WideToUtf8(box.caption) + "\": \"" + WideToUtf8(box.text) +
                                        "\"");
        TakeStored(outcome);
        return outcome;
    }

    // The same steps through lkhost page; its output in `out`.
    Outcome ThroughLkhost(const std::vector<Step>& steps, const std::vector<int>& answers, Run& run) {
        std::vector<std::string> args{"page", kLkTestPageProgId};
        // The answers go in front of the steps, in the order in which the boxes will ask for them.
        for (int answer : answers)
            args.insert(args.end(), {"--answer", lk::ui::ButtonName(answer)});
        for (const Step& s : steps) {
            args.push_back(s.option);
            // Gives "301=abc" for --set, "304=Weekly" for --pick and plain "302" for --check. An
            // empty text adds no "=", except for --set, where "301=" asks for the edit to be
            // emptied.
            if (s.id)
                args.push_back(std::to_string(s.id) +
                               (s.text.empty() && s.option != "--set" ? "" : "=" + s.text));
        }
        run = RunProgram("lkhost", args);
        Outcome outcome;
        outcome.closedWithOk = run.out.ends_with("closed with OK\n");
        // The marker is 14 characters long, so start falls on the caption's opening quote, and the
        // cut ends before the " (" that opens the list of buttons. From: message box "Test page":
        // "Clear the text?" (Yes, No) -> Yes, it keeps "Test page": "Clear the text?". A caption
        // or text containing " (" would be cut short. Stepping at forward keeps the search from
        // finding the same box again.
        for (size_t at = 0; (at = run.out.find("  message box ", at)) != std::string::npos; ++at) {
            size_t start = at + 14, end = run.out.find(" (", start);
            outcome.questions.push_back(run.out.substr(start, end - start));
        }
        TakeStored(outcome);
        return outcome;
    }
};

TEST_F(LkhostPage, DrivesThePageAsATestDoes) {
    // In the third case the box is checked only after --apply, so Cancel has to drop that change:
    // Checked stays "0" although the text and "Daily" were stored. The second case expects exit
    // code 1, as its OK was refused and the frame was left open.
    const struct {
        std::vector<Step> steps;
        std::vector<int> answers;
        Outcome expected;
        int exitCode;
    } cases[] = {
        {{{"--set", kTestPageText, "C:\\Scans"},
          {"--check", kTestPageCheck},
          {"--pick", kTestPageChoice, "Weekly"},
          {"--ok"}},
         {},
         {"C:\\Scans", "1", "Weekly", {}, true},
         0},
        // Yes clears the text, and the page refuses to apply an empty one: the frame stays.
        {{{"--set", kTestPageText, "abc"}, {"--click", kTestPageClear}, {"--ok"}},
         {IDYES},
         {"-", "-", "-", {"\"Test page\": \"Clear the text?\""}, false},
         1},
        {{{"--set", kTestPageText, "abc"},
          {"--click", kTestPageClear},
          {"--apply"},
          {"--check", kTestPageCheck},
          {"--cancel"}},
         {IDNO},
         {"abc", "0", "Daily", {"\"Test page\": \"Clear the text?\""}, false},
         0},
    };
    for (const auto& c : cases) {
        Run run;
        Outcome inProcess = InProcess(c.steps, c.answers);
        Outcome lkhost = ThroughLkhost(c.steps, c.answers, run);
        EXPECT_EQ(inProcess, c.expected);
        // Compared with the in-process run rather than with the table, so a failure here means
        // that lkhost and the driver disagree.
        EXPECT_EQ(lkhost, inProcess) << run.out << run.err;
        EXPECT_EQ(run.exitCode, c.exitCode) << run.err;
    }
}

TEST_F(LkhostPage, PrintsTheControlsAndWhatThePageAsked) {
    // Naming the page by its class id instead of its ProgID puts that id in the frame's caption.
    // No --answer, --ok or --cancel is given, which brings out the default answer and the "left
    // open" ending.
    Run run = RunProgram("lkhost", {"page", GuidToString(CLSID_LkTestPage), "--set", "301=a?b", "--click",
                                    "303", "--check", "302"});
    EXPECT_EQ(run.exitCode, 0) << run.err;
    // The edit is listed empty because the default Yes cleared "a?b" after its '?' had raised the
    // balloon. The listing shows the controls after the last step, hence the [x].
    EXPECT_EQ(run.out,
              "frame \"{7C1E4A52-3B9D-4F06-8E2A-5D4C3B2A1908} Properties\"\n"
              "  301 Edit \"\"\n"
              "  302 Button \"Remember the text\" [x]\n"
              "  303 Button \"Clear\"\n"
              "  304 ComboBox \"Daily\"\n"
              "      * \"Daily\"\n"
              "      - \"Weekly\"\n"
              "  305 Static \"0\"\n"
              "asked\n"
              "  balloon 301 \"Unacceptable character\": \"A text cannot contain ?\"\n"
              "  message box \"Test page\": \"Clear the text?\" (Yes, No) -> Yes\n"
              "left open: cancelled\n")
        << run.err;
    // No one answered: the box took its default, and said so.
    EXPECT_NE(run.err.find("\"Test page\": Clear the text? -> Yes (default)"), std::string::npos) << run.err;
}

TEST_F(LkhostPage, GivesThePageTheConfigurationStore) {
    // The store comes from this library; the same --store without the registration is one of the
    // refusals in RefusesWhatCannotBeDone.
    ASSERT_EQ(RunProgram("lkhost", {"register", (BinFolder() / "libRegistry.so").string()}).exitCode, 0);
    Run run = RunProgram("lkhost", {"page", kLkTestPageProgId, "--store", "--cancel"});
    EXPECT_EQ(run.exitCode, 0) << run.err;
    // Control 305 shows the number of objects, which is 1 now that the store is passed.
    EXPECT_NE(run.out.find("  305 Static \"1\"\n"), std::string::npos) << run.out;
    EXPECT_TRUE(run.out.ends_with("closed with Cancel\n")) << run.out;
}

TEST_F(LkhostPage, RefusesWhatCannotBeDone) {
    // Exit code 2 marks a command line that makes no sense, 1 a sensible one that failed when
    // carried out. Apply alone is unavailable because nothing has changed the page yet; with the
    // box checked it is available, but the empty text makes the page refuse.
    const struct {
        std::vector<std::string> args;
        const char* message;
        int exitCode = 1;
    } cases[] = {
        {{"page"}, "name the page", 2},
        {{"page", "LkTest.Missing"}, "no class \"LkTest.Missing\""},
        {{"page", kLkTestPageProgId, "--set", "301"}, "--set 301: wants ID=TEXT", 2},
        {{"page", kLkTestPageProgId, "--click", "x"}, "--click x: wants a control id", 2},
        {{"page", kLkTestPageProgId, "--objects", "window"},
         "--objects window: wants none, store, source or ocr",
         2},
        {{"page", kLkTestPageProgId, "--frobnicate"}, "unknown option --frobnicate", 2},
        {{"page", kLkTestPageProgId, "--scanner", "Flatbed"}, "--scanner and --config go together", 2},
        {{"page", "{00000000-1111-2222-3333-444444444444}"}, "cannot open the page"},
        {{"page", kLkTestPageProgId, "--store"}, "cannot make the store object"},
        {{"page", kLkTestPageProgId, "--click", "999"}, "--click 999 could not be done"},
        {{"page", kLkTestPageProgId, "--apply"}, "--apply could not be done: Apply is not available"},
        {{"page", kLkTestPageProgId, "--check", "302", "--set", "301=", "--apply"},
         "--apply could not be done: the page did not apply"},
        {{"page", kLkTestPageProgId, "--answer", "Maybe", "--click", "303"}, "\"Maybe\" is no button"},
    };
    for (const auto& c : cases) {
        Run run = RunProgram("lkhost", c.args);
        EXPECT_EQ(run.exitCode, c.exitCode) << c.message;
        EXPECT_NE(run.err.find(c.message), std::string::npos) << run.err;
    }
}

}  // namespace
