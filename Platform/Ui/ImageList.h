// Image lists: ImageList_Create, ImageList_Destroy, ImageList_Add, ImageList_AddMasked,
// ImageList_ReplaceIcon (ImageList_AddIcon), ImageList_Remove, ImageList_GetImageCount,
// ImageList_SetImageCount, ImageList_GetIconSize and ImageList_LoadImageA/W. There is nothing to
// draw on, so a list keeps the size and the number of its images.
#pragma once

#include <string>

#include "Platform/Ui/Controls.h"

HIMAGELIST ImageList_Create(int cx, int cy, UINT flags, int initial, int grow);
BOOL ImageList_Destroy(HIMAGELIST list);
int ImageList_Add(HIMAGELIST list, HBITMAP image, HBITMAP mask);
int ImageList_AddMasked(HIMAGELIST list, HBITMAP image, COLORREF mask);
int ImageList_ReplaceIcon(HIMAGELIST list, int index, HICON icon);
inline int ImageList_AddIcon(HIMAGELIST list, HICON icon) {
    return ImageList_ReplaceIcon(list, -1, icon);
}
BOOL ImageList_Remove(HIMAGELIST list, int index);
int ImageList_GetImageCount(HIMAGELIST list);
BOOL ImageList_SetImageCount(HIMAGELIST list, UINT count);
BOOL ImageList_GetIconSize(HIMAGELIST list, int* cx, int* cy);
// A list cut from a bitmap resource into images `cx` pixels wide.
HIMAGELIST ImageList_LoadImageW(HINSTANCE instance, LPCWSTR name, int cx, int grow, COLORREF mask, UINT type,
                                UINT flags);
HIMAGELIST ImageList_LoadImageA(HINSTANCE instance, LPCSTR name, int cx, int grow, COLORREF mask, UINT type,
                                UINT flags);

namespace lk::ui {

// What image `index` of the list shows, as its bitmap resource describes it; empty when the list
// or the resource does not say.
std::string ImagePicture(HIMAGELIST list, int index);

}  // namespace lk::ui
