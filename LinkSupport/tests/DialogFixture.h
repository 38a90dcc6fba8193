// Test support: a dialog with one edit field, for the checks that answer with a balloon tip.
#pragma once

#include "Platform/Ui/Dialog.h"
#include "Platform/Ui/Window.h"

namespace lk::testing {

class EditDialog {
  public:
    static constexpr int kField = 1001;
    EditDialog();
    ~EditDialog() { DestroyWindow(dialog_); }
    EditDialog(const EditDialog&) = delete;
    EditDialog& operator=(const EditDialog&) = delete;

    HWND window() const { return dialog_; }
    // The balloon tips the field has shown so far, and the last one's text.
    int Balloons() const { return ui::BalloonTipOf(GetDlgItem(dialog_, kField)).count; }
    WString LastBalloon() const { return ui::BalloonTipOf(GetDlgItem(dialog_, kField)).text; }

  private:
    HWND dialog_;
};

}  // namespace lk::testing
