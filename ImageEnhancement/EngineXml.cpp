/*
 * Turns a settings string of key=value entries into the engine's XML text, written front to back
 * by appending to one string. BuildEngineXml first cuts out an embedded block of defaults between
 * '#' marks, then gives each checked key a FieldReader that walks the entry and its default side
 * by side. The element helpers draw fields from that reader in the order the entry stores them, so
 * a reader serves one element once. Pieces shared by several streams are built before the streams
 * are written.
 */
#include "ImageEnhancement/EngineXml.h"

#include <cstdio>
#include <cstdlib>
#include <vector>

#include "ImageEnhancement/SettingsString.h"

namespace {

// What a field must be to be taken; otherwise the embedded default's field, then the fallback.
struct Test {
    // The default kind accepts anything, which Skip relies on; `allowed` is read only by the list
    // and range kinds.
    enum Kind { none, list, range, nonEmpty, rangeNonEmpty } kind = none;
    std::string_view allowed;

    bool Passes(const std::string& field) const {
        switch (kind) {
            case list:
                return IsSettingValueAllowed(field, allowed, '|');
            case range:
                return IsSettingValueAllowed(field, allowed, '~');
            case nonEmpty:
                return !field.empty();
            case rangeNonEmpty:
                return !field.empty() && IsSettingValueAllowed(field, allowed, '~');
            default:
                return true;
        }
    }
};

constexpr Test kFlag{Test::list, "0|1"};
constexpr Test kPercent{Test::range, "0~100"};
constexpr Test kLevel{Test::range, "0~255"};
constexpr Test kLevelNonEmpty{Test::rangeNonEmpty, "0~255"};
constexpr Test kAny{Test::nonEmpty, ""};

// The fields of one key, taken left to right off its value and, in step, off the embedded
// default's value; the last field is whatever remains.
class FieldReader {
  public:
    // Presence is recorded now because Next eats value_ away; value_ must stay declared before
    // present_, since members are initialised in declaration order.
    FieldReader(std::string_view settings, std::string_view defaults, std::string_view key)
        : value_(GetSettingValue(settings, key)),
          default_(GetSettingValue(defaults, key)),
          present_(!value_.empty()) {}

    // Whether the key has a value; without one its element is left out.
    bool Present() const { return present_; }

    // Tries the entry's field, then the default's, then the fallback, which is returned untested.
    // With entry "1:250" and default "0:40", a flag followed by a last percent gives "1" and then
    // "40", as 250 lies outside 0~100.
    std::string Next(const Test& test, std::string_view fallback, bool last = false) {
        std::string field, standIn;
        if (last) {
            field.swap(value_);
            standIn.swap(default_);
        } else {
            // Both values lose a field even when the entry's own is good; otherwise later fields
            // would be matched with the wrong default.
            SplitSettingValue(field, value_, ':');
            SplitSettingValue(standIn, default_, ':');
        }
        if (test.Passes(field))
            return field;
        if (test.Passes(standIn))
            return standIn;
        return std::string(fallback);
    }
    std::string Last(const Test& test, std::string_view fallback) { return Next(test, fallback, true); }
    void Skip() { Next(Test{}, ""); }

