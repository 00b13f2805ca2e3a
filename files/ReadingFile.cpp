#include "ReadingFile.h"

#include "ShiftCipher.h"

namespace files {

std::string ReadingFile::Encode(const modVellamyDivination::Casting& name,
                                const modVellamyDivination::Casting& birth) {
    std::string bytes;
    for (const std::int16_t number :
         {name.upper, name.lower, name.moving, birth.upper, birth.lower, birth.moving}) {
        bytes += ShiftEncode(std::to_string(number));
        bytes += "\r\n";
    }
    return bytes;
}

std::array<std::optional<std::string>, ReadingFile::lineCount>
ReadingFile::DecodeLines(std::string_view bytes, bool truncated) {
    std::array<std::optional<std::string>, lineCount> lines;
    std::size_t position = 0;
    for (auto& line : lines) {
        if (position >= bytes.size())
            break;
        const std::size_t end = bytes.find('\r', position);
        if (end == std::string_view::npos) {
            if (!truncated)
                line = ShiftDecode(bytes.substr(position));
            break;
        }
        line = ShiftDecode(bytes.substr(position, end - position));
        position = end + 1;
        if (position < bytes.size() && bytes[position] == '\n')
            ++position;
    }
    return lines;
}

} // namespace files
