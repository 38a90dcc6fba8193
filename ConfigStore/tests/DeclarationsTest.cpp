#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <climits>
#include <set>
#include <vector>

#include "ConfigStore/ConfigRecords.h"
#include "ConfigStore/ILarkspanConfig.h"
#include "ConfigStore/IScannerDriver.h"
#include "Platform/Testing/VtableSlot.h"

using ::testing::_;
using ::testing::DoAll;
using ::testing::Return;
using ::testing::SetArgPointee;
using ::testing::StrEq;

namespace {

using SlotList = std::vector<std::optional<std::size_t>>;

struct EnumValue {
    DWORD actual;
    DWORD expected;
};

}  // namespace

TEST(ConfigDeclarations, EnumeratorsHaveTheirValues) {
    const EnumValue values[] = {
        {LKCNFGFLAG_UNDEF, 0},
        {LKCNFGFLAG_IMAGES, 0x1},
        {LKCNFGFLAG_TEXT, 0x2},
        {LKCNFGFLAG_PDF, 0x4},
        {LKCNFGFLAG_EMAIL, 0x8},
        {LKCNFGFLAG_FAX, 0x10},
        {LKCNFGFLAG_COPY, 0x20},
        {LKCNFGFLAG_STORE, 0x40},
        {LKCNFGFLAG_DOCS, 0x80},
        {LKCNFGFLAG_STI, 0x100},
        {LKCNFGFLAG_ALL, 511},
        {LKCNFGFLAG_SHOWALL, 0x1000},
        {LKCNFGFLAG_MKCOPY, 0x2000},
        {LKCNFGFLAG_SWPRGSS, 0x4000},
        {LKCNFGFLAG_SWSTATS, 0x8000},
        {LKCNFGFLAG_INSTDELIVERY, 0x10000},
        {LKCNFGFLAG_BCNFG, 520192},
        {LKCNFGFLAG_JOBSEP, 0x20000},
        {LKCNFGFLAG_MULTI_DEST, 0x40000},
        {LKCNFGFLAG_EDGECLEANUP, 0x80000},
        {LKCNFGFLAG_USEADF, 0x100000},
        {LKCNFGFLAG_USEFB, 0x200000},
        {LKCNFGFLAG_USE_GRX_TWAIN, 0x800000},
        {LKCNFGFLAG_LOCK, 0x1000000},
        {LKCNFGFLAG_SAVE, 0x10000000},
        {LKCNFGFLAG_USEREDIT, 0x20000000},
        {LKCNFGFLAG_NOCOPY, 0x2000000},
        {LKCNFGFLAG_PRELOCK, 0x4000000},
        {LKCNFGFLAG_RETRY, 0x8000000},
        {LKCNFGFLAG_NEWCOPY, 0x40000000},
        {LKCNFGFLAG_REMOVE, 0x80000000},
        {LKCNFGMODE_BITONAL, 1},
        {LKCNFGMODE_GREY, 2},
        {LKCNFGMODE_COLOR, 4},
        {LKCNFGMODE_GREY16, 8},
        {LKCNFGMODE_COLOR48, 16},
        {LKCNFGMODE_ISIS, 0x10000},
        {LKCNFGMODE_WIA, 0x20000},
        {LKCNFGMODE_TWAIN, 0x40000},
        {LKCNFGMODE_KOFAX, 0x80000},
        {LKCNFGMODE_AUTOSCAN, 0x100},
        {LKCNFGMODE_GRX_TWAIN, 0x200},
        {LKTRANSFER_UNDEF, 0},
        {LKTRANSFER_BMP, 0x20001},
        {LKTRANSFER_JPG, 0x20002},
        {LKTRANSFER_TIFF, 0x30004},
        {LKTRANSFER_PDF, 0x10008},
        {LKTRANSFER_TXT, 0x10},
        {LKTRANSFER_RTF, 0x20},
        {LKTRANSFER_DOC, 0x40},
        {LKTRANSFER_CSV, 0x80},
        {LKTRANSFER_XLS, 0x100},
        {LKTRANSFER_HTML, 0x200},
        {LKTRANSFER_SPDF, 0x400},
        {LKTRANSFER_IPDF, 0x800},
        {LKTRANSFER_GIF, 0x1000},
        {LKTRANSFER_PNG, 0x2000},
        {LKTRANSFER_DOCX, 0x4000},
        {LKTRANSFER_PDFA, 0x8000},
        {LKTRANSFER_MPSUPP, 0x10000},
        {LKTRANSFER_MTSUPP, 0x20000},
        {LKTRANSFER_MPAGE, 0x100000},
        {LKTRANSFER_MTASK, 0x200000},
        {LKTRANSFER_OCR, 0x400000},
        {LKCPYFLAG_BYWEEK, 1},
        {LKCPYFLAG_BYMONTH, 2},
        {LKCPYFLAG_BYBUTTON, 4},
        {LKCPYFLAG_BYTYPE, 8},
    };
    for (std::size_t k = 0; k < std::size(values); ++k)
        EXPECT_EQ(values[k].actual, values[k].expected) << "entry " << k;
}

