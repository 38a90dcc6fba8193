/*
 * Creates the test dialog from an in-memory template; its procedure answers TRUE to WM_INITDIALOG
 * alone, leaving focus and other messages to the system.
 */
#include "LinkSupport/tests/DialogFixture.h"

namespace lk::testing {
namespace {

INT_PTR Proc(HWND, UINT message, WPARAM, LPARAM) {
    return message == WM_INITDIALOG;
}

const ui::DialogTemplate kTemplate{
    WS_POPUP,  0,  0,
    200,       40, u"Field",
    u"Tahoma", 8,  {{u"", EditDialog::kField, WC_EDIT, WS_TABSTOP, 0, 0, 100, 12}}};

}  // namespace

EditDialog::EditDialog() : dialog_(CreateDialogIndirectParamW(nullptr, &kTemplate, nullptr, Proc, 0)) {}

}  // namespace lk::testing