  private:
    std::string value_;
    std::string default_;
    bool present_;
};

// Goes through a number and back, so the attribute holds a plain decimal integer whatever text the
// field had; kAny tests only for emptiness.
std::string Int(const std::string& field) {
    return std::to_string(ReadInt(field));
}

std::string Attribute(std::string_view name, const std::string& text) {
    return std::string(name) + "=\"" + XmlEscape(text) + "\"";
}

// `<Name enabled="..." top="..." bottom="..." left="..." right="..."/>`, margins as numbers.
std::string MarginsElement(FieldReader& reader, std::string_view name, std::string_view enabledFallback,
                           std::string_view marginFallback, std::string_view after) {
    // The entry order is flag, top, bottom, left, right: "1:10:20:30:40" gives top 10, bottom 20,
    // left 30 and right 40. `after` is the indentation of whatever element follows.
    std::string element =
        "<" + std::string(name) + " " + Attribute("enabled", reader.Next(kFlag, enabledFallback));
    for (std::string_view side : {"top", "bottom", "left"})
        element += " " + Attribute(side, Int(reader.Next(kAny, marginFallback)));
    element += " " + Attribute("right", Int(reader.Last(kAny, marginFallback))) + "/>\n" + std::string(after);
    return element;
}

// `<Name enabled="..." attribute="..."/>` with a flag and a number in a range.
std::string FlagAndNumber(FieldReader& reader, std::string_view name, std::string_view attribute,
                          std::string_view enabledFallback, std::string_view numberFallback,
                          std::string* enabled = nullptr) {
    // Read into a local first, because the operands of + may be evaluated in any order and the
    // flag has to leave the reader before the number. The caller's copy is the accepted flag,
    // after any default has stepped in.
    std::string flag = reader.Next(kFlag, enabledFallback);
    if (enabled)
        *enabled = flag;
    return "<" + std::string(name) + " " + Attribute("enabled", flag) + " " +
           Attribute(attribute, Int(reader.Last(kPercent, numberFallback))) + "/>\n\t\t";
}

std::string Trim(const std::string& text) {
    constexpr const char* kSpace = " \t\r\n\f\v";
    size_t first = text.find_first_not_of(kSpace);
    if (first == std::string::npos)
        return {};
    return text.substr(first, text.find_last_not_of(kSpace) - first + 1);
}

std::string BitDepthReduction(FieldReader& reader) {
    // The first field picks the type and thereby how the rest is read; one outside 0 to 4 falls to
    // the default's type, then to 2, Dynamic.
    const int type = ReadInt(reader.Next({Test::list, "0|1|2|3|4"}, "2"));
    switch (type) {
        case 0:
        case 1:
            // The second field belongs to the Dynamic type, so it is passed over to reach the
            // threshold: "0:20:100" gives Fixed with threshold 100.
            reader.Skip();
            return std::string("<BitDepthReduction type=\"") + (type == 0 ? "Fixed" : "Diffusion") + "\" " +
                   Attribute("threshold", reader.Last(kLevel, "128")) + "/>\n\t\t\t";
        case 2: {
            // After the type come sensitivity, a field not used here, gamma in tenths, brightness
            // and contrast: "2:20:128:18:100:90" gives sensitivity 20, gamma 1.8, brightness 100
            // and contrast 90.
            std::string sensitivity = reader.Next({Test::range, "1~40"}, "20");
            reader.Skip();
            std::string gammaField = reader.Next({Test::rangeNonEmpty, "1~100"}, "10");
            std::string brightness = reader.Next(kLevelNonEmpty, "128");
            std::string contrast = reader.Last(kLevelNonEmpty, "128");
            char gamma[32];
            std::snprintf(gamma, sizeof gamma, "%0.1f", std::strtod(gammaField.c_str(), nullptr) / 10.0);
            return "<BitDepthReduction type=\"Dynamic\" " + Attribute("sensitivity", sensitivity) + " " +
                   Attribute("gamma", gamma) + " " + Attribute("brightness", brightness) + " " +
                   Attribute("contrast", contrast) + "/>\n\t\t\t";
        }
        case 3:
            return "<BitDepthReduction type=\"Bayer\"/>\n\t\t\t";
        case 4:
            return "<BitDepthReduction type=\"Halftone\"/>\n\t\t\t";
        default:
            return {};
    }
}

std::string DespeckleElement(FieldReader& reader) {
    std::string enabled = reader.Next(kFlag, "0");
    std::string radius = Int(reader.Next(kAny, "5"));
    std::string number = Int(reader.Last(kAny, "5"));
    return "<Despeckle " + Attribute("enabled", enabled) + " " + Attribute("radius", radius) + " " +
           Attribute("number", number) + "/>\n\t\t\t";
}

// The dropout piece of the bitonal and grey streams; empty without a "ColorDropout=" entry.
std::string DropoutPiece(std::string_view settings, std::string_view defaults) {
    FieldReader dropout(settings, defaults, "ColorDropout=");
    if (!dropout.Present())
        return {};
    const int channel = ReadInt(dropout.Next({Test::list, "0|1|2|3"}, "0"));
    std::string tolerance = dropout.Last(kPercent, "50");
    // The engine's channel codes: 1 blue, 2 green, 3 red.
    static constexpr const char* kChannels[] = {"None", "Blue", "Green", "Red"};
    FieldReader custom(settings, defaults, "ColorDropCustom=");
    // A custom colour applies only on top of a chosen channel; it then replaces the channel's name
    // but keeps the tolerance. With channel 3, tolerance 40 and no custom entry the result is
    // channel Red, tolerance 40.
    if (channel > 0 && custom.Present()) {
        std::string red = custom.Next(kLevel, "127");
        std::string green = custom.Next(kLevel, "127");
        std::string blue = custom.Last(kLevel, "127");
        return "<Dropout enabled=\"1\" channel=\"Custom\" " + Attribute("RV", red) + " " +
               Attribute("GV", green) + " " + Attribute("BV", blue) + " " +
               Attribute("tolerance", tolerance) + "/>\n\t\t\t";
    }
    const int code = channel >= 0 && channel <= 3 ? channel : 0;
    return std::string("<Dropout enabled=\"") + (code ? "1" : "0") + "\" channel=\"" + kChannels[code] +
           "\" " + Attribute("tolerance", tolerance) + "/>\n\t\t\t";
}

}  // namespace

