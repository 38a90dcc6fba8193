// CPicdockLink, the picture links: one destination per picture or OCR application of the
// machine (found by the detection, or added by the user on the page), each an entry below the
// host's base + "\Plain Pictures". A transfer opens the documents in the destination's
// application by command line or DDE, bitmaps first converted when the options ask for it.
#pragma once

#include "LinkContract/HostInterfaces.h"
#include "LinkContract/IPicdockLink.h"
#include "LinkPictures/ImageConverter.h"
#include "LinkPictures/PictureLinkTable.h"
#include "Platform/Com/Object.h"
#include "Platform/Com/TypeLib.h"

class CLinkLog;

class CPicdockLink
    : public lk::com::ComObject<CPicdockLink, lk::com::Dispatch<IPicdockLink, LIBID_LINKFRAMEWORKLib>> {
  public:
    CPicdockLink();

    HRESULT get_NativeExtensions(ULONG currentlink, BSTR* extensions) override;
    HRESULT get_Image_TIFF_G4(ULONG currentlink, LONG* pVal) override;
    HRESULT get_Image_JPEG(ULONG currentlink, LONG* pVal) override;
    HRESULT get_Image_GIF(ULONG currentlink, LONG* pVal) override;
    HRESULT get_Text_HTML(ULONG currentlink, LONG* pVal) override;
    HRESULT get_Text_ASCII(ULONG currentlink, LONG* pVal) override;
    HRESULT get_Text_RTL(ULONG currentlink, LONG* pVal) override;
    HRESULT get_AcceptAll(ULONG currentlink, LONG* pVal) override;
    HRESULT get_AcceptStack(ULONG currentlink, LONG* pVal) override;
    HRESULT GetFirstLink(IUnknown* pUnk, ULONG* value) override;
    HRESULT GetNextLink(ULONG currentlink, ULONG* nextlink) override;
    HRESULT GetLinkName(ULONG currentlink, BSTR* name) override;
    HRESULT GetLinkPresentation(ULONG currentlink, IPicture** pPicture) override;
    HRESULT ShowContextMenu(ULONG selecteditemsCount, IUnknown* pUnk, ULONG hwnd,
                            ULONG* specialhandling) override;
    HRESULT GetPropertiesGUID(GUID* guid) override;
    HRESULT StartTransfer(IUnknown* pUnk) override;
    HRESULT ExecuteTransfer(ULONG linkid, IUnknown* pUnk, ULONG hwnd, ULONG* specialhandling) override;
    HRESULT GetVersion(ULONG* version) override;
    HRESULT GetLinkType(ULONG* type) override;
    HRESULT GetConfigurationGUID(GUID* guid) override;
    HRESULT GetLinkPreferences(BSTR link, _LKPREFCONFIG* prefs) override;

    // Rebuilds the table from the entries key, running the detection first when asked.
    HRESULT LoadLinks(IUnknown* host, bool detect);
    // The two conversion options from the entries key; a value other than a REG_DWORD leaves
    // its option as it was.
    void ReadConversionOptions(ILinkTransferSource* host);
    bool IsNewLinkName(std::string_view name) const { return table_.IsNewLinkName(name); }

    const PictureLinkTable& Table() const { return table_; }
    bool UseScreenDpi() const { return useScreenDpi_; }
    bool ConvertToJpeg() const { return convertToJpeg_; }

  private:
    HRESULT Flag(ULONG linkid, LONG* pVal, std::string_view format);

    // The transfers (PictureTransfer.cpp).
    HRESULT StartEach(const PictureLinkRecord& record, ILinkTransferSource* host, CLinkLog& log,
                      const std::string& logId, int& count);
    HRESULT StartStack(const PictureLinkRecord& record, ILinkTransferSource* host, CLinkLog& log,
                       const std::string& logId, int& count);
    HRESULT SendByDde(const PictureLinkRecord& record, ILinkTransferSource* host, CLinkLog& log,
                      const std::string& logId, int& count);
    HRESULT StartRundll(const PictureLinkRecord& record, ILinkTransferSource* host, CLinkLog& log,
                        const std::string& logId, int& count);
    // The document to pass on: a bitmap converted when an option asks for it.
    std::string Converted(const std::string& document, CLinkLog& log, const std::string& logId);

    PictureLinkTable table_;
    bool useScreenDpi_ = false;
    bool convertToJpeg_ = false;
    // The converter of the transfer under way, made on its first bitmap.
    ComPtr<IImageConverter> converter_;
};
