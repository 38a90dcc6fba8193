// The texts of the last status that the bridge itself sets (GetLastStatus shows them to a
// person): their numbers in the module's string table, beside the page's strings and below the
// recognition languages' 2000 and up, and their loading in the user's UI language. A text's
// inserts are "%s", filled in order; the engine's own texts pass through as the engine wrote them.
#pragma once

#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "Platform/Base/Types.h"

enum StatusTextId : UINT {
    IDS_STATUS_ENGINE_NOT_STARTED = 1100,
    IDS_STATUS_PROFILE_NOT_LOADED = 1101,  // the profile's path
    IDS_STATUS_NO_PAGE_OR_OUTPUT = 1102,
    IDS_STATUS_DOCUMENT_RUNNING = 1103,
    IDS_STATUS_TYPE_NOT_WRITTEN = 1104,  // the output type's number
    IDS_STATUS_NO_ENGINE_DOCUMENT = 1105,
    IDS_STATUS_DOCUMENT_CANCELLED = 1106,
    IDS_STATUS_LANGUAGES_LINE_BREAK = 1107,
    IDS_STATUS_BAD_PRESET_NAME = 1108,     // the preset's name
    IDS_STATUS_PROFILE_NOT_COPIED = 1109,  // the profile's path
    IDS_STATUS_NO_PAGE = 1110,
    IDS_STATUS_ENGINE_START_FAILED = 1111,
    IDS_STATUS_NO_INPUT_OR_OUTPUT = 1112,
    IDS_STATUS_NO_LIST_OR_OUTPUT = 1113,
    IDS_STATUS_LIST_UNREADABLE = 1114,  // the list file's path
    IDS_STATUS_NO_PDF_WRITER = 1115,
    IDS_STATUS_IMAGE_PDF_FAILED = 1116,  // the writer's error text and, in brackets, its code
    IDS_STATUS_NO_INPUT_OR_FOLDER = 1117,
    IDS_STATUS_SPLIT_FAILED = 1118,  // the splitter's error text and, in brackets, its code
};

// The English texts under their numbers, for the module's English table (OcrResources.cpp).
const std::vector<std::pair<UINT, const char16_t*>>& StatusStrings();

// The text of that number in the user's UI language (English where a language lacks it), in
// the ANSI code page as the last status keeps it, each "%s" replaced by the next insert.
std::string StatusText(UINT id, std::initializer_list<std::string_view> inserts = {});
