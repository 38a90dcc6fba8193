/*
 * Keeps image lists as plain records: the size of one image, a count and descriptions of the
 * pictures where a bitmap supplies them. The records live in one process-wide table behind a
 * single mutex, and a handle is the key into it. WithList looks a handle up under the lock and
 * passes the record to a lambda, or sets ERROR_INVALID_HANDLE and returns the fallback. Loading
 * from a resource chains the other steps: load the bitmap, create a list of its height, add the
 * images.
 */
#include "Platform/Ui/ImageList.h"

#include <map>
#include <mutex>

#include "Platform/Base/Errors.h"
#include "Platform/Base/Text.h"

namespace {

// The count decides which indexes exist; the map may have gaps, because an image added from an
// icon, or from a bitmap with too few descriptions, gets no entry.
struct ImageList {
    int cx = 0;
    int cy = 0;
    UINT flags = 0;
    int count = 0;
    std::map<int, std::string> pictures;  // by index, as the bitmaps added describe them
};

struct Lists {
    std::mutex lock;
    std::map<std::uint32_t, ImageList> lists;
    std::uint32_t next = 0x00030000;
};

// The table is allocated once and never deleted, so destructors that run at program exit can still
// use it.
Lists& TheLists() {
    static Lists* lists = new Lists;
    return *lists;
}

// Runs `change` on the list under the lock; `fallback` for a handle that names none.
template <typename Change>
auto WithList(HIMAGELIST handle, decltype(std::declval<Change>()(std::declval<ImageList&>())) fallback,
              Change change) {
    // The lock is held while the change runs, and std::mutex is not recursive: a change that
    // called another image list function would lock the same mutex twice.
    std::lock_guard lock(TheLists().lock);
    auto it = TheLists().lists.find(handle.value);
    if (it == TheLists().lists.end()) {
        SetLastError(ERROR_INVALID_HANDLE);
        return fallback;
    }
    return change(it->second);
}

int AddImages(HIMAGELIST handle, HBITMAP image) {
    const lk::ui::BitmapResource* bitmap = lk::ui::BitmapData(image);
    // A handle without bitmap data gives width 0, which the lambda turns into -1 before it touches
    // the bitmap pointer.
    int width = bitmap ? static_cast<int>(bitmap->width) : 0;
    return WithList(handle, -1, [&](ImageList& list) {
        if (width <= 0 || list.cx <= 0)
            return -1;
        int first = list.count;
        // With images 16 wide, a bitmap of 70 adds 70 / 16 = 4 images and ignores the remainder;
        // one of 10 still adds a single image. The result is the index of the first one added.
        list.count += std::max(1, width / list.cx);
        // Stops at whichever runs out first, the descriptions or the new images, so no description
        // lands beyond the count.
        for (size_t k = 0; k < bitmap->pictures.size() && first + static_cast<int>(k) < list.count; ++k)
            list.pictures[first + static_cast<int>(k)] = std::string(bitmap->pictures[k]);
        return first;
    });
}

}  // namespace

HIMAGELIST ImageList_Create(int cx, int cy, UINT flags, int, int) {
    if (cx <= 0 || cy <= 0) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return nullptr;
    }
    std::lock_guard lock(TheLists().lock);
    std::uint32_t handle = TheLists().next;
    // Advanced under the same lock that stores the list, so two threads cannot be given one
    // handle.
    TheLists().next += 4;
    TheLists().lists[handle] = ImageList{cx, cy, flags, 0, {}};
    return HIMAGELIST(handle);
}

BOOL ImageList_Destroy(HIMAGELIST list) {
    std::lock_guard lock(TheLists().lock);
    return TheLists().lists.erase(list.value) ? TRUE : FALSE;
}

int ImageList_Add(HIMAGELIST list, HBITMAP image, HBITMAP) {
    return AddImages(list, image);
}
int ImageList_AddMasked(HIMAGELIST list, HBITMAP image, COLORREF) {
    return AddImages(list, image);
}

