#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <vector>

#include "LinkContract/HostInterfaces.h"
#include "LinkContract/IPicdockLink.h"
#include "LinkContract/LinkValues.h"
#include "Platform/Testing/VtableSlot.h"

using ::testing::_;
using ::testing::DoAll;
using ::testing::Return;
using ::testing::SetArgPointee;

namespace {

using SlotList = std::vector<std::optional<std::size_t>>;

SlotList Range(std::size_t first, std::size_t count) {
    SlotList result;
    for (std::size_t k = 0; k < count; ++k)
        result.push_back(first + k);
    return result;
}

}  // namespace

TEST(LinkContract, IdentifiersHaveTheirTextForms) {
    EXPECT_EQ(GuidToString(IID_IPicdockLink), "{8EAE3A3E-41A0-4EBF-A404-ABA54A072880}");
    EXPECT_EQ(GuidToString(IID_ILinkTransferSource), "{96FA1EBC-1319-4151-A16C-74818864D6D3}");
    EXPECT_EQ(GuidToString(IID_ILinkSettingsHost), "{609D28E2-8495-440E-BCF1-8120B60D8BCF}");
    EXPECT_EQ(GuidToString(CATID_LinkEngine), "{7164E968-A27C-472C-A449-F00C07BCC183}");
    EXPECT_EQ(GuidToString(LIBID_LINKFRAMEWORKLib), "{3D9FD6DE-605D-40A2-A484-4A95E74B4883}");
}

// The members follow IDispatch's seven slots in the order of their dispatch ids 2 to 22.
TEST(LinkContract, PicdockLinkKeepsItsSlotOrder) {
    EXPECT_EQ(SlotList({VtableSlot(&IDispatch::Invoke)}), SlotList({6}));
    EXPECT_EQ(
        SlotList(
            {VtableSlot(&IPicdockLink::get_NativeExtensions), VtableSlot(&IPicdockLink::get_Image_TIFF_G4),
             VtableSlot(&IPicdockLink::get_Image_JPEG),       VtableSlot(&IPicdockLink::get_Image_GIF),
             VtableSlot(&IPicdockLink::get_Text_HTML),        VtableSlot(&IPicdockLink::get_Text_ASCII),
             VtableSlot(&IPicdockLink::get_Text_RTL),         VtableSlot(&IPicdockLink::get_AcceptAll),
             VtableSlot(&IPicdockLink::get_AcceptStack),      VtableSlot(&IPicdockLink::GetFirstLink),
             VtableSlot(&IPicdockLink::GetNextLink),          VtableSlot(&IPicdockLink::GetLinkName),
             VtableSlot(&IPicdockLink::GetLinkPresentation),  VtableSlot(&IPicdockLink::ShowContextMenu),
             VtableSlot(&IPicdockLink::GetPropertiesGUID),    VtableSlot(&IPicdockLink::StartTransfer),
             VtableSlot(&IPicdockLink::ExecuteTransfer),      VtableSlot(&IPicdockLink::GetVersion),
             VtableSlot(&IPicdockLink::GetLinkType),          VtableSlot(&IPicdockLink::GetConfigurationGUID),
             VtableSlot(&IPicdockLink::GetLinkPreferences)}),
        Range(7, 21));

    for (std::size_t k = 0; k < IPicdockLinkMembers.size(); ++k) {
        EXPECT_EQ(IPicdockLinkMembers[k].memid, static_cast<DISPID>(k + 2)) << IPicdockLinkMembers[k].name;
        EXPECT_EQ(IPicdockLinkMembers[k].invokeKind, k < 9 ? DISPATCH_PROPERTYGET : DISPATCH_METHOD)
            << IPicdockLinkMembers[k].name;
    }
    EXPECT_EQ(IPicdockLinkMembers.front().name, "NativeExtensions");
    EXPECT_EQ(IPicdockLinkMembers.back().name, "GetLinkPreferences");
}

