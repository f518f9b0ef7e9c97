#pragma once
#include <string>

#include "runtime/DisplayObject.h"

namespace runtime {

enum class TextAlign { Left, Center, Right };

// Plain text in a box; line breaks with "\n". Simple HTML is turned into plain
// text (tags dropped, <br> and </p> as line breaks, entities decoded).
class TextField : public DisplayObject {
public:
    TextField();
    std::string kind() const override { return "text"; }

    const std::string& text() const { return text_; }
    void setText(const std::string& t);
    void setHtmlText(const std::string& html);
    static std::string htmlToPlain(const std::string& html);

    double fontSize() const { return size_; }
    void setFontSize(double s);
    uint32_t textColor() const { return color_; }
    void setTextColor(uint32_t rgb);
    bool bold() const { return bold_; }
    void setBold(bool b);
    TextAlign align() const { return align_; }
    void setAlign(TextAlign a);
    bool wordWrap() const { return wrap_; }
    void setWordWrap(bool w);
    // Background fill drawn behind the text, when set.
    bool hasBackground() const { return hasBg_; }
    uint32_t backgroundColor() const { return bg_; }
    void setBackground(bool on, uint32_t rgb = 0);

    // The box: width and height set the box, not the scale.
    double boxWidth() const { return boxW_; }
    double boxHeight() const { return boxH_; }
    void setBox(double w, double h);
    double width() const override;
    double height() const override;
    void setWidth(double w) override;
    void setHeight(double h) override;

    Rect ownBounds() const override { return {0, 0, boxW_, boxH_}; }
    bool hitOwn(double lx, double ly) const override { return ownBounds().contains(lx, ly); }

private:
    std::string text_;
    double size_ = 16;
    uint32_t color_ = 0xffffff;
    bool bold_ = false;
    TextAlign align_ = TextAlign::Left;
    bool wrap_ = true;
    bool hasBg_ = false;
    uint32_t bg_ = 0;
    double boxW_ = 100, boxH_ = 22;
};

}  // namespace runtime
