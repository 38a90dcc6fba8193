/*
 * Exports one C function that judges a configuration document and then copies the input image to
 * the output unchanged. The document is kept first, then validated with libxml2, and the copy is
 * made when both the document and the input pass. Whatever the outcome, the call ends in one
 * record line that names the kept document and the result.
 */
#include "Outside/EnhancementEngine/ClaridexEngine.h"

#include <libxml/parser.h>
#include <libxml/xmlschemas.h>

#include <atomic>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "ClaridexEngineSchema.h"
#include "Outside/Records/Records.h"
#include "Platform/Base/Root.h"
#include "Platform/Files/FileOps.h"

namespace {

// Turns a libxml2 free function into a stateless unique_ptr deleter; unique_ptr does not call it
// for a null pointer.
template <auto Free>
struct Deleter {
    template <typename T>
    void operator()(T* p) const {
        Free(p);
    }
};

// Whether the document parses and follows the schema.
bool FollowsSchema(const std::string& xml) {
    // Each object is built from the one before, and a null passes down the chain to the final
    // test, so a schema that fails to compile also yields false. Destruction runs in reverse
    // order, which frees the validation context before the schema it refers to.
    std::unique_ptr<xmlSchemaParserCtxt, Deleter<xmlSchemaFreeParserCtxt>> parser(
        xmlSchemaNewMemParserCtxt(kClaridexEngineSchema, sizeof kClaridexEngineSchema - 1));
    std::unique_ptr<xmlSchema, Deleter<xmlSchemaFree>> schema(parser ? xmlSchemaParse(parser.get())
                                                                     : nullptr);
    std::unique_ptr<xmlSchemaValidCtxt, Deleter<xmlSchemaFreeValidCtxt>> valid(
        schema ? xmlSchemaNewValidCtxt(schema.get()) : nullptr);
    std::unique_ptr<xmlDoc, Deleter<xmlFreeDoc>> doc(xmlReadMemory(xml.data(), static_cast<int>(xml.size()),
                                                                   "engine.xml", nullptr,
                                                                   XML_PARSE_NONET | XML_PARSE_NOERROR));
    // xmlSchemaValidateDoc returns 0 for a valid document, a positive code for an invalid one and
    // -1 for an internal error.
    return valid && doc && xmlSchemaValidateDoc(valid.get(), doc.get()) == 0;
}

// Keeps the document as ClaridexEngine-N.xml; N counts this process's calls after those
// already recorded.
std::string KeepDocument(const std::string& xml) {
    const auto folder = lk::RootFolder() / "run" / "records";
    std::error_code ec;
    std::filesystem::create_directories(folder, ec);
    // Takes the lowest free number: with files 1 and 2 present the next is 3, but with 1 and 3
    // present it is 2.
    for (int n = 1;; ++n) {
        auto file = folder / ("ClaridexEngine-" + std::to_string(n) + ".xml");
        if (std::filesystem::exists(file, ec))
            continue;
        std::ofstream(file, std::ios::binary) << xml;
        return file.filename().string();
    }
}

}  // namespace

extern "C" __attribute__((visibility("default"))) LONG ClaridexProcessImage(const char* input,
                                                                            const char* output,
                                                                            const char* vendorId,
                                                                            const char* productId,
                                                                            const char* xml, LONG grayLevel) {
    // A null document becomes an empty one, which is not well-formed XML and so ends as
    // kEngineBadDocument.
    const std::string document = xml ? xml : "";
    const std::string kept = KeepDocument(document);
    LONG result = kEngineDone;
    // The first failing check decides the result, so a bad document hides a missing input, and the
    // output is not touched until both have passed. FALSE lets CopyFileA replace an existing
    // output.
    if (!FollowsSchema(document))
        result = kEngineBadDocument;
    else if (!input || GetFileAttributesA(input) == INVALID_FILE_ATTRIBUTES)
        result = kEngineNoInput;
    else if (!output || !CopyFileA(input, output, FALSE))
        result = kEngineNoOutput;
    lk::outside::AppendRecord(
        "ClaridexEngine",
        std::string("input=") + (input ? input : "") + " output=" + (output ? output : "") +
            " vendor=" + (vendorId ? vendorId : "") + " product=" + (productId ? productId : "") +
            " gray=" + std::to_string(grayLevel) + " document=" + kept + " result=" + std::to_string(result));
    return result;
}
