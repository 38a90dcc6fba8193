/*
 * Uses the splitter's codes directly as string table numbers, after a range check.
 */
#include "LKPDFRaster/SplitterErrors.h"

#include "LKPDFRaster/ErrorTexts.h"

WString SplitterErrorText(LONG code) {
    if (code == 0)
        return WString();
    if (code < kSplitArguments || code > kSplitOutputOpen)
        return ErrorText(IDS_SPLIT_UNKNOWN);
    return ErrorText(static_cast<UINT>(code));
}
