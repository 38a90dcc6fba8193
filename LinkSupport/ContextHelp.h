// The context-help popup of a control: its text comes from the compiled help file CSHelp.chm in
// the per-language help folder (see HelpLauncher.h), shown through the HTML Help control.
#pragma once

#include <string_view>

#include "Platform/Ui/Gdi.h"
#include "Platform/Ui/Messages.h"

// Shows the popup text topicId of <helpFolder>\CSHelp.chm, owned by the help request's item
// window, 30 pixels above the cursor; nothing when the file is missing. The device context
// (from GetDC of the control) is released here.
void ShowContextHelpPopup(const HELPINFO* request, HDC dc, UINT topicId, std::string_view helpFolder);
