// The numbers every link and the link manager agree on: link id bases, link types, the
// special-handling code of the CD writing wizard and the interface version.
#pragma once

#include "Platform/Base/Types.h"

// A link id is the object's base plus the destination's index in the object's current list. Each
// family has its own base, so that ids of different objects never look alike.
inline constexpr ULONG LinkIdBaseStorage = 0xB0000;
inline constexpr ULONG LinkIdBaseSMTP = 64000;
inline constexpr ULONG LinkIdBaseUpload = 64000;
inline constexpr ULONG LinkIdBaseAppLaunch = 64000;
inline constexpr ULONG LinkIdBasePictures = 0xAAAA0000;

// GetLinkType: the low 16 bits name the family; LinkTypeConfigurable marks a link whose
// destinations keep settings per scan configuration.
inline constexpr ULONG LinkTypeImages = 0xF001;
inline constexpr ULONG LinkTypeSMTP = 0xF004;
inline constexpr ULONG LinkTypeAppLaunch = 0xF005;
inline constexpr ULONG LinkTypeStorage = 0xF009;
inline constexpr ULONG LinkTypeConfigurable = 0x10000000;

// Written into `specialhandling` (and passed to RequestSpecialHandling) to have the host run
// the CD writing wizard after the transfer.
inline constexpr ULONG SpecialHandlingCdWizard = 4099;

// GetVersion of every link: interface version 1.0.
inline constexpr ULONG LinkInterfaceVersion = 0x10000;
