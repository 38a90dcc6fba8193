/*
 * Splits a friendly name into its device number and the name without the suffix.
 */
#include "QelButton/FriendlyNames.h"

#include <climits>

namespace lk::qelbutton {

int ParseDeviceNumber(WStringView name) {
    const std::size_t hash = name.find(u'#');
    if (hash == WStringView::npos)
        return 0;
    WStringView rest = name.substr(hash + 1);
    while (!rest.empty() && (rest.front() == u' ' || rest.front() == u'\t'))
        rest.remove_prefix(1);
    bool negative = false;
    if (!rest.empty() && (rest.front() == u'-' || rest.front() == u'+')) {
        negative = rest.front() == u'-';
        rest.remove_prefix(1);
    }
    long long value = 0;
    for (char16_t c : rest) {
        if (c < u'0' || c > u'9')
            break;
        value = value * 10 + (c - u'0');
        // Tested after each digit, so value stays far below the range of long long and a longer
        // number is clamped.
        if (value > INT_MAX)
            return negative ? INT_MIN : INT_MAX;
    }
    return static_cast<int>(negative ? -value : value);
}

WStringView StripDeviceSuffix(WStringView name) {
    // Without " #" find returns npos and substr keeps everything; "Desk#2" therefore stays whole.
    return name.substr(0, name.find(u" #"));
}

}  // namespace lk::qelbutton