// Positions count from 1 after IUnknown's slots 0 to 2, so position p is slot 2 + p; the
// unlisted ones stay in their places.
TEST(LinkContract, HostInterfacesKeepTheirPositions) {
    EXPECT_EQ(SlotList({VtableSlot(&ILinkTransferSource::StartLinkTransfer),
                        VtableSlot(&ILinkTransferSource::GetRegistryBase),
                        VtableSlot(&ILinkTransferSource::GetFirstDocumentPosition),
                        VtableSlot(&ILinkTransferSource::GetNextDocument),
                        VtableSlot(&ILinkTransferSource::RefreshLinks),
                        VtableSlot(&ILinkTransferSource::GetJobInfo),
                        VtableSlot(&ILinkTransferSource::RequestSpecialHandling)}),
              SlotList({2 + 1, 2 + 2, 2 + 3, 2 + 4, 2 + 9, 2 + 10, 2 + 11}));
    EXPECT_EQ(SlotList({VtableSlot(&ILinkSettingsHost::RebuildLinkCache),
                        VtableSlot(&ILinkSettingsHost::GetSettingsPath)}),
              SlotList({2 + 16, 2 + 17}));
}

TEST(LinkContract, LinkValues) {
    EXPECT_EQ(LinkTypeStorage | LinkTypeConfigurable, 0x1000F009u);
    EXPECT_EQ(LinkTypeSMTP | LinkTypeConfigurable, 0x1000F004u);
    EXPECT_EQ(LinkTypeAppLaunch | LinkTypeConfigurable, 0x1000F005u);
    EXPECT_EQ(LinkTypeImages, 0xF001u);
    EXPECT_EQ(SpecialHandlingCdWizard, 0x1003u);
    EXPECT_EQ(LinkIdBaseStorage, 720896u);
    EXPECT_EQ(LinkIdBasePictures, 2863267840u);
    EXPECT_EQ(LinkIdBaseSMTP, 64000u);
    EXPECT_EQ(LKPREFMODE_BITONAL | LKPREFMODE_GREY | LKPREFMODE_COLOR, 7u);
    EXPECT_EQ(JobStatusContinue, u"_JobContinue");
}

