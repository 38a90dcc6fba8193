// The enhancement settings string: every reader of the string, and the engine document built
// from it, which must always be well-formed XML whatever the string holds.
#include <libxml/parser.h>

#include <cstdint>
#include <cstdlib>
#include <string>

#include "ImageEnhancement/EngineXml.h"
#include "ImageEnhancement/SettingsString.h"

namespace {

void Silence(void*, const char*, ...) {}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size == 0)
        return 0;
    static const bool quiet = (xmlSetGenericErrorFunc(nullptr, Silence), true);
    (void)quiet;
    // The first byte picks the colour mode, the rest is the settings string.
    const LONG colorMode = data[0] % 6;
    std::string settings(reinterpret_cast<const char*>(data + 1), size - 1);

    HasSettingEntry(settings, "AutoCrop=");
    std::string value = GetSettingValue(settings, "AutoCrop=");
    std::string head;
    SplitSettingValue(head, value, ':');
    IsSettingValueAllowed(head, "0~255", '~');
    ReadInt(head);
    std::string copy = settings;
    RemoveSettingEntry(copy, "BDR=2:20:128;");

    EngineJob job = BuildEngineXml(settings, colorMode);
    xmlDocPtr doc = xmlReadMemory(job.xml.data(), static_cast<int>(job.xml.size()), "engine.xml", nullptr,
                                  XML_PARSE_NONET | XML_PARSE_NOERROR | XML_PARSE_NOWARNING);
    if (!doc)
        abort();  // the engine would refuse a document that is not XML
    xmlFreeDoc(doc);
    return 0;
}
