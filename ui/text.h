// Text for the window system: the doors speak UTF-8 (string literals,
// std::string); the ui layer turns it into Qt's strings where it meets Qt.
#pragma once

#include <QString>
#include <string>

namespace ui {

class TText {
public:
    TText(const char* utf8) : text_(QString::fromUtf8(utf8)) {}
    TText(const std::string& utf8) : text_(QString::fromStdString(utf8)) {}
    TText(const QString& text) : text_(text) {}
    TText() = default;
    operator const QString&() const { return text_; }
    const QString& qt() const { return text_; }

private:
    QString text_;
};

} // namespace ui
