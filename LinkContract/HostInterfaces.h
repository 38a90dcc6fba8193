// The two interfaces of the link manager that links and the configuration store call:
// ILinkTransferSource, the host object of a transfer, and ILinkSettingsHost, the link engine
// object. Only the listed slots are ever called; the others keep their places in the vtable
// and answer E_NOTIMPL, so a host implements just what it is asked for.
#pragma once

#include "Platform/Com/Automation.h"

// The component category of the link engine classes.
inline constexpr GUID CATID_LinkEngine = MakeGuid("{7164E968-A27C-472C-A449-F00C07BCC183}");

// GetJobInfo's kind when the name is a destination settings subkey below the custom profile.
inline constexpr LONG JobKindDestinationSettings = 1;

// GetJobInfo's name, when asked with a null kind, is one of the job-status texts.
inline constexpr WStringView JobStatusStart = u"_JobStart";
inline constexpr WStringView JobStatusContinue = u"_JobContinue";
inline constexpr WStringView JobStatusEnd = u"_JobEnd";

struct ILinkTransferSource : IUnknown {
    static constexpr IID iid = MakeGuid("{96FA1EBC-1319-4151-A16C-74818864D6D3}");
    virtual HRESULT StartLinkTransfer(LONG reserved) = 0;                  // 1
    virtual HRESULT GetRegistryBase(BSTR* path) = 0;                       // 2
    virtual HRESULT GetFirstDocumentPosition(LONG* position) = 0;          // 3
    virtual HRESULT GetNextDocument(LONG* position, BSTR* path) = 0;       // 4
    virtual HRESULT Unused5() { return E_NOTIMPL; }                        // 5
    virtual HRESULT Unused6() { return E_NOTIMPL; }                        // 6
    virtual HRESULT Unused7() { return E_NOTIMPL; }                        // 7
    virtual HRESULT Unused8() { return E_NOTIMPL; }                        // 8
    virtual HRESULT RefreshLinks() = 0;                                    // 9
    virtual HRESULT GetJobInfo(LONG* kind, BSTR* name) = 0;                // 10
    virtual HRESULT RequestSpecialHandling(ULONG window, ULONG code) = 0;  // 11
};
inline constexpr IID IID_ILinkTransferSource = ILinkTransferSource::iid;

struct ILinkSettingsHost : IUnknown {
    static constexpr IID iid = MakeGuid("{609D28E2-8495-440E-BCF1-8120B60D8BCF}");
    virtual HRESULT Unused1() { return E_NOTIMPL; }
    virtual HRESULT Unused2() { return E_NOTIMPL; }
    virtual HRESULT Unused3() { return E_NOTIMPL; }
    virtual HRESULT Unused4() { return E_NOTIMPL; }
    virtual HRESULT Unused5() { return E_NOTIMPL; }
    virtual HRESULT Unused6() { return E_NOTIMPL; }
    virtual HRESULT Unused7() { return E_NOTIMPL; }
    virtual HRESULT Unused8() { return E_NOTIMPL; }
    virtual HRESULT Unused9() { return E_NOTIMPL; }
    virtual HRESULT Unused10() { return E_NOTIMPL; }
    virtual HRESULT Unused11() { return E_NOTIMPL; }
    virtual HRESULT Unused12() { return E_NOTIMPL; }
    virtual HRESULT Unused13() { return E_NOTIMPL; }
    virtual HRESULT Unused14() { return E_NOTIMPL; }
    virtual HRESULT Unused15() { return E_NOTIMPL; }
    virtual HRESULT RebuildLinkCache() = 0;           // 16
    virtual HRESULT GetSettingsPath(BSTR* path) = 0;  // 17
};
inline constexpr IID IID_ILinkSettingsHost = ILinkSettingsHost::iid;
