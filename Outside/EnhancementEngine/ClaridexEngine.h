// The enhancement engine stand-in, libClaridexEngine.so: the one export the bridge calls. It
// checks the configuration document against ClaridexEngine.xsd, keeps what it received under
// <root>/run/records/ ("ClaridexEngine.txt" one line per call, "ClaridexEngine-N.xml" the
// document of call N) and writes the output as a copy of the input: an honest no-op at the
// engine's end, so that the bridge's part is what tests judge.
#pragma once

#include "ImageEnhancement/ClaridexWrapper.h"

// Results: 0 done; 1 a document that is not well formed or does not follow the schema; 2 the
// input cannot be read; 3 the output cannot be written.
inline constexpr LONG kEngineDone = 0;
inline constexpr LONG kEngineBadDocument = 1;
inline constexpr LONG kEngineNoInput = 2;
inline constexpr LONG kEngineNoOutput = 3;
