// The numbers of LKSendMail's string table: the results it logs, fixed in every language.
#pragma once

#include "Platform/Base/Types.h"

inline constexpr UINT IDS_MAPI_UNSPECIFIED_ERROR = 1001;
inline constexpr UINT IDS_MAPI_ATTACHMENT_NOT_FOUND = 1002;
inline constexpr UINT IDS_MAPI_ATTACHMENT_OPEN_FAILURE = 1003;
inline constexpr UINT IDS_MAPI_TOO_MANY_FILES = 1004;
inline constexpr UINT IDS_MAPI_INSUFFICIENT_MEMORY = 1005;
