#include "LinkSMTP/SMTPBase.h"

#include "LinkSMTP/HostVersion.h"

bool CSMTPBase::CheckLinkManagerVersion(IUnknown* host, bool create) {
    if (!LinkManagerVersionAcceptable(host))
        return false;
    return create ? CreateLinkKey(host) : ReadLinkKey(host);
}
