/*
 * Copies the encoder parameters it knows into EncoderOptions; a null list leaves the options as
 * they were.
 */
#include "Platform/Imaging/Encoders.h"

namespace lk::imaging {

Status ReadEncoderOptions(const Gdiplus::EncoderParameters* parameters, EncoderOptions& options) {
    if (!parameters)
        return Gdiplus::Ok;
    const std::pair<const GUID*, std::optional<LONG>*> known[] = {
        {&Gdiplus::EncoderQuality, &options.quality},
        {&Gdiplus::EncoderCompression, &options.compression},
        {&Gdiplus::EncoderColorDepth, &options.colorDepth},
        {&Gdiplus::EncoderSaveFlag, nullptr},
    };
    for (UINT i = 0; i < parameters->Count; ++i) {
        const Gdiplus::EncoderParameter& p = parameters->Parameter[i];
        for (const auto& [guid, target] : known) {
            if (p.Guid != *guid)
                continue;
            // Checked even for the save flag, whose value is then dropped. When a parameter is
            // repeated the last value wins, and values stored before a failure remain.
            if (p.Type != Gdiplus::EncoderParameterValueTypeLong || p.NumberOfValues < 1 || !p.Value)
                return Gdiplus::InvalidParameter;
            if (target)
                *target = *static_cast<const LONG*>(p.Value);
        }
    }
    return Gdiplus::Ok;
}

}  // namespace lk::imaging
