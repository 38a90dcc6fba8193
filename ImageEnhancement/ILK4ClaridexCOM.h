// The image enhancement bridge's classes and interfaces: the enhancement object
// (ILK4ClaridexCOM), the settings page, and IClaridexSettings, which the host's page objects
// carry beside ILarkspanConfig to hand the page a configuration's settings string.
#pragma once

#include "Platform/Com/Automation.h"

inline constexpr GUID LIBID_LK4ClaridexLib = MakeGuid("{16BD9841-5F66-4617-852A-87B06ED81E52}");
inline constexpr CLSID CLSID_LK4ClaridexCOM = MakeGuid("{8657F1EB-CF7B-4A4F-B4E6-43F3758C095D}");
inline constexpr CLSID CLSID_LK4ClaridexConfig = MakeGuid("{96CBC371-C658-4C22-97B6-F76ABACDF1FC}");

struct ILK4ClaridexCOM : IUnknown {
    static constexpr IID iid = MakeGuid("{F36BD35F-D12B-4B38-8418-F86DE663DC6F}");
    // Builds the engine document from the settings and the colour mode (a _LKCNFGMODE value)
    // and runs the engine on the input file: S_OK when it did the job, else S_FALSE.
    virtual HRESULT ProcessImage(BSTR bstrInputFile, BSTR bstrOutputFile, BSTR bstrSettings,
                                 LONG lColorMode) = 0;
    virtual HRESULT IsClaridexInstalled() = 0;
};
inline constexpr IID IID_ILK4ClaridexCOM = ILK4ClaridexCOM::iid;

// Implemented by the host, not here.
struct IClaridexSettings : IUnknown {
    static constexpr IID iid = MakeGuid("{AE23FEA6-9B7A-4889-8EC2-254B77F18751}");
    virtual HRESULT GetSettings(BSTR* settings) = 0;
    virtual HRESULT SetSettings(BSTR settings) = 0;
};
inline constexpr IID IID_IClaridexSettings = IClaridexSettings::iid;
