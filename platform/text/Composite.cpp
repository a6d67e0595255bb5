#include "platform/text/Composite.h"

#include "platform/FormatError.h"

namespace dusk::platform {

std::string FormatArg::Text(std::string_view format, const NumberFormatInfo& info) const {
    if (const auto* text = std::get_if<std::string_view>(&value_)) return std::string(*text);
    if (const auto* number = std::get_if<double>(&value_))
        return NumberFormat::Format(*number, format, info);
    if (const auto* flag = std::get_if<bool>(&value_)) return *flag ? "True" : "False";
    const auto& i = std::get<Integer>(value_);
    if (!i.negative) return NumberFormat::Format(i.bits, format, info);
    switch (i.width) {
        case 1:
            return NumberFormat::Format(static_cast<int8_t>(i.bits), format, info);
        case 2:
            return NumberFormat::Format(static_cast<int16_t>(i.bits), format, info);
        case 4:
            return NumberFormat::Format(static_cast<int32_t>(i.bits), format, info);
        default:
            return NumberFormat::Format(static_cast<int64_t>(i.bits), format, info);
    }
}

namespace {

[[noreturn]] void Malformed(std::string_view format) {
    throw FormatError("malformed composite format \"" + std::string(format) + "\"");
}

void SkipSpaces(std::string_view f, size_t& i) {
    while (i < f.size() && f[i] == ' ') ++i;
}

// Reads digits at i (at least one); the value stays below one million, as argument indexes
// and alignments must.
int ReadNumber(std::string_view f, size_t& i) {
    if (i >= f.size() || f[i] < '0' || f[i] > '9') Malformed(f);
    int n = 0;
    while (i < f.size() && f[i] >= '0' && f[i] <= '9') {
        n = n * 10 + (f[i++] - '0');
        if (n >= 1'000'000) Malformed(f);
    }
    return n;
}

}  // namespace

std::string Composite::Format(std::string_view f, std::span<const FormatArg> args,
                              const NumberFormatInfo& info) {
    std::string out;
    out.reserve(f.size() + 16);
    for (size_t i = 0; i < f.size();) {
        const char c = f[i];
        if (c == '}') {
            if (i + 1 < f.size() && f[i + 1] == '}') {
                out += '}';
                i += 2;
                continue;
            }
            Malformed(f);
        }
        if (c != '{') {
            out += c;
            ++i;
            continue;
        }
        if (i + 1 < f.size() && f[i + 1] == '{') {
            out += '{';
            i += 2;
            continue;
        }
        // {index[,alignment][:format]}
        ++i;
        const int index = ReadNumber(f, i);
        SkipSpaces(f, i);
        int alignment = 0;
        if (i < f.size() && f[i] == ',') {
            ++i;
            SkipSpaces(f, i);
            bool left = false;
            if (i < f.size() && f[i] == '-') {
                left = true;
                ++i;
            }
            alignment = ReadNumber(f, i);
            if (left) alignment = -alignment;
            SkipSpaces(f, i);
        }
        std::string spec;
        if (i < f.size() && f[i] == ':') {
            ++i;
            for (;;) {
                if (i >= f.size()) Malformed(f);
                const char s = f[i];
                if (s == '{' || s == '}') {
                    // A doubled brace is a brace of the item's format.
                    if (i + 1 < f.size() && f[i + 1] == s) {
                        spec += s;
                        i += 2;
                        continue;
                    }
                    if (s == '{') Malformed(f);
                    break;
                }
                spec += s;
                ++i;
            }
        }
        if (i >= f.size() || f[i] != '}') Malformed(f);
        ++i;
        if (index >= static_cast<int>(args.size()))
            throw FormatError("composite format \"" + std::string(f) + "\" names argument " +
                              std::to_string(index) + " of " + std::to_string(args.size()));
        std::string text = args[static_cast<size_t>(index)].Text(spec, info);
        const size_t width = static_cast<size_t>(alignment < 0 ? -alignment : alignment);
        if (text.size() < width) {
            if (alignment > 0)
                text.insert(0, width - text.size(), ' ');
            else
                text.append(width - text.size(), ' ');
        }
        out += text;
    }
    return out;
}

}  // namespace dusk::platform