namespace {

class MockLink : public IPicdockLink {
  public:
    MOCK_METHOD(HRESULT, QueryInterface, (REFIID, void**), (override));
    MOCK_METHOD(ULONG, AddRef, (), (override));
    MOCK_METHOD(ULONG, Release, (), (override));
    MOCK_METHOD(HRESULT, GetTypeInfoCount, (UINT*), (override));
    MOCK_METHOD(HRESULT, GetTypeInfo, (UINT, LCID, ITypeInfo**), (override));
    MOCK_METHOD(HRESULT, GetIDsOfNames, (REFIID, LPOLESTR*, UINT, LCID, DISPID*), (override));
    MOCK_METHOD(HRESULT, Invoke, (DISPID, REFIID, LCID, WORD, DISPPARAMS*, VARIANT*, EXCEPINFO*, UINT*),
                (override));
    MOCK_METHOD(HRESULT, get_NativeExtensions, (ULONG, BSTR*), (override));
    MOCK_METHOD(HRESULT, get_Image_TIFF_G4, (ULONG, LONG*), (override));
    MOCK_METHOD(HRESULT, get_Image_JPEG, (ULONG, LONG*), (override));
    MOCK_METHOD(HRESULT, get_Image_GIF, (ULONG, LONG*), (override));
    MOCK_METHOD(HRESULT, get_Text_HTML, (ULONG, LONG*), (override));
    MOCK_METHOD(HRESULT, get_Text_ASCII, (ULONG, LONG*), (override));
    MOCK_METHOD(HRESULT, get_Text_RTL, (ULONG, LONG*), (override));
    MOCK_METHOD(HRESULT, get_AcceptAll, (ULONG, LONG*), (override));
    MOCK_METHOD(HRESULT, get_AcceptStack, (ULONG, LONG*), (override));
    MOCK_METHOD(HRESULT, GetFirstLink, (IUnknown*, ULONG*), (override));
    MOCK_METHOD(HRESULT, GetNextLink, (ULONG, ULONG*), (override));
    MOCK_METHOD(HRESULT, GetLinkName, (ULONG, BSTR*), (override));
    MOCK_METHOD(HRESULT, GetLinkPresentation, (ULONG, IPicture**), (override));
    MOCK_METHOD(HRESULT, ShowContextMenu, (ULONG, IUnknown*, ULONG, ULONG*), (override));
    MOCK_METHOD(HRESULT, GetPropertiesGUID, (GUID*), (override));
    MOCK_METHOD(HRESULT, StartTransfer, (IUnknown*), (override));
    MOCK_METHOD(HRESULT, ExecuteTransfer, (ULONG, IUnknown*, ULONG, ULONG*), (override));
    MOCK_METHOD(HRESULT, GetVersion, (ULONG*), (override));
    MOCK_METHOD(HRESULT, GetLinkType, (ULONG*), (override));
    MOCK_METHOD(HRESULT, GetConfigurationGUID, (GUID*), (override));
    MOCK_METHOD(HRESULT, GetLinkPreferences, (BSTR, _LKPREFCONFIG*), (override));
};

class MockTransferSource : public ILinkTransferSource {
  public:
    MOCK_METHOD(HRESULT, QueryInterface, (REFIID, void**), (override));
    MOCK_METHOD(ULONG, AddRef, (), (override));
    MOCK_METHOD(ULONG, Release, (), (override));
    MOCK_METHOD(HRESULT, StartLinkTransfer, (LONG), (override));
    MOCK_METHOD(HRESULT, GetRegistryBase, (BSTR*), (override));
    MOCK_METHOD(HRESULT, GetFirstDocumentPosition, (LONG*), (override));
    MOCK_METHOD(HRESULT, GetNextDocument, (LONG*, BSTR*), (override));
    MOCK_METHOD(HRESULT, RefreshLinks, (), (override));
    MOCK_METHOD(HRESULT, GetJobInfo, (LONG*, BSTR*), (override));
    MOCK_METHOD(HRESULT, RequestSpecialHandling, (ULONG, ULONG), (override));
};

class MockSettingsHost : public ILinkSettingsHost {
  public:
    MOCK_METHOD(HRESULT, QueryInterface, (REFIID, void**), (override));
    MOCK_METHOD(ULONG, AddRef, (), (override));
    MOCK_METHOD(ULONG, Release, (), (override));
    MOCK_METHOD(HRESULT, RebuildLinkCache, (), (override));
    MOCK_METHOD(HRESULT, GetSettingsPath, (BSTR*), (override));
};

}  // namespace

// An implementation compiles against each interface, and calls through the interface reach
// the members the host names.
TEST(LinkContract, ImplementationsAnswerThroughTheInterfaces) {
    MockLink mockLink;
    EXPECT_CALL(mockLink, GetLinkType(_)).WillOnce(DoAll(SetArgPointee<0>(0x1000F009u), Return(S_OK)));
    EXPECT_CALL(mockLink, ExecuteTransfer(LinkIdBaseStorage, nullptr, 7u, _))
        .WillOnce(DoAll(SetArgPointee<3>(SpecialHandlingCdWizard), Return(S_OK)));
    IPicdockLink* link = &mockLink;
    ULONG type = 0, special = 0;
    EXPECT_EQ(link->GetLinkType(&type), S_OK);
    EXPECT_EQ(link->ExecuteTransfer(LinkIdBaseStorage, nullptr, 7, &special), S_OK);
    EXPECT_EQ(type, 0x1000F009u);
    EXPECT_EQ(special, SpecialHandlingCdWizard);

    MockTransferSource mockSource;
    EXPECT_CALL(mockSource, RequestSpecialHandling(7u, SpecialHandlingCdWizard)).WillOnce(Return(S_OK));
    ILinkTransferSource* source = &mockSource;
    EXPECT_EQ(source->RequestSpecialHandling(7, SpecialHandlingCdWizard), S_OK);
    EXPECT_EQ(source->Unused5(), E_NOTIMPL);

    MockSettingsHost mockHost;
    EXPECT_CALL(mockHost, RebuildLinkCache()).WillOnce(Return(S_OK));
    ILinkSettingsHost* host = &mockHost;
    EXPECT_EQ(host->RebuildLinkCache(), S_OK);
}
