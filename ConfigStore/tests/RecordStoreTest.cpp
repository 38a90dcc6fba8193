/*
 * Checks how configuration and event records travel between their fixed-size structs and the
 * registry. Tests fill a record, write it with StoreConfig or StoreEvent, and read it back with
 * LoadConfigs or LoadEvents; others plant or damage values directly through RegKey to see how
 * loading copes. Loading is not a pure read: it repairs bad indexes and deletes unusable
 * configuration keys, so some tests look at the registry again afterwards. The registry tests
 * share one scanner name, and the fixture gives them their root.
 */
#include "ConfigStore/RecordStore.h"

#include <gtest/gtest.h>

#include <cstring>

#include "ConfigStore/StoreLayout.h"
#include "Platform/Testing/FreshRoot.h"

namespace lk::config {
namespace {

constexpr char kScanner[] = "Flatbed A4";

// Fills a fixed field the way a stored record has it: text first, zeros to the end. The zeros
// matter because the round-trip tests compare whole structs with memcmp. N comes from the array
// type, so a plain pointer does not compile. A text of N or more characters fills the field and
// leaves no NUL, so callers pass at most N - 1: 39 characters for the 40-byte keyname.
template <size_t N>
void Put(CHAR (&field)[N], std::string_view text) {
    std::memset(field, 0, N);
    std::memcpy(field, text.data(), std::min(text.size(), N));
}

// Builds a record whose texts run up to their limits and whose numbers differ from field to field,
// so that a lost, cut or swapped value shows up in a comparison.
_LKCONFIG SampleConfig() {
    _LKCONFIG c{};
    Put(c.keyname, std::string(39, 'k'));
    Put(c.name, "Colour 300");
    c.flags = LKCNFGFLAG_IMAGES | LKCNFGFLAG_REMOVE;
    c.DataType = LKCNFGMODE_COLOR;
    // Each LONG gets its own multiple of 1000: PixelBits is -5000, PageWidth, the sixth, is 0, and
    // HasUIConfig, the last of 27, is 21000. Negative numbers, zero and values beyond 16 bits of a
    // short's positive range therefore all pass through the DWORD values.
    LONG next = -5;
    for (LONG* f : {&c.PixelBits,
                    &c.Intensity,
                    &c.Contrast,
                    &c.Xresolution,
                    &c.Yresolution,
                    &c.PageWidth,
                    &c.PageHeight,
                    &c.ScanHardware,
                    &c.Duplex,
                    &c.ColorDropOut,
                    &c.Negative,
                    &c.Mirror,
                    &c.Crop,
                    &c.Deskew,
                    &c.Moire,
                    &c.Autorotate90,
                    &c.UseToneMap,
                    &c.ToneMap.Saturation,
                    &c.ToneMap.Sharpen,
                    &c.ToneMap.Hue,
                    &c.ToneMap.RedGamma,
                    &c.ToneMap.GreenGamma,
                    &c.ToneMap.BlueGamma,
                    &c.ToneMap.GreyGamma,
                    &c.ShowProgress,
                    &c.HasLinkConfig,
                    &c.HasUIConfig})
        *f = next++ * 1000;
    Put(c.LinkConfig, std::string(255, 'L'));
    Put(c.UIConfig, "ui text");
    Put(c.VRSConfig, std::string(505, 'V'));
    // The largest value a USHORT holds, which must not come back negative or cut.
    c.Index = 65535;
    c.AutoColorDetection = 1;
    c.MultiColor = 2;
    return c;
}

class RecordStoreTest : public testing::FreshRoot {
  protected:
    // Creates the key if it is absent, so tests use it both to plant values and to inspect what
    // the store wrote. A wrong path therefore shows up as missing values, not as a failed open.
    RegKey Key(const std::string& sub, REGSAM sam = KEY_ALL_ACCESS) {
        RegKey key;
        EXPECT_EQ(key.Create(HKEY_CURRENT_USER, ScannerKeyPath(kScanner, sub), sam), ERROR_SUCCESS);
        return key;
    }
    std::vector<_LKCONFIG> Load() {
        std::vector<_LKCONFIG> configs;
        EXPECT_TRUE(LoadConfigs(kScanner, configs));
        return configs;
    }
    // Stores a record that is zero but for its key name and index. Its flags are 0, yet "Flags" is
    // still written, and that keeps the key from being purged on load. A failed ASSERT here leaves
    // only this helper, not the calling test.
    void StoreKeyed(std::string_view keyname, DWORD index) {
        _LKCONFIG c{};
        Put(c.keyname, keyname);
        c.Index = static_cast<USHORT>(index);
        ASSERT_EQ(StoreConfig(kScanner, c), S_OK);
    }
};

TEST_F(RecordStoreTest, ConfigurationRoundTripKeepsEveryStoredField) {
    _LKCONFIG written = SampleConfig();
    // hwguid and LinkSignature are filled only to show that they are not stored: the expected
    // record below has both cleared.
    written.hwguid = MakeGuid("{11111111-2222-3333-4444-555555555555}");
    Put(written.LinkSignature, "{signature}");
    ASSERT_EQ(StoreConfig(kScanner, written), S_OK);

    std::vector<_LKCONFIG> read = Load();
    ASSERT_EQ(read.size(), 1u);
    _LKCONFIG expected = written;
    expected.hwguid = GUID_NULL;
    std::memset(expected.LinkSignature, 0, sizeof expected.LinkSignature);
    // Compares every byte, padding included, which works because the records start out zeroed and
    // Put clears the rest of each text field.
    EXPECT_EQ(std::memcmp(&read[0], &expected, sizeof expected), 0);
    EXPECT_EQ(std::string(read[0].LinkConfig).size(), 255u);
}

TEST_F(RecordStoreTest, ValuesAreWrittenInTheirOrderWithCrossedNames) {
    _LKCONFIG c = SampleConfig();
    // A small number that cannot be mistaken for the link text, since the value named "LinkConfig"
    // carries this field while the text goes to "LinkInfo".
    c.HasLinkConfig = 7;
    ASSERT_EQ(StoreConfig(kScanner, c), S_OK);
    std::vector<RegKey::Value> values = Key(std::string(kScanProfiles) + "\\" + c.keyname).Values();
    std::vector<std::string> names;
    for (auto& v : values)
        names.push_back(v.name);
    // Values come back in the order they were written, so this list pins the order of the writes
    // as well as the names. A field added to the store needs its name here at the right place, and
    // the positions 22 and 1 used below shift with it.
    const std::vector<std::string> order = {"Name",
                                            "LinkInfo",
                                            "UIInfo",
                                            "Flags",
                                            "DataType",
                                            "PixelBits",
                                            "Intensity",
                                            "Contrast",
                                            "Xresolution",
                                            "Yresolution",
                                            "PageWidth",
                                            "PageHeight",
                                            "Autorotate90",
                                            "ScanHardware",
                                            "Duplex",
                                            "ColorDropOut",
                                            "Negative",
                                            "Mirror",
                                            "Crop",
                                            "Deskew",
                                            "Moire",
                                            "ShowProgress",
                                            "LinkConfig",
                                            "UIConfig",
                                            "UseToneMap",
                                            "TMap Saturation",
                                            "TMap Sharpen",
                                            "TMap Hue",
                                            "TMap RedGamma",
                                            "TMap GreenGamma",
                                            "TMap BlueGamma",
                                            "TMap GreyGamma",
                                            "VRSConfig",
                                            "Index",
                                            "AutoColorDetection",
                                            "MultiColor"};
    EXPECT_EQ(names, order);
    EXPECT_EQ(values[22].type, REG_DWORD);  // "LinkConfig" holds HasLinkConfig
    EXPECT_EQ(values[1].type, REG_SZ);      // "LinkInfo" holds the text
}

TEST_F(RecordStoreTest, EventRoundTrip) {
    _LKEVENT e{};
    // 31 characters is the longest key name that leaves room for the NUL in its 32 bytes; the
    // other texts of the event are filled to the same limit.
    Put(e.keyname, std::string(31, 'b'));
    Put(e.name, std::string(31, 'n'));
    e.flags = LKCNFGFLAG_PDF;
    Put(e.config, std::string(63, 'c'));
    Put(e.Link, std::string(255, 'l'));
    e.transfer = LKTRANSFER_TIFF;
    e.JPGQuality = 80;
    // All 32 bits set, to show that the number is kept as it is and not clamped to a percentage.
    e.PDFQuality = 0xFFFFFFFF;
    ASSERT_EQ(StoreEvent(kScanner, e), S_OK);
    std::vector<_LKEVENT> events;
    ASSERT_TRUE(LoadEvents(kScanner, {}, events));
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(std::memcmp(&events[0], &e, sizeof e), 0);
    EXPECT_EQ(Key(std::string(kEventProfiles) + "\\" + e.keyname).Values()[1].name, "ScanConfig");
}

TEST_F(RecordStoreTest, ValuesAreReadByTheirFieldsRules) {
    RegKey key = Key(std::string(kScanProfiles) + "\\*a*");
    // "Flags" has to be planted first: a key without it would be purged by Load before its other
    // values could be checked.
    key.SetDword("Flags", 0);
    // One character more than the field can hold with its NUL, so 63 come back. "VRSConfig" is cut
    // in the same way, from 600 characters to 505.
    key.SetString("Name", std::string(64, 'N'));
    key.SetString("VRSConfig", std::string(600, 'V'));
    // Index keeps the low 16 bits: 65537 - 65536 = 1. By the same rule 0x12345 becomes 0x2345 and
    // 0xFFFF0000 becomes 0 in the next two values.
    key.SetDword("Index", 65537);
    key.SetDword("AutoColorDetection", 0x12345);
    key.SetDword("MultiColor", 0xFFFF0000);
    // A string where a number is expected reads as 0 and does not make the record fail to load.
    key.SetString("Intensity", "not a number");
    key.SetDword("pixelbits", 8);  // names compare without regard to case
    std::vector<_LKCONFIG> read = Load();
    ASSERT_EQ(read.size(), 1u);
    EXPECT_EQ(std::string(read[0].name), std::string(63, 'N'));
    EXPECT_EQ(std::string(read[0].VRSConfig), std::string(505, 'V'));
    EXPECT_EQ(read[0].Index, 1);
    EXPECT_EQ(read[0].AutoColorDetection, 0x2345);
    EXPECT_EQ(read[0].MultiColor, 0);
    EXPECT_EQ(read[0].Intensity, 0);
    EXPECT_EQ(read[0].PixelBits, 8);
}

TEST_F(RecordStoreTest, LoadSortsByIndexAndRepairsMissingOnes) {
    // Stored out of order on purpose. By name the keys enumerate as one, two, zero, so only
    // sorting by Index gives zero, one, two.
    StoreKeyed("*two*", 2);
    StoreKeyed("*zero*", 0);
    StoreKeyed("*one*", 1);
    std::vector<_LKCONFIG> read = Load();
    ASSERT_EQ(read.size(), 3u);
    EXPECT_STREQ(read[0].keyname, "*zero*");
    EXPECT_STREQ(read[1].keyname, "*one*");
    EXPECT_STREQ(read[2].keyname, "*two*");

    // Keys enumerate sorted by name: "*one*" sits at position 0, "*two*" at 1, "*zero*" at 2.
    Key(std::string(kScanProfiles) + "\\*two*").DeleteValue("Index");
    // A value of the wrong type counts as missing, just like the deleted one above.
    Key(std::string(kScanProfiles) + "\\*one*").SetString("Index", "bad");
    // Called for its side effect: each key without a usable "Index" gets its enumeration position
    // written back, 0 for "*one*" and 1 for "*two*".
    Load();
    EXPECT_EQ(Key(std::string(kScanProfiles) + "\\*one*").Dword("Index"), 0u);
    EXPECT_EQ(Key(std::string(kScanProfiles) + "\\*two*").Dword("Index"), 1u);
}

TEST_F(RecordStoreTest, LoadPurgesKeysWithoutFlagsOrMarkedAsNewCopies) {
    StoreKeyed("*a*", 0);
    StoreKeyed("*b*", 1);
    StoreKeyed("*c*", 2);
    StoreKeyed("*d*", 3);
    Key(std::string(kScanProfiles) + "\\*a*").DeleteValue("Flags");
    // The new-copy bit alone decides; the other flag beside it does not save the key.
    Key(std::string(kScanProfiles) + "\\*b*").SetDword("Flags", LKCNFGFLAG_NEWCOPY | LKCNFGFLAG_PDF);
    // Text is no substitute for a DWORD, so this key is treated as having no "Flags" at all.
    Key(std::string(kScanProfiles) + "\\*c*").SetString("Flags", "1");
    std::vector<_LKCONFIG> read = Load();
    ASSERT_EQ(read.size(), 1u);
    EXPECT_STREQ(read[0].keyname, "*d*");
    // The purged keys are gone from the registry, not just left out of the result.
    EXPECT_EQ(Key(kScanProfiles).SubkeyNames(), std::vector<std::string>{"*d*"});
}

TEST_F(RecordStoreTest, TwainConfigurationsReadBackUnlockedAndNotCopied) {
    _LKCONFIG c{};
    Put(c.keyname, "*t*");
    c.DataType = LKCNFGMODE_TWAIN;
    // On reading back, LOCK and PRELOCK are dropped, NOCOPY is added and PDF, which has no part in
    // the rule, stays.
    c.flags = LKCNFGFLAG_LOCK | LKCNFGFLAG_PRELOCK | LKCNFGFLAG_PDF;
    ASSERT_EQ(StoreConfig(kScanner, c), S_OK);
    // The second record has the TWAIN bit together with another one. Its flags come back
    // untouched, so DataType is compared as a whole and not tested bit by bit.
    c.DataType = LKCNFGMODE_TWAIN | LKCNFGMODE_COLOR;
    Put(c.keyname, "*u*");
    c.Index = 1;
    ASSERT_EQ(StoreConfig(kScanner, c), S_OK);
    std::vector<_LKCONFIG> read = Load();
    ASSERT_EQ(read.size(), 2u);
    EXPECT_EQ(read[0].flags, LKCNFGFLAG_NOCOPY | LKCNFGFLAG_PDF);
    EXPECT_EQ(read[1].flags, c.flags);  // only exactly TWAIN
}

TEST_F(RecordStoreTest, NoScanProfilesKeyLoadsNothing) {
    // Starts with two elements to show that the vector is emptied even when loading returns false.
    std::vector<_LKCONFIG> configs(2);
    EXPECT_FALSE(LoadConfigs(kScanner, configs));
    EXPECT_TRUE(configs.empty());
}

TEST_F(RecordStoreTest, EmptyKeyNameGetsStarredGuid) {
    _LKCONFIG c{};
    ASSERT_EQ(StoreConfig(kScanner, c), S_OK);
    std::string key = c.keyname;
    // 36 characters of GUID text with a star at each end in place of the braces. StoreConfig
    // writes the generated name back into the caller's record, which is how the caller learns the
    // key.
    ASSERT_EQ(key.size(), 38u);
    EXPECT_EQ(key.front(), '*');
    EXPECT_EQ(key.back(), '*');
    EXPECT_EQ(Key(kScanProfiles).SubkeyNames(), std::vector<std::string>{key});
}

TEST_F(RecordStoreTest, RecordsThatCannotBeStoredFaithfullyAreRefused) {
    // Each case spoils one field of an otherwise empty record that would be stored. The lambdas
    // capture nothing, so they convert to the plain function pointer.
    struct Case {
        const char* what;
        void (*spoil)(_LKCONFIG&);
    } cases[] = {
        {"key name of 40 characters", [](_LKCONFIG& c) { std::memset(c.keyname, 'k', sizeof c.keyname); }},
        {"name without its NUL", [](_LKCONFIG& c) { std::memset(c.name, 'n', sizeof c.name); }},
        {"link text without its NUL",
         [](_LKCONFIG& c) { std::memset(c.LinkConfig, 'l', sizeof c.LinkConfig); }},
        {"key name with a backslash", [](_LKCONFIG& c) { Put(c.keyname, "..\\..\\Elsewhere"); }},
    };
    for (const Case& k : cases) {
        _LKCONFIG c{};
        k.spoil(c);
        EXPECT_EQ(StoreConfig(kScanner, c), E_INVALIDARG) << k.what;
    }
    RegKey main;
    // The refusals came before any write: not even the scanner's own key was created.
    EXPECT_NE(main.Open(HKEY_CURRENT_USER, ScannerKeyPath(kScanner)), ERROR_SUCCESS);

    _LKEVENT e{};
    std::memset(e.keyname, 'b', sizeof e.keyname);
    EXPECT_EQ(StoreEvent(kScanner, e), E_INVALIDARG);
    // An event's key name is its button, so an empty one is refused, whereas a configuration
    // without a key name gets a generated one.
    Put(e.keyname, "");
    EXPECT_EQ(StoreEvent(kScanner, e), E_INVALIDARG);
}

TEST_F(RecordStoreTest, KeysWhoseNamesOutgrowTheRecordAreLoadedCutToIt) {
    StoreKeyed("*fits*", 0);
    // Planted directly because StoreConfig refuses a name of 40 characters. The key has no "Index"
    // either, so it takes its enumeration position, 1, and sorts after "*fits*".
    Key(std::string(kScanProfiles) + "\\" + std::string(40, 'x')).SetDword("Flags", 0);
    std::vector<_LKCONFIG> read = Load();
    ASSERT_EQ(read.size(), 2u);
    EXPECT_STREQ(read[0].keyname, "*fits*");
    EXPECT_EQ(read[1].keyname, std::string(39, 'x'));

    // A button of 32 characters keeps its event.
    const std::string button = "Scan to the archive of 2026 (A4)";
    // Guards the sample text: at any other length the 31-character cut below would prove nothing.
    ASSERT_EQ(button.size(), 32u);
    Key(std::string(kEventProfiles) + "\\" + button).SetString("Name", "Archive");
    std::vector<_LKEVENT> events;
    // The button list carries the full 32-character name, and the event is found by it although
    // the record can return only the first 31.
    ASSERT_TRUE(LoadEvents(kScanner, {button}, events));
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0].keyname, button.substr(0, 31));
    EXPECT_STREQ(events[0].name, "Archive");
}

