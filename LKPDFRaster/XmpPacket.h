// The document XMP packet of the PDF raster writer: format, both dates, the creator tool, the
// producer and the document's own identifier.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

// The packet as UTF-8 XML. creator and producer are UTF-8 text, escaped here; createDate is the
// XMP date of the document's creation ("YYYY-MM-DDTHH:MM:SS+HH:MM"), used for both dates;
// documentId is "uuid:" and the document's identifier.
std::string BuildXmpPacket(std::string_view creator, std::string_view producer, std::string_view createDate,
                           std::string_view documentId);