namespace {

// The length of the well-formed UTF-8 sequence at text[i] that XML may carry, or 0: control
// characters but tab, LF and CR, stray or overlong bytes, surrogates, U+FFFE and U+FFFF are
// none of XML's characters.
size_t XmlCharLength(std::string_view text, size_t i) {
    // Past the end this yields 0, which is no continuation byte, so a sequence cut short is
    // rejected without reading beyond the text.
    const auto byte = [&](size_t k) {
        return i + k < text.size() ? static_cast<unsigned char>(text[i + k]) : 0u;
    };
    const unsigned lead = byte(0);
    if (lead < 0x80)
        return lead >= 0x20 || lead == '\t' || lead == '\n' || lead == '\r' ? 1 : 0;
    size_t length;
    unsigned code, min;
    if (lead >= 0xC2 && lead <= 0xDF)
        length = 2, code = lead & 0x1F, min = 0x80;
    else if (lead >= 0xE0 && lead <= 0xEF)
        length = 3, code = lead & 0x0F, min = 0x800;
    else if (lead >= 0xF0 && lead <= 0xF4)
        length = 4, code = lead & 0x07, min = 0x10000;
    else
        return 0;
    for (size_t k = 1; k < length; ++k) {
        if ((byte(k) & 0xC0) != 0x80)
            return 0;
        code = code << 6 | (byte(k) & 0x3F);
    }
    const bool surrogate = code >= 0xD800 && code <= 0xDFFF;
    // `min` catches overlong forms the lead byte lets through: E0 80 AF decodes to 0x2F, below
    // 0x800, and gives 0.
    return code >= min && code <= 0x10FFFF && !surrogate && code != 0xFFFE && code != 0xFFFF ? length : 0;
}

}  // namespace

std::string XmlEscape(std::string_view text) {
    std::string escaped;
    escaped.reserve(text.size());
    for (size_t i = 0; i < text.size();) {
        const size_t length = XmlCharLength(text, i);
        if (length == 0) {
            escaped += "\xEF\xBF\xBD";  // U+FFFD in place of what XML cannot hold
            // Only one byte is skipped, so a valid character right after a broken sequence
            // survives: E2 followed by 'A' gives U+FFFD and then 'A'.
            ++i;
            continue;
        }
        const char c = text[i];
        switch (c) {
            case '&':
                escaped += "&amp;";
                break;
            case '<':
                escaped += "&lt;";
                break;
            case '>':
                escaped += "&gt;";
                break;
            case '"':
                escaped += "&quot;";
                break;
            case '\'':
                escaped += "&apos;";
                break;
            default:
                escaped.append(text.substr(i, length));
        }
        i += length;
    }
    return escaped;
}

