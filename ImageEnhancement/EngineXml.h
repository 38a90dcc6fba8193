// The engine configuration document: built from a settings string and a colour mode, with the
// identity texts and the gray level that travel beside it to the engine.
#pragma once

#include <string>
#include <string_view>

#include "Platform/Base/Types.h"

struct EngineJob {
    std::string xml;
    std::string vendorId = "0000";
    std::string productId = "0000";
    LONG grayLevel = 0;
};

// `colorMode` is a _LKCNFGMODE value (1 bitonal, 2 grey, 4 colour); any other value is taken.
// Every text taken from the settings is escaped for XML, so a field can add no markup.
EngineJob BuildEngineXml(std::string_view settings, LONG colorMode);

// The text with &, <, >, " and ' written as XML entities, and each byte that is no character
// XML can hold (a control character, a byte of no well-formed UTF-8 sequence) as U+FFFD.
std::string XmlEscape(std::string_view text);