TEST_F(RecordStoreTest, EventsAreFilteredByTheButtonList) {
    for (const char* button : {"Scan", "Copy", "Email"}) {
        _LKEVENT e{};
        Put(e.keyname, button);
        ASSERT_EQ(StoreEvent(kScanner, e), S_OK);
    }
    std::vector<_LKEVENT> events;
    // Names match without regard to case and come back as stored. "Fax" has no event and adds
    // nothing, and "Email" is not listed and is left out. The events come in key order, not in the
    // order they were stored.
    ASSERT_TRUE(LoadEvents(kScanner, {"copy", "SCAN", "Fax"}, events));
    ASSERT_EQ(events.size(), 2u);
    EXPECT_STREQ(events[0].keyname, "Copy");
    EXPECT_STREQ(events[1].keyname, "Scan");
}

// Needs no registry, hence no fixture.
TEST(StoreKeyNameTest, RefusesOnlyWhatNoKeyNameHoldsAndWhatOutgrowsItsField) {
    for (const char* bad : {"", "a\\b", "\\"})
        EXPECT_FALSE(IsStoreKeyName(bad)) << bad;
    // Without a limit argument 255 characters is still the most a key name may have; the next line
    // passes the tighter limit of the configuration field.
    EXPECT_FALSE(IsStoreKeyName(std::string(256, 'a')));
    EXPECT_FALSE(IsStoreKeyName(std::string(40, 'a'), kMaxConfigKeyName));
    // Only the backslash separates registry keys, so slashes, dots and even ".." are ordinary
    // names here.
    for (const char* good : {"Flatbed A4#2", "*New configuration*", "Gamma - 1", "a.b", "fi-7160/7260",
                             "R&D: 2026", "Scans!", "..", "New configuration1"})
        EXPECT_TRUE(IsStoreKeyName(good)) << good;
}

}  // namespace
}  // namespace lk::config