// The sign bit survives as a flag: read back as a signed DWORD it is INT_MIN, and clearing
// another bit keeps it.
TEST(ConfigDeclarations, RemoveFlagIsTheSignBit) {
    EXPECT_EQ(static_cast<LONG>(LKCNFGFLAG_REMOVE), INT_MIN);
    _LKCNFGFLAG flags = LKCNFGFLAG_REMOVE | LKCNFGFLAG_SAVE | LKCNFGFLAG_LOCK;
    flags &= ~LKCNFGFLAG_SAVE;
    EXPECT_EQ(flags, LKCNFGFLAG_REMOVE | LKCNFGFLAG_LOCK);
    flags |= LKCNFGFLAG_NEWCOPY;
    EXPECT_EQ(static_cast<DWORD>(flags), 0xC1000000u);
    EXPECT_EQ(LKCPYFLAG_BYMONTH | LKCPYFLAG_BYTYPE, static_cast<_LKCPYFLAG>(10));
}

TEST(ConfigDeclarations, IdentifiersHaveTheirTextForms) {
    EXPECT_EQ(GuidToString(IID_ILarkspanConfig), "{EFFA27A2-7AFA-414E-8856-F227100863F9}");
    EXPECT_EQ(GuidToString(CLSID_LarkspanConfig), "{AB5E8EFC-1FCD-4940-B2A5-C3F5FCD7255B}");
    EXPECT_EQ(GuidToString(LIBID_LKREGISTRY), "{8F22CE5C-19F0-4FEB-B5CA-B942253AFC90}");
    EXPECT_EQ(GuidToString(IID_IScannerDriver), "{09B12B6B-ED59-40BE-A55E-4FFCDD29197F}");
    EXPECT_EQ(GuidToString(CATID_ScannerDriver), "{7E8EE208-5384-4BCF-8DA0-5F4ECA43D2A0}");
}

// The 38 methods follow IUnknown's three slots in the order the member table names them.
TEST(ConfigDeclarations, LarkspanConfigKeepsItsSlotOrder) {
    using I = ILarkspanConfig;
    const SlotList slots = {
        VtableSlot(&I::LoadLinkInfo),
        VtableSlot(&I::LoadConfigInfo),
        VtableSlot(&I::StoreConfigInfo),
        VtableSlot(&I::GetActiveConfig),
        VtableSlot(&I::StoreActiveConfig),
        VtableSlot(&I::SetActiveConfig),
        VtableSlot(&I::GetConfig),
        VtableSlot(&I::DeleteConfigInfo),
        VtableSlot(&I::LoadEventInfo),
        VtableSlot(&I::GetEvent),
        VtableSlot(&I::StoreEventInfo),
        VtableSlot(&I::GetEventDetails),
        VtableSlot(&I::GetConfigDetails),
        VtableSlot(&I::SetActiveHardware),
        VtableSlot(&I::StoreCalibrationData),
        VtableSlot(&I::GetCalibrationData),
        VtableSlot(&I::GetLinkEngineContainer),
        VtableSlot(&I::GetLinkEngineCLSID),
        VtableSlot(&I::GetLinkCustomProfile),
        VtableSlot(&I::SetUIInterfaceProfile),
        VtableSlot(&I::CanUIInterfaceCloseOnScan),
        VtableSlot(&I::UIInterfaceSaveSettings),
        VtableSlot(&I::UIInterfaceStartupSettings),
        VtableSlot(&I::GetUIInterfaceProfile),
        VtableSlot(&I::CopyToFolderSettings),
        VtableSlot(&I::StoreCopyFolderOptions),
        VtableSlot(&I::UpdateCopyCount),
        VtableSlot(&I::GetTwainConfigurationFile),
        VtableSlot(&I::GetDefualtGamma),
        VtableSlot(&I::GetLKInstallFolder),
        VtableSlot(&I::GetOCRFlags),
        VtableSlot(&I::GetConfigRegistryString),
        VtableSlot(&I::SetConfigRegistryString),
        VtableSlot(&I::GetConfigRegistryDWORD),
        VtableSlot(&I::SetConfigRegistryDWORD),
        VtableSlot(&I::GetConfigRegistryBinary),
        VtableSlot(&I::SetConfigRegistryBinary),
        VtableSlot(&I::DeleteConfigRegistryValue),
    };
    ASSERT_EQ(slots.size(), ILarkspanConfigMembers.size());
    std::set<std::string_view> names;
    for (std::size_t k = 0; k < slots.size(); ++k) {
        EXPECT_EQ(slots[k], 3 + k) << ILarkspanConfigMembers[k].name;
        EXPECT_EQ(ILarkspanConfigMembers[k].memid, static_cast<MEMBERID>(0x60010000 + k));
        names.insert(ILarkspanConfigMembers[k].name);
    }
    EXPECT_EQ(names.size(), ILarkspanConfigMembers.size());
    EXPECT_EQ(ILarkspanConfigMembers[3].name, "GetActiveConfig");
    EXPECT_EQ(ILarkspanConfigMembers[18].name, "GetLinkCustomProfile");
    EXPECT_EQ(ILarkspanConfigMembers[37].name, "DeleteConfigRegistryValue");
}

