#pragma once
// The name of a field as a message gives it, looked up only when there is something to say: a
// whole encode asks for hundreds of names in the data set's language and needs none of them when
// the data are good. Either a text or a callable that makes it; a FieldName lives no longer than
// the call it is passed to.
#include <string>
#include <string_view>
#include <type_traits>

namespace vt {

class FieldName {
public:
    FieldName(std::string_view text) : text_(text) {}
    FieldName(const char* text) : text_(text) {}
    FieldName(const std::string& text) : text_(text) {}
    template <class F, std::enable_if_t<std::is_invocable_r_v<std::string, const F&> &&
                                            !std::is_convertible_v<const F&, std::string_view>,
                                        int> = 0>
    FieldName(const F& make)
        : make_(&make), call_([](const void* f) { return std::string((*static_cast<const F*>(f))()); }) {}

    std::string Text() const { return call_ ? call_(make_) : std::string(text_); }

private:
    std::string_view text_;
    const void* make_ = nullptr;
    std::string (*call_)(const void*) = nullptr;
};

} // namespace vt