EngineJob BuildEngineXml(std::string_view input, LONG colorMode) {
    std::string settings(input), defaults;
    const size_t first = settings.find('#'), last = settings.rfind('#');
    // The defaults run from the first '#' to the last: marks at 20 and 50 cut 31 characters. A
    // lone mark, or one at the very start, leaves the string whole. The block must go before any
    // lookup, or its keys could be taken for the configuration's own.
    if (first != std::string::npos && first > 0 && last > first) {
        defaults = settings.substr(first, last - first + 1);
        ReplaceAll(settings, defaults, "");
        ReplaceAll(defaults, "#", "");
    }

    EngineJob job;
    std::string& x = job.xml;
    x = "<Configure>\n\t<Claridex>\n\t\t";

    // Split at a colon into vendor and product; without the entry both keep "0000". Like
    // GrayLevel, it goes into the job and not into the XML.
    if (std::string identity = GetSettingValue(settings, "VIDPID="); !identity.empty()) {
        SplitSettingValue(job.vendorId, identity, ':');
        job.productId = identity;
    }
    if (std::string level = GetSettingValue(settings, "GrayLevel="); !level.empty())
        job.grayLevel = static_cast<LONG>(std::strtol(level.c_str(), nullptr, 10));

    std::string rotate;
    if (std::string code = GetSettingValue(settings, "RotateImage="); !code.empty()) {
        // Codes 1 to 3 are quarter turns, so 2 gives 180; 4 switches on AutoOrient with amount 0,
        // and other codes give 0 with AutoOrient off. The Rotate element is held back because it
        // belongs inside each stream.
        const int n = ReadInt(code);
        x += std::string("<AutoOrient enabled=\"") + (n == 4 ? "1" : "0") + "\"/>\n\t\t";
        const int amount = n >= 1 && n <= 3 ? n * 90 : 0;
        rotate = "<Rotate amount=\"" + std::to_string(amount) + "\"/>\n\t\t\t";
    }

    // A reader's element appears only if the settings themselves have the key; the defaults
    // replace rejected fields but never bring in an element.
    if (FieldReader crop(settings, defaults, "AutoCrop="); crop.Present())
        x += MarginsElement(crop, "AutoCrop", "1", "0", "\t\t");
    if (FieldReader deskew(settings, defaults, "AutoDeskew="); deskew.Present())
        x += "<Straighten " + Attribute("enabled", deskew.Last(kFlag, "1")) + "/>\n\t\t";
    if (FieldReader blank(settings, defaults, "BlankPageRemoval="); blank.Present())
        x += FlagAndNumber(blank, "RemoveBlankPages", "threshold", "0", "50");
    if (FieldReader background(settings, defaults, "RemoveBackground="); background.Present())
        x += FlagAndNumber(background, "RemoveBackground", "sensitivity", "0", "32");
    else
        x += "<RemoveBackground enabled=\"0\" sensitivity=\"32\"/>\n\t\t";
    bool autoColor = false;
    if (FieldReader color(settings, defaults, "AutoColorDetect="); color.Present()) {
        std::string enabled;
        x += FlagAndNumber(color, "AutoColorDetect", "threshold", "0", "50", &enabled);
        autoColor = enabled == "1";
    }
    if (std::string flatbed = GetSettingValue(settings, "IsFlatbed="); !flatbed.empty())
        x += "<IsFlatbed " + Attribute("enabled", flatbed) + "/>\n\t\t";
    if (std::string tables = GetSettingValue(settings, "GammaTable="); !tables.empty()) {
        // Three tables are split off in turn and the rest is the blue one, so the order of names
        // is the order in the entry.
        for (std::string_view name : {"GrayGammaTable", "RedGammaTable", "GreenGammaTable"}) {
            std::string table;
            SplitSettingValue(table, tables, ':');
            x +=
                "<" + std::string(name) + ">" + XmlEscape(Trim(table)) + "</" + std::string(name) + ">\n\t\t";
        }
        x += "<BlueGammaTable>" + XmlEscape(Trim(tables)) + "</BlueGammaTable>\n\t\t";
    }
    x += "<MultiStream enabled=\"0\"/>\n\t\t";

    // Each fixed piece ends with the indentation of what follows it; kCompression has one tab less
    // because the closing stream tag comes next.
    constexpr std::string_view kMirror = "<Mirror enabled=\"0\"/>\n\t\t\t";
    constexpr std::string_view kFilter = "<Filter type=\"None\" mask=\"7\"/>\n\t\t\t";
    constexpr std::string_view kCompression = "<Compression type=\"None\"/>\n\t\t";
    std::string edge;
    // Built once as text, because a reader is used up after one pass and two streams may need the
    // element.
    if (FieldReader cleanup(settings, defaults, "EdgeCleanup="); cleanup.Present())
        edge = MarginsElement(cleanup, "EdgeCleanup", "1", "5", "\t\t\t");
    const std::string dropout = DropoutPiece(settings, defaults);

    // Automatic colour writes the bitonal and RGB streams and no grey one, whatever colorMode
    // says; otherwise 1, 2 and 4 pick one stream, and another value such as 3 writes none.
    if (colorMode == 1 || autoColor) {
        x += "<BitonalStream ID=\"\" enabled=\"true\">\n\t\t\t" + dropout + edge;
        x += std::string(kMirror) + rotate + std::string(kFilter);
        if (FieldReader bdr(settings, defaults, "BDR="); bdr.Present())
            x += BitDepthReduction(bdr);
        if (FieldReader despeckle(settings, defaults, "Despeckle="); despeckle.Present())
            x += DespeckleElement(despeckle);
        x += std::string(kCompression) + "</BitonalStream>\n\t" + (autoColor ? "\t" : "");
    }
    if (!autoColor && colorMode == 2)
        x += "<GrayStream ID=\"\" enabled=\"true\">\n\t\t\t" + dropout + edge + std::string(kMirror) +
             rotate + std::string(kFilter) + std::string(kCompression) + "</GrayStream>\n\t";
    // The RGB stream takes no dropout, bit depth reduction or despeckle element.
    if (colorMode == 4 || autoColor)
        x += "<RGBStream ID=\"\" enabled=\"true\">\n\t\t\t" + edge + std::string(kMirror) + rotate +
             std::string(kFilter) + std::string(kCompression) + "</RGBStream>\n\t";
    x += "</Claridex>\n</Configure>\n";
    return job;
}