// Places count from 1 after IUnknown's slots 0 to 2, so place p is slot 2 + p.
TEST(ConfigDeclarations, ScannerDriverKeepsItsPlaces) {
    using I = IScannerDriver;
    EXPECT_EQ((SlotList{VtableSlot(&I::GetFriendlyName), VtableSlot(&I::GetDeviceStatus),
                        VtableSlot(&I::GetButtonCount), VtableSlot(&I::GetButtonList),
                        VtableSlot(&I::GetDefaultScanSettings), VtableSlot(&I::DeviceParameter),
                        VtableSlot(&I::GetCapabilities)}),
              (SlotList{2 + 2, 2 + 4, 2 + 5, 2 + 6, 2 + 10, 2 + 11, 2 + 15}));
}

namespace {

class MockConfig : public ILarkspanConfig {
  public:
    MOCK_METHOD(HRESULT, QueryInterface, (REFIID, void**), (override));
    MOCK_METHOD(ULONG, AddRef, (), (override));
    MOCK_METHOD(ULONG, Release, (), (override));
    MOCK_METHOD(HRESULT, LoadLinkInfo, (LONG, IStorage**), (override));
    MOCK_METHOD(HRESULT, LoadConfigInfo, (BSTR, _LKCNFGFLAG, LONG*), (override));
    MOCK_METHOD(HRESULT, StoreConfigInfo, (BSTR, _LKCONFIG*), (override));
    MOCK_METHOD(HRESULT, GetActiveConfig, (_LKCONFIG**), (override));
    MOCK_METHOD(HRESULT, StoreActiveConfig, (), (override));
    MOCK_METHOD(HRESULT, SetActiveConfig, (LONG), (override));
    MOCK_METHOD(HRESULT, GetConfig, (LONG, _LKCONFIG*), (override));
    MOCK_METHOD(HRESULT, DeleteConfigInfo, (LONG), (override));
    MOCK_METHOD(HRESULT, LoadEventInfo, (BSTR, LONG*), (override));
    MOCK_METHOD(HRESULT, GetEvent, (LONG, _LKEVENT*), (override));
    MOCK_METHOD(HRESULT, StoreEventInfo, (BSTR, _LKEVENT*), (override));
    MOCK_METHOD(HRESULT, GetEventDetails, (LPSTR, LPSTR, _LKEVENT*), (override));
    MOCK_METHOD(HRESULT, GetConfigDetails, (LPSTR, LPSTR, _LKCONFIG*), (override));
    MOCK_METHOD(HRESULT, SetActiveHardware, (GUID, LPSTR), (override));
    MOCK_METHOD(HRESULT, StoreCalibrationData, (BSTR, LONG, LONG, BYTE*), (override));
    MOCK_METHOD(HRESULT, GetCalibrationData, (BSTR, LONG, BYTE*), (override));
    MOCK_METHOD(HRESULT, GetLinkEngineContainer, (BSTR, BSTR*), (override));
    MOCK_METHOD(HRESULT, GetLinkEngineCLSID, (ULONG, GUID*), (override));
    MOCK_METHOD(HRESULT, GetLinkCustomProfile, (BSTR*), (override));
    MOCK_METHOD(HRESULT, SetUIInterfaceProfile, (BSTR), (override));
    MOCK_METHOD(HRESULT, CanUIInterfaceCloseOnScan, (LONG*), (override));
    MOCK_METHOD(HRESULT, UIInterfaceSaveSettings, (SHORT, SHORT), (override));
    MOCK_METHOD(HRESULT, UIInterfaceStartupSettings, (BSTR, SHORT*, SHORT*, BSTR*), (override));
    MOCK_METHOD(HRESULT, GetUIInterfaceProfile, (BSTR*), (override));
    MOCK_METHOD(HRESULT, CopyToFolderSettings, (BSTR, _LKCPYFLAG*, BSTR*, LONG*), (override));
    MOCK_METHOD(HRESULT, StoreCopyFolderOptions, (BSTR, _LKCPYFLAG, BSTR), (override));
    MOCK_METHOD(HRESULT, UpdateCopyCount, (BSTR, LONG), (override));
    MOCK_METHOD(HRESULT, GetTwainConfigurationFile, (BSTR, BSTR*), (override));
    MOCK_METHOD(HRESULT, GetDefualtGamma, (BSTR, LONG*), (override));
    MOCK_METHOD(HRESULT, GetLKInstallFolder, (BSTR*), (override));
    MOCK_METHOD(HRESULT, GetOCRFlags, (LONG*, LONG*), (override));
    MOCK_METHOD(HRESULT, GetConfigRegistryString, (BSTR, BSTR*), (override));
    MOCK_METHOD(HRESULT, SetConfigRegistryString, (BSTR, BSTR), (override));
    MOCK_METHOD(HRESULT, GetConfigRegistryDWORD, (BSTR, ULONG*), (override));
    MOCK_METHOD(HRESULT, SetConfigRegistryDWORD, (BSTR, ULONG), (override));
    MOCK_METHOD(HRESULT, GetConfigRegistryBinary, (BSTR, BYTE**, LONG*), (override));
    MOCK_METHOD(HRESULT, SetConfigRegistryBinary, (BSTR, BYTE*, LONG), (override));
    MOCK_METHOD(HRESULT, DeleteConfigRegistryValue, (BSTR, BSTR), (override));
};

class MockDriver : public IScannerDriver {
  public:
    MOCK_METHOD(HRESULT, QueryInterface, (REFIID, void**), (override));
    MOCK_METHOD(ULONG, AddRef, (), (override));
    MOCK_METHOD(ULONG, Release, (), (override));
    MOCK_METHOD(HRESULT, GetFriendlyName, (BSTR*), (override));
    MOCK_METHOD(HRESULT, GetDeviceStatus, (LONG*), (override));
    MOCK_METHOD(HRESULT, GetButtonCount, (SHORT*), (override));
    MOCK_METHOD(HRESULT, GetButtonList, (BSTR*), (override));
    MOCK_METHOD(HRESULT, GetDefaultScanSettings, (BYTE**), (override));
    MOCK_METHOD(HRESULT, DeviceParameter, (LONG, ScannerParamBlock*, LONG*), (override));
    MOCK_METHOD(HRESULT, GetCapabilities, (BSTR*), (override));
};

}  // namespace

