// The image converter stand-in, libImageConverter.so: ConvertImage reads a picture through the
// imaging layer and writes it into the Temp folder as a JPEG (ConvertJpeg) or a BMP, at 96 dpi
// when ConvertScreenDpi asks for the screen's resolution. Each call is recorded in
// run/records/ImageConverter.txt.
#include <atomic>
#include <filesystem>
#include <string>
#include <vector>

#include "LinkPictures/ImageConverter.h"
#include "LinkSupport/ServerModule.h"
#include "Outside/Records/Records.h"
#include "Platform/Base/Resources.h"
#include "Platform/Base/Text.h"
#include "Platform/Files/Paths.h"
#include "Platform/Files/Temp.h"
#include "Platform/Imaging/Gdiplus.h"

namespace {

using namespace Gdiplus;

constexpr REAL kScreenDpi = 96;

// The encoder of a MIME type.
bool EncoderOf(const WCHAR* mime, CLSID& clsid) {
    // The first call gives the number of encoders and the bytes needed. That size covers more than
    // count structures, because the strings they point to lie in the same buffer.
    UINT count = 0, size = 0;
    if (GdipGetImageEncodersSize(&count, &size) != Ok)
        return false;
    std::vector<BYTE> buffer(size);
    auto* encoders = reinterpret_cast<ImageCodecInfo*>(buffer.data());
    if (GdipGetImageEncoders(count, size, encoders) != Ok)
        return false;
    // The views compare the text of the MIME types, not the pointers. The CLSID is copied out
    // because the buffer ends with this function.
    for (UINT k = 0; k < count; ++k)
        if (WStringView(encoders[k].MimeType) == WStringView(mime)) {
            clsid = encoders[k].Clsid;
            return true;
        }
    return false;
}

// A new file in the Temp folder named after the document.
std::filesystem::path OutputFile(const std::filesystem::path& document, const char* extension) {
    // Process id and counter keep names apart between processes and between calls, even concurrent
    // ones. For page.tif in process 412, the first JPEG is page-412-1.jpg and the next
    // page-412-2.jpg.
    static std::atomic<unsigned> made{0};
    char folder[MAX_PATH] = {};
    GetTempPathA(MAX_PATH, folder);
    std::filesystem::path temp;
    lk::NativePath(folder, temp);
    std::error_code ignored;
    std::filesystem::create_directories(temp, ignored);
    return temp / (document.stem().string() + "-" + std::to_string(getpid()) + "-" + std::to_string(++made) +
                   extension);
}

// Loads, optionally sets the resolution, and saves; `converted` is set on success alone. The path
// is checked before GDI+ starts, so that early return has nothing to shut down.
HRESULT Convert(const std::string& document, LONG flags, std::string& converted) {
    std::filesystem::path native;
    if (lk::NativePath(document, native) != ERROR_SUCCESS)
        return E_INVALIDARG;
    ULONG_PTR token = 0;
    GdiplusStartupInput input;
    if (GdiplusStartup(&token, &input, nullptr) != Ok)
        return E_FAIL;
    const bool jpeg = flags & ConvertJpeg;
    GpImage* image = nullptr;
    CLSID encoder{};
    const std::filesystem::path output = OutputFile(native, jpeg ? ".jpg" : ".bmp");
    // From here each step runs only while status is Ok, and a failure falls through to the shared
    // cleanup below instead of returning.
    Status status = GdipLoadImageFromFile(Utf8ToWide(native.string()).c_str(), &image);
    // Changes the stored dpi and leaves the pixels alone: a picture 960 pixels wide then measures
    // 10 inches.
    if (status == Ok && (flags & ConvertScreenDpi))
        status = GdipBitmapSetResolution(reinterpret_cast<GpBitmap*>(image), kScreenDpi, kScreenDpi);
    if (status == Ok && !EncoderOf(jpeg ? u"image/jpeg" : u"image/bmp", encoder))
        status = UnknownImageFormat;
    if (status == Ok)
        status = GdipSaveImageToFile(image, Utf8ToWide(output.string()).c_str(), &encoder, nullptr);
    // The image must be disposed of before GdiplusShutdown, since GDI+ objects may not be used
    // after it. A failed load leaves the pointer null.
    if (image)
        GdipDisposeImage(image);
    GdiplusShutdown(token);
    if (status != Ok)
        return E_FAIL;
    // The caller works with Windows paths, so the native output path is translated back.
    converted = lk::WindowsPath(output);
    return S_OK;
}

class CImageConverter : public lk::com::ComObject<CImageConverter, IImageConverter> {
  public:
    HRESULT ConvertImage(BSTR document, LONG flags, BSTR* converted) override {
        if (!document || !converted)
            return E_POINTER;
        // SysStringLen takes the length stored with the BSTR instead of searching for a
        // terminator.
        const std::string path = WideToAnsi(WStringView(document, SysStringLen(document)));
        std::string output;
        const HRESULT hr = Convert(path, flags, output);
        // Recorded before the failure return, so failed conversions leave a line too, ending in
        // "-> failed".
        lk::outside::AppendRecord("ImageConverter", "ConvertImage " + path + " flags " +
                                                        std::to_string(flags) + " -> " +
                                                        (SUCCEEDED(hr) ? output : "failed"));
        if (FAILED(hr))
            return hr;
        // The new BSTR belongs to the caller, who frees it with SysFreeString. Nothing here
        // deletes the file it names.
        const WString wide = AnsiToWide(output);
        *converted = SysAllocStringLen(wide.data(), static_cast<UINT>(wide.size()));
        return S_OK;
    }
};

using namespace lk::com;

const RegistryScript kConverterScript{
    uR"(HKCR
{
  NoRemove CLSID
  {
    ForceRemove '{5BF3BAA1-0524-43D9-91A5-ED42883464D4}' = s 'Stand-in Image Converter'
    {
      InprocServer32 = s '%MODULE%'
      {
        val ThreadingModel = s 'Apartment'
      }
    }
  }
})"};

// The id 102 must match the one in kResources, which holds this class's registration script.
const ClassEntry kClasses[] = {Class<CImageConverter>(CLSID_ImageConverter, 102)};
const lk::ModuleResources kResources{lk::Resource::Of(102, kConverterScript)};

class CImageConverterModule : public lk::link::ServerModule {
  public:
    CImageConverterModule() : ServerModule({u"", kClasses}) {}
};

// Defined after kClasses and kResources because objects in one source file are initialized in the
// order of their definitions.
CImageConverterModule _Module;

}  // namespace

LK_SERVER_EXPORTS(_Module)
