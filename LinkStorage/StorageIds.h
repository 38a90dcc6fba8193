// The numbers of the Storage component: its classes, type library and AppID, the ids of its
// strings and icons, and the sizes of the disc it stages for.
#pragma once

#include "Platform/Base/Guid.h"

inline constexpr CLSID CLSID_FolderCopy = MakeGuid("{9EF5673A-1BA9-434D-9D2D-0245F979F705}");
inline constexpr CLSID CLSID_StorageProperties = MakeGuid("{57BD435E-0C7E-441A-A846-154661D4C8ED}");
inline constexpr CLSID CLSID_ScanToFolderProps = MakeGuid("{73538AB1-28A9-4703-82F9-AEB9B21A7586}");
inline constexpr GUID LIBID_StorageLib = MakeGuid("{E5F6F697-D63C-46EB-8422-5EFBF52526D0}");
inline constexpr WStringView StorageAppId = u"{0C5818E4-440B-4120-9AF3-9D24EBA45FF3}";

// Strings of the component's table.
enum StorageString : UINT {
    IDS_LAYOUT_ROOT = 101,
    IDS_LAYOUT_WEEK = 102,
    IDS_LAYOUT_MONTH = 103,
    IDS_PROPERTIES_TITLE = 104,
    IDS_HELP_FILE = 105,
    IDS_HELP_DOCUMENT = 106,
    IDS_LAYOUT_TYPE = 107,
    IDS_OPTIONS_TITLE = 109,
    IDS_NOT_ENOUGH_SPACE = 1000,
    IDS_CD_BURN_CAPTION = 1001,
    IDS_CD_FULL = 1002,
    IDS_LAYOUT_GROUP = 1003,
    IDS_SELECT_LOCATION = 1004,
    IDS_CD_GROUP = 1005,
    IDS_CD_NOTICE = 1006,
    IDS_CD_LINK_NAME = 1007,
    IDS_FOLDER_LINK_NAME = 1008,
    IDS_COULD_NOT_CREATE = 1009,
    IDS_FRAME_CAPTION = 1010,
    IDS_CREATE_CAPTION = 1011,
    IDS_CREATE_QUESTION = 1012,
    IDS_ERROR_CAPTION = 1014,
    IDS_INVALID_CHARACTERS = 1015,
};

// Icons: a destination's kind is also the id of its icon.
inline constexpr DWORD KindFolder = 201;
inline constexpr DWORD KindCd = 202;

// A 700 MB disc in KB; staging asks before going past the estimate plus 10 %, and offers the
// CD writer wizard past 95 %.
inline constexpr ULONGLONG DiscCapacityKb = 716800;