// Implementations compile against both interfaces; a page changes the active copy in place
// through the pointer the store hands out.
TEST(ConfigDeclarations, ImplementationsAnswerThroughTheInterfaces) {
    _LKCONFIG active{};
    MockConfig mockConfig;
    EXPECT_CALL(mockConfig, GetActiveConfig(_)).WillOnce(DoAll(SetArgPointee<0>(&active), Return(S_OK)));
    EXPECT_CALL(mockConfig, GetEventDetails(StrEq("Scanner#1"), StrEq("Scan"), _)).WillOnce(Return(S_FALSE));
    ILarkspanConfig* config = &mockConfig;
    _LKCONFIG* handedOut = nullptr;
    ASSERT_EQ(config->GetActiveConfig(&handedOut), S_OK);
    handedOut->flags |= LKCNFGFLAG_SAVE;
    EXPECT_EQ(active.flags, LKCNFGFLAG_SAVE);
    char hw[] = "Scanner#1", event[] = "Scan";
    _LKEVENT found{};
    EXPECT_EQ(config->GetEventDetails(hw, event, &found), S_FALSE);

    MockDriver mockDriver;
    EXPECT_CALL(mockDriver, DeviceParameter(ScannerParamDeviceKind, _, _))
        .WillOnce([](LONG, ScannerParamBlock* block, LONG*) {
            block->value = ScannerDeviceKindMulti;
            return S_OK;
        });
    IScannerDriver* driver = &mockDriver;
    ScannerParamBlock block{};
    LONG aux = 0;
    EXPECT_EQ(driver->DeviceParameter(ScannerParamDeviceKind, &block, &aux), S_OK);
    EXPECT_EQ(block.value, ScannerDeviceKindMulti);
    EXPECT_EQ(driver->Unused1(), E_NOTIMPL);
}
