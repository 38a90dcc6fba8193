// The scanner-driver interface as the system calls it. Drivers are outside classes of the
// component category CATID_ScannerDriver; only the listed slots are called, the others keep
// their places in the vtable and answer E_NOTIMPL.
#pragma once

#include <cstddef>

#include "Platform/Com/Automation.h"

inline constexpr GUID CATID_ScannerDriver = MakeGuid("{7E8EE208-5384-4BCF-8DA0-5F4ECA43D2A0}");

// Device parameter ids.
inline constexpr LONG ScannerParamDeviceKind = 0x0230105D;    // read; 2: select the device first
inline constexpr LONG ScannerParamSelectDevice = 0x0230103F;  // written with the device number
inline constexpr LONG ScannerParamListDevices = 0x0230103E;   // written before listing devices
inline constexpr LONG ScannerDeviceKindMulti = 2;

// The block of DeviceParameter, zeroed by the caller: a read leaves the value in `value`, a
// write takes it from there.
struct ScannerParamBlock {
    BYTE head[216];
    LONG value;
    BYTE tail[12];
};
static_assert(sizeof(ScannerParamBlock) == 232 && offsetof(ScannerParamBlock, value) == 216);

// The leading part of the block GetDefaultScanSettings hands out, with the fields callers read.
// The driver's block may be longer; a caller copies this much only after checking the block
// holds it.
struct ScanDefaults {
    BYTE reserved0[72];
    LONG DataType;
    LONG PixelBits;
    LONG Intensity;
    LONG Contrast;
    LONG reserved88;
    LONG Xresolution;
    LONG Yresolution;
    BYTE reserved100[12];
    LONG AreaLeft;
    LONG reserved116;
    LONG AreaRight;
    LONG AreaBottom;
    BYTE reserved128[28];
    LONG ScanHardware;
    LONG Duplex;
    LONG ColorDropOut;
    LONG Negative;
    LONG Mirror;
};
static_assert(sizeof(ScanDefaults) == 176);
static_assert(offsetof(ScanDefaults, DataType) == 72 && offsetof(ScanDefaults, Contrast) == 84);
static_assert(offsetof(ScanDefaults, Xresolution) == 92 && offsetof(ScanDefaults, Yresolution) == 96);
static_assert(offsetof(ScanDefaults, AreaLeft) == 112 && offsetof(ScanDefaults, AreaRight) == 120);
static_assert(offsetof(ScanDefaults, AreaBottom) == 124 && offsetof(ScanDefaults, ScanHardware) == 156);
static_assert(offsetof(ScanDefaults, Mirror) == 172);

struct IScannerDriver : IUnknown {
    static constexpr IID iid = MakeGuid("{09B12B6B-ED59-40BE-A55E-4FFCDD29197F}");
    virtual HRESULT Unused1() { return E_NOTIMPL; }
    // For a multi-scanner driver, ":"-separated entries, each with "#" and a device number.
    virtual HRESULT GetFriendlyName(BSTR* name) = 0;  // 2
    virtual HRESULT Unused3() { return E_NOTIMPL; }
    // Success means the selected scanner is connected.
    virtual HRESULT GetDeviceStatus(LONG* status) = 0;  // 4
    virtual HRESULT GetButtonCount(SHORT* count) = 0;   // 5
    // The text after the last ":" is a ","-separated list of button names.
    virtual HRESULT GetButtonList(BSTR* buttons) = 0;  // 6
    virtual HRESULT Unused7() { return E_NOTIMPL; }
    virtual HRESULT Unused8() { return E_NOTIMPL; }
    virtual HRESULT Unused9() { return E_NOTIMPL; }
    // A block from the task allocator (ScanDefaults at its start) that the caller frees.
    virtual HRESULT GetDefaultScanSettings(BYTE** block) = 0;                           // 10
    virtual HRESULT DeviceParameter(LONG id, ScannerParamBlock* block, LONG* aux) = 0;  // 11
    virtual HRESULT Unused12() { return E_NOTIMPL; }
    virtual HRESULT Unused13() { return E_NOTIMPL; }
    virtual HRESULT Unused14() { return E_NOTIMPL; }
    // Searched for "MULTISCANNER", "CHANNELID" and "FLIPBACKSIDE".
    virtual HRESULT GetCapabilities(BSTR* capabilities) = 0;  // 15
};
inline constexpr IID IID_IScannerDriver = IScannerDriver::iid;
