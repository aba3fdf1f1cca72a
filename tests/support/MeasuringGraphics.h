// MeasuringGraphics.h: a script graphics object that only measures, in the platform font, and an
// element whose graphics object, "characters" and text a test sets.
#pragma once

#include "qvcore/LiveObject.h"
#include "support/TestElements.h"

#include <vector>

namespace Trelis {

class Ostrel_UIFont;

// measureString (text[, font[, width]]) in the platform font, wrapped when a width is given,
// answered as a Dimension. It records what it was asked; a text equal to failing fails with 19.
class MeasuringGraphics : public QvCore::LiveObject {
public:
    MeasuringGraphics();
    ~MeasuringGraphics() override;

    using QvCore::LiveObject::call;
    int call(std::uint32_t id, const QvCore::Array& args, QvCore::Variant& result,
             QvCore::Error* error) override;

    std::vector<QvCore::String> texts;
    std::vector<int> widths; // the wrapping width of each call, -1 without
    QvCore::String failing;
    bool answersNumber = false;

private:
    Ostrel_UIFont* mFont;
};

class TextElement : public BareElement {
public:
    TextElement() : BareElement("StaticText") {}

    using ElementBase::get;
    int get(std::uint32_t id, QvCore::Variant& value, QvCore::Error* error) override;

    QvCore::Variant graphics;
    QvCore::Variant characters;
    QvCore::Variant text;
};

} // namespace Trelis