int ImageList_ReplaceIcon(HIMAGELIST handle, int index, HICON icon) {
    bool known = lk::IconData(icon) != nullptr;
    return WithList(handle, -1, [&](ImageList& list) {
        if (!known || index >= list.count)
            return -1;
        // A negative index appends: a list of 3 images returns 3 and then holds 4. An existing
        // index is returned with the count unchanged.
        return index < 0 ? list.count++ : index;
    });
}

// A negative index empties the list. Otherwise one image goes and the later ones close up: with 4
// images and pictures at 0, 2 and 3, removing 1 leaves 3 images with pictures at 0, 1 and 2.
BOOL ImageList_Remove(HIMAGELIST handle, int index) {
    return WithList(handle, FALSE, [&](ImageList& list) {
        if (index >= list.count)
            return FALSE;
        list.count = index < 0 ? 0 : list.count - 1;
        // The pictures after the removed one move down one place with their images.
        std::map<int, std::string> kept;
        for (auto& [at, picture] : list.pictures)
            if (index >= 0 && at != index)
                kept[at > index ? at - 1 : at] = std::move(picture);
        list.pictures = std::move(kept);
        return TRUE;
    });
}

// Does its own lookup instead of using WithList, so an unknown handle leaves the last error as it
// was. The text is copied while the lock is held, so the caller's string does not depend on the
// list living on.
std::string lk::ui::ImagePicture(HIMAGELIST handle, int index) {
    std::lock_guard lock(TheLists().lock);
    auto it = TheLists().lists.find(handle.value);
    if (it == TheLists().lists.end() || !it->second.pictures.contains(index))
        return {};
    return it->second.pictures.at(index);
}

int ImageList_GetImageCount(HIMAGELIST handle) {
    return WithList(handle, 0, [](ImageList& list) { return list.count; });
}

BOOL ImageList_SetImageCount(HIMAGELIST handle, UINT count) {
    return WithList(handle, FALSE, [&](ImageList& list) {
        list.count = static_cast<int>(count);
        return TRUE;
    });
}

BOOL ImageList_GetIconSize(HIMAGELIST handle, int* cx, int* cy) {
    return WithList(handle, FALSE, [&](ImageList& list) {
        if (cx)
            *cx = list.cx;
        if (cy)
            *cy = list.cy;
        return TRUE;
    });
}

HIMAGELIST ImageList_LoadImageW(HINSTANCE instance, LPCWSTR name, int cx, int grow, COLORREF mask, UINT type,
                                UINT flags) {
    if (type != IMAGE_BITMAP) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return nullptr;
    }
    HBITMAP bitmap = LoadImageW(instance, name, type, 0, 0, flags);
    const lk::ui::BitmapResource* info = lk::ui::BitmapData(bitmap);
    if (!info)
        return nullptr;
    // The bitmap's height becomes the image height. If cx is zero or negative, ImageList_Create
    // returns null, the add below finds no list, and the caller gets that null.
    HIMAGELIST list = ImageList_Create(cx, static_cast<int>(info->height),
                                       mask == CLR_NONE ? ILC_COLOR : ILC_MASK, 0, grow);
    ImageList_AddMasked(list, bitmap, mask);
    return list;
}

HIMAGELIST ImageList_LoadImageA(HINSTANCE instance, LPCSTR name, int cx, int grow, COLORREF mask, UINT type,
                                UINT flags) {
    // A numeric name is a small integer in a pointer, not text; converting it to wide characters
    // would read from that address.
    if (IS_INTRESOURCE(name))
        return ImageList_LoadImageW(instance, MAKEINTRESOURCEW(RESOURCE_ID(name)), cx, grow, mask, type,
                                    flags);
    WString wide = AnsiToWide(name);
    return ImageList_LoadImageW(instance, wide.c_str(), cx, grow, mask, type, flags);
}
