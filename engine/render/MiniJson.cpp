#include "engine/render/MiniJson.h"

#include <charconv>
#include <cstdlib>

namespace dusk::engine::json {

const Value* Value::Find(std::string_view key) const {
    const Object* o = object();
    if (!o) return nullptr;
    auto it = o->find(key);
    return it == o->end() ? nullptr : &it->second;
}
const Object* Value::object() const {
    auto* p = std::get_if<std::shared_ptr<Object>>(&v);
    return p ? p->get() : nullptr;
}
const Array* Value::array() const {
    auto* p = std::get_if<std::shared_ptr<Array>>(&v);
    return p ? p->get() : nullptr;
}
std::string Value::String(std::string_view fallback) const {
    auto* s = std::get_if<std::string>(&v);
    return s ? *s : std::string(fallback);
}
double Value::Number(double fallback) const {
    auto* d = std::get_if<double>(&v);
    return d ? *d : fallback;
}

namespace {
class Parser {
  public:
    explicit Parser(std::string_view t) : t_(t) {}
    Value Document() {
        Value v = ParseValue(0);
        Skip();
        if (i_ != t_.size()) Fail("trailing characters");
        return v;
    }

  private:
    [[noreturn]] void Fail(const char* what) const {
        throw ParseError(std::string("JSON: ") + what + " at offset " + std::to_string(i_));
    }
    void Skip() {
        while (i_ < t_.size() &&
               (t_[i_] == ' ' || t_[i_] == '\n' || t_[i_] == '\r' || t_[i_] == '\t'))
            ++i_;
    }
    bool Eat(char c) {
        Skip();
        if (i_ < t_.size() && t_[i_] == c) {
            ++i_;
            return true;
        }
        return false;
    }
    void Expect(char c) {
        if (!Eat(c)) Fail("unexpected character");
    }
    Value ParseValue(int depth) {
        if (depth > 64) Fail("nested too deeply");
        Skip();
        if (i_ >= t_.size()) Fail("unexpected end");
        char c = t_[i_];
        if (c == '{') return ParseObject(depth);
        if (c == '[') return ParseArray(depth);
        if (c == '"') return Value{ParseString()};
        if (t_.substr(i_, 4) == "true") return i_ += 4, Value{true};
        if (t_.substr(i_, 5) == "false") return i_ += 5, Value{false};
        if (t_.substr(i_, 4) == "null") return i_ += 4, Value{};
        return ParseNumber();
    }
    Value ParseObject(int depth) {
        Expect('{');
        auto obj = std::make_shared<Object>();
        if (!Eat('}')) {
            do {
                Skip();
                std::string key = ParseString();
                Expect(':');
                (*obj)[std::move(key)] = ParseValue(depth + 1);
            } while (Eat(','));
            Expect('}');
        }
        return Value{obj};
    }
    Value ParseArray(int depth) {
        Expect('[');
        auto arr = std::make_shared<Array>();
        if (!Eat(']')) {
            do arr->push_back(ParseValue(depth + 1));
            while (Eat(','));
            Expect(']');
        }
        return Value{arr};
    }
    Value ParseNumber() {
        size_t start = i_;
        while (i_ < t_.size() &&
               (std::isdigit(static_cast<unsigned char>(t_[i_])) || t_[i_] == '-' ||
                t_[i_] == '+' || t_[i_] == '.' || t_[i_] == 'e' || t_[i_] == 'E'))
            ++i_;
        if (start == i_) Fail("unexpected character");
        std::string s(t_.substr(start, i_ - start));
        char* end = nullptr;
        double d = std::strtod(s.c_str(), &end);
        if (end != s.c_str() + s.size()) Fail("bad number");
        return Value{d};
    }
    void AppendUtf8(std::string& out, uint32_t cp) {
        if (cp < 0x80) {
            out += static_cast<char>(cp);
        } else if (cp < 0x800) {
            out += static_cast<char>(0xC0 | (cp >> 6));
            out += static_cast<char>(0x80 | (cp & 0x3F));
        } else if (cp < 0x10000) {
            out += static_cast<char>(0xE0 | (cp >> 12));
            out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
            out += static_cast<char>(0x80 | (cp & 0x3F));
        } else {
            out += static_cast<char>(0xF0 | (cp >> 18));
            out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
            out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
            out += static_cast<char>(0x80 | (cp & 0x3F));
        }
    }
    uint32_t Hex4() {
        if (i_ + 4 > t_.size()) Fail("bad escape");
        uint32_t v = 0;
        auto [p, ec] = std::from_chars(t_.data() + i_, t_.data() + i_ + 4, v, 16);
        if (ec != std::errc() || p != t_.data() + i_ + 4) Fail("bad escape");
        i_ += 4;
        return v;
    }
    std::string ParseString() {
        if (i_ >= t_.size() || t_[i_] != '"') Fail("expected a string");
        ++i_;
        std::string out;
        for (;;) {
            if (i_ >= t_.size()) Fail("unterminated string");
            char c = t_[i_++];
            if (c == '"') return out;
            if (c != '\\') {
                out += c;
                continue;
            }
            if (i_ >= t_.size()) Fail("unterminated string");
            char e = t_[i_++];
            switch (e) {
                case '"':
                    out += '"';
                    break;
                case '\\':
                    out += '\\';
                    break;
                case '/':
                    out += '/';
                    break;
                case 'b':
                    out += '\b';
                    break;
                case 'f':
                    out += '\f';
                    break;
                case 'n':
                    out += '\n';
                    break;
                case 'r':
                    out += '\r';
                    break;
                case 't':
                    out += '\t';
                    break;
                case 'u': {
                    uint32_t cp = Hex4();
                    if (cp >= 0xD800 && cp < 0xDC00 && t_.substr(i_, 2) == "\\u") {
                        i_ += 2;
                        uint32_t lo = Hex4();
                        cp = 0x10000 + ((cp - 0xD800) << 10) + (lo - 0xDC00);
                    }
                    AppendUtf8(out, cp);
                    break;
                }
                default:
                    Fail("bad escape");
            }
        }
    }
    std::string_view t_;
    size_t i_ = 0;
};
}  // namespace

Value Parse(std::string_view text) {
    return Parser(text).Document();
}

}  // namespace dusk::engine::json
